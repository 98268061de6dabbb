// The suites over the document, the plug-in's registrations and the host's environment.
#pragma once

namespace dh {

class Host;

// Offers every suite below to the host.
void ProvideDocumentSuites(Host& host);

const void* MenuSuite();
const void* ToolSuite();
const void* TimerSuite();
const void* LayerSuite();
const void* ArtSuite();
const void* PathSuite();
const void* PathStyleSuite();
const void* CustomColorSuite();
const void* SwatchListSuite();
const void* SwatchGroupSuite();
const void* DocumentSuite();
const void* DocumentViewSuite();
const void* ArtboardSuite();
const void* PreferenceSuite();
const void* FoldersSuite();
const void* FilePathSuite(int hostVersion);
const void* DataFilterSuite();
const void* HitTestSuite();
const void* RealMathSuite();
const void* MatchingArtSuite();
const void* UnicodeStringSuite();
const void* ColorConversionSuite();
const void* PaintStyleSuite();

}  // namespace dh

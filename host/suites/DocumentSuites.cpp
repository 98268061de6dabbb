/*
 * Registers the document-related suite tables with a host, pairing each table's address with the
 * name that plug-ins use to ask for it. ProvideDocumentSuites is the single entry point, and it
 * registers all of the names on one call.
 */
#include "host/suites/DocumentSuites.h"

#include "host/Host.h"

namespace dh {

// The file path suite is the only one here built with an argument, the host's version, so hosts of
// different versions are given tables built for their own version.
void ProvideDocumentSuites(Host& host) {
    host.ProvideSuite("AI Menu Suite", MenuSuite());
    host.ProvideSuite("AI Tool Suite", ToolSuite());
    host.ProvideSuite("AI Timer Suite", TimerSuite());
    host.ProvideSuite("AI Layer Suite", LayerSuite());
    host.ProvideSuite("AI Art Suite", ArtSuite());
    host.ProvideSuite("AI Path Suite", PathSuite());
    host.ProvideSuite("AI Path Style Suite", PathStyleSuite());
    host.ProvideSuite("AI Custom Color Suite", CustomColorSuite());
    host.ProvideSuite("AI Swatch List Suite", SwatchListSuite());
    host.ProvideSuite("AI Swatch Group Suite", SwatchGroupSuite());
    host.ProvideSuite("AI Document Suite", DocumentSuite());
    host.ProvideSuite("AI Document View Suite", DocumentViewSuite());
    host.ProvideSuite("AI Artboard Suite", ArtboardSuite());
    host.ProvideSuite("AI Preference Suite", PreferenceSuite());
    host.ProvideSuite("AI Folders Suite", FoldersSuite());
    host.ProvideSuite("AI File Path Suite", FilePathSuite(host.Version()));
    host.ProvideSuite("AI Data Filter Suite", DataFilterSuite());
    host.ProvideSuite("AI Hit Test Suite", HitTestSuite());
    host.ProvideSuite("AI Real Math Suite", RealMathSuite());
    host.ProvideSuite("AI Matching Art Suite", MatchingArtSuite());
    host.ProvideSuite("AI Unicode String Suite", UnicodeStringSuite());
    host.ProvideSuite("AI Color Conversion Suite", ColorConversionSuite());
    host.ProvideSuite("AI Paint Style Suite", PaintStyleSuite());
}

}  // namespace dh

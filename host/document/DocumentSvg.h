// Exporting the simulated document as SVG: the active artboard as the picture, one group per
// layer (bottom layer first, hidden layers not displayed), each path in its fill and stroke colours.
#pragma once

#include <string>

#include "host/document/Document.h"

namespace dh {

std::string DocumentToSvg(const Document& document);
void ExportSvg(const Document& document, const std::string& path);
// The colour as an SVG colour ("#rrggbb" or "none"); custom colours show their definition.
std::string SvgColor(const Document& document, const AIColor& color);

}  // namespace dh

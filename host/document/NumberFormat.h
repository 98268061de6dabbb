// Numbers in the host's text output (SVG): the shortest form that reads back to the same double.
#pragma once

#include <string>

namespace dh {

// "null" for infinities and NaN.
std::string FormatNumber(double value);

}  // namespace dh

#pragma once
#include "CNV_Elements.h"
#include <string>

namespace TestSupport
{
inline constexpr const char* METRIC = "<Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
                                      "temperatureUnit=\"celsius\" pressureUnit=\"HPA\"/>";
// A hand-written design as other programs write it: CRLF line ends, lines, a clothoid, an
// irregular line, a profile and a stringline layer in the extension's own namespace.
std::string Design(const std::string& strUnits = METRIC, const std::string& strExtra = "");
// A model of two paths (a gap between them) and a profile with a gap.
CNV::AlignmentRef MakeCentreline();
} // namespace TestSupport

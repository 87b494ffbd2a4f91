#include "CVN_ScanPhysicalLimits.h"

#include <numbers>

namespace CVN
{
// The simulated instrument of any model turns its telescope through the whole of face I;
// the narrower limits of particular models come with the profile scan.
ScanPhysicalLimitsC::ScanPhysicalLimitsC() : m_dFirstLimit(std::numbers::pi), m_dSecondLimit(0.0) {}
} // namespace CVN

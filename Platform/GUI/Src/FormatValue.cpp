#include "GUI/FormatValue.h"

#include "GMP/UndefinedValue.h"

#include <cmath>

namespace GUI
{
namespace
{
// Metres to the millimetre, angles to the tenth of a milligon.
constexpr int DISTANCE_DECIMALS = 3;
constexpr int ANGLE_DECIMALS = 4;
} // namespace

StringC FormatValue(double dValue, ValueKindE eKind)
{
    if (GMP::IsUndefined(dValue) || !std::isfinite(dValue))
    {
        return StringC();
    }
    const int nDecimals = eKind == VK_Angle ? ANGLE_DECIMALS : DISTANCE_DECIMALS;
    return StringC::Format(L"%.*f", nDecimals, dValue);
}
} // namespace GUI

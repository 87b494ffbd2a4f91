#include "GUI/FormatValue.h"

#include "GMP/UndefinedValue.h"
#include "GUI/DistanceUnit.h"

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
StringC FormatChainage(double dChainage, short)
{
    if (!std::isfinite(dChainage) || dChainage <= -1.0e299)
    {
        return StringC();
    }
    // Rounded to the millimetre first, so that 999.9996 reads 1+000.000.
    const long long llMillimetres = std::llround(std::fabs(dChainage) * 1000.0);
    const long long llKilometres = llMillimetres / 1000000;
    const double dMetres = static_cast<double>(llMillimetres % 1000000) / 1000.0;
    return StringC::Format(L"%s%lld+%07.3f", llMillimetres != 0 && dChainage < 0.0 ? L"-" : L"", llKilometres, dMetres);
}

StringC FormatDistance(double dMetres, int)
{
    if (GMP::IsUndefined(dMetres) || !std::isfinite(dMetres))
    {
        return StringC();
    }
    const double dShown = ConvertDistance(dMetres);
    // A distance that rounds to nothing shows no sign.
    return FormatValue(std::fabs(dShown) < 0.0005 ? 0.0 : dShown, VK_Distance);
}

StringC FormatLength(double dMetres, int nFlags)
{
    const StringC strNumber = FormatDistance(dMetres, nFlags);
    if (strNumber.IsEmpty())
    {
        return strNumber;
    }
    const wchar_t* pszUnit = L"m";
    switch (GetDistanceUnit())
    {
    case DU_InternationalFoot: pszUnit = L"ft"; break;
    case DU_UsSurveyFoot: pszUnit = L"sft"; break;
    case DU_Metre: break;
    }
    return StringC::Format(L"%ls %ls", strNumber.GetWStr(), pszUnit);
}
} // namespace GUI

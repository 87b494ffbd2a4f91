#include "GUI/EditAngleCtrlC.h"

#include "GUI/ConfigC.h"
#include "GUI/FormatValue.h"

namespace GUI
{
namespace
{
// The unit behind a number; degrees, minutes and seconds carry their signs already.
const wchar_t* UnitSuffix(ConfigC::AngleUnitE eUnit)
{
    switch (eUnit)
    {
    case ConfigC::AU_Gon: return L" gon";
    case ConfigC::AU_DecimalDegrees: return L" \u00b0";
    case ConfigC::AU_Mil: return L" mil";
    case ConfigC::AU_DegreesMinutesSeconds: break;
    }
    return L"";
}
} // namespace

StringC EditAngleCtrlC::Value2String(double dRadians, short nDecimals, bool bUnit)
{
    const StringC strNumber = FormatAngle(dRadians, nDecimals < 0 ? ConfigC::DEFAULT_DECIMALS_ANGLE : nDecimals);
    if (!bUnit || strNumber.IsEmpty())
    {
        return strNumber;
    }
    return StringC::Format(L"%ls%ls", strNumber.GetWStr(), UnitSuffix(ConfigC::Instance()->GetAngleUnit()));
}
} // namespace GUI

/*
 * Writes an angle given in radians in the configured unit, with the unit's sign or name behind it
 * on request.
 */
#include "GUI/EditAngleCtrlC.h"

#include "GUI/ConfigC.h"
#include "GUI/FormatValue.h"

namespace GUI
{
StringC EditAngleCtrlC::Value2String(double dRadians, short nDecimals, bool bUnit)
{
    // A negative count stands for the configured decimals.
    const StringC strNumber = FormatAngle(dRadians, nDecimals < 0 ? ConfigC::Instance()->GetDecimalPlacesAngle() : nDecimals);
    const StringC strUnit = UnitText();
    // An undefined angle stays empty instead of showing a lone unit; degrees, minutes and seconds
    // already carry their signs.
    if (!bUnit || strNumber.IsEmpty() || strUnit.IsEmpty())
    {
        return strNumber;
    }
    return StringC::Format(L"%ls %ls", strNumber.GetWStr(), strUnit.GetWStr());
}

StringC EditAngleCtrlC::UnitText()
{
    switch (ConfigC::Instance()->GetAngleUnit())
    {
    case ConfigC::AU_Gon: return StringC(L"gon");
    case ConfigC::AU_DecimalDegrees: return StringC(L"\u00b0");
    case ConfigC::AU_Mil: return StringC(L"mil");
    case ConfigC::AU_DegreesMinutesSeconds: break;
    }
    return StringC();
}
} // namespace GUI

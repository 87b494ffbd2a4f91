#pragma once
#include "Common/StringC.h"

namespace GUI
{
// What a value shown in a text means, for its unit and decimals.
enum ValueKindE
{
    VK_Distance = 1,
    // An angle already converted into the display unit.
    VK_Angle = 2
};

// The value as the screen shows it; the undefined marker or a value that is not finite
// gives an empty text.
StringC FormatValue(double dValue, ValueKindE eKind);
// A chainage as surveyors write it: kilometres, "+" and the metres to the millimetre
// ("1+234.567", "-0+012.500"); the mode is the framework's and 0 is this form. Empty for
// the undefined marker.
StringC FormatChainage(double dChainage, short nMode);
// A distance given in metres as a number in the surveyor's distance unit, to the
// millimetre (or thousandth of a foot); empty for the undefined marker. The flags are the
// framework's and 0 is this form.
StringC FormatDistance(double dMetres, int nFlags);
// The same with the unit's abbreviation behind it ("12.345 m", "40.502 ft").
StringC FormatLength(double dMetres, int nFlags);
} // namespace GUI

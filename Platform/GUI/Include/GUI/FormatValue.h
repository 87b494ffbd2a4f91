#pragma once
#include "Common/StringC.h"
#include "GUI/ConfigC.h"

namespace GUI
{
// What a value shown in a text means, for its unit and decimals.
enum ValueKindE
{
    VK_Distance = 1
};

// A number with that many decimals as printf writes it, but without the sign of a value
// that rounds to nothing: a point on the line is not "-0.000" off it.
StringC FormatFixed(double dValue, int nDecimals);
// The value as the screen shows it; the undefined marker or a value that is not finite
// gives an empty text.
StringC FormatValue(double dValue, ValueKindE eKind);
// An angle held in radians as the screen writes it: in the configured angle unit with that
// many decimals; degrees, minutes and seconds as 12°34'56" with the decimals beyond four on
// the seconds. Empty for the undefined marker or a value that is not finite.
StringC FormatAngle(double dRadians, int nDecimals = ConfigC::DEFAULT_DECIMALS_ANGLE);
// An angle the surveyor typed in the configured unit, in radians: a number, or in degrees,
// minutes and seconds 12°34'56" or the packed 12.3456; false for anything else.
bool ParseAngle(const StringC& strText, double& dRadians);
// A grade or slope held as its angle from the vertical (pi/2 is level) in a form: percent
// is 100 / tan, per mille 1000 / tan, the ratio 1:tan with its sign in front ("-1:2.000"). Empty where the form
// cannot write it (a vertical grade in percent, a level one as a ratio) and for the
// undefined marker.
StringC FormatGradient(double dAngle, ConfigC::GradientFormE eForm, int nDecimals);
// A grade or slope typed in a form ("3.5" percent; "1:2", "-1:2" or "2" as a ratio), as its
// angle from the vertical; false for anything else.
bool ParseGradient(const StringC& strText, ConfigC::GradientFormE eForm, double& dAngle);
// A chainage as surveyors write it: kilometres, "+" and the metres to the millimetre
// ("1+234.567", "-0+012.500"); the mode is the framework's and 0 is this form. Empty for
// the undefined marker.
StringC FormatChainage(double dChainage, short nMode);
// A distance given in metres as a number in the surveyor's distance unit, to the
// millimetre (or thousandth of a foot); empty for the undefined marker. The flags are the
// framework's and 0 is this form.
StringC FormatDistance(double dMetres, int nFlags);
// The character and the distance behind it as FormatDistance writes it (the character
// alone where that is empty), made at its full length at once, as the texts set for every
// position measured are.
StringC FormatDistanceAfter(wchar_t cPrefix, double dMetres);
// The same text written over strText, in the memory it has.
void FormatDistanceAfter(wchar_t cPrefix, double dMetres, StringC& strText);
// A length in millimetres to the tenth with "mm" behind it ("2.3mm", "-0.5mm"), as the
// small differences of a track are read in metric units whatever the distance unit
// says; empty for the undefined marker or a value that is not finite.
StringC FormatMillimetres(double dMetres);
// A distance as the framework's messages name it: the surveyor's unit, to the millimetre.
StringC DistanceToString(double dMetres);
// The same with the unit's abbreviation behind it ("12.345 m", "40.502 ft").
StringC FormatLength(double dMetres, int nFlags);
} // namespace GUI

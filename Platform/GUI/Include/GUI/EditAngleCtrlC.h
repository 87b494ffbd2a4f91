#pragma once
#include "Common/StringC.h"

namespace GUI
{
// The framework's angle entry; its text form of a value is what tables show.
class EditAngleCtrlC
{
public:
    // An angle in radians in the settings' angle unit, with nDecimals decimals (-1: the
    // default of the settings) and, with bUnit, the unit's sign or name behind it. Empty
    // for the undefined marker.
    static StringC Value2String(double dRadians, short nDecimals, bool bUnit);
    // The settings' angle unit as it stands behind a number ("gon", "\u00b0", "mil"); empty
    // for degrees, minutes and seconds, which carry their own signs.
    static StringC UnitText();
};
} // namespace GUI

#pragma once
#include "Common/StringC.h"

namespace GUI
{
// The framework's distance entry; its text form of a value is what tables show.
class EditDistanceCtrlC
{
public:
    // A distance in metres in the settings' distance unit to its decimals and, with bUnit,
    // the unit's abbreviation behind it. Empty for the undefined marker.
    static StringC Value2String(double dMetres, bool bUnit);
};
} // namespace GUI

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
} // namespace GUI

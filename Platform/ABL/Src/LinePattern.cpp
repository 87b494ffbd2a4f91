/*
 * Looks up a 32-bit line pattern by number; numbers from 5 upwards get the first, with all bits
 * set.
 */
#include "ABL/LinePattern.h"

#include <array>

namespace ABL
{
unsigned long GetLinePattern(unsigned int nNumber)
{
    static constexpr std::array<unsigned long, 5> PATTERNS = {0xFFFFFFFFUL, 0xF0F0F0F0UL, 0xCCCCCCCCUL,
                                                              0xFFF0C0F0UL, 0xFFFFFC30UL};
    return nNumber < PATTERNS.size() ? PATTERNS[nNumber] : PATTERNS[0];
}
} // namespace ABL

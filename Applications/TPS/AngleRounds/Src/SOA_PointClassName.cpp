/*
 * Looks up the common text for a point class code in a small table searched from the front; codes
 * match exactly, so 17 gives an empty string, not the name of 15.
 */
#include "SOA_PointClassName.h"

#include <array>
#include <utility>

namespace SOA
{
namespace
{
constexpr std::array<std::pair<short, unsigned long>, 8> CLASS_NAMES{
    {{15, 5662}, {20, 5663}, {25, 5664}, {30, 5667}, {35, 5666}, {40, 5665}, {45, 5668}, {50, 5140}}};
} // namespace

StringC PointClassName(short nClass)
{
    for (const auto& [nCode, ulToken] : CLASS_NAMES)
    {
        if (nCode == nClass)
        {
            return StringC(0, ulToken);
        }
    }
    return StringC();
}
} // namespace SOA

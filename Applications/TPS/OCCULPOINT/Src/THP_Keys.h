#pragma once

namespace THP
{
// The function keys by index: F1 to F6, then SHIFT F1 to SHIFT F6.
enum FunctionKeyE : unsigned short
{
    FKEY_F1 = 0,
    FKEY_F2 = 1,
    FKEY_F3 = 2,
    FKEY_F4 = 3,
    FKEY_F5 = 4,
    FKEY_F6 = 5,
    FKEY_SHIFT_F1 = 6,
    FKEY_SHIFT_F2 = 7,
    FKEY_SHIFT_F3 = 8,
    FKEY_SHIFT_F4 = 9,
    FKEY_SHIFT_F5 = 10,
    FKEY_SHIFT_F6 = 11
};
} // namespace THP

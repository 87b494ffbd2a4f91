#pragma once

namespace GMP
{
// Results of geometry operations: 0 success, negative failure (HRESULT style).
using ResultT = long;
inline constexpr ResultT GMP_S_OK = 0;
inline constexpr ResultT GMP_E_FAIL = -2147467259L;       // 0x80004005
inline constexpr ResultT GMP_E_INVALIDARG = -2147024809L; // 0x80070057
// A point that was to be geographic on a global datum is not.
inline constexpr ResultT GMP_E_NOT_GEOGRAPHIC = -2146172400L; // 0x80140210
// Three points that do not span an arc (on one line, or two of them coinciding).
inline constexpr ResultT GMP_E_ARC_POINTS = -2146172398L; // 0x80140212
} // namespace GMP

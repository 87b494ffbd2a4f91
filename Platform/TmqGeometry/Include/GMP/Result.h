#pragma once

namespace GMP
{
// Results of geometry operations: 0 success, negative failure (HRESULT style).
using ResultT = long;
inline constexpr ResultT GMP_S_OK = 0;
inline constexpr ResultT GMP_E_FAIL = -2147467259L;       // 0x80004005
inline constexpr ResultT GMP_E_INVALIDARG = -2147024809L; // 0x80070057
} // namespace GMP

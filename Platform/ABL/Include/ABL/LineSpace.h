#pragma once

namespace ABL
{
// The item ids of an empty line on a configurable page: a full and a half line.
constexpr long SMC_TYP_LineSpaceFull = 0;
constexpr long SMC_TYP_LineSpaceHalf = 1;
// The heights of those empty lines.
constexpr unsigned short LINE_SPACE_FULL = 12;
constexpr unsigned short LINE_SPACE_HALF = 6;
} // namespace ABL

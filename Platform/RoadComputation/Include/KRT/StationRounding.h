#pragma once

namespace KRT
{
// How far a station may miss an end of an element or of a line and still belong to it:
// lengths worked out from coordinates of six decimals, or read back from feet, miss the
// stations a design program rounds to the millimetre by some tenths of a micrometre, and a
// line of chords through an arc ends short of the arc's stations by their shortfall.
inline constexpr double STATION_ROUNDING = 0.001;
} // namespace KRT

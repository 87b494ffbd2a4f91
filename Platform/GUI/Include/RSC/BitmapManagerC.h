#pragma once

namespace RSC
{
// The numbers of the framework's bitmaps that applications draw by number.
class BitmapManagerC
{
public:
    // The empty frame a status symbol stands in.
    static constexpr long FRAME = 428;
    // A position inside a seismic exclusion zone.
    static constexpr long SEISMIC = 839;
    // Seismic zones in use but the position not tested against them.
    static constexpr long WARNING_SEISMIC = 1350;
    // No bitmap: what was shown goes.
    static constexpr long NO_BITMAP = 0xffff;
};
} // namespace RSC

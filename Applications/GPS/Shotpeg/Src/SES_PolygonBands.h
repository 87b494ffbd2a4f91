#pragma once
#include "GMP/Point2DC.h"

#include <vector>

namespace SES
{
// The sides of a ring sorted into bands of its north extent, so that the inside test, run
// every second for every loaded zone, counts only the crossings of the sides about the
// point's north coordinate instead of walking a ring of many thousand vertices. The count
// is the ring's own, side by side: the answer never differs from the full walk.
class PolygonBandsC
{
public:
    // The padded vertices of a ring as the polygon zone keeps them (1 to nVertices, 0 a
    // copy of the last); the array must outlive the bands and stay unchanged. A ring the
    // bands cannot sort keeps the full walk.
    void Build(const GMP::Point2DC* poVertices, long nVertices);
    void Clear();
    bool IsInside(const GMP::Point2DC& oPoint) const;

private:
    size_t BandOf(double dY) const;

    const GMP::Point2DC* m_poVertices = nullptr;
    long m_nVertices = 0;
    double m_dYMin = 0.0;
    double m_dYMax = 0.0;
    double m_dBandHeight = 0.0;
    // For band b the sides (by their end vertex) from m_vecSides[m_vecBandStart[b]] up to
    // m_vecSides[m_vecBandStart[b + 1]].
    std::vector<size_t> m_vecBandStart;
    std::vector<long> m_vecSides;
};
} // namespace SES

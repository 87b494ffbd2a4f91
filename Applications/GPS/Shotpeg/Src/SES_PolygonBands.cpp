#include "SES_PolygonBands.h"

#include "SES_ShotpegModel.h"

#include <algorithm>
#include <cmath>

namespace SES
{
namespace
{
// About this many sides share a band of a round ring.
constexpr long SIDES_PER_BAND = 4;
} // namespace

void PolygonBandsC::Clear()
{
    m_poVertices = nullptr;
    m_nVertices = 0;
    m_vecBandStart.clear();
    m_vecSides.clear();
}

void PolygonBandsC::Build(const GMP::Point2DC* poVertices, long nVertices)
{
    Clear();
    m_poVertices = poVertices;
    m_nVertices = nVertices;
    if (poVertices == nullptr || nVertices < 3)
        return;
    // A side of a coordinate beyond the finite has no band to go into: such a ring keeps
    // the full walk.
    for (long n = 0; n <= nVertices; ++n)
        if (!std::isfinite(poVertices[n].GetX()) || !std::isfinite(poVertices[n].GetY()))
            return;
    m_dYMin = m_dYMax = poVertices[0].GetY();
    for (long n = 1; n <= nVertices; ++n)
    {
        m_dYMin = std::min(m_dYMin, poVertices[n].GetY());
        m_dYMax = std::max(m_dYMax, poVertices[n].GetY());
    }
    const size_t nBands = m_dYMax > m_dYMin ? static_cast<size_t>(std::max(1L, nVertices / SIDES_PER_BAND)) : 1;
    m_dBandHeight = (m_dYMax - m_dYMin) / static_cast<double>(nBands);
    m_vecBandStart.assign(nBands + 1, 0);
    const auto Span = [this](long n) {
        const auto [dLow, dHigh] = std::minmax({m_poVertices[n - 1].GetY(), m_poVertices[n].GetY()});
        return std::make_pair(BandOf(dLow), BandOf(dHigh));
    };
    for (long n = 1; n <= nVertices; ++n)
    {
        const auto [nLow, nHigh] = Span(n);
        for (size_t b = nLow; b <= nHigh; ++b)
            ++m_vecBandStart[b + 1];
    }
    for (size_t b = 0; b < nBands; ++b)
        m_vecBandStart[b + 1] += m_vecBandStart[b];
    m_vecSides.resize(m_vecBandStart[nBands]);
    std::vector<size_t> vecFill(m_vecBandStart.begin(), m_vecBandStart.end() - 1);
    for (long n = 1; n <= nVertices; ++n)
    {
        const auto [nLow, nHigh] = Span(n);
        for (size_t b = nLow; b <= nHigh; ++b)
            m_vecSides[vecFill[b]++] = n;
    }
}

size_t PolygonBandsC::BandOf(double dY) const
{
    const size_t nLast = m_vecBandStart.size() - 2;
    if (m_dBandHeight <= 0.0 || dY <= m_dYMin)
        return 0;
    return std::min(nLast, static_cast<size_t>((dY - m_dYMin) / m_dBandHeight));
}

bool PolygonBandsC::IsInside(const GMP::Point2DC& oPoint) const
{
    if (m_vecBandStart.empty())
        return ShotpegModelC::IsInsidePolygon(oPoint, m_poVertices, m_nVertices);
    const double dY = oPoint.GetY();
    if (!(dY >= m_dYMin && dY <= m_dYMax))
        return false;
    // Every side that could cross the ray or hold the point spans the point's row, so it
    // is among the sides of the row's band.
    const size_t nBand = BandOf(dY);
    long nCrossings = 0;
    for (size_t k = m_vecBandStart[nBand]; k < m_vecBandStart[nBand + 1]; ++k)
    {
        const long n = m_vecSides[k];
        if (!ShotpegModelC::CountCrossing(oPoint, m_poVertices[n - 1], m_poVertices[n], nCrossings))
            return false;
    }
    return nCrossings % 2 == 1;
}
} // namespace SES

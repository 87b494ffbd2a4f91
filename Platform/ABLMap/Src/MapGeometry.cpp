#include "ABLMap/MapGeometry.h"

#include "GMP/CurveC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/PolycurveC.h"

#include <cmath>

namespace ABL
{
namespace
{
// Steps along a bent curve: enough that a chord stays close to the arc on a small screen.
constexpr int CURVE_STEPS = 32;
} // namespace

std::vector<std::pair<double, double>> SampleGeometry(const GMP::GeometryBaseC* poGeometry)
{
    std::vector<std::pair<double, double>> vecCoords;
    if (poGeometry == nullptr || poGeometry->IsEmpty())
        return vecCoords;
    if (const auto* poPoint = dynamic_cast<const GMP::Point3DC*>(poGeometry))
    {
        vecCoords.emplace_back(poPoint->GetX(), poPoint->GetY());
        return vecCoords;
    }
    // A line of several elements is drawn element by element, so that it passes through its
    // own corners: steps along the whole would cut them.
    if (const auto* poPolycurve = dynamic_cast<const GMP::PolycurveC*>(poGeometry))
    {
        for (size_t n = 0; n < poPolycurve->GetSegmentCount(); ++n)
            for (const std::pair<double, double>& oCoord : SampleGeometry(poPolycurve->GetSegment(n)))
                if (vecCoords.empty() || vecCoords.back() != oCoord)
                    vecCoords.push_back(oCoord);
        return vecCoords;
    }
    const auto* poCurve = dynamic_cast<const GMP::CurveC*>(poGeometry);
    if (poCurve == nullptr)
        return vecCoords;
    const double dLength = poCurve->GetLength();
    const int nSteps = dynamic_cast<const GMP::LineC*>(poCurve) != nullptr ? 1 : CURVE_STEPS;
    if (!std::isfinite(dLength) || dLength <= 0.0)
        return vecCoords;
    vecCoords.reserve(static_cast<size_t>(nSteps) + 1);
    for (int i = 0; i <= nSteps; ++i)
    {
        GMP::Point3DC oPoint;
        if (poCurve->ComputePointAlongCurve(dLength * i / nSteps, 0.0, oPoint) == GMP::GMP_S_OK && !oPoint.IsEmpty())
            vecCoords.emplace_back(oPoint.GetX(), oPoint.GetY());
    }
    return vecCoords;
}
} // namespace ABL

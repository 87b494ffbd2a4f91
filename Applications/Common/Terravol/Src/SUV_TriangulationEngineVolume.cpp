/*
 * Computes volumes on the triangulation held by the engine and splits it at a height into plan
 * polygons. ComputeVolume checks the preconditions and catches engine errors, while
 * ComputeVolumeOf picks the method and fills the results of the surface's volume. A stockpile is
 * measured against a base spanned by the outer ring, the other two methods against a reference
 * height. GetCutAndFill works triangle by triangle and changes neither the surface nor its
 * results.
 */
#include <cmath>
#include "GUI/BusyIndicatorC.h"
#include "SUV_Surface.h"
#include "SUV_TriangulationEngine.h"
#include "TRI_Delaunay.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
// Has to stay equal to the step used for the node coordinates in the engine, so that a height
// compared with node heights lies on the same grid.
constexpr double RESOLUTION = 0.0001;

typedef TriangulationEngineC::PlanPolygonT PlanPolygonT;

double TwiceArea(const PlanPolygonT& vecCorners)
{
    // The cross products of successive corners add up to twice the signed area: (0,0), (4,0),
    // (0,3) give 0 + 12 + 0 = 12 for an area of 6. The modulo closes the polygon, and the absolute
    // value makes the corner order irrelevant.
    double dSum = 0.0;
    for (size_t n = 0; n < vecCorners.size(); ++n)
    {
        const auto& oFrom = vecCorners[n];
        const auto& oTo = vecCorners[(n + 1) % vecCorners.size()];
        dSum += oFrom.first * oTo.second - oTo.first * oFrom.second;
    }
    return std::fabs(dSum);
}

// A triangle cut at the height: the corners above it and below it, each part closed by the
// points where its sides cross the height; a corner at the height belongs to both parts.
void SplitAtHeight(const TRI::TrigC& oTriangle, double dHeight, PlanPolygonT& vecAbove, PlanPolygonT& vecBelow)
{
    // With corner heights 12, 8, 8 and a cut at 10, the part above gets the first corner and two
    // crossings, the part below two corners and the same crossings: a triangle and a
    // quadrilateral.
    const TRI::NodeC* apCorners[] = {oTriangle.GetN1(), oTriangle.GetN2(), oTriangle.GetN3()};
    for (size_t n = 0; n < 3; ++n)
    {
        const TRI::NodeC& oFrom = *apCorners[n];
        const TRI::NodeC& oTo = *apCorners[(n + 1) % 3];
        const double dFrom = oFrom.GetZ() - dHeight;
        const double dTo = oTo.GetZ() - dHeight;
        if (dFrom >= 0.0)
        {
            vecAbove.emplace_back(oFrom.GetX(), oFrom.GetY());
        }
        if (dFrom <= 0.0)
        {
            vecBelow.emplace_back(oFrom.GetX(), oFrom.GetY());
        }
        // Only strictly opposite signs count as a crossing. That keeps the divisor from being
        // zero, and a corner exactly at the height is not entered a second time as a crossing.
        if ((dFrom < 0.0 && dTo > 0.0) || (dFrom > 0.0 && dTo < 0.0))
        {
            // The share of the side up to the crossing: from 12 down to 8 with a cut at 11 it is 1
            // / (1 + 3) = 0.25.
            const double dShare = dFrom / (dFrom - dTo);
            const std::pair<double, double> oCrossing(oFrom.GetX() + dShare * (oTo.GetX() - oFrom.GetX()),
                                                      oFrom.GetY() + dShare * (oTo.GetY() - oFrom.GetY()));
            vecAbove.push_back(oCrossing);
            vecBelow.push_back(oCrossing);
        }
    }
}

void KeepWithArea(PlanPolygonT& vecPart, std::vector<PlanPolygonT>& vecParts)
{
    // A triangle that only touches the height leaves one or two points on the other side, which is
    // no polygon. The area test drops slivers; its limit applies to twice the area.
    if (vecPart.size() >= 3 && TwiceArea(vecPart) > RESOLUTION * RESOLUTION)
    {
        vecParts.push_back(std::move(vecPart));
    }
}
} // namespace

bool TriangulationEngineC::GetCutAndFill(double dHeight, std::vector<PlanPolygonT>& vecCut,
                                         std::vector<PlanPolygonT>& vecFill) const
{
    if (!RequireTriangulation())
    {
        return false;
    }
    // Parts are appended, so the caller passes empty lists to get one height's result.
    for (const TRI::TrigC* poTriangle : m_pTriangulation->GetTrigs())
    {
        PlanPolygonT vecAbove;
        PlanPolygonT vecBelow;
        SplitAtHeight(*poTriangle, dHeight, vecAbove, vecBelow);
        KeepWithArea(vecBelow, vecCut);
        KeepWithArea(vecAbove, vecFill);
    }
    return true;
}

double TriangulationEngineC::ComputeStockpileVolume()
{
    // The base spans the surface's own outer ring, concave corners included.
    std::vector<TRI::NodeC*> vecRing;
    m_pTriangulation->GetOuterRing(vecRing);
    // The Delaunay step fills the convex hull of the ring, and ApplyBoundary below then takes away
    // what lies outside its concave corners.
    TRI::DelaunayC oDelaunay(vecRing, nullptr, nullptr, 3, 0);
    TRI::ConstrainedC oBase;
    oBase.TakeOver(oDelaunay);
    oBase.ApplyBoundary(vecRing, true, nullptr);
    // Both volumes are taken against height zero, so their difference is what lies between surface
    // and base: 500 less 420 leaves 80.
    const double dVolume = GetStatistics().m_dVolumeAtZero - oBase.GetNetVolume(0.0);
    m_pTriangulation->SetStockpileVolume(dVolume);
    return dVolume;
}

bool TriangulationEngineC::ComputeVolume(SurfaceC& oSurface)
{
    if (!RequireTriangulation())
    {
        return false;
    }
    GUI::BusyIndicatorC oBusy;
    // The triangulation used is the one held here, so oSurface must be the surface it was made
    // from.
    if (!oSurface.IsTriangulationValid() || oSurface.GetVolume() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        return ComputeVolumeOf(oSurface);
    }
    catch (const TRI::TriangulationErrorC& oError)
    {
        ShowError(oError);
        return false;
    }
}

bool TriangulationEngineC::ComputeVolumeOf(SurfaceC& oSurface)
{
    VolumeC& oVolume = *oSurface.GetVolume();
    oVolume.SetDTMEngineVersion(GetEngineVersion());
    VolumeResultsC& oResults = *oVolume.CreateResults();
    double dTotal = 0.0;
    double dFill = 0.0;
    double dCut = 0.0;
    switch (oVolume.GetMethodId())
    {
    // A stockpile has a total only; its fill and cut stay 0.
    case VolumeC::VM_Stockpile:
        dTotal = ComputeStockpileVolume();
        break;
    case VolumeC::VM_SurfaceToElevation:
    case VolumeC::VM_SurfaceToPoint:
        // Both methods come down to one reference height, rounded like the node heights.
        m_pTriangulation->GetVolumes(dTotal, dFill, dCut, TRI::RoundTo(oVolume.GetReferenceHeight(), RESOLUTION));
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The results keep amounts without sign, so a surface below its base gives a positive total
    // too.
    oResults.SetVolumeTotal(std::fabs(dTotal));
    oResults.SetVolumeFill(std::fabs(dFill));
    oResults.SetVolumeCut(std::fabs(dCut));
    const TRI::StatisticsC oStats = GetStatistics();
    if (!oStats.m_bLengthStatsAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bLengthStatsAvailable");
    }
    if (!oStats.m_bAreaStatsAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bAreaStatsAvailable");
    }
    oResults.SetArea2DTotal(oStats.m_dArea2D);
    oResults.SetArea3DTotal(oStats.m_dArea3D);
    oResults.SetPerimeter2D(oStats.m_dPerimeter2D);
    oResults.SetPerimeter3D(oStats.m_dPerimeter3D);
    // A zero area would divide by zero, so the thickness is then not set. Otherwise a volume of
    // 250 over an area of 100 gives 2.5.
    if (oResults.GetArea2DTotal() != 0.0)
    {
        oResults.SetAverageThickness(std::fabs(oResults.GetVolumeTotal() / oResults.GetArea2DTotal()));
    }
    return true;
}
} // namespace SUV

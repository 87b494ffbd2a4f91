#include "KRT/StringlineBuilderC.h"

#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GMP/Polyline2DC.h"
#include "GMP/TransitionCurveC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/StringlineC.h"
#include "UTL/Report.h"

#include <cmath>
#include <vector>

namespace KRT
{
namespace RJL = RoadJobLayout;

namespace
{
double RadiusOf(double dCurvature)
{
    return dCurvature == 0.0 ? GMP::UNDEFINED_DOUBLE : 1.0 / std::fabs(dCurvature);
}

bool AddPlanElement(const RoadJobReaderC::HzElementS& e, StringlineC& oStringline)
{
    const GMP::Point3DC oStart(e.dStartEast, e.dStartNorth);
    switch (e.nKind)
    {
    case RJL::HZ_Line:
    {
        GMP::LineC oLine;
        return oLine.Create(oStart, e.dStartDirection, e.dLength) == GMP::GMP_S_OK &&
               oStringline.AddHorizontalElement(oLine);
    }
    case RJL::HZ_Arc:
    {
        // Built through its centre and end, which follow from the start, the direction and
        // the signed curvature.
        const double k = e.dStartCurvature;
        if (k == 0.0)
            return false;
        const double dEndDirection = e.dStartDirection + k * e.dLength;
        const GMP::Point3DC oCentre(e.dStartEast - std::sin(e.dStartDirection) / k,
                                    e.dStartNorth + std::cos(e.dStartDirection) / k);
        const GMP::Point3DC oEnd(oCentre.GetX() + std::sin(dEndDirection) / k,
                                 oCentre.GetY() - std::cos(dEndDirection) / k);
        GMP::CircularArcC oArc;
        return oArc.Create(oStart, oEnd, oCentre, k < 0.0, 1e-6) == GMP::GMP_S_OK &&
               oStringline.AddHorizontalElement(oArc);
    }
    case RJL::HZ_Spiral:
        break;
    default:
        return false;
    }
    GMP::TransitionCurveC::TransitionTypeE eType = GMP::TransitionCurveC::TT_Clothoid;
    if (e.nSpiral == RJL::SPI_CubicParabola)
        eType = GMP::TransitionCurveC::TT_CubicParabola;
    else if (e.nSpiral == RJL::SPI_Bloss)
        eType = GMP::TransitionCurveC::TT_Bloss;
    else if (e.nSpiral != RJL::SPI_Clothoid)
        return false;
    GMP::TransitionCurveC oSpiral(eType);
    const bool bClockwise = e.dStartCurvature + e.dEndCurvature < 0.0;
    return oSpiral.Create(oStart, e.dStartDirection, RadiusOf(e.dStartCurvature), RadiusOf(e.dEndCurvature),
                          e.dLength, bClockwise) == GMP::GMP_S_OK &&
           oStringline.AddHorizontalElement(oSpiral);
}

// Where a piece of the plan starts: along the line and at the design's chainage.
struct PieceS
{
    double dDistance;
    double dStation;
};

// How far an element's stored chainage may differ from the end of the one before and the
// element still continue the piece (the lengths are summed in the same way when written).
constexpr double SAME_STATION = 1e-6;

// The distance along the line of a chainage of the design, in the last piece that starts
// at or before it.
double DistanceOf(const std::vector<PieceS>& vecPieces, double dStation)
{
    const PieceS* poPiece = &vecPieces.front();
    for (const PieceS& oPiece : vecPieces)
        if (oPiece.dStation <= dStation + SAME_STATION)
            poPiece = &oPiece;
    return poPiece->dDistance + (dStation - poPiece->dStation);
}

// Profile elements live in the (chainage from the start, height) plane.
bool AddVerticalElement(const RoadJobReaderC::VtElementS& v, double dStartStation, StringlineC& oStringline)
{
    const double x0 = v.dStation - dStartStation;
    const GMP::Point3DC oFrom(x0, v.dStartHeight);
    switch (v.nKind)
    {
    case RJL::VT_Grade:
    {
        GMP::LineC oGrade;
        return oGrade.Create(oFrom, GMP::Point3DC(x0 + v.dLength, v.dStartHeight + v.dStartGrade * v.dLength)) ==
                   GMP::GMP_S_OK &&
               oStringline.AddVerticalElement(oGrade);
    }
    case RJL::VT_Parabola:
    {
        const double dChange = v.dEndGrade - v.dStartGrade;
        if (dChange == 0.0)
            return false;
        const double dEndHeight = v.dStartHeight + 0.5 * (v.dStartGrade + v.dEndGrade) * v.dLength;
        GMP::Parabola2C oParabola;
        return oParabola.Create(oFrom, GMP::Point3DC(x0 + v.dLength, dEndHeight), v.dLength / dChange) ==
                   GMP::GMP_S_OK &&
               oStringline.AddVerticalElement(oParabola);
    }
    case RJL::VT_Arc:
    {
        // End of the arc from its centre, which lies on the start normal at the signed radius.
        const double r = v.dRadius;
        const double a0 = std::atan(v.dStartGrade);
        const double a1 = std::atan(v.dEndGrade);
        const double dCentreX = x0 - r * std::sin(a0);
        const double dCentreZ = v.dStartHeight + r * std::cos(a0);
        const GMP::Point3DC oTo(dCentreX + r * std::sin(a1), dCentreZ - r * std::cos(a1));
        GMP::CircularArcC oArc;
        return oArc.Create(oFrom, oTo, std::fabs(r), r < 0.0) == GMP::GMP_S_OK && oStringline.AddVerticalElement(oArc);
    }
    default:
        return false;
    }
}
// A design profile's chain in the profile plane; null when an element cannot be built.
GMP::RefCountPtrC<GMP::PolycurveC> BuildProfile(const std::vector<RoadJobReaderC::ProfElementS>& vecElements)
{
    GMP::RefCountPtrC<GMP::PolycurveC> spProfile(new GMP::Polyline2DC());
    for (const RoadJobReaderC::ProfElementS& e : vecElements)
    {
        const GMP::Point3DC oFrom(e.dStartX, e.dStartY);
        const GMP::Point3DC oTo(e.dEndX, e.dEndY);
        GMP::ResultT nResult = GMP::GMP_E_FAIL;
        if (e.nKind == RJL::PROF_Line)
            nResult = spProfile->AddSegment(GMP::LineC(oFrom, oTo));
        else if (e.nKind == RJL::PROF_Arc)
        {
            GMP::CircularArcC oArc;
            if (oArc.Create(oFrom, oTo, std::fabs(e.dRadius), e.dRadius < 0.0) == GMP::GMP_S_OK)
                nResult = spProfile->AddSegment(oArc);
        }
        if (nResult != GMP::GMP_S_OK)
            return nullptr;
    }
    return spProfile;
}
} // namespace

bool StringlineBuilderC::Build(const RoadJobReaderC::StringlineS& oLine, StringlineC& oStringline)
{
    oStringline.Clear();
    oStringline.SetUniqueId(static_cast<std::uint32_t>(oLine.ulId));
    oStringline.SetStringlineName(oLine.strName.ToUtf8());
    oStringline.SetStartChainage(oLine.dStartStation);
    if (!oLine.vecProfile.empty())
    {
        const GMP::RefCountPtrC<GMP::PolycurveC> spProfile = BuildProfile(oLine.vecProfile);
        if (!UTL_VERIFY(spProfile))
            return false;
        oStringline.SetProfileCurve(spProfile);
        oStringline.SetChainageShift(oLine.dChainageShift);
        return true;
    }
    // A piece after a gap starts at its own stored chainage, not where the one before ended.
    std::vector<PieceS> vecPieces{{0.0, oLine.dStartStation}};
    double dExpected = oLine.dStartStation;
    for (const RoadJobReaderC::HzElementS& e : oLine.vecHz)
    {
        if (oStringline.GetHorizontalCount() > 0 && std::fabs(e.dStation - dExpected) > SAME_STATION)
        {
            oStringline.StartPiece(e.dStation);
            vecPieces.push_back({oStringline.GetLength(), e.dStation});
        }
        if (!UTL_VERIFY(AddPlanElement(e, oStringline)))
            return false;
        dExpected = e.dStation + e.dLength;
    }
    for (const RoadJobReaderC::VtElementS& v : oLine.vecVt)
        if (!UTL_VERIFY(AddVerticalElement(v, oLine.dStartStation, oStringline)))
            return false;
    for (const RoadJobReaderC::StaEquationS& q : oLine.vecStaEquations)
        if (!UTL_VERIFY(oStringline.AddStationEquation(DistanceOf(vecPieces, q.dInternal), q.dBack, q.dAhead)))
            return false;
    oStringline.SetChainageShift(oLine.dChainageShift);
    return true;
}
} // namespace KRT

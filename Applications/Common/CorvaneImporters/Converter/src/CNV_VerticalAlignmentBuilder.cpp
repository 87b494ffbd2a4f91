#include "CNV_VerticalAlignmentBuilder.h"
#include "CNV_Elements.h"
#include "UTL/Report.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "UTL_Log.h"
#include <cmath>

namespace CNV
{
namespace
{
constexpr double GRADE_TOLERANCE = 1e-6;
constexpr double OVERLAP_TOLERANCE = 1e-9;
} // namespace

VerticalAlignmentBuilderC::VerticalAlignmentBuilderC(AlignmentElmC* pAlignment, int nLinearUnit)
    : m_pVerticalAlignment(pAlignment != nullptr ? &pAlignment->GetVerticalAlignment() : nullptr),
      m_dFactorConversion(UTL::GetUnitFactor(nLinearUnit))
{
    UTL_VERIFY(pAlignment != nullptr);
}

VerticalAlignmentBuilderC::VerticalAlignmentBuilderC(GMP::Polyline2DC& oVerticalAlignment, int nLinearUnit)
    : m_pVerticalAlignment(&oVerticalAlignment), m_dFactorConversion(UTL::GetUnitFactor(nLinearUnit))
{
}

VerticalAlignmentBuilderC::~VerticalAlignmentBuilderC() = default;

void VerticalAlignmentBuilderC::StoreTangent(double dChainage, double dHeight, double dGrade, double dRadius)
{
    if (!m_pLastVt)
    {
        m_pLastVt = std::make_unique<VtTangent>();
    }
    m_pLastVt->Chainage = dChainage * m_dFactorConversion;
    // The null height is recognised on the value as the file gives it and kept as it is.
    m_pLastVt->Height = AlignmentElmC::IsNullHeight(dHeight) ? dHeight : dHeight * m_dFactorConversion;
    m_pLastVt->Grade = dGrade;
    m_pLastVt->Radius = dRadius * m_dFactorConversion;
}

bool VerticalAlignmentBuilderC::Append(const GMP::SegmentC& oSegment)
{
    return m_pVerticalAlignment != nullptr && m_pVerticalAlignment->AddSegment(oSegment) >= 0;
}

bool VerticalAlignmentBuilderC::AddFirstTangent(double& dChainage, double& dHeight, double& dGrade, double& dRadius)
{
    m_pLastVt.reset();
    StoreTangent(dChainage, dHeight, dGrade, dRadius);
    return true;
}

bool VerticalAlignmentBuilderC::AddTangent(double& dChainage, double& dHeight, double& dGrade, double& dRadius)
{
    UTL_VERIFY(m_pLastVt != nullptr);
    // A point without height ends the piece before it; the next real point starts anew.
    if (!m_pLastVt || AlignmentElmC::IsNullHeight(m_pLastVt->Height) || AlignmentElmC::IsNullHeight(dHeight))
    {
        StoreTangent(dChainage, dHeight, dGrade, dRadius);
        return true;
    }
    const GMP::Point3DC oStart(m_pLastVt->Chainage, m_pLastVt->Height, GMP::EmptyValue());
    const GMP::Point3DC oEnd(dChainage * m_dFactorConversion, dHeight * m_dFactorConversion, GMP::EmptyValue());
    bool bResult = false;
    if (std::fabs(m_pLastVt->Grade - dGrade) < GRADE_TOLERANCE)
    {
        GMP::LineC oLine;
        bResult = oLine.Create(oStart, oEnd) >= 0 && Append(oLine);
    }
    else if (std::fabs(m_pLastVt->Radius) < GRADE_TOLERANCE)
    {
        GMP::Parabola2C oParabola;
        bResult = oParabola.Create(oStart, oEnd, m_pLastVt->Grade, dGrade) >= 0 && Append(oParabola);
    }
    else
    {
        // A crest, where the grade falls, turns clockwise in the chainage-height plane.
        GMP::CircularArcC oArc;
        bResult = oArc.Create(oStart, oEnd, std::fabs(m_pLastVt->Radius), dGrade - m_pLastVt->Grade < 0.0) >= 0 &&
                  Append(oArc);
    }
    StoreTangent(dChainage, dHeight, dGrade, dRadius);
    return bResult;
}

bool VerticalAlignmentBuilderC::AddPvi(double& dChainage, double& dHeight)
{
    return AddPviEntry(dChainage, dHeight, Pvi{});
}

bool VerticalAlignmentBuilderC::AddPviPara(double& dChainage, double& dHeight, double& dLength)
{
    return AddPviEntry(dChainage, dHeight, Pvi{0.0, 0.0, dLength * m_dFactorConversion, 0.0, false});
}

bool VerticalAlignmentBuilderC::AddPviParaAsym(double& dChainage, double& dHeight, double& dLengthBefore,
                                               double& dLengthAfter)
{
    return AddPviEntry(dChainage, dHeight,
                       Pvi{0.0, 0.0, dLengthBefore * m_dFactorConversion, dLengthAfter * m_dFactorConversion, false});
}

bool VerticalAlignmentBuilderC::AddPviArc(double& dChainage, double& dHeight, double& dRadius)
{
    return AddPviEntry(dChainage, dHeight, Pvi{0.0, 0.0, dRadius * m_dFactorConversion, 0.0, true});
}

bool VerticalAlignmentBuilderC::AddPviEntry(double dChainage, double dHeight, const Pvi& oCurve)
{
    Pvi oPvi = oCurve;
    oPvi.Chainage = dChainage * m_dFactorConversion;
    oPvi.Height = dHeight * m_dFactorConversion;
    // A PVI without height or out of chainage order cannot take part in a grade line.
    if (AlignmentElmC::IsNullHeight(dHeight) || !std::isfinite(oPvi.Chainage) || !std::isfinite(oPvi.Height) ||
        (!m_Pvis.empty() && !(oPvi.Chainage > m_Pvis.back().Chainage)))
    {
        return false;
    }
    m_Pvis.push_back(oPvi);
    if (m_Pvis.size() == 1)
    {
        m_StartPoint = PviPoint(0);
        return true;
    }
    return ProcessPvis();
}

GMP::Point3DC VerticalAlignmentBuilderC::PviPoint(size_t nIndex) const
{
    return GMP::Point3DC(m_Pvis[nIndex].Chainage, m_Pvis[nIndex].Height, GMP::EmptyValue());
}

bool VerticalAlignmentBuilderC::ProcessPvis()
{
    bool bResult = true;
    if (m_Pvis.size() == 3)
    {
        const Pvi& oMiddle = m_Pvis[1];
        bResult = oMiddle.Circular ? BuildArc() : oMiddle.Parameter2 <= 0.0 ? BuildParabola() : BuildAsymParabola();
        m_Pvis.pop_front();
    }
    if (m_Pvis.size() == 2 && m_Pvis[1].Parameter <= 0.0)
    {
        // A refused curve stays reported though the grade after it was built.
        bResult = AppendStraightTo(PviPoint(1)) && bResult;
        m_Pvis.pop_front();
    }
    return bResult;
}

bool VerticalAlignmentBuilderC::AppendStraightTo(const GMP::Point3DC& oEnd)
{
    GMP::LineC oLine;
    const bool bResult = oLine.Create(m_StartPoint, oEnd) >= 0 && Append(oLine);
    m_StartPoint = oEnd;
    return bResult;
}

bool VerticalAlignmentBuilderC::AppendCurve(const GMP::SegmentC& oCurve)
{
    // Curves of neighbouring PVIs that overlap leave no grade between them: the profile
    // would run backwards.
    if (oCurve.GetFromPoint().GetX() < m_StartPoint.GetX() - OVERLAP_TOLERANCE)
    {
        return false;
    }
    GMP::LineC oLine;
    // A curve that starts at the start point needs no straight before it.
    const bool bStraight = oLine.Create(m_StartPoint, oCurve.GetFromPoint()) < 0 || Append(oLine);
    m_StartPoint = oCurve.GetToPoint();
    return Append(oCurve) && bStraight;
}

bool VerticalAlignmentBuilderC::BuildParabola()
{
    GMP::Parabola2C oParabola;
    if (oParabola.Create(PviPoint(0), PviPoint(1), PviPoint(2), m_Pvis[1].Parameter) < 0)
    {
        return false;
    }
    return AppendCurve(oParabola);
}

bool VerticalAlignmentBuilderC::BuildArc()
{
    GMP::CircularArcC oArc;
    if (oArc.Create(PviPoint(0), PviPoint(1), PviPoint(2), m_Pvis[1].Parameter) < 0)
    {
        return false;
    }
    return AppendCurve(oArc);
}

bool VerticalAlignmentBuilderC::BuildAsymParabola()
{
    const Pvi& oPvi = m_Pvis[1];
    const GMP::Point3DC oBefore = PviPoint(0);
    const GMP::Point3DC oAfter = PviPoint(2);
    // Each half needs its whole length on the grade outside it.
    if (oPvi.Chainage - oPvi.Parameter < oBefore.GetX() || oPvi.Chainage + oPvi.Parameter2 > oAfter.GetX())
    {
        return false;
    }
    const GMP::LineC oLineIn(oBefore, PviPoint(1));
    const GMP::LineC oLineOut(PviPoint(1), oAfter);
    GMP::Point3DC oStart, oA, oB, oC, oEnd;
    if (oLineIn.GetPointAtChainage(oPvi.Chainage - oPvi.Parameter, oStart) < 0 ||
        oLineIn.GetPointAtChainage(oPvi.Chainage - 0.5 * oPvi.Parameter, oA) < 0 ||
        oLineOut.GetPointAtChainage(oPvi.Chainage + 0.5 * oPvi.Parameter2, oB) < 0 ||
        oLineOut.GetPointAtChainage(oPvi.Chainage + oPvi.Parameter2, oEnd) < 0 ||
        GMP::LineC(oA, oB).GetPointAtChainage(oPvi.Chainage, oC) < 0)
    {
        return false;
    }
    // The halves are built between their ends rather than about their own PVIs: they meet at
    // the PVI's chainage by construction, and a room check there fails on the last bit of the
    // arithmetic once chainages are not whole (feet converted to metres).
    const auto Grade = [](const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
    { return (oTo.GetY() - oFrom.GetY()) / (oTo.GetX() - oFrom.GetX()); };
    const double dIn = Grade(oBefore, PviPoint(1));
    const double dMiddle = Grade(oA, oB);
    const double dOut = Grade(PviPoint(1), oAfter);
    GMP::Parabola2C oFirst, oSecond;
    if (oFirst.Create(oStart, oC, dIn, dMiddle) < 0 || oSecond.Create(oC, oEnd, dMiddle, dOut) < 0)
    {
        return false;
    }
    // Refused like any curve that overlaps the one before; the grade after it goes on from there.
    if (!AppendCurve(oFirst))
    {
        return false;
    }
    m_StartPoint = oSecond.GetToPoint();
    return Append(oSecond);
}

bool VerticalAlignmentBuilderC::End()
{
    if (m_Pvis.size() > 1)
    {
        ProcessPvis();
    }
    if (m_Pvis.size() == 2)
    {
        return AppendStraightTo(PviPoint(1));
    }
    return true;
}
} // namespace CNV

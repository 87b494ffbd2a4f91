#include "GTK_DesignPointsManager.h"
#include "GTK_ElementKind.h"

#include "GTK_Azimuth.h"

#include "CTT/Compare.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>

namespace GTK
{
namespace
{
using GMP::GeometryBaseC;

constexpr double TOLERANCE = 1e-4;
constexpr double TANGENTIAL_ANGLE = 0.01 / 2000.0;

// Prolongation modes of the base-point projections: none, both ends, before, after.
enum ProlongationE
{
    PRO_None = 0,
    PRO_Both = 1,
    PRO_Before = 2,
    PRO_After = 3,
};

GMP::CurveC::ExtensionModeE ExtensionOf(int nMode)
{
    switch (nMode)
    {
    case PRO_Both:
        return GMP::CurveC::eExtendEmbedded;
    case PRO_Before:
        return GMP::CurveC::eExtendLineBefore;
    case PRO_After:
        return GMP::CurveC::eExtendLineAfter;
    default:
        return GMP::CurveC::eExtendNone;
    }
}

// A line from a point to the point moved by a distance in an azimuth, in the point's
// spatial reference.
bool CreateRay(const GMP::Point3DC& oFrom, double dDistance, double dAzimuth, GMP::LineC& oLine)
{
    oLine.SetEmpty();
    GMP::Point3DC oTo = MoveByAzimuth(oFrom, dDistance, dAzimuth);
    oLine.SetSpatialReference(oFrom.GetSpatialReference());
    return oLine.Create(oFrom, oTo) == GMP::GMP_S_OK;
}

// The unit tangent ending at an arc's end, and the one starting at its start.
bool EndTangent(const GMP::SegmentC& oArc, GMP::LineC& oLine)
{
    const GMP::Point3DC oEnd = oArc.GetToPoint();
    oLine.SetSpatialReference(oEnd.GetSpatialReference());
    return oLine.Create(MoveByAzimuth(oEnd, 1.0, ReverseAzimuth(EndAzimuth(oArc))), oEnd) == GMP::GMP_S_OK;
}

bool StartTangent(const GMP::SegmentC& oArc, GMP::LineC& oLine)
{
    return CreateRay(oArc.GetFromPoint(), 1.0, StartAzimuth(oArc), oLine);
}

double TangentAzimuthAtEnd(const GMP::SegmentC& oElement)
{
    return IsLine(&oElement) ? LineAzimuth(static_cast<const GMP::LineC&>(oElement)) : EndAzimuth(oElement);
}

double TangentAzimuthAtStart(const GMP::SegmentC& oElement)
{
    return IsLine(&oElement) ? LineAzimuth(static_cast<const GMP::LineC&>(oElement)) : StartAzimuth(oElement);
}

bool IsEndKind(std::uint32_t eType)
{
    return eType == DPT_APB || eType == DPT_BPB || eType == DPT_ArcOffsetFail || eType == DPT_BOPArcOffsetFail ||
           eType == DPT_EOP_BPB;
}

bool IsBreakPointKind(std::uint32_t eType)
{
    switch (eType)
    {
    case DPT_APB:
    case DPT_AnglePointOffset:
    case DPT_BPF:
    case DPT_BPB:
    case DPT_ArcOffsetFail:
    case DPT_BOPArcOffsetFail:
    case DPT_EOPArcOffsetFail:
    case DPT_PTF:
    case DPT_BOP_BPF:
    case DPT_EOP_BPB:
        return true;
    default:
        return false;
    }
}
} // namespace

void GtkDesignPointsManagerC::SetCurrentPoint(const DesignPointC& oPoint)
{
    m_oCurrentPoint = oPoint;
    m_oSubject.Notify(EVT_CURRENT_POINT_SET);
    const GMP::SegmentC* poElement = oPoint.m_poSegment;
    if (poElement == nullptr)
    {
        return;
    }
    if (oPoint.m_eType == DPT_RP)
    {
        const auto* poArc = IsArc(poElement) ? dynamic_cast<const GMP::CircularArcC*>(poElement) : nullptr;
        if (poArc == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        m_dCurrentOffset = poArc->IsClockwise() ? std::fabs(poArc->GetRadius()) : -std::fabs(poArc->GetRadius());
        return;
    }
    if (oPoint.m_eType != DPT_BPB && oPoint.m_eType != DPT_BPF)
    {
        return;
    }
    if (IsLine(poElement))
    {
        m_dCurrentOffset = m_dOffset;
        return;
    }
    if (!IsArc(poElement))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::LineC oTangent;
    GMP::Point3DC oFoot;
    double dAlong = 0.0, dAcross = 0.0;
    const bool bTangent = oPoint.m_eType == DPT_BPB ? EndTangent(*poElement, oTangent) : StartTangent(*poElement, oTangent);
    if (!bTangent || !ProjectOnto(oTangent, oPoint.m_oPoint, PRO_Both, oFoot, dAlong, dAcross))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_dCurrentOffset = dAcross;
}

bool GtkDesignPointsManagerC::IsTangentialJoin(const GMP::SegmentC* poFirst, const GMP::SegmentC* poSecond) const
{
    if (poFirst == nullptr || poSecond == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return true;
    }
    for (const GMP::SegmentC* poElement : {poFirst, poSecond})
    {
        if (!IsLine(poElement) && !IsArc(poElement))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
    }
    const double dDifference = AzimuthDifference(TangentAzimuthAtEnd(*poFirst), TangentAzimuthAtStart(*poSecond));
    return CTT::IsLessEqual(std::fabs(dDifference), TANGENTIAL_ANGLE);
}

bool GtkDesignPointsManagerC::ProjectOnto(const GMP::SegmentC& oElement, const GMP::Point3DC& oPosition, int nMode,
                                          GMP::Point3DC& oFoot, double& dAlong, double& dOffset) const
{
    return oElement.ProjectPoint(oPosition, oFoot, dAlong, dOffset, GMP::CurveC::eProjAlongCurve,
                                 ExtensionOf(nMode)) == GMP::GMP_S_OK;
}

bool GtkDesignPointsManagerC::CreateBackwardExtensionLine(const DesignPointC& oPoint, GMP::LineC& oLine) const
{
    oLine.SetEmpty();
    if (!IsLine(oPoint.m_poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double d = oPoint.m_dSegmentStartChainage - oPoint.m_dChainage;
    const double dOutside = CTT::IsLessEqual(d, TOLERANCE) ? TOLERANCE : d;
    const auto& oElement = static_cast<const GMP::LineC&>(*oPoint.m_poSegment);
    return CreateRay(oElement.GetFromPoint(), dOutside + 1.0, ReverseAzimuth(LineAzimuth(oElement)), oLine);
}

bool GtkDesignPointsManagerC::CreateForwardExtensionLine(const DesignPointC& oPoint, GMP::LineC& oLine) const
{
    oLine.SetEmpty();
    if (!IsLine(oPoint.m_poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const auto& oElement = static_cast<const GMP::LineC&>(*oPoint.m_poSegment);
    const double d = oPoint.m_dChainage - (oPoint.m_dSegmentStartChainage + oElement.GetLength());
    const double dOutside = CTT::IsLessEqual(d, TOLERANCE) ? TOLERANCE : d;
    return CreateRay(oElement.GetToPoint(), dOutside + 1.0, LineAzimuth(oElement), oLine);
}

bool GtkDesignPointsManagerC::CreateExtensionLine(const DesignPointC& oPoint, GMP::LineC& oLine) const
{
    oLine.SetEmpty();
    if (oPoint.m_eType != DPT_Extension || oPoint.m_poSegment == nullptr || m_poReference == nullptr)
    {
        return false;
    }
    if (!IsLine(oPoint.m_poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const auto& oElement = static_cast<const GMP::LineC&>(*oPoint.m_poSegment);
    const double dStart = m_poReference->GetStartChainage();
    const double d = oPoint.m_dChainage - dStart;
    if (CTT::IsGreaterEqual(d, TOLERANCE))
    {
        const double dBeyond = oPoint.m_dChainage - (dStart + m_poReference->GetLength());
        return CreateRay(oElement.GetFromPoint(), dBeyond + 1.0, LineAzimuth(oElement), oLine);
    }
    return CreateRay(oElement.GetToPoint(), std::fabs(d) + 1.0, ReverseAzimuth(LineAzimuth(oElement)), oLine);
}

bool GtkDesignPointsManagerC::CreateExtensionLine(GMP::LineC& oLine) const
{
    return CreateExtensionLine(m_oCurrentPoint, oLine);
}

bool GtkDesignPointsManagerC::GetBasePointExtensionLine(GMP::LineC& oLine) const
{
    if (m_oBasePointExtensionLine.IsEmpty())
    {
        return false;
    }
    oLine.SetEmpty();
    oLine.SetSpatialReference(m_oBasePointExtensionLine.GetSpatialReference());
    return oLine.Create(m_oBasePointExtensionLine.GetFromPoint(), m_oBasePointExtensionLine.GetToPoint()) ==
           GMP::GMP_S_OK;
}

void GtkDesignPointsManagerC::SetTypeAndNotify(std::uint32_t eType)
{
    if (m_oCurrentPoint.m_eType != eType)
    {
        m_oCurrentPoint.m_eType = eType;
        m_oSubject.Notify(EVT_CURRENT_TYPE_CHANGED);
    }
}

void GtkDesignPointsManagerC::SetBasePoint(const GMP::SegmentC* poElement, std::uint32_t nIndex,
                                           double dStartChainage, std::uint32_t eType, const GMP::Point3DC& oFoot,
                                           double dAlong)
{
    m_oBasePoint = DesignPointC();
    m_oBasePoint.m_dChainage = dStartChainage + dAlong;
    m_oBasePoint.m_eType = eType;
    m_oBasePoint.m_oPoint = oFoot;
    m_oBasePoint.m_poSegment = const_cast<GMP::SegmentC*>(poElement);
    m_oBasePoint.m_nSegmentIndex = nIndex;
    m_oBasePoint.m_dSegmentStartChainage = dStartChainage;
}

bool GtkDesignPointsManagerC::IsStartOpen(std::uint32_t nIndex) const
{
    return nIndex == 0 ||
           !IsTangentialJoin(m_poReference->GetSegment(static_cast<std::uint32_t>(nIndex - 1)),
                             m_poReference->GetSegment(nIndex));
}

bool GtkDesignPointsManagerC::IsEndOpen(std::uint32_t nIndex) const
{
    return nIndex + 1 >= m_poReference->GetSegmentCount() ||
           !IsTangentialJoin(m_poReference->GetSegment(nIndex), m_poReference->GetSegment(static_cast<std::uint32_t>(nIndex + 1)));
}

ResultT GtkDesignPointsManagerC::ComputeBasePoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot,
                                                  double& dChainage, double& dOffset, double dAcceptOffset)
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    m_oBasePointExtensionLine.SetEmpty();
    bool bDone = false;
    if (m_oCurrentPoint.m_poSegment != nullptr)
    {
        switch (m_oCurrentPoint.m_eType)
        {
        case DPT_OnLine:
        case DPT_OnLineExtension:
            bDone = BaseOnLine(oPosition, oFoot, dOffset);
            break;
        case DPT_Extension:
            bDone = BaseOnExtension(oPosition, oFoot, dOffset);
            break;
        case DPT_BOP:
        case DPT_EOP:
            bDone = BaseAtEnd(oPosition, oFoot, dOffset, m_oCurrentPoint.m_eType == DPT_BOP);
            break;
        case DPT_ArcStart:
        case DPT_ArcEnd:
            bDone = BaseAtArcJoint(oPosition, oFoot, dOffset);
            break;
        case DPT_RP:
            bDone = BaseAtRadiusPoint(oPosition, oFoot, dOffset);
            break;
        case DPT_ArcMid:
        case DPT_OnArc:
        case DPT_OnArcTangent:
        case DPT_ArcMidTangent:
            bDone = BaseOnArc(oPosition, oFoot, dOffset);
            break;
        case DPT_GradeChange:
        case 0x1000:
        case DPT_AnglePoint:
            UTL_ASSERT_TEXT("false");
            break;
        default:
            if (IsBreakPointKind(m_oCurrentPoint.m_eType))
            {
                bDone = BaseAtBreakPoint(oPosition, oFoot, dOffset);
            }
            break;
        }
    }
    if (bDone)
    {
        dChainage = m_oBasePoint.m_dChainage;
        return RES_OK;
    }
    double dDistance = 0.0;
    const ResultT nResult = m_poReference->ProjectPoint(oPosition, oFoot, dDistance, dOffset, dAcceptOffset);
    dChainage = m_poReference->GetStartChainage() + dDistance;
    m_oBasePoint = m_poReference->GetBasePoint();
    if (m_oBasePoint.m_eType == DPT_Extension)
    {
        CreateExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    }
    return nResult;
}

bool GtkDesignPointsManagerC::BaseOnLine(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset)
{
    const DesignPointC& oCurrent = m_oCurrentPoint;
    const bool bStartOpen = IsStartOpen(oCurrent.m_nSegmentIndex);
    const bool bEndOpen = IsEndOpen(oCurrent.m_nSegmentIndex);
    const int nMode = bStartOpen && bEndOpen ? PRO_Both : (bStartOpen ? PRO_Before : (bEndOpen ? PRO_After : PRO_None));
    double dAlong = 0.0;
    if (!ProjectOnto(*oCurrent.m_poSegment, oPosition, nMode, oFoot, dAlong, dOffset))
    {
        if (oCurrent.m_eType == DPT_OnLineExtension)
        {
            SetTypeAndNotify(DPT_OnLine);
        }
        return false;
    }
    SetBasePoint(oCurrent.m_poSegment, oCurrent.m_nSegmentIndex, oCurrent.m_dSegmentStartChainage, DPT_OnLine, oFoot,
                 dAlong);
    const double dChainage = m_oBasePoint.m_dChainage;
    const double dEnd = oCurrent.m_dSegmentStartChainage + oCurrent.m_poSegment->GetLength();
    if (CTT::IsLessEqual(dChainage - oCurrent.m_dSegmentStartChainage, TOLERANCE))
    {
        m_oBasePoint.m_eType = DPT_OnLineExtension;
        CreateBackwardExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    }
    else if (CTT::IsLessEqual(dEnd - dChainage, TOLERANCE))
    {
        m_oBasePoint.m_eType = DPT_OnLineExtension;
        CreateForwardExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    }
    SetTypeAndNotify(m_oBasePoint.m_eType);
    return true;
}

bool GtkDesignPointsManagerC::BaseOnExtension(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset)
{
    const DesignPointC& oCurrent = m_oCurrentPoint;
    if (!IsLine(oCurrent.m_poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int nMode =
        CTT::IsGreaterEqual(oCurrent.m_dChainage - m_poReference->GetStartChainage(), TOLERANCE) ? PRO_After : PRO_Before;
    double dAlong = 0.0;
    if (!ProjectOnto(*oCurrent.m_poSegment, oPosition, nMode, oFoot, dAlong, dOffset))
    {
        return false;
    }
    SetBasePoint(oCurrent.m_poSegment, oCurrent.m_nSegmentIndex, oCurrent.m_dSegmentStartChainage, oCurrent.m_eType,
                 oFoot, dAlong);
    CreateExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    return true;
}

bool GtkDesignPointsManagerC::BaseAtEnd(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset,
                                        bool bStart)
{
    const DesignPointC& oCurrent = m_oCurrentPoint;
    const GMP::SegmentC* poElement = oCurrent.m_poSegment;
    const std::uint32_t nIndex = oCurrent.m_nSegmentIndex;
    int nMode = PRO_None;
    if (IsLine(poElement))
    {
        const GMP::SegmentC* poNeighbour =
            bStart ? m_poReference->GetSegment(static_cast<std::uint32_t>(nIndex + 1))
                   : (nIndex > 0 ? m_poReference->GetSegment(static_cast<std::uint32_t>(nIndex - 1)) : nullptr);
        if (poNeighbour == nullptr || IsLine(poNeighbour))
        {
            nMode = bStart ? PRO_After : PRO_Before;
        }
    }
    double dAlong = 0.0;
    if (ProjectOnto(*poElement, oPosition, nMode, oFoot, dAlong, dOffset))
    {
        SetBasePoint(poElement, nIndex, oCurrent.m_dSegmentStartChainage, oCurrent.m_eType, oFoot, dAlong);
        const double dChainage = m_oBasePoint.m_dChainage;
        if (bStart && CTT::IsLessEqual(oCurrent.m_dSegmentStartChainage + poElement->GetLength() - dChainage, TOLERANCE))
        {
            CreateForwardExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
        }
        else if (!bStart && CTT::IsLessEqual(dChainage - oCurrent.m_dSegmentStartChainage, TOLERANCE))
        {
            CreateBackwardExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
        }
        return true;
    }
    GMP::LineC& oExtension = bStart ? m_poReference->GetBeginExtension() : m_poReference->GetEndExtension();
    if (!ProjectOnto(oExtension, oPosition, bStart ? PRO_Before : PRO_After, oFoot, dAlong, dOffset))
    {
        return false;
    }
    const double dStartChainage =
        bStart ? m_poReference->GetStartChainage() - oExtension.GetLength() : oCurrent.m_dChainage;
    SetBasePoint(&oExtension, 0, dStartChainage, DPT_Extension, oFoot, dAlong);
    CreateExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    return true;
}

bool GtkDesignPointsManagerC::BaseAtArcJoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset)
{
    const DesignPointC& oCurrent = m_oCurrentPoint;
    double dAlong = 0.0;
    if (ProjectOnto(*oCurrent.m_poSegment, oPosition, PRO_None, oFoot, dAlong, dOffset))
    {
        SetBasePoint(oCurrent.m_poSegment, oCurrent.m_nSegmentIndex, oCurrent.m_dSegmentStartChainage, oCurrent.m_eType,
                     oFoot, dAlong);
        return true;
    }
    if (oCurrent.m_nSegmentIndex == 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const std::uint32_t nPrevious = static_cast<std::uint32_t>(oCurrent.m_nSegmentIndex - 1);
    const GMP::SegmentC* poPrevious = m_poReference->GetSegment(nPrevious);
    if (poPrevious == nullptr || !ProjectOnto(*poPrevious, oPosition, PRO_None, oFoot, dAlong, dOffset))
    {
        return false;
    }
    SetBasePoint(poPrevious, nPrevious, oCurrent.m_dSegmentStartChainage - poPrevious->GetLength(), oCurrent.m_eType,
                 oFoot, dAlong);
    return true;
}

void GtkDesignPointsManagerC::ReachAlongTangent(double dLow, double dHigh)
{
    const double dStartChainage = m_oBasePoint.m_dSegmentStartChainage;
    const double dBefore = dStartChainage - dLow;
    const double dAfter = dHigh - (dStartChainage + m_oBasePointExtensionLine.GetLength());
    if (!CTT::IsGreaterEqual(dBefore, TOLERANCE) && !CTT::IsGreaterEqual(dAfter, TOLERANCE))
    {
        return;
    }
    const double dAzimuth = LineAzimuth(m_oBasePointExtensionLine);
    GMP::Point3DC oStart = m_oBasePointExtensionLine.GetFromPoint();
    GMP::Point3DC oEnd = m_oBasePointExtensionLine.GetToPoint();
    if (CTT::IsGreaterEqual(dBefore, TOLERANCE))
    {
        oStart = MoveByAzimuth(oStart, dBefore, ReverseAzimuth(dAzimuth));
    }
    if (CTT::IsGreaterEqual(dAfter, TOLERANCE))
    {
        oEnd = MoveByAzimuth(oEnd, dAfter, dAzimuth);
    }
    if (m_oBasePointExtensionLine.Create(oStart, oEnd) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L)==m_oBasePointExtensionLine.Create(oStartPoint, oEndPoint)");
    }
}

bool GtkDesignPointsManagerC::BaseAtRadiusPoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset)
{
    const DesignPointC& oCurrent = m_oCurrentPoint;
    if (!IsArc(oCurrent.m_poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A tangent of length 2 centred on the arc's start.
    const double dAzimuth = StartAzimuth(*oCurrent.m_poSegment);
    const GMP::Point3DC oAfter = MoveByAzimuth(oCurrent.m_poSegment->GetFromPoint(), 1.0, dAzimuth);
    double dAlong = 0.0;
    if (!CreateRay(MoveByAzimuth(oAfter, 2.0, ReverseAzimuth(dAzimuth)), 2.0, dAzimuth, m_oBasePointExtensionLine) ||
        !ProjectOnto(m_oBasePointExtensionLine, oPosition, PRO_Both, oFoot, dAlong, dOffset))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    SetBasePoint(&m_oBasePointExtensionLine, 0, oCurrent.m_dSegmentStartChainage - 1.0, oCurrent.m_eType, oFoot, dAlong);
    ReachAlongTangent(m_oBasePoint.m_dChainage, m_oBasePoint.m_dChainage);
    return true;
}

bool GtkDesignPointsManagerC::BaseOnArc(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset)
{
    const DesignPointC& oCurrent = m_oCurrentPoint;
    if (!IsArc(oCurrent.m_poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const std::uint32_t eType = oCurrent.m_eType;
    const std::uint32_t eOnArc = eType == DPT_ArcMidTangent ? DPT_ArcMid : (eType == DPT_OnArcTangent ? DPT_OnArc : eType);
    const std::uint32_t eOnTangent = eType == DPT_ArcMid ? DPT_ArcMidTangent : (eType == DPT_OnArc ? DPT_OnArcTangent : eType);
    const GMP::SegmentC& oArc = *oCurrent.m_poSegment;
    double dAlong = 0.0;
    if (ProjectOnto(oArc, oPosition, PRO_None, oFoot, dAlong, dOffset))
    {
        SetBasePoint(&oArc, oCurrent.m_nSegmentIndex, oCurrent.m_dSegmentStartChainage, eOnArc, oFoot, dAlong);
        SetTypeAndNotify(eOnArc);
        return true;
    }
    const double dArcStart = oCurrent.m_dSegmentStartChainage;
    if (IsStartOpen(oCurrent.m_nSegmentIndex))
    {
        const GMP::Point3DC oStart = oArc.GetFromPoint();
        const double dBack = ReverseAzimuth(StartAzimuth(oArc));
        if (!CreateRay(MoveByAzimuth(oStart, 1.0, dBack), 1.0, StartAzimuth(oArc), m_oBasePointExtensionLine))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (ProjectOnto(m_oBasePointExtensionLine, oPosition, PRO_Before, oFoot, dAlong, dOffset))
        {
            SetBasePoint(&m_oBasePointExtensionLine, 0, dArcStart - 1.0, eOnTangent, oFoot, dAlong);
            ReachAlongTangent(m_oBasePoint.m_dChainage - 1.0, m_oBasePoint.m_dChainage);
            SetTypeAndNotify(eOnTangent);
            return true;
        }
    }
    if (IsEndOpen(oCurrent.m_nSegmentIndex))
    {
        if (!CreateRay(oArc.GetToPoint(), 1.0, EndAzimuth(oArc), m_oBasePointExtensionLine))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (ProjectOnto(m_oBasePointExtensionLine, oPosition, PRO_After, oFoot, dAlong, dOffset))
        {
            SetBasePoint(&m_oBasePointExtensionLine, 0, dArcStart + oArc.GetLength(), eOnTangent, oFoot, dAlong);
            ReachAlongTangent(m_oBasePoint.m_dChainage, m_oBasePoint.m_dChainage + 1.0);
            SetTypeAndNotify(eOnTangent);
            return true;
        }
    }
    m_oBasePointExtensionLine.SetEmpty();
    SetTypeAndNotify(eOnArc);
    return false;
}

bool GtkDesignPointsManagerC::BaseAtBreakPoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset)
{
    const DesignPointC& oCurrent = m_oCurrentPoint;
    const std::uint32_t eType = oCurrent.m_eType;
    const GMP::SegmentC* poElement = oCurrent.m_poSegment;
    const double dElementEnd = oCurrent.m_dSegmentStartChainage + poElement->GetLength();
    double dKink = oCurrent.m_dChainage;
    if (eType == DPT_BPB || eType == DPT_EOP_BPB)
    {
        dKink = dElementEnd;
    }
    else if (eType == DPT_BPF || eType == DPT_BOP_BPF)
    {
        dKink = oCurrent.m_dSegmentStartChainage;
    }
    const bool bAtEnd = IsEndKind(eType);
    auto fnLowHigh = [&](double& dLow, double& dHigh) {
        dLow = std::min(m_oBasePoint.m_dChainage, oCurrent.m_dChainage) - 1.0;
        dHigh = std::max(m_oBasePoint.m_dChainage, oCurrent.m_dChainage) + 1.0;
    };
    double dAlong = 0.0;
    if (IsLine(poElement))
    {
        if (!ProjectOnto(*poElement, oPosition, PRO_Both, oFoot, dAlong, dOffset))
        {
            return false;
        }
        SetBasePoint(poElement, oCurrent.m_nSegmentIndex, oCurrent.m_dSegmentStartChainage, eType, oFoot, dAlong);
        double dLow = 0.0, dHigh = 0.0;
        fnLowHigh(dLow, dHigh);
        const GMP::Point3DC oAnchor = bAtEnd ? poElement->GetToPoint() : poElement->GetFromPoint();
        const double dAzimuth = LineAzimuth(static_cast<const GMP::LineC&>(*poElement));
        const GMP::Point3DC oA =
            CTT::IsLessEqual(dLow, dKink) ? MoveByAzimuth(oAnchor, dKink - dLow, ReverseAzimuth(dAzimuth)) : oAnchor;
        const GMP::Point3DC oB = CTT::IsGreaterEqual(dHigh, dKink) ? MoveByAzimuth(oAnchor, dHigh - dKink, dAzimuth) : oAnchor;
        m_oBasePointExtensionLine.SetSpatialReference(oAnchor.GetSpatialReference());
        if (m_oBasePointExtensionLine.Create(oA, oB) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("((HRESULT)0x00000000L)==m_oBasePointExtensionLine.Create(oStartPoint, oEndPoint)");
        }
        return true;
    }
    if (!IsArc(poElement))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    UTL_VERIFY(GTK::DPT_PTF != m_oCurrentPoint.m_eType);
    bool bTangent = false;
    double dStartChainage = 0.0;
    if (eType == DPT_APB || eType == DPT_BPB || eType == DPT_EOP_BPB)
    {
        bTangent = EndTangent(*poElement, m_oBasePointExtensionLine);
        dStartChainage = dKink - 1.0;
    }
    else if (eType == DPT_AnglePointOffset || eType == DPT_BPF || eType == DPT_BOP_BPF)
    {
        bTangent = StartTangent(*poElement, m_oBasePointExtensionLine);
        dStartChainage = dKink;
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!bTangent || !ProjectOnto(m_oBasePointExtensionLine, oPosition, PRO_Both, oFoot, dAlong, dOffset))
    {
        UTL_ASSERT_TEXT("false");
        m_oBasePointExtensionLine.SetEmpty();
        return false;
    }
    SetBasePoint(&m_oBasePointExtensionLine, 0, dStartChainage, eType, oFoot, dAlong);
    double dLow = 0.0, dHigh = 0.0;
    fnLowHigh(dLow, dHigh);
    ReachAlongTangent(dLow, dHigh);
    return true;
}
} // namespace GTK

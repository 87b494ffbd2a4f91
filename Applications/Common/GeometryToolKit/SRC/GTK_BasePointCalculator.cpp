/*
 * Finds the reference element that a design point belongs to and passes base point requests on to
 * a design points manager. SetDesignPoint builds the point, lets FindElement choose the element by
 * point type, and stores the result in the manager as the current point; FindElement hands the two
 * break types to FindBreakElement, which also tests the geometry. ComputeBasePoint, GetBasePoint
 * and GetExtensionLine ask the same manager. Each calculator owns its manager, while a point's
 * element pointer refers into the reference geometry and must not outlive it.
 */
#include "GTK_BasePointCalculator.h"
#include "GTK_ElementKind.h"

#include "GTK_Azimuth.h"

#include "CTT/Compare.h"
#include "UTL/Report.h"

#include <cmath>
#include <vector>

namespace GTK
{
namespace
{
// Largest gap that still counts as a match, both for break points and for the test on the end of
// the reference.
constexpr double TOLERANCE = 1e-4;

} // namespace

GtkBasePointCalculatorC::GtkBasePointCalculatorC(GtkReferenceGeometryC* poReference)
    : m_poManager(new GtkDesignPointsManagerC(poReference))
{
}

// Copies the manager too, so that setting a design point on one calculator leaves the other's
// current point alone.
GtkBasePointCalculatorC::GtkBasePointCalculatorC(const GtkBasePointCalculatorC& oOther)
    : m_poManager(oOther.m_poManager != nullptr ? new GtkDesignPointsManagerC(*oOther.m_poManager) : nullptr)
{
}

GtkBasePointCalculatorC& GtkBasePointCalculatorC::operator=(const GtkBasePointCalculatorC& oOther)
{
    // Without this test a self-assignment would delete the manager before copying from it.
    if (this != &oOther)
    {
        delete m_poManager;
        m_poManager = oOther.m_poManager != nullptr ? new GtkDesignPointsManagerC(*oOther.m_poManager) : nullptr;
    }
    return *this;
}

GtkBasePointCalculatorC::~GtkBasePointCalculatorC()
{
    delete m_poManager;
    m_poManager = nullptr;
}

// Looks for the element whose straight continuation carries the break point: the point must
// project onto it at the expected distance along and at dOffset across. oPoint changes only on a
// match.
bool GtkBasePointCalculatorC::FindBreakElement(DesignPointC& oPoint, double dOffset, bool bForward) const
{
    const GtkReferenceGeometryC* poReference = m_poManager->GetReference();
    const int nCount = poReference->GetSegmentCount();
    if (nCount < 2)
    {
        return false;
    }
    const double dStart = poReference->GetStartChainage();
    const double dEnd = dStart + poReference->GetLength();
    // Element start chainages forward from the start, end chainages backward from the end.
    std::vector<double> vecStarts(static_cast<size_t>(nCount));
    // Works back from the end: with an end at 300 and lengths 100, 50 and 150, the starts become
    // 150, 100 and 0, from last to first.
    double dAcc = dEnd;
    for (int i = nCount - 1; i >= 0; --i)
    {
        dAcc -= poReference->GetSegment(static_cast<std::uint32_t>(i))->GetLength();
        vecStarts[static_cast<size_t>(i)] = dAcc;
    }
    if (bForward)
    {
        // Forward replaces these sums with ones added up from the start, so rounding errors stay
        // smallest where that search begins.
        dAcc = dStart;
        for (int i = 0; i < nCount; ++i)
        {
            vecStarts[static_cast<size_t>(i)] = dAcc;
            dAcc += poReference->GetSegment(static_cast<std::uint32_t>(i))->GetLength();
        }
    }
    for (int n = 0; n < nCount - 1; ++n)
    {
        // With three elements, forward tries 1 then 2, and backward tries 1 then 0.
        const int i = bForward ? n + 1 : nCount - 2 - n;
        GMP::SegmentC* poSegment = poReference->GetSegment(static_cast<std::uint32_t>(i));
        const double dSegmentStart = vecStarts[static_cast<size_t>(i)];
        GMP::LineC oTangent;
        double dExpected = 0.0;
        if (IsLine(poSegment))
        {
            oTangent = static_cast<const GMP::LineC&>(*poSegment);
            // Negative or greater than the element's length when the point lies on the line's
            // continuation.
            dExpected = oPoint.m_dChainage - dSegmentStart;
        }
        else if (IsArc(poSegment) && bForward)
        {
            const GMP::Point3DC oStart = poSegment->GetFromPoint();
            // A unit line that runs into the arc start along its tangent, so its own start lies at
            // dSegmentStart - 1. For an arc starting at 100 and a point at 98, the expected
            // distance is 98 - 99 = -1.
            oTangent.Create(MoveByAzimuth(oStart, 1.0, ReverseAzimuth(StartAzimuth(*poSegment))), oStart);
            dExpected = oPoint.m_dChainage - (dSegmentStart - 1.0);
        }
        else if (IsArc(poSegment))
        {
            const GMP::Point3DC oEnd = poSegment->GetToPoint();
            // A unit line that leaves the arc end along its tangent, so distances count from that
            // end. An arc starting at 100 with length 50 and a point at 152 give 2.
            oTangent.Create(oEnd, MoveByAzimuth(oEnd, 1.0, EndAzimuth(*poSegment)));
            dExpected = oPoint.m_dChainage - (dSegmentStart + poSegment->GetLength());
        }
        else
        {
            // An element that is neither line nor arc ends the whole search, not just this step.
            UTL_ASSERT_TEXT("false");
            return false;
        }
        GMP::Point3DC oFoot;
        double dAlong = 0.0, dAcross = 0.0;
        // The offset is compared with its sign, so a point equally far away on the other side does
        // not match.
        if (oTangent.ProjectPoint(oPoint.m_oPoint, oFoot, dAlong, dAcross, GMP::CurveC::eProjAlongCurve,
                                  GMP::CurveC::eExtendEmbedded) == GMP::GMP_S_OK &&
            CTT::IsLessEqual(std::fabs(dExpected - dAlong), TOLERANCE) &&
            CTT::IsLessEqual(std::fabs(dOffset - dAcross), TOLERANCE))
        {
            oPoint.m_poSegment = poSegment;
            oPoint.m_nSegmentIndex = static_cast<std::uint32_t>(i);
            oPoint.m_dSegmentStartChainage = dSegmentStart;
            return true;
        }
    }
    return false;
}

bool GtkBasePointCalculatorC::FindElement(DesignPointC& oPoint, double dOffset) const
{
    GtkReferenceGeometryC* poReference = m_poManager->GetReference();
    const double dStart = poReference->GetStartChainage();
    const double dEnd = dStart + poReference->GetLength();
    const std::uint32_t nCount = poReference->GetSegmentCount();
    const double dChainage = oPoint.m_dChainage;
    auto fnBeginExtension = [&]() {
        oPoint.m_poSegment = &poReference->GetBeginExtension();
        oPoint.m_nSegmentIndex = 0;
        // The extension ends where the reference starts: a start of 100 and a length of 10 give
        // 90. Index 0 is also the first element's, so the pointer is what tells them apart.
        oPoint.m_dSegmentStartChainage = dStart - poReference->GetBeginExtension().GetLength();
        return true;
    };
    switch (oPoint.m_eType)
    {
    case DPT_Invalid:
        return false;
    case DPT_Extension:
    case DPT_EOPArcOffsetFail:
        if (CTT::IsLessEqual(dChainage, dStart))
        {
            return fnBeginExtension();
        }
        // A DPT_Extension point strictly inside the reference contradicts its type and is refused,
        // while DPT_EOPArcOffsetFail takes the end extension for any chainage past the start.
        if (oPoint.m_eType == DPT_EOPArcOffsetFail || CTT::IsGreaterEqual(dChainage, dEnd))
        {
            oPoint.m_poSegment = &poReference->GetEndExtension();
            oPoint.m_nSegmentIndex = 0;
            oPoint.m_dSegmentStartChainage = dEnd;
            return true;
        }
        UTL_ASSERT_TEXT("false");
        return false;
    case DPT_BOPArcOffsetFail:
        return fnBeginExtension();
    case DPT_BOP:
    case DPT_BOP_BPF:
        oPoint.m_poSegment = poReference->GetSegment(0);
        oPoint.m_nSegmentIndex = 0;
        oPoint.m_dSegmentStartChainage = dStart;
        return oPoint.m_poSegment != nullptr;
    case DPT_EOP:
    case DPT_EOP_BPB:
        // The count is unsigned, so on an empty reference nCount - 1 would wrap round to a huge
        // index.
        if (nCount == 0)
        {
            return false;
        }
        oPoint.m_nSegmentIndex = static_cast<std::uint32_t>(nCount - 1);
        oPoint.m_poSegment = poReference->GetSegment(oPoint.m_nSegmentIndex);
        oPoint.m_dSegmentStartChainage = dEnd - oPoint.m_poSegment->GetLength();
        return true;
    case DPT_ArcStart:
    case DPT_ArcEnd:
    case DPT_RP:
    case DPT_ArcMid:
    case DPT_AnglePointOffset:
    case DPT_OnLine:
    case DPT_OnArc:
    case DPT_OnLineExtension:
    case DPT_OnArcTangent:
    case DPT_PTF:
    case DPT_ArcMidTangent:
        oPoint.m_poSegment =
            poReference->GetSegmentAtChainage(dChainage, oPoint.m_nSegmentIndex, oPoint.m_dSegmentStartChainage);
        return oPoint.m_poSegment != nullptr;
    case DPT_APB:
    case DPT_ArcOffsetFail:
    {
        std::uint32_t nIndex = 0;
        double dSegmentStart = 0.0;
        GMP::SegmentC* poFound = poReference->GetSegmentAtChainage(dChainage, nIndex, dSegmentStart);
        // The point belongs to the element before the one found, and the first element has none
        // before it.
        if (poFound == nullptr || nIndex == 0)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // The angle point at the end of a closed reference stays on the last element.
        if (CTT::IsLessEqual(std::fabs(dChainage - dEnd), TOLERANCE) && nIndex + 1 == nCount)
        {
            UTL_VERIFY(GTK::DPT_APB == oPoint.m_eType);
            oPoint.m_poSegment = poFound;
            oPoint.m_nSegmentIndex = nIndex;
            oPoint.m_dSegmentStartChainage = dSegmentStart;
            return true;
        }
        // Steps back one element: a found index of 2 starting at 150, with a previous length of
        // 50, gives index 1 starting at 100.
        oPoint.m_poSegment = poReference->GetSegment(static_cast<std::uint32_t>(nIndex - 1));
        oPoint.m_nSegmentIndex = static_cast<std::uint32_t>(nIndex - 1);
        oPoint.m_dSegmentStartChainage = dSegmentStart - oPoint.m_poSegment->GetLength();
        return true;
    }
    case DPT_BPF:
        return FindBreakElement(oPoint, dOffset, true);
    case DPT_BPB:
        return FindBreakElement(oPoint, dOffset, false);
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

bool GtkBasePointCalculatorC::SetDesignPoint(const GMP::Point3DC& oPosition, std::uint32_t eType, double dChainage,
                                             double dOffset)
{
    if (m_poManager == nullptr || m_poManager->GetReference() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    DesignPointC oPoint;
    oPoint.m_dChainage = dChainage;
    oPoint.m_eType = eType;
    oPoint.m_oPoint = oPosition;
    const bool bFound = FindElement(oPoint, dOffset);
    // FindElement passes the index and start chainage as outputs to the chainage lookup, so a
    // failed search may leave values in them. The point is stored even so, with its position, type
    // and chainage but a null element.
    if (!bFound)
    {
        oPoint.m_poSegment = nullptr;
        oPoint.m_nSegmentIndex = 0;
        oPoint.m_dSegmentStartChainage = 0.0;
    }
    m_poManager->SetCurrentPoint(oPoint);
    return bFound;
}

ResultT GtkBasePointCalculatorC::ComputeBasePoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot,
                                                  double& dChainage, double& dOffset, double dAcceptOffset)
{
    if (m_poManager == nullptr || m_poManager->GetReference() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    const ResultT nResult = m_poManager->ComputeBasePoint(oPosition, oFoot, dChainage, dOffset, dAcceptOffset);
    // The foot is given the manager's spatial reference on RES_OK alone; other results are
    // returned without touching it here.
    if (nResult == RES_OK)
    {
        GMP::RefCountPtrC<GMP::SpatialReferenceC> spReference;
        oFoot.SetSpatialReference(m_poManager->GetSpatialReference(spReference));
    }
    return nResult;
}

DesignPointC GtkBasePointCalculatorC::GetBasePoint() const
{
    if (m_poManager == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return DesignPointC();
    }
    return m_poManager->GetBasePoint();
}

bool GtkBasePointCalculatorC::GetExtensionLine(GMP::LineC& oLine) const
{
    // Emptied first, so that a failure for want of a manager does not leave the caller with an
    // earlier line.
    oLine.SetEmpty();
    if (m_poManager == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return m_poManager->GetBasePointExtensionLine(oLine);
}
} // namespace GTK

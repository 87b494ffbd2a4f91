/*
 * Writes the vertical geometry of an alignment as a LandXML profile, and rebuilds vertical
 * elements from such a profile when it is read. For writing, ProfileDocObjectC turns the segments
 * into PVI points with a curve object placed between the two ends of an arc or parabola. For
 * reading, each child converts its text and attributes into a point and its curve parameters, and
 * ProfAlignDocObjectC takes the finished children in order of station and hands lines, arcs and
 * parabolas to the alignment found by name. The tangent start carried from one element to the next
 * joins them up.
 */
#include "CVE_ProfileDocObjects.h"
#include "CVE_NumberWriting.h"
#include "CVE_XMLManager.h"
#include "GMP/Parabola2C.h"
#include "LandXml/NumberListC.h"
#include "LandXml/VerticalCurve.h"
#include "UTL/Report.h"
#include <cmath>
#include <cwchar>
#include <optional>

namespace CVE
{
namespace
{


// Profile points carry nine decimals: a vertical arc is rebuilt from the grades between its
// points, and six would move the ends of a long-radius arc by hundredths of a millimetre.
constexpr int PROFILE_DECIMALS = 9;

// Null for a child of another kind, which OnChildProcessed then drops. Entries of m_lstPvi have
// passed that test, so later casts of them go unchecked.
AnyProfAlignChildDocObjectC* AsChild(const XML::RGCRefC<XML::XMLDocObjectC>& sp)
{
    return dynamic_cast<AnyProfAlignChildDocObjectC*>(sp.Get());
}

// The point of the straight through A and B at distance dX.
bool PointAt(const GMP::Point3DC& oA, const GMP::Point3DC& oB, double dX, GMP::Point3DC& oPoint)
{
    // Fails for two points of one station, where the slope has no value. dX may lie outside A and
    // B: through (0, 8) and (100, 10), the point at 80 has elevation 9.6.
    const double dRun = oB.GetX() - oA.GetX();
    if (std::fabs(dRun) < 1e-12)
    {
        return false;
    }
    oPoint = GMP::Point3DC(dX, oA.GetY() + (dX - oA.GetX()) * (oB.GetY() - oA.GetY()) / dRun);
    return true;
}

// The grade from A to B; none (0) between points of one station, which no curve joins.
double Grade(const GMP::Point3DC& oA, const GMP::Point3DC& oB)
{
    const double dRun = oB.GetX() - oA.GetX();
    return std::fabs(dRun) < 1e-12 ? 0.0 : (oB.GetY() - oA.GetY()) / dRun;
}

// The curve's point of intersection of tangents as written: station and elevation.
void AddIntersection(CVEAnyXMLDocObjectC& oCurve, const GMP::Point3DC& oPI, double dStaStart)
{
    oCurve.SetTextCopy(FormatNumberPair(oPI.GetX() + dStaStart, oPI.GetY(), PROFILE_DECIMALS));
}
} // namespace

// Needs at least one segment in oVertical, since the first one supplies the opening PVI. PVI
// stations are summed from dVtStartChainage, while curves add dStaStart to their own X; the two
// agree only if dVtStartChainage equals the first start X plus dStaStart. For example, with both
// at 1000 and X starting at 0, a straight to 50 and an arc to 90 give PVIs at 1000, 1050 and 1090,
// and the curve between the last two is written near 1070.
ProfileDocObjectC::ProfileDocObjectC(const GTK::GtkReference2DC& oVertical, const StringC& strAlignment,
                                     double dStaStart, double dVtStartChainage)
{
    SetTag(L"Profile");
    auto* pProfAlign = new CVEAnyXMLDocObjectC;
    HandleT spProfAlign(pProfAlign);
    pProfAlign->SetTag(L"ProfAlign");
    pProfAlign->SetName(strAlignment);
    double dStation = dVtStartChainage;
    const GMP::SegmentC* pFirst = oVertical.GetSegment(0);
    pProfAlign->AddChild(HandleT(new PviDocObjectC(dStation, pFirst->GetStartPoint().GetY())));
    for (std::uint32_t i = 0; i < oVertical.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* pElement = oVertical.GetSegment(i);
        const double dLength = pElement->GetEndPoint().GetX() - pElement->GetStartPoint().GetX();
        if (dLength < 0.0)
        {
            UTL_ASSERT_TEXT("dLength >= 0.0");
        }
        switch (pElement->GetGeometryType())
        {
        // A straight needs no object of its own: the PVI at its end, added below the switch, is
        // enough to draw it again.
        case GMP::GeometryBaseC::GT_LineSegment: break;
        case GMP::GeometryBaseC::GT_CircularArcSegment:
            pProfAlign->AddChild(HandleT(new CircCurveDocObjectC(*pElement, dStaStart)));
            break;
        case GMP::GeometryBaseC::GT_Parabola2Segment:
            pProfAlign->AddChild(HandleT(new ParaCurveDocObjectC(*pElement, dStaStart)));
            break;
        // Another kind of element gets neither curve nor PVI, but its length still counts, so the
        // stations after it do not shift. The continue belongs to the loop and skips the PVI
        // below.
        default: UTL_ASSERT_TEXT("false"); dStation += dLength; continue;
        }
        pProfAlign->AddChild(HandleT(new PviDocObjectC(dStation + dLength, pElement->GetEndPoint().GetY())));
        dStation += dLength;
    }
    AddChild(spProfAlign);
}

// The tag is known only between the begin and the end of the profile element; OnEndProcess takes
// the creator out again by registering null.
void ProfileDocObjectC::OnBeginProcess()
{
    Register(L"ProfAlign", &Create<ProfAlignDocObjectC>);
}

void ProfileDocObjectC::OnEndProcess()
{
    Register(L"ProfAlign", nullptr);
}

// ---------------------------------------------------------------------------------------
AnyProfAlignChildDocObjectC::AnyProfAlignChildDocObjectC(const wchar_t* pszTag, double dStation, double dElevation)
    : m_oPoint(dStation, dElevation)
{
    SetTag(pszTag);
    SetTextCopy(FormatNumberPair(dStation, dElevation, PROFILE_DECIMALS));
}

// Converts a length given as text into the program's unit with the linear factor of the file. Text
// that is no number raises the error of the concrete class, and the dereference after it counts on
// RaiseReadError not returning.
void AnyProfAlignChildDocObjectC::ReadParameter(const wchar_t* pszValue, double& dParameter) const
{
    const std::optional<double> oValue = LandXml::ReadNumber(LandXml::TextOf(pszValue));
    if (!oValue)
    {
        RaiseReadError(GetErrorText());
    }
    dParameter = *oValue * XMLManagerC::Instance()->GetLinearFactor();
}

// Turns the element's text into m_oPoint. Derived classes check their parameters first and then
// call this, so a child reaches OnChildProcessed with its point set.
void AnyProfAlignChildDocObjectC::OnEndProcess()
{
    const std::optional<LandXml::PointS> oPoint = LandXml::ReadPoint(LandXml::TextOf(GetText()));
    if (!oPoint)
    {
        RaiseReadError(GetErrorText());
    }
    // A profile point is written "station elevation".
    double dStation = oPoint->dNorth;
    double dElevation = oPoint->dEast;
    XMLManagerC* pManager = XMLManagerC::Instance();
    // Scaling comes before the start station is taken off, so GetStaStart must already be in the
    // scaled unit. With a factor of 1 and a start station of 1000, the text "1050 101" becomes the
    // point (50, 101); without a matching alignment the station stays 1050.
    dStation *= pManager->GetLinearFactor();
    dElevation *= pManager->GetLinearFactor();
    if (const AlignmentDocObjectC* pAlignment = pManager->GetAlignment(GetAlignmentName()))
    {
        dStation -= pAlignment->GetStaStart();
    }
    m_oPoint = GMP::Point3DC(dStation, dElevation);
}

// ---------------------------------------------------------------------------------------
CircCurveDocObjectC::CircCurveDocObjectC(const GMP::SegmentC& oElement, double dStaStart)
{
    SetTag(L"CircCurve");
    const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(&oElement);
    if (pArc == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pCurve");
        RaiseReadError(GetErrorText());
    }
    const GMP::Point3DC oPI = pArc->GetPI();
    // An arc without an intersection of its tangents cannot be written, as that point is the text
    // of the element and the reader builds the arc from it.
    if (oPI.IsEmpty())
    {
        RaiseReadError(GetErrorText());
    }
    // Length is the difference in station between the ends, not the length along the arc. The
    // reader takes only the radius as a number and finds the ends from the tangents.
    SetAttribute(L"length", FormatNumber(pArc->GetEndPoint().GetX() - pArc->GetStartPoint().GetX()));
    SetAttribute(L"radius", FormatNumber(pArc->GetRadius()));
    AddIntersection(*this, oPI, dStaStart);
}

void CircCurveDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // The radius is parsed only when the object has a controller. Otherwise it goes to the base
    // class as plain text, which is the path the writing constructor relies on to get its
    // attributes into the element.
    if (GetController() != nullptr && pszValue != nullptr && IsName(pszName, L"radius"))
    {
        // Signed as some programs write it: its sense is checked against the grades.
        ReadParameter(pszValue, m_dFirst);
        return;
    }
    AnyProfAlignChildDocObjectC::SetAttribute(pszName, pszValue);
}

void CircCurveDocObjectC::OnEndProcess()
{
    // The parameter still has its initial undefined value when the file gave no radius, and the
    // arc cannot be built without one.
    if (GMP::IsUndefined(m_dFirst))
    {
        RaiseReadError(GetErrorText());
    }
    AnyProfAlignChildDocObjectC::OnEndProcess();
}

ParaCurveDocObjectC::ParaCurveDocObjectC(const GMP::SegmentC& oElement, double dStaStart)
{
    SetTag(L"ParaCurve");
    const auto* pParabola = dynamic_cast<const GMP::Parabola2C*>(&oElement);
    if (pParabola == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pPara");
        RaiseReadError(GetErrorText());
    }
    const GMP::Point3DC oPI = pParabola->GetPVI();
    if (oPI.IsEmpty())
    {
        RaiseReadError(GetErrorText());
    }
    // Here the length is what defines the curve: the reader passes it to Parabola2C::Create
    // together with the three points.
    SetAttribute(L"length",
                 FormatNumber(pParabola->GetEndPoint().GetX() - pParabola->GetStartPoint().GetX()));
    AddIntersection(*this, oPI, dStaStart);
}

void ParaCurveDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // Same split as for the radius of CircCurveDocObjectC: a number when there is a controller,
    // plain attribute text when writing.
    if (GetController() != nullptr && pszValue != nullptr && IsName(pszName, L"length"))
    {
        ReadParameter(pszValue, m_dFirst);
        return;
    }
    AnyProfAlignChildDocObjectC::SetAttribute(pszName, pszValue);
}

void ParaCurveDocObjectC::OnEndProcess()
{
    if (GMP::IsUndefined(m_dFirst))
    {
        RaiseReadError(GetErrorText());
    }
    AnyProfAlignChildDocObjectC::OnEndProcess();
}

// The first parameter is the length before the intersection point and the second the length after
// it; BuildCurve depends on that order.
void UnsymParaCurveDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (GetController() != nullptr && pszValue != nullptr && IsName(pszName, L"lengthIn"))
    {
        ReadParameter(pszValue, m_dFirst);
        return;
    }
    if (GetController() != nullptr && pszValue != nullptr && IsName(pszName, L"lengthOut"))
    {
        ReadParameter(pszValue, m_dSecond);
        return;
    }
    AnyProfAlignChildDocObjectC::SetAttribute(pszName, pszValue);
}

void UnsymParaCurveDocObjectC::OnEndProcess()
{
    // Both lengths are required, because each one defines its own half of the curve.
    if (GMP::IsUndefined(m_dFirst) || GMP::IsUndefined(m_dSecond))
    {
        RaiseReadError(GetErrorText());
    }
    AnyProfAlignChildDocObjectC::OnEndProcess();
}

// ---------------------------------------------------------------------------------------
void ProfAlignDocObjectC::OnBeginProcess()
{
    Register(L"PVI", &Create<PviDocObjectC>);
    Register(L"CircCurve", &Create<CircCurveDocObjectC>);
    Register(L"ParaCurve", &Create<ParaCurveDocObjectC>);
    Register(L"UnsymParaCurve", &Create<UnsymParaCurveDocObjectC>);
}

void ProfAlignDocObjectC::OnEndProcess()
{
    Withdraw({L"PVI", L"CircCurve", L"ParaCurve", L"UnsymParaCurve"});
    m_lstPvi.clear();
}

// Keeps a sliding window of children in m_lstPvi. A PVI after a PVI gives a straight at once,
// while a curve waits until the next child supplies its outgoing tangent. With PVI, curve, PVI the
// third child builds the curve and the straight after it, and only that last PVI stays as the
// start of the next step.
void ProfAlignDocObjectC::OnChildProcessed(HandleT spChild)
{
    AlignmentDocObjectC* pAlignment = XMLManagerC::Instance()->GetAlignment(GetAlignmentName());
    AnyProfAlignChildDocObjectC* pChild = AsChild(spChild);
    if (pAlignment == nullptr || pChild == nullptr)
    {
        // With no alignment of that name there is nothing to receive elements, so the child is let
        // go without an error.
        spChild.Release();
        return;
    }
    // The last point taken stays at the list's end: a profile runs on along the stations.
    if (!m_lstPvi.empty() && pChild->GetPoint().GetX() <= AsChild(m_lstPvi.back())->GetPoint().GetX())
    {
        RaiseReadError(pChild->GetErrorText());
    }
    m_lstPvi.push_back(spChild);
    // True only for the first child, as the branches below leave at least one entry in the list.
    // It sets where the first element begins.
    if (m_lstPvi.size() == 1)
    {
        m_oTangentStart = pChild->GetPoint();
        return;
    }
    const AnyProfAlignChildDocObjectC* pB = AsChild(m_lstPvi[1]);
    if (pB->IsCurve() && m_lstPvi.size() < 3)
    {
        return;
    }
    if (!pB->IsCurve())
    {
        AppendStraightTo(*pAlignment, pB->GetPoint());
        m_lstPvi.pop_front();
        return;
    }
    BuildCurve(*pAlignment);
    // If the child is itself a curve, the straight up to it is not drawn yet, because it must end
    // where that curve starts. Only the oldest entry then goes, leaving the two curves; the
    // intersection point of the earlier one becomes A of the later one.
    if (!pChild->IsCurve())
    {
        AppendStraightTo(*pAlignment, pChild->GetPoint());
        m_lstPvi.pop_front();
    }
    m_lstPvi.pop_front();
}

// Draws the straight between the end of the last element and oEnd. A line that Create refuses is
// left out, but the tangent start moves on all the same, so the next element begins at oEnd.
void ProfAlignDocObjectC::AppendStraightTo(AlignmentDocObjectC& oAlignment, const GMP::Point3DC& oEnd)
{
    GMP::LineC oLine;
    if (oLine.Create(m_oTangentStart, oEnd) == GMP::GMP_S_OK)
    {
        oAlignment.AddProfileElement(oLine);
    }
    m_oTangentStart = oEnd;
}

// Needs three entries: the curve in the middle and a neighbour on either side, of which only the
// points are used to give the tangents. Each branch draws the straight up to the curve, adds the
// curve and moves the tangent start to its end, in that order.
void ProfAlignDocObjectC::BuildCurve(AlignmentDocObjectC& oAlignment)
{
    const AnyProfAlignChildDocObjectC* pA = AsChild(m_lstPvi[0]);
    const AnyProfAlignChildDocObjectC* pB = AsChild(m_lstPvi[1]);
    const AnyProfAlignChildDocObjectC* pC = AsChild(m_lstPvi[2]);
    const GMP::Point3DC& oA = pA->GetPoint();
    const GMP::Point3DC& oB = pB->GetPoint();
    const GMP::Point3DC& oC = pC->GetPoint();
    if (dynamic_cast<const CircCurveDocObjectC*>(pB) != nullptr)
    {
        // The radius as read may carry a sign, so it is settled against the incoming and outgoing
        // grades first. No value means that they do not fit, and the element is refused.
        const std::optional<double> oRadius = LandXml::VerticalCurveRadius(
            pB->GetFirstParameter(), Grade(oA, oB), Grade(oB, oC));
        GMP::CircularArcC oArc;
        if (!oRadius || oArc.Create(oA, oB, oC, *oRadius) != GMP::GMP_S_OK || oArc.IsEmpty())
        {
            RaiseReadError(pB->GetErrorText());
        }
        AppendStraightTo(oAlignment, oArc.GetStartPoint());
        oAlignment.AddProfileElement(oArc);
        m_oTangentStart = oArc.GetEndPoint();
        return;
    }
    if (dynamic_cast<const ParaCurveDocObjectC*>(pB) != nullptr)
    {
        GMP::Parabola2C oParabola;
        if (oParabola.Create(oA, oB, oC, pB->GetFirstParameter()) != GMP::GMP_S_OK || oParabola.IsEmpty())
        {
            RaiseReadError(pB->GetErrorText());
        }
        AppendStraightTo(oAlignment, oParabola.GetStartPoint());
        oAlignment.AddProfileElement(oParabola);
        m_oTangentStart = oParabola.GetEndPoint();
        return;
    }
    // Any curve that is neither circular nor a plain parabola is handled here as the unsymmetrical
    // one, so a new curve class needs its own branch above.
    const double dIn = pB->GetFirstParameter();
    const double dOut = pB->GetSecondParameter();
    GMP::Point3DC oP1, oP2, oM;
    GMP::Parabola2C oFirst, oSecond;
    // Splits the curve at the station of B into two parabolas that share the tangent P1-P2 at M,
    // so there is no kink. With A (0, 8), B (100, 10), C (200, 8), lengths 40 and 60: P1 is (80,
    // 9.6), P2 is (130, 9.4) and M is (100, 9.52). The first half runs from 60 to 100, the second
    // from 100 to 160.
    if (!PointAt(oA, oB, oB.GetX() - dIn / 2.0, oP1) || !PointAt(oB, oC, oB.GetX() + dOut / 2.0, oP2) ||
        !PointAt(oP1, oP2, oB.GetX(), oM) || oFirst.Create(oA, oP1, oM, dIn) != GMP::GMP_S_OK ||
        oSecond.Create(oM, oP2, oC, dOut) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        RaiseReadError(pB->GetErrorText());
    }
    AppendStraightTo(oAlignment, oFirst.GetStartPoint());
    oAlignment.AddProfileElement(oFirst);
    m_oTangentStart = oFirst.GetEndPoint();
    AppendStraightTo(oAlignment, oSecond.GetStartPoint());
    oAlignment.AddProfileElement(oSecond);
    m_oTangentStart = oSecond.GetEndPoint();
}
} // namespace CVE

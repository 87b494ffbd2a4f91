/*
 * Lets the user enter a circular arc by one of six input methods and builds it from the lines of
 * that method. LayOut fixes m_nShownMethod from the configuration, and NeededLines, Build and
 * StoreCtrls go by that value, so the lines on the page and the calculation match even if the
 * configuration changes meanwhile. UpdateCtrls lays the page out anew after such a change and
 * fills the lines from the edited arc. StoreCtrls runs Build on a scratch arc and replaces the
 * edited one only on success.
 */
#include "CVE_HzCurveInputPage.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_HzMethods.h"
#include "GMP/CircularArcC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "MAT/Angle.h"

#include <cmath>

namespace CVE
{
namespace
{
enum CtrlIdE : long
{
    CTRL_StartChainage = 1,
    CTRL_Azimuth,
    CTRL_Turn,
    CTRL_Radius,
    CTRL_Delta,
    CTRL_Length,
    CTRL_CentreEasting,
    CTRL_CentreNorthing,
    CTRL_EndChainage,
    CTRL_EndEasting,
    CTRL_EndNorthing,
    CTRL_MiddleEasting,
    CTRL_MiddleNorthing,
};
constexpr double PI = 3.14159265358979323846;
// Limit for each coordinate of the built centre against the typed one, tested once the radii agree
// within RADII_TOLERANCE.
constexpr double CENTRE_TOLERANCE = 0.001;
// How far apart the start's and the end's distances from a given centre may lie.
constexpr double RADII_TOLERANCE = 0.0015;
// Returned for an arc that was built but does not fit the input.
constexpr long GEOMETRY_Refused = 1;
// Values that describe no arc, refused before anything is built: the report's code is 0.
constexpr long VALUES_Refused = -1;
constexpr const char* CURVE_INVALID = "Invalid <Curve> element";
} // namespace

HzCurveInputPageC::HzCurveInputPageC(CVEditorModelC* poModel) : HzInputPageC(poModel)
{
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, 39, nullptr);
    m_pAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_Azimuth, 77);
    OnDirectionFormatChanged();
    m_pTurn = NewChoiceLine(CTRL_Turn, 71, {{TURN_Right, 79}, {TURN_Left, 78}});
    m_pRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Radius, 72);
    m_pDelta = NewLine(GUI::ComboLineCtrlC::IC_Angle, CTRL_Delta, 73);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, 58);
    m_pCentreEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_CentreEasting, 75);
    m_pCentreNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_CentreNorthing, 74);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, 54, m_pStartChainage);
    m_pEndEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndEasting, 56);
    m_pEndNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndNorthing, 55);
    m_pMiddleEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_MiddleEasting, 296);
    m_pMiddleNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_MiddleNorthing, 297);
    m_pRadius->GetDistanceInputCtrl()->SetRange(0.0001, 9999999999.0);
    m_pLength->GetDistanceInputCtrl()->SetRange(0.0001, 9999999999.0);
    // The central angle is in radians and ends at a half circle, the same limit Build sets for a
    // length.
    m_pDelta->GetAngleInputCtrl()->SetRange(0.0, PI);
    m_pStartChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    SetChoice(m_pTurn, TURN_Right);
    LayOut();
}

short HzCurveInputPageC::Method() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    // Without a model the page falls back to radius and length, the method that NeededLines and
    // Build treat as their default.
    return poModel != nullptr ? poModel->GetConfigModel()->m_anInputMethods[METHOD_Curve] : static_cast<short>(HEM_RadiusLength);
}

std::vector<GUI::ComboLineCtrlC*> HzCurveInputPageC::NeededLines() const
{
    // The pair follows the coordinate order given by InOrder, and LayOut places the lines in the
    // order returned here.
    const auto [poEnd1, poEnd2] = InOrder(m_pEndEasting, m_pEndNorthing);
    auto* pEnd1 = static_cast<GUI::ComboLineCtrlC*>(poEnd1);
    auto* pEnd2 = static_cast<GUI::ComboLineCtrlC*>(poEnd2);
    switch (m_nShownMethod)
    {
    case HEM_RadiusDelta: return {m_pAzimuth, m_pTurn, m_pRadius, m_pDelta};
    case HEM_RadiusEndChainage: return {m_pAzimuth, m_pTurn, m_pRadius, m_pEndChainage};
    case HEM_RadiusEndCoords: return {m_pTurn, m_pRadius, pEnd1, pEnd2};
    // No turn line here or for three points, since the turn follows from the points.
    case HEM_CenterEndCoords:
    {
        const auto [poCentre1, poCentre2] = InOrder(m_pCentreEasting, m_pCentreNorthing);
        return {static_cast<GUI::ComboLineCtrlC*>(poCentre1), static_cast<GUI::ComboLineCtrlC*>(poCentre2), pEnd1, pEnd2};
    }
    case HEM_3Points:
    {
        const auto [poMiddle1, poMiddle2] = InOrder(m_pMiddleEasting, m_pMiddleNorthing);
        return {static_cast<GUI::ComboLineCtrlC*>(poMiddle1), static_cast<GUI::ComboLineCtrlC*>(poMiddle2), pEnd1, pEnd2};
    }
    default: return {m_pAzimuth, m_pTurn, m_pRadius, m_pLength};
    }
}

void HzCurveInputPageC::LayOut()
{
    // Set before NeededLines is called, which switches on it.
    m_nShownMethod = Method();
    std::vector<GUI::BaseCtrlC*> vecLines{m_pStartChainage};
    for (GUI::ComboLineCtrlC* poLine : NeededLines())
    {
        vecLines.push_back(poLine);
    }
    PlaceLines(vecLines);
}

bool HzCurveInputPageC::TakesPoint(long lLineId) const
{
    return lLineId == CTRL_EndEasting || lLineId == CTRL_EndNorthing || lLineId == CTRL_CentreEasting ||
           lLineId == CTRL_CentreNorthing || lLineId == CTRL_MiddleEasting || lLineId == CTRL_MiddleNorthing;
}

bool HzCurveInputPageC::TakesInverse(long lLineId) const { return lLineId != CTRL_Delta; }

void HzCurveInputPageC::SetPickedPoint(double dEasting, double dNorthing, double /*dHeight*/)
{
    // The focus tells which pair the point fills: with the centre northing in focus both centre
    // lines are set. Any other focus, or none, means the end point.
    GUI::ComboLineCtrlC* poFocus = dynamic_cast<GUI::ComboLineCtrlC*>(GetFocusCtrl());
    const bool bCentre = poFocus == m_pCentreEasting || poFocus == m_pCentreNorthing;
    const bool bMiddle = poFocus == m_pMiddleEasting || poFocus == m_pMiddleNorthing;
    SetValue(bCentre ? m_pCentreEasting : bMiddle ? m_pMiddleEasting : m_pEndEasting, dEasting);
    SetValue(bCentre ? m_pCentreNorthing : bMiddle ? m_pMiddleNorthing : m_pEndNorthing, dNorthing);
    SetModified(true);
}

void HzCurveInputPageC::UpdateCtrls()
{
    // Compared ahead of the modified check, so a changed method gets its own lines even while
    // typed values are pending.
    if (m_nShownMethod != Method())
    {
        LayOut();
    }
    const GMP::CircularArcC* poCopy = GetCopy<GMP::CircularArcC>();
    CVEditorModelC* poModel = GetCVEModel();
    if (poCopy == nullptr || IsModified())
    {
        HzInputPageC::UpdateCtrls();
        return;
    }
    ShowStartChainage();
    // No middle point is loaded from the arc, so the typed one is kept while the three point
    // method is shown and zeroed for the others.
    if (m_nShownMethod != HEM_3Points)
    {
        SetValue(m_pMiddleEasting, 0.0);
        SetValue(m_pMiddleNorthing, 0.0);
    }
    if (poCopy->IsEmpty())
    {
        for (GUI::ComboLineCtrlC* poLine : {m_pDelta, m_pLength, m_pCentreEasting, m_pCentreNorthing, m_pEndEasting,
                                            m_pEndNorthing})
        {
            Clear(poLine);
        }
        m_pEndChainage->Reset();
        Clear(m_pEndChainage);
        double dRadius = 0.0;
        bool bClockwise = true;
        // If there is no previous radius, the radius and turn lines keep what they hold.
        if (poModel->GetPreviousSegmentRadius(dRadius, bClockwise))
        {
            SetValue(m_pRadius, std::fabs(dRadius));
            SetChoice(m_pTurn, bClockwise ? TURN_Right : TURN_Left);
        }
        SetValue(m_pAzimuth, poModel->GetPreviousSegmentDirection());
    }
    else
    {
        // Counted from the start line, which is therefore brought up to date first: a start of 100
        // and a length of 25 give 125.
        m_pEndChainage->SetChainage(m_pStartChainage->GetChainage() + poCopy->GetLength());
        SetValue(m_pEndEasting, poCopy->GetEndPoint().GetX());
        SetValue(m_pEndNorthing, poCopy->GetEndPoint().GetY());
        // The same conversion serves both ways: here from the arc's direction to the azimuth
        // shown, in Build from the typed azimuth back to a direction.
        SetValue(m_pAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetStartDirection()));
        SetChoice(m_pTurn, poCopy->IsClockwise() ? TURN_Right : TURN_Left);
        SetValue(m_pRadius, std::fabs(poCopy->GetRadius()));
        SetValue(m_pCentreEasting, poCopy->GetCenter().GetX());
        SetValue(m_pCentreNorthing, poCopy->GetCenter().GetY());
        SetValue(m_pDelta, poCopy->GetDelta());
        SetValue(m_pLength, poCopy->GetLength());
    }
    HzInputPageC::UpdateCtrls();
}

long HzCurveInputPageC::Build(GMP::CircularArcC& oArc) const
{
    // The caller must have made sure that the copy exists, as StoreCtrls does. The common values
    // are read whatever the method, but each case uses only those that belong to it.
    const GMP::CircularArcC* poCopy = GetCopy<GMP::CircularArcC>();
    const GMP::Point3DC oStart(poCopy->GetStartPoint().GetX(), poCopy->GetStartPoint().GetY());
    const bool bClockwise = Choice(m_pTurn) == TURN_Right;
    const double dRadius = Value(m_pRadius);
    const GMP::Point3DC oEnd(Value(m_pEndEasting), Value(m_pEndNorthing));
    double dLength = Value(m_pLength);
    switch (m_nShownMethod)
    {
    // Arc length is radius times angle in radians: 100 with 0.5 gives 50.
    case HEM_RadiusDelta: dLength = dRadius * Value(m_pDelta); break;
    case HEM_RadiusEndChainage: dLength = m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage(); break;
    case HEM_RadiusEndCoords:
        // Start and end count as one point only if both coordinates agree; with one alike, as for
        // a chord running due north, an arc is still possible.
        if (CTT::IsLessEqual(std::fabs(oStart.GetX() - oEnd.GetX()), CHANGE_TOLERANCE) &&
            CTT::IsLessEqual(std::fabs(oStart.GetY() - oEnd.GetY()), CHANGE_TOLERANCE))
        {
            return VALUES_Refused;
        }
        return oArc.Create(oStart, oEnd, dRadius, bClockwise);
    case HEM_CenterEndCoords:
    {
        const double dCentreE = Value(m_pCentreEasting);
        const double dCentreN = Value(m_pCentreNorthing);
        const double dStartRadius = std::hypot(oStart.GetX() - dCentreE, oStart.GetY() - dCentreN);
        const double dEndRadius = std::hypot(oEnd.GetX() - dCentreE, oEnd.GetY() - dCentreN);
        // The typed centre must be equally far from both points: distances of 100.000 and 100.001
        // pass and the arc gets their mean, 100.0005, while 100.000 and 100.002 are refused.
        if (CTT::IsGreaterEqual(std::fabs(dStartRadius - dEndRadius), RADII_TOLERANCE))
        {
            return VALUES_Refused;
        }
        // The sweep from the start to the end about the centre, clockwise positive, gives
        // the turn.
        double dSweep = std::atan2(oEnd.GetX() - dCentreE, oEnd.GetY() - dCentreN) -
                        std::atan2(oStart.GetX() - dCentreE, oStart.GetY() - dCentreN);
        // Brings the difference into the range from -PI to PI, so that a step across due south
        // keeps its sense. From azimuth 170 to 190 degrees atan2 gives 170 and -170; the
        // difference of -340 becomes +20, and the turn is clockwise.
        dSweep = std::remainder(dSweep, 2.0 * PI);
        const long lResult = oArc.Create(oStart, oEnd, 0.5 * (dStartRadius + dEndRadius), dSweep >= 0.0);
        if (lResult != 0)
        {
            return lResult;
        }
        // The arc was made from the two points and the mean radius, without the centre, so the
        // centre it ends up with is compared with the typed one.
        const bool bOffCentre = CTT::IsGreaterEqual(std::fabs(oArc.GetCenter().GetX() - dCentreE), CENTRE_TOLERANCE) ||
                                CTT::IsGreaterEqual(std::fabs(oArc.GetCenter().GetY() - dCentreN), CENTRE_TOLERANCE);
        return bOffCentre ? GEOMETRY_Refused : 0;
    }
    // The middle point settles both radius and turn, so neither is handed over.
    case HEM_3Points: return oArc.Create(oStart, GMP::Point3DC(Value(m_pMiddleEasting), Value(m_pMiddleNorthing)), oEnd);
    default: break;
    }
    // No arc beyond a half circle: a length typed or run along the chainage is refused as
    // it stands, an arc by its central angle is built and refused as built.
    const bool bByAngle = m_nShownMethod == HEM_RadiusDelta;
    // With a radius of 100 half the circle is about 314.159, so a length of 314.1 passes and 314.2
    // is refused.
    if (!bByAngle && (!CTT::IsGreaterEqual(dLength, CHANGE_TOLERANCE) || dLength > PI * dRadius))
    {
        return VALUES_Refused;
    }
    const long lResult =
        oArc.Create(oStart, MAT::ConvertAzimuthDirection(Value(m_pAzimuth)), dRadius, dLength, bClockwise);
    if (lResult != 0)
    {
        return lResult;
    }
    return bByAngle && !CTT::IsLessEqual(oArc.GetDelta(), PI) ? GEOMETRY_Refused : 0;
}

void HzCurveInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    GMP::CircularArcC* poCopy = GetCopy<GMP::CircularArcC>();
    // Nothing to build without every value of the method.
    if (poModel == nullptr || poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        // Nothing is built, yet this counts as a success; with the flag cleared the next
        // UpdateCtrls fills the lines from the copy.
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    // Checked ahead of Build, which would refuse a run that does not go forward too, but with the
    // general curve report.
    if (m_nShownMethod == HEM_RadiusEndChainage &&
        RefuseRunNotBeyondStart(m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage()))
    {
        return;
    }
    GMP::CircularArcC oScratch;
    const long lResult = Build(oScratch);
    if (lResult != 0)
    {
        m_bStoreSucceeded = false;
        // VALUES_Refused is a mark internal to this page and is reported as 0; GEOMETRY_Refused
        // and the codes from Create go through unchanged.
        poModel->ReportLoadError(lResult == VALUES_Refused ? 0 : lResult, CURVE_INVALID);
        return;
    }
    // An arc that comes out the same is not copied, and m_bSegmentRecomputed keeps its value. An
    // empty copy and the three point method count as changed without a comparison.
    const bool bChanged = poCopy->IsEmpty() || m_nShownMethod == HEM_3Points || Differs(oScratch.GetEndPoint().GetX(), poCopy->GetEndPoint().GetX()) ||
                          Differs(oScratch.GetEndPoint().GetY(), poCopy->GetEndPoint().GetY()) ||
                          Differs(oScratch.GetRadius(), poCopy->GetRadius()) ||
                          Differs(oScratch.GetStartDirection(), poCopy->GetStartDirection()) ||
                          oScratch.IsClockwise() != poCopy->IsClockwise();
    if (bChanged)
    {
        *poCopy = oScratch;
        poModel->m_bSegmentRecomputed = true;
    }
    // Reached only after a successful build; after a refusal the page stays modified, so
    // UpdateCtrls does not overwrite what was typed.
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE

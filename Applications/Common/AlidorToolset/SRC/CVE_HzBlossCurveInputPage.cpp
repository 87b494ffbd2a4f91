/*
 * Lets the user enter a bloss curve by its two radii, length, turn and end point, and builds the
 * curve from them. UpdateCtrls carries the edited curve into the lines and StoreCtrls carries the
 * lines back. The modified flag decides between them: a modified page is not overwritten by the
 * first, and an unmodified one builds nothing in the second.
 */
#include "CVE_HzBlossCurveInputPage.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "GMP/TransitionCurveC.h"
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
    CTRL_StartRadius,
    CTRL_EndRadius,
    CTRL_Length,
    CTRL_EndEasting,
    CTRL_EndNorthing,
};
constexpr double MAX_VALUE = 9999999999.0;
// How far the chord of the curve may miss the two points.
constexpr double POINTS_TOLERANCE = 0.005;
constexpr long HELP_Bloss = 393;
constexpr const char* SPIRAL_INVALID = "Invalid <Spiral> element";
} // namespace

HzBlossCurveInputPageC::HzBlossCurveInputPageC(CVEditorModelC* poModel) : HzInputPageC(poModel)
{
    SetHelpId(HELP_Bloss);
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, 39, nullptr);
    m_pAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_Azimuth, 77);
    // Labels m_pAzimuth, so it has to follow that line's creation.
    OnDirectionFormatChanged();
    m_pTurn = NewChoiceLine(CTRL_Turn, 206, {{TURN_Right, 79}, {TURN_Left, 78}});
    m_pStartRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartRadius, 208);
    m_pEndRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndRadius, 209);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, 58);
    m_pEndEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndEasting, 56);
    m_pEndNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndNorthing, 55);
    for (GUI::ComboLineCtrlC* poLine : {m_pStartRadius, m_pEndRadius, m_pLength})
    {
        // The range starts at the tolerance rather than at zero, as the curve needs a length and
        // two radii above nothing.
        poLine->GetDistanceInputCtrl()->SetRange(CHANGE_TOLERANCE, MAX_VALUE);
    }
    m_pStartChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    SetChoice(m_pTurn, TURN_Right);
    // The end point lines keep the order the display had when the page was made.
    const auto [poEnd1, poEnd2] = InOrder(m_pEndEasting, m_pEndNorthing);
    PlaceLines({m_pStartChainage, m_pAzimuth, m_pTurn, m_pStartRadius, m_pEndRadius, m_pLength, poEnd1, poEnd2});
}

std::vector<GUI::ComboLineCtrlC*> HzBlossCurveInputPageC::NeededLines() const
{
    // The azimuth is left out because StoreCtrls does not read it, and the turn because the
    // constructor already gives it a choice.
    return {m_pStartRadius, m_pEndRadius, m_pLength, m_pEndEasting, m_pEndNorthing};
}

bool HzBlossCurveInputPageC::TakesPoint(long lLineId) const
{
    return lLineId == CTRL_EndEasting || lLineId == CTRL_EndNorthing;
}

void HzBlossCurveInputPageC::SetPickedPoint(double dEasting, double dNorthing, double /*dHeight*/)
{
    SetValue(m_pEndEasting, dEasting);
    SetValue(m_pEndNorthing, dNorthing);
    // Without the flag StoreCtrls would take its early exit and the picked point would not be
    // built.
    SetModified(true);
}

void HzBlossCurveInputPageC::UpdateCtrls()
{
    const auto* poCopy = GetCopy<GMP::TransitionCurveC>();
    CVEditorModelC* poModel = GetCVEModel();
    // Typed values not yet stored stay on the page; only the base class's part runs.
    if (poCopy == nullptr || IsModified())
    {
        HzInputPageC::UpdateCtrls();
        return;
    }
    for (GUI::ComboLineCtrlC* poLine : {m_pLength, m_pEndEasting, m_pEndNorthing})
    {
        Clear(poLine);
    }
    ShowStartChainage();
    if (poCopy->IsEmpty())
    {
        // A new curve starts from its predecessor: a radius of -200 that does not turn clockwise
        // shows as 200 and left. If there is no previous radius, the start radius and the turn
        // keep what they hold.
        double dRadius = 0.0;
        bool bClockwise = true;
        if (poModel->GetPreviousSegmentRadius(dRadius, bClockwise))
        {
            SetValue(m_pStartRadius, std::fabs(dRadius));
            SetChoice(m_pTurn, bClockwise ? TURN_Right : TURN_Left);
        }
        SetValue(m_pAzimuth, poModel->GetPreviousSegmentDirection());
        HzInputPageC::UpdateCtrls();
        return;
    }
    SetValue(m_pEndEasting, poCopy->GetEndPoint().GetX());
    SetValue(m_pEndNorthing, poCopy->GetEndPoint().GetY());
    SetValue(m_pAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetStartDirection()));
    SetChoice(m_pTurn, poCopy->IsClockwise() ? TURN_Right : TURN_Left);
    SetValue(m_pStartRadius, std::fabs(poCopy->GetStartRadius()));
    SetValue(m_pEndRadius, std::fabs(poCopy->GetEndRadius()));
    SetValue(m_pLength, poCopy->GetLength());
    HzInputPageC::UpdateCtrls();
}

void HzBlossCurveInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    auto* poCopy = GetCopy<GMP::TransitionCurveC>();
    // Nothing to build without every value of the method.
    if (poModel == nullptr || poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        // Leaving here counts as a success: m_bStoreSucceeded was set above, and with the flag
        // cleared the next UpdateCtrls loads the lines from the copy again.
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    const double dStartRadius = Value(m_pStartRadius);
    const double dEndRadius = Value(m_pEndRadius);
    const double dLength = Value(m_pLength);
    const bool bClockwise = Choice(m_pTurn) == TURN_Right;
    const GMP::Point3DC oStart(poCopy->GetStartPoint().GetX(), poCopy->GetStartPoint().GetY());
    const GMP::Point3DC oEnd(Value(m_pEndEasting), Value(m_pEndNorthing));
    // The trial shows whether the values make a curve at all, so that refused input leaves the
    // edited copy as it was.
    GMP::BlossC oTrial;
    long lResult = oTrial.Create(oStart, oEnd, dStartRadius, dEndRadius, dLength, bClockwise, POINTS_TOLERANCE);
    // A curve that comes out the same is not built again, and m_bSegmentRecomputed keeps its
    // value. A copy that is empty or not partial is rebuilt in any case.
    const bool bUnchanged = lResult == 0 && !poCopy->IsEmpty() && poCopy->IsPartial() &&
                            !Differs(oTrial.GetEndPoint().GetX(), poCopy->GetEndPoint().GetX()) &&
                            !Differs(oTrial.GetEndPoint().GetY(), poCopy->GetEndPoint().GetY()) &&
                            !Differs(oTrial.GetStartRadius(), poCopy->GetStartRadius()) &&
                            !Differs(oTrial.GetEndRadius(), poCopy->GetEndRadius()) &&
                            oTrial.IsClockwise() == poCopy->IsClockwise();
    if (lResult == 0 && !bUnchanged)
    {
        // The old curve is emptied first, then built with the very values the trial accepted.
        poCopy->SetEmpty();
        lResult = poCopy->Create(oStart, oEnd, dStartRadius, dEndRadius, dLength, bClockwise, POINTS_TOLERANCE);
        poModel->m_bSegmentRecomputed = lResult == 0;
    }
    if (lResult != 0)
    {
        // The modified flag stays set on this path, so UpdateCtrls leaves the typed values on the
        // page for correction.
        m_bStoreSucceeded = false;
        poModel->ReportLoadError(lResult, SPIRAL_INVALID);
        return;
    }
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE

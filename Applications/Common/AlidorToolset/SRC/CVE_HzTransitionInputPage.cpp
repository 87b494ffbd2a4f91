/*
 * Lets the user describe a transition by one of several combinations of values and builds the
 * curve from them in the edited copy. The configured method decides which lines are shown;
 * UpdateCtrls fills them from the copy or, while that is empty, from a proposal. StoreCtrls works
 * out the missing one of radius, length and parameter A and creates the curve. LayOut sets
 * m_nShownMethod, which NeededLines and StoreCtrls go by, so a method changed in the configuration
 * takes effect only once LayOut has run again.
 */
#include "CVE_HzTransitionInputPage.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_HzMethods.h"
#include "CVE_HzTransitionDetailsPage.h"
#include "GMP/TransitionCurveC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "MAT/Angle.h"
#include "UTL/Report.h"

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
    CTRL_SpiralType,
    CTRL_Radius,
    CTRL_StartRadius,
    CTRL_EndRadius,
    CTRL_Length,
    CTRL_Parameter,
    CTRL_EndChainage,
    CTRL_Partial,
};
constexpr long EDITOR_TEXTS = 10120;
constexpr short SPIRAL_Entry = 5;
constexpr short SPIRAL_Exit = 6;
constexpr unsigned long TOK_PartialSpiral = 342;
constexpr double MAX_VALUE = 9999999999.0;
constexpr const char* SPIRAL_INVALID = "Invalid <Spiral> element";


// The index into the configuration's m_anInputMethods. Full and partial transitions remember their
// methods in separate slots, except a bloss, which has one whatever bPartial says. A type not
// listed here is treated as a clothoid.
int MethodSlot(long lType, bool bPartial)
{
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_Parabola3Segment: return bPartial ? METHOD_Parabola3Curve : METHOD_Parabola3;
    case GMP::GeometryBaseC::GT_BlossSegment: return METHOD_Bloss;
    default: return bPartial ? METHOD_ClothoidCurve : METHOD_Clothoid;
    }
}
} // namespace

HzTransitionInputPageC::HzTransitionInputPageC(CVEditorModelC* poModel, long lType)
    : HzInputPageC(poModel), m_lType(lType), m_oCheckObserver(this, &HzTransitionInputPageC::OnPartialSpiralCheckChanged)
{
    const auto* poCopy = GetCopy<GMP::TransitionCurveC>();
    // Has to be known before LayOut runs below, since it decides between the one radius line and
    // the two. An empty copy starts as a full transition.
    m_bPartialSpiral = poCopy != nullptr && !poCopy->IsEmpty() && poCopy->IsPartial();
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, 39, nullptr);
    m_pAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_Azimuth, 77);
    // Relabels m_pAzimuth, so that line must exist by now.
    OnDirectionFormatChanged();
    m_pTurn = NewChoiceLine(CTRL_Turn, 206, {{TURN_Right, 79}, {TURN_Left, 78}});
    m_pSpiralType = NewChoiceLine(CTRL_SpiralType, 202, {{SPIRAL_Entry, 200}, {SPIRAL_Exit, 201}});
    m_pRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Radius, 72);
    m_pStartRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartRadius, 208);
    m_pEndRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndRadius, 209);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, 58);
    m_pParameter = NewParameterALine(CTRL_Parameter, 205);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, 54, m_pStartChainage);
    for (GUI::ComboLineCtrlC* poLine : {m_pRadius, m_pStartRadius, m_pEndRadius, m_pLength})
    {
        // StoreCtrls divides by the radius or the length in some methods, so the range starts at
        // the tolerance and not at 0.
        poLine->GetDistanceInputCtrl()->SetRange(CHANGE_TOLERANCE, MAX_VALUE);
    }
    m_pStartChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    SetChoice(m_pTurn, TURN_Right);
    SetChoice(m_pSpiralType, SPIRAL_Entry);
    // A partial bloss is the bloss curve's, in an editor of its own: the bloss's page has no
    // switch to one.
    if (m_lType != GMP::GeometryBaseC::GT_BlossSegment)
    {
        m_pPartialCheck = new GUI::CheckBoxCtrlC(CTRL_Partial, 0, StringC(EDITOR_TEXTS, TOK_PartialSpiral));
        m_pPartialCheck->SetChecked(m_bPartialSpiral);
        // Attached after the initial state is set, so that filling the check box here does not
        // count as a switch by the user.
        m_pPartialCheck->GetSubject().Attach(&m_oCheckObserver);
        AdoptLine(m_pPartialCheck);
    }
    LayOut();
}

HzTransitionInputPageC::~HzTransitionInputPageC()
{
    // The observer calls a member of this page; a notification arriving after the page is gone
    // would reach a dead object.
    m_oCheckObserver.DetachAll();
}

bool HzTransitionInputPageC::TakesInverse(long lLineId) const
{
    return lLineId != CTRL_Parameter;
}

// Read from the configuration at each call, so it can differ from m_nShownMethod until the next
// LayOut. Without a model, radius and length are asked for.
short HzTransitionInputPageC::Method() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr ? poModel->GetConfigModel()->m_anInputMethods[MethodSlot(m_lType, m_bPartialSpiral)]
                              : static_cast<short>(HEM_RadiusLength);
}

// The lines whose values define the curve in the shown method, in display order. The partial flag
// matters only in the default branch: a partial transition to an end chainage needs start radius,
// end radius and end chainage, a full one just radius and end chainage.
std::vector<GUI::ComboLineCtrlC*> HzTransitionInputPageC::NeededLines() const
{
    const bool bByChainage = m_nShownMethod == HEM_RadiusEndChainage || m_nShownMethod == HEM_ParamEndChainage;
    GUI::ComboLineCtrlC* poReach = bByChainage ? static_cast<GUI::ComboLineCtrlC*>(m_pEndChainage) : m_pLength;
    switch (m_nShownMethod)
    {
    case HEM_ParamLength:
    case HEM_ParamEndChainage: return {m_pParameter, poReach};
    case HEM_RadiusParam: return {m_pRadius, m_pParameter};
    default:
        if (m_bPartialSpiral)
        {
            return {m_pStartRadius, m_pEndRadius, poReach};
        }
        return {m_pRadius, poReach};
    }
}

void HzTransitionInputPageC::LayOut()
{
    // Set first, because NeededLines below reads it.
    m_nShownMethod = Method();
    std::vector<GUI::BaseCtrlC*> vecLines{m_pStartChainage, m_pAzimuth, m_pTurn};
    // The two radii of a partial transition take the place of the choice between entry and exit.
    if (!m_bPartialSpiral)
    {
        vecLines.push_back(m_pSpiralType);
    }
    for (GUI::ComboLineCtrlC* poLine : NeededLines())
    {
        vecLines.push_back(poLine);
    }
    const bool bRadiusMethod = m_nShownMethod == HEM_RadiusLength || m_nShownMethod == HEM_RadiusEndChainage;
    // The parameter methods have no partial form in NeededLines, so the switch is offered with the
    // radius methods only.
    if (bRadiusMethod && m_pPartialCheck != nullptr)
    {
        vecLines.push_back(m_pPartialCheck);
    }
    PlaceLines(vecLines);
}

// Carries the shown method over to the other kind of transition. As full and partial have separate
// slots, both are written before LayOut, which asks Method() again with the new flag: a clothoid
// entered by radius and end chainage keeps its end chainage line when the box is ticked. The
// listener is called last, when the page already shows the new lines.
void HzTransitionInputPageC::OnPartialSpiralCheckChanged(long lEventId, long)
{
    if (lEventId != GUI::BaseCtrlC::EVT_Toggled || m_pPartialCheck->IsChecked() == m_bPartialSpiral)
    {
        return;
    }
    const short nMethod = m_nShownMethod;
    m_bPartialSpiral = m_pPartialCheck->IsChecked();
    ConfigModelC* poConfig = GetCVEModel()->GetConfigModel();
    poConfig->m_anInputMethods[MethodSlot(m_lType, false)] = nMethod;
    poConfig->m_anInputMethods[MethodSlot(m_lType, true)] = nMethod;
    SetModified(true);
    LayOut();
    if (m_fnPartialListener)
    {
        m_fnPartialListener(m_bPartialSpiral);
    }
}

void HzTransitionInputPageC::UpdateCtrls()
{
    if (m_nShownMethod != Method())
    {
        LayOut();
    }
    const auto* poCopy = GetCopy<GMP::TransitionCurveC>();
    CVEditorModelC* poModel = GetCVEModel();
    // A modified page keeps what the user typed; refilling it from the copy would lose that.
    if (poCopy == nullptr || IsModified())
    {
        HzInputPageC::UpdateCtrls();
        return;
    }
    // Hidden lines are emptied too, so no value of an earlier shape is left when a switch of
    // method brings them back.
    for (GUI::ComboLineCtrlC* poLine : {m_pRadius, m_pParameter, m_pLength, m_pStartRadius, m_pEndRadius})
    {
        Clear(poLine);
    }
    m_pEndChainage->Reset();
    Clear(m_pEndChainage);
    ShowStartChainage();
    if (poCopy->IsEmpty())
    {
        HzTransitionDetailsPageC::ShowProposedShape(
            *poModel, m_bPartialSpiral,
            {m_pTurn, m_pSpiralType, m_pRadius, m_pStartRadius, m_pEndRadius, m_pLength, m_pParameter});
        SetValue(m_pAzimuth, poModel->GetPreviousSegmentDirection());
        HzInputPageC::UpdateCtrls();
        return;
    }
    const double dLength = poCopy->GetLength();
    // Start plus length, so a start of 1000 and a length of 60 show 1060. ShowStartChainage has to
    // come first, as the start is read from its line.
    m_pEndChainage->SetChainage(m_pStartChainage->GetChainage() + dLength);
    SetValue(m_pAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetStartDirection()));
    HzTransitionDetailsPageC::ShowShape(
        *poCopy, {m_pTurn, m_pSpiralType, m_pRadius, m_pStartRadius, m_pEndRadius, m_pLength, m_pParameter});
    HzInputPageC::UpdateCtrls();
}

// Compares only what the input defines. Length and azimuth are not looked at themselves; a change
// of either has to show in the end point. The start point needs no check, as the trial is built
// from the copy's own.
bool HzTransitionInputPageC::Differs(const GMP::TransitionCurveC& oTrial, const GMP::TransitionCurveC& oCopy,
                                     bool bEntering) const
{
    if (oCopy.IsEmpty() || oTrial.IsClockwise() != oCopy.IsClockwise() ||
        Differs(oTrial.GetEndPoint().GetX(), oCopy.GetEndPoint().GetX()) ||
        Differs(oTrial.GetEndPoint().GetY(), oCopy.GetEndPoint().GetY()))
    {
        return true;
    }
    if (m_bPartialSpiral)
    {
        return !oCopy.IsPartial() || Differs(oTrial.GetStartRadius(), oCopy.GetStartRadius()) ||
               Differs(oTrial.GetEndRadius(), oCopy.GetEndRadius());
    }
    const int nSubType = oCopy.GetSpiralSubType();
    if (nSubType != (bEntering ? GMP::TransitionCurveC::ST_FullEntry : GMP::TransitionCurveC::ST_FullExit))
    {
        return true;
    }
    // A full transition has one defined radius: at its end when entering, at its start when
    // leaving.
    return bEntering ? Differs(oTrial.GetEndRadius(), oCopy.GetEndRadius())
                     : Differs(oTrial.GetStartRadius(), oCopy.GetStartRadius());
}

void HzTransitionInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    auto* poCopy = GetCopy<GMP::TransitionCurveC>();
    // Nothing to build without every value of the method.
    if (poModel == nullptr || poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        // Incomplete input is dropped without an error: with the flag cleared, the next
        // UpdateCtrls fills the lines from the copy again.
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    const double dDirection = MAT::ConvertAzimuthDirection(Value(m_pAzimuth));
    const bool bEntering = Choice(m_pSpiralType) == SPIRAL_Entry;
    const bool bClockwise = Choice(m_pTurn) == TURN_Right;
    double dRadius = Value(m_pRadius);
    double dLength = Value(m_pLength);
    const double dParameter = Value(m_pParameter);
    if (m_nShownMethod == HEM_RadiusEndChainage || m_nShownMethod == HEM_ParamEndChainage)
    {
        // Must come before the parameter is used, as A² is divided by this length. From 1000 to
        // 1060 the length is 60; a run that is refused returns with the page still modified.
        dLength = m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage();
        if (RefuseRunNotBeyondStart(dLength))
        {
            return;
        }
    }
    if (m_nShownMethod == HEM_ParamLength || m_nShownMethod == HEM_ParamEndChainage)
    {
        // From A² = R × L: A = 120 and L = 60 give R = 240, and below, A = 120 and R = 240 give L
        // = 60.
        dRadius = dParameter * dParameter / dLength;
    }
    else if (m_nShownMethod == HEM_RadiusParam)
    {
        dLength = dParameter * dParameter / dRadius;
    }
    // An undefined radius stands for the straight side: an entry of radius 300 runs from undefined
    // to 300, an exit from 300 to undefined. A partial one takes both radii as entered.
    const double dStartRadius = m_bPartialSpiral ? Value(m_pStartRadius) : bEntering ? GMP::UNDEFINED_DOUBLE : dRadius;
    const double dEndRadius = m_bPartialSpiral ? Value(m_pEndRadius) : bEntering ? dRadius : GMP::UNDEFINED_DOUBLE;
    const GMP::Point3DC oStart(poCopy->GetStartPoint().GetX(), poCopy->GetStartPoint().GetY());
    GMP::TransitionCurveC oTrial(poCopy->GetTransitionType());
    long lResult = oTrial.Create(oStart, dDirection, dStartRadius, dEndRadius, dLength, bClockwise);
    // The values are tried on a separate curve, so input that fails leaves the copy as it was, and
    // input that changes nothing neither rebuilds it nor touches m_bSegmentRecomputed.
    if (lResult == 0 && Differs(oTrial, *poCopy, bEntering))
    {
        poCopy->SetEmpty();
        lResult = poCopy->Create(oStart, dDirection, dStartRadius, dEndRadius, dLength, bClockwise);
        poModel->m_bSegmentRecomputed = lResult == 0;
    }
    if (lResult != 0)
    {
        // The page stays modified, so the refused values remain on show for the user to correct.
        m_bStoreSucceeded = false;
        poModel->ReportLoadError(lResult, SPIRAL_INVALID);
        return;
    }
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE

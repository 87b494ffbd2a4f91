/*
 * Shows a transition curve with its start, shape and end on lines that cannot take the focus.
 * UpdateCtrls clears the value lines, then fills them from the segment copy through ShowShape, or
 * for a still empty element offers what follows from the element before through ShowProposedShape.
 * Both helpers write to a set of lines handed to them, so they do not depend on this page's own.
 * LayOut picks the lines placed for a partial or a full spiral.
 */
#include "CVE_HzTransitionDetailsPage.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_EditorModel.h"
#include "CVE_SegmentListIterator.h"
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
    CTRL_StartEasting,
    CTRL_StartNorthing,
    CTRL_StartAzimuth,
    CTRL_Turn,
    CTRL_SpiralType,
    CTRL_Radius,
    CTRL_StartRadius,
    CTRL_EndRadius,
    CTRL_Length,
    CTRL_Parameter,
    CTRL_EndAzimuth,
    CTRL_EndChainage,
    CTRL_EndEasting,
    CTRL_EndNorthing,
};
constexpr short TURN_Right = 1;
constexpr short TURN_Left = 2;
constexpr short SPIRAL_Entry = 5;
constexpr short SPIRAL_Exit = 6;
constexpr unsigned long TOK_StartAzimuth = 77;
constexpr unsigned long TOK_StartDirection = 225;
constexpr unsigned long TOK_EndAzimuth = 76;
constexpr unsigned long TOK_EndDirection = 226;
} // namespace

void HzTransitionDetailsPageC::ShowShape(const GMP::TransitionCurveC& oTransition, const ShapeLinesS& oLines)
{
    const int nSubType = oTransition.GetSpiralSubType();
    // Full and partial entries both show as entry; every other subtype falls to exit.
    const bool bEntering =
        nSubType == GMP::TransitionCurveC::ST_FullEntry || nSubType == GMP::TransitionCurveC::ST_PartialEntry;
    const double dLength = oTransition.GetLength();
    SetChoice(oLines.pTurn, oTransition.IsClockwise() ? TURN_Right : TURN_Left);
    SetChoice(oLines.pSpiralType, bEntering ? SPIRAL_Entry : SPIRAL_Exit);
    if (oTransition.IsPartial())
    {
        // The radii are shown without sign, because the turn line already tells the side. A
        // partial spiral is curved at both ends and so needs two radii.
        SetValue(oLines.pStartRadius, std::fabs(oTransition.GetStartRadius()));
        SetValue(oLines.pEndRadius, std::fabs(oTransition.GetEndRadius()));
    }
    else
    {
        // A full spiral has one end without curvature, so only the other radius is worth showing:
        // the end radius of an entry, the start radius of an exit.
        const double dRadius = std::fabs(bEntering ? oTransition.GetEndRadius() : oTransition.GetStartRadius());
        SetValue(oLines.pRadius, dRadius);
        // The clothoid parameter follows from A² = R · L: a radius of 400 and a length of 100 give
        // 200.
        SetValue(oLines.pParameter, std::sqrt(dRadius * dLength));
    }
    SetValue(oLines.pLength, dLength);
}

void HzTransitionDetailsPageC::ShowProposedShape(const CVEditorModelC& oModel, bool bPartial,
                                                 const ShapeLinesS& oLines)
{
    double dRadius = 0.0;
    bool bClockwise = true;
    // Without a radius from the element before, the spiral can only be offered as an entry; turn
    // and radius are left for the user to decide.
    if (!oModel.GetPreviousSegmentRadius(dRadius, bClockwise))
    {
        SetChoice(oLines.pSpiralType, SPIRAL_Entry);
        return;
    }
    SetChoice(oLines.pSpiralType, SPIRAL_Exit);
    // An exit starts on the curve before it, so that curve's radius goes to the start radius of a
    // partial spiral or the single radius of a full one. After a clockwise curve of radius 300 the
    // offer is exit, 300, right.
    SetValue(bPartial ? oLines.pStartRadius : oLines.pRadius, std::fabs(dRadius));
    SetChoice(oLines.pTurn, bClockwise ? TURN_Right : TURN_Left);
}

HzTransitionDetailsPageC::HzTransitionDetailsPageC(CVEditorModelC* poModel, bool bShowsParameter, bool bPartial)
    : ElementPageAbstractC(poModel), m_bShowsParameter(bShowsParameter), m_bPartialSpiral(bPartial)
{
    // Every line is created here, even those the current kind does not show, so that
    // SetPartialSpiral can switch by a new layout alone and UpdateCtrls can fill or clear any of
    // them.
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, 39, nullptr);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, 54, m_pStartChainage);
    m_pStartEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartEasting, 53);
    m_pStartNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartNorthing, 52);
    m_pStartAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_StartAzimuth, TOK_StartAzimuth);
    m_pTurn = NewChoiceLine(CTRL_Turn, 206, {{TURN_Right, 79}, {TURN_Left, 78}});
    m_pSpiralType = NewChoiceLine(CTRL_SpiralType, 202, {{SPIRAL_Entry, 200}, {SPIRAL_Exit, 201}});
    m_pRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Radius, 72);
    m_pStartRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartRadius, 208);
    m_pEndRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndRadius, 209);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, 58);
    m_pParameter = NewParameterALine(CTRL_Parameter, 205);
    m_pEndAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_EndAzimuth, TOK_EndAzimuth);
    m_pEndEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndEasting, 56);
    m_pEndNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndNorthing, 55);
    LayOut();
    OnDirectionFormatChanged();
}

void HzTransitionDetailsPageC::LayOut()
{
    const auto [poStart1, poStart2] = InOrder(m_pStartEasting, m_pStartNorthing);
    const auto [poEnd1, poEnd2] = InOrder(m_pEndEasting, m_pEndNorthing);
    std::vector<GUI::BaseCtrlC*> vecLines{m_pStartChainage, poStart1, poStart2, m_pStartAzimuth, m_pTurn, m_pSpiralType};
    if (m_bPartialSpiral)
    {
        vecLines.insert(vecLines.end(), {m_pStartRadius, m_pEndRadius, m_pLength});
    }
    else
    {
        vecLines.insert(vecLines.end(), {m_pRadius, m_pLength});
        // The parameter belongs to full spirals only; for a partial one the flag has no effect.
        if (m_bShowsParameter)
        {
            vecLines.push_back(m_pParameter);
        }
    }
    vecLines.insert(vecLines.end(), {m_pEndAzimuth, m_pEndChainage, poEnd1, poEnd2});
    PlaceLines(vecLines);
    // Done at each layout and after PlaceLines, because the loop reaches only the lines now
    // placed, and a switch of the kind brings in lines that were not locked before.
    for (size_t i = 0; i < GetCtrlCount(); ++i)
    {
        GetCtrlAt(i)->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
}

void HzTransitionDetailsPageC::SetPartialSpiral(bool bPartial)
{
    // LayOut goes by this flag while ShowShape goes by the element's own IsPartial. The two must
    // agree, or the placed radius lines stay empty. The switch itself fills no values; that is
    // left to UpdateCtrls.
    if (bPartial != m_bPartialSpiral)
    {
        m_bPartialSpiral = bPartial;
        LayOut();
    }
}

void HzTransitionDetailsPageC::OnDirectionFormatChanged()
{
    LabelDirection(m_pStartAzimuth, TOK_StartAzimuth, TOK_StartDirection);
    LabelDirection(m_pEndAzimuth, TOK_EndAzimuth, TOK_EndDirection);
}

void HzTransitionDetailsPageC::UpdateCtrls()
{
    // Cleared first because the paths below fill different subsets; otherwise the radius or end
    // point of an element shown earlier would remain.
    for (GUI::ComboLineCtrlC* poLine : {m_pStartEasting, m_pStartNorthing, m_pStartAzimuth, m_pRadius, m_pStartRadius,
                                        m_pEndRadius, m_pLength, m_pParameter, m_pEndAzimuth, m_pEndEasting,
                                        m_pEndNorthing})
    {
        Clear(poLine);
    }
    m_pEndChainage->Reset();
    Clear(m_pEndChainage);
    const CVEditorModelC* poModel = GetCVEModel();
    // The cast also gives null when the copy is another kind of element, and the cleared lines
    // then stay empty.
    const auto* poCopy =
        poModel != nullptr ? dynamic_cast<const GMP::TransitionCurveC*>(poModel->m_pSegmentCopy.get()) : nullptr;
    if (poCopy == nullptr)
    {
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    // The start chainage comes from the iterator's place in the segment list, since the curve
    // itself knows only its length; without an iterator it counts from 0.
    const double dStart = poModel->m_poSegmentListIter != nullptr ? poModel->m_poSegmentListIter->GetStation(true) : 0.0;
    m_pStartChainage->SetChainage(dStart);
    SetValue(m_pStartEasting, poCopy->GetStartPoint().GetX());
    SetValue(m_pStartNorthing, poCopy->GetStartPoint().GetY());
    // An empty element has no end yet, so only its start and the proposed shape are shown, and the
    // end lines stay cleared.
    if (poCopy->IsEmpty())
    {
        ShowProposedShape(*poModel, m_bPartialSpiral,
                          {m_pTurn, m_pSpiralType, m_pRadius, m_pStartRadius, m_pEndRadius, m_pLength, m_pParameter});
        SetValue(m_pStartAzimuth, poModel->GetPreviousSegmentDirection());
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    // Start plus length: a curve of 80 that begins at 250 ends at 330.
    m_pEndChainage->SetChainage(dStart + poCopy->GetLength());
    SetValue(m_pStartAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetStartDirection()));
    ShowShape(*poCopy, {m_pTurn, m_pSpiralType, m_pRadius, m_pStartRadius, m_pEndRadius, m_pLength, m_pParameter});
    SetValue(m_pEndAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetEndDirection()));
    SetValue(m_pEndEasting, poCopy->GetEndPoint().GetX());
    SetValue(m_pEndNorthing, poCopy->GetEndPoint().GetY());
    ElementPageAbstractC::UpdateCtrls();
}
} // namespace CVE

/*
 * Fills a read-only page from the model's segment copy and writes nothing back to it. The
 * constructor creates just the lines its kind needs and leaves the other pointers null, so code
 * shared by the kinds has to test the kind or the pointer first. LayOut then places the lines and
 * takes the focus from them. UpdateCtrls empties the lines and refills them: the start comes from
 * any copy, the rest from the copy's geometry through ShowArc or ShowBlossCurve, or from
 * ShowProposal while the copy is still empty.
 */
#include "CVE_HzDetailsPage.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_EditorModel.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/CircularArcC.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/ComboLineCtrlC.h"
#include "MAT/Angle.h"

#include <cmath>

namespace CVE
{
namespace
{
// The ids count up from 1, so CTRL_EndNorthing is 17. They do not set the order on the page, which
// comes from the lists in LayOut.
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
    CTRL_Delta,
    CTRL_Length,
    CTRL_CentreEasting,
    CTRL_CentreNorthing,
    CTRL_EndAzimuth,
    CTRL_EndChainage,
    CTRL_EndEasting,
    CTRL_EndNorthing,
};
constexpr unsigned long TOK_StartChainage = 39;
constexpr unsigned long TOK_EndChainage = 54;
constexpr unsigned long TOK_StartNorthing = 52;
constexpr unsigned long TOK_StartEasting = 53;
constexpr unsigned long TOK_EndNorthing = 55;
constexpr unsigned long TOK_EndEasting = 56;
// The azimuth and direction texts go in pairs to LabelDirection, one pair for each direction line.
constexpr unsigned long TOK_Azimuth = 57;
constexpr unsigned long TOK_Direction = 227;
constexpr unsigned long TOK_StartAzimuth = 77;
constexpr unsigned long TOK_StartDirection = 225;
constexpr unsigned long TOK_EndAzimuth = 76;
constexpr unsigned long TOK_EndDirection = 226;
constexpr unsigned long TOK_ArcTurn = 71;
constexpr unsigned long TOK_TransitionTurn = 206;
constexpr unsigned long TOK_SpiralType = 202;
constexpr unsigned long TOK_Radius = 72;
constexpr unsigned long TOK_StartRadius = 208;
constexpr unsigned long TOK_EndRadius = 209;
constexpr unsigned long TOK_CentreNorthing = 74;
constexpr unsigned long TOK_CentreEasting = 75;
constexpr unsigned long TOK_Delta = 73;
constexpr unsigned long TOK_Length = 58;
constexpr unsigned long TOK_Right = 79;
constexpr unsigned long TOK_Left = 78;
constexpr unsigned long TOK_Entry = 200;
constexpr unsigned long TOK_Exit = 201;
// Values of the choice lines. The Show methods have to pass the same numbers to SetChoice that the
// constructor gave to NewChoiceLine, or no entry would match.
constexpr short TURN_Right = 1;
constexpr short TURN_Left = 2;
constexpr short SPIRAL_Entry = 5;
constexpr short SPIRAL_Exit = 6;
constexpr long HELP_Bloss = 393;
} // namespace

HzDetailsPageC::HzDetailsPageC(CVEditorModelC* poModel, ElementKindE eKind)
    : ElementPageAbstractC(poModel), m_eKind(eKind)
{
    using Line = GUI::ComboLineCtrlC;
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, TOK_StartChainage, nullptr);
    // The start chainage line is handed over here, so it must be created first.
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, TOK_EndChainage, m_pStartChainage);
    m_pStartEasting = NewLine(Line::IC_Distance, CTRL_StartEasting, TOK_StartEasting);
    m_pStartNorthing = NewLine(Line::IC_Distance, CTRL_StartNorthing, TOK_StartNorthing);
    m_pStartAzimuth = NewLine(Line::IC_AngleAz, CTRL_StartAzimuth, TOK_StartAzimuth);
    m_pLength = NewLine(Line::IC_Distance, CTRL_Length, TOK_Length);
    m_pEndEasting = NewLine(Line::IC_Distance, CTRL_EndEasting, TOK_EndEasting);
    m_pEndNorthing = NewLine(Line::IC_Distance, CTRL_EndNorthing, TOK_EndNorthing);
    // On a straight m_pTurn and m_pEndAzimuth stay null, as it has no turn and one azimuth serves
    // both its ends.
    if (eKind != KIND_Straight)
    {
        const unsigned long ulTurn = eKind == KIND_Arc ? TOK_ArcTurn : TOK_TransitionTurn;
        m_pTurn = NewChoiceLine(CTRL_Turn, ulTurn, {{TURN_Right, TOK_Right}, {TURN_Left, TOK_Left}});
        m_pEndAzimuth = NewLine(Line::IC_AngleAz, CTRL_EndAzimuth, TOK_EndAzimuth);
    }
    if (eKind == KIND_Arc)
    {
        m_pRadius = NewLine(Line::IC_Distance, CTRL_Radius, TOK_Radius);
        m_pDelta = NewLine(Line::IC_Angle, CTRL_Delta, TOK_Delta);
        m_pCentreEasting = NewLine(Line::IC_Distance, CTRL_CentreEasting, TOK_CentreEasting);
        m_pCentreNorthing = NewLine(Line::IC_Distance, CTRL_CentreNorthing, TOK_CentreNorthing);
    }
    if (eKind == KIND_BlossCurve)
    {
        m_pSpiralType = NewChoiceLine(CTRL_SpiralType, TOK_SpiralType, {{SPIRAL_Entry, TOK_Entry}, {SPIRAL_Exit, TOK_Exit}});
        m_pStartRadius = NewLine(Line::IC_Distance, CTRL_StartRadius, TOK_StartRadius);
        m_pEndRadius = NewLine(Line::IC_Distance, CTRL_EndRadius, TOK_EndRadius);
        SetHelpId(HELP_Bloss);
    }
    // Placing comes after all lines of the kind exist, because LayOut passes their pointers on
    // without testing them.
    LayOut();
    OnDirectionFormatChanged();
}

// Places the lines of the kind from top to bottom. It can run again at any time, since it creates
// nothing and just orders existing lines.
void HzDetailsPageC::LayOut()
{
    // Easting and northing swap places with the coordinate order, so each pair goes through
    // InOrder instead of being listed directly.
    const auto [poStart1, poStart2] = InOrder(m_pStartEasting, m_pStartNorthing);
    const auto [poEnd1, poEnd2] = InOrder(m_pEndEasting, m_pEndNorthing);
    switch (m_eKind)
    {
    case KIND_Straight:
        PlaceLines({m_pStartChainage, poStart1, poStart2, m_pStartAzimuth, m_pLength, m_pEndChainage, poEnd1, poEnd2});
        break;
    case KIND_Arc:
    {
        const auto [poCentre1, poCentre2] = InOrder(m_pCentreEasting, m_pCentreNorthing);
        PlaceLines({m_pStartChainage, poStart1, poStart2, m_pStartAzimuth, m_pTurn, m_pRadius, m_pDelta, m_pLength,
                    poCentre1, poCentre2, m_pEndAzimuth, m_pEndChainage, poEnd1, poEnd2});
        break;
    }
    case KIND_BlossCurve:
        PlaceLines({m_pStartChainage, poStart1, poStart2, m_pStartAzimuth, m_pTurn, m_pSpiralType, m_pStartRadius,
                    m_pEndRadius, m_pLength, m_pEndAzimuth, m_pEndChainage, poEnd1, poEnd2});
        break;
    }
    // Taking the focus from each control is what makes the page read only. It follows PlaceLines
    // so that the controls just placed are covered, and is repeated with each new layout.
    for (size_t i = 0; i < GetCtrlCount(); ++i)
    {
        GetCtrlAt(i)->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
}

void HzDetailsPageC::OnCoordinateOrderChanged()
{
    LayOut();
}

void HzDetailsPageC::OnDirectionFormatChanged()
{
    // A straight's single azimuth is labelled without reference to the start. The early return
    // also keeps the null m_pEndAzimuth away from LabelDirection.
    if (m_eKind == KIND_Straight)
    {
        LabelDirection(m_pStartAzimuth, TOK_Azimuth, TOK_Direction);
        return;
    }
    LabelDirection(m_pStartAzimuth, TOK_StartAzimuth, TOK_StartDirection);
    LabelDirection(m_pEndAzimuth, TOK_EndAzimuth, TOK_EndDirection);
}

void HzDetailsPageC::ShowArc(const GMP::SegmentC& oElement)
{
    // An element of another type leaves the arc's lines as UpdateCtrls cleared them.
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oElement);
    if (poArc == nullptr)
    {
        return;
    }
    SetChoice(m_pTurn, poArc->IsClockwise() ? TURN_Right : TURN_Left);
    // The radius is shown without its sign, as the turn line already tells the side: a radius of
    // -250 reads 250.
    SetValue(m_pRadius, std::fabs(poArc->GetRadius()));
    SetValue(m_pDelta, poArc->GetDelta());
    SetValue(m_pCentreEasting, poArc->GetCenter().GetX());
    SetValue(m_pCentreNorthing, poArc->GetCenter().GetY());
}

void HzDetailsPageC::ShowProposal(const CVEditorModelC& oModel)
{
    SetValue(m_pStartAzimuth, oModel.GetPreviousSegmentDirection());
    double dRadius = 0.0;
    bool bClockwise = true;
    // The kind is tested first, so a straight, which has no turn or radius line, never gets
    // further. When the model reports no previous radius, turn and radius stay empty and just the
    // azimuth is proposed.
    if (m_eKind == KIND_Straight || !oModel.GetPreviousSegmentRadius(dRadius, bClockwise))
    {
        return;
    }
    SetChoice(m_pTurn, bClockwise ? TURN_Right : TURN_Left);
    // A bloss curve takes the previous radius as its start radius, where it joins that curve; its
    // end radius, spiral type and length stay empty.
    SetValue(m_eKind == KIND_Arc ? m_pRadius : m_pStartRadius, std::fabs(dRadius));
}

void HzDetailsPageC::ShowBlossCurve(const GMP::SegmentC& oElement)
{
    const auto* poCurve = dynamic_cast<const GMP::TransitionCurveC*>(&oElement);
    if (poCurve == nullptr)
    {
        return;
    }
    SetChoice(m_pTurn, poCurve->IsClockwise() ? TURN_Right : TURN_Left);
    // Just the partial exit subtype shows as exit; any other subtype shows as entry.
    SetChoice(m_pSpiralType,
              poCurve->GetSpiralSubType() == GMP::TransitionCurveC::ST_PartialExit ? SPIRAL_Exit : SPIRAL_Entry);
    SetValue(m_pStartRadius, std::fabs(poCurve->GetStartRadius()));
    SetValue(m_pEndRadius, std::fabs(poCurve->GetEndRadius()));
}

void HzDetailsPageC::UpdateCtrls()
{
    // Emptying first matters because the code below fills a different set of lines for each state,
    // and a value of the element shown before would otherwise remain. The chainage lines are left
    // out; the end chainage is reset and cleared separately after the loop.
    for (size_t i = 0; i < GetCtrlCount(); ++i)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrlAt(i));
        if (poLine != nullptr && poLine != m_pStartChainage && poLine != m_pEndChainage)
        {
            Clear(poLine);
        }
    }
    m_pEndChainage->Reset();
    Clear(m_pEndChainage);
    const CVEditorModelC* poModel = GetCVEModel();
    // Without a model or a copy the page stays cleared, but the base class still gets its update.
    const GMP::SegmentC* poCopy = poModel != nullptr ? poModel->m_pSegmentCopy.get() : nullptr;
    if (poCopy == nullptr)
    {
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    // The station comes from the segment list's iterator, not from the copy; without an iterator
    // the chainage starts at 0.
    const double dStart = poModel->m_poSegmentListIter != nullptr ? poModel->m_poSegmentListIter->GetStation(true) : 0.0;
    m_pStartChainage->SetChainage(dStart);
    SetValue(m_pStartEasting, poCopy->GetStartPoint().GetX());
    SetValue(m_pStartNorthing, poCopy->GetStartPoint().GetY());
    // A new element already has a start point, but length, directions and end need geometry. With
    // a start at 1200 and a length of 85.5 the end chainage is 1285.5.
    if (!poCopy->IsEmpty())
    {
        m_pEndChainage->SetChainage(dStart + poCopy->GetLength());
        SetValue(m_pStartAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetStartDirection()));
        SetValue(m_pLength, poCopy->GetLength());
        SetValue(m_pEndEasting, poCopy->GetEndPoint().GetX());
        SetValue(m_pEndNorthing, poCopy->GetEndPoint().GetY());
        // Null on a straight.
        if (m_pEndAzimuth != nullptr)
        {
            SetValue(m_pEndAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetEndDirection()));
        }
        if (m_eKind == KIND_Arc)
        {
            ShowArc(*poCopy);
        }
        else if (m_eKind == KIND_BlossCurve)
        {
            ShowBlossCurve(*poCopy);
        }
    }
    else
    {
        ShowProposal(*poModel);
    }
    ElementPageAbstractC::UpdateCtrls();
}
} // namespace CVE

#include "CVE_HzDetailsPage.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_EditorModel.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/CircularArcC.h"
#include "GMP/TransitionCurveC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ConfigC.h"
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
    CTRL_StartRadius,
    CTRL_EndRadius,
    CTRL_CentreEasting,
    CTRL_CentreNorthing,
    CTRL_Delta,
    CTRL_Length,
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
constexpr unsigned long TOK_StartAzimuth = 77;
constexpr unsigned long TOK_StartDirection = 225;
constexpr unsigned long TOK_EndAzimuth = 76;
constexpr unsigned long TOK_EndDirection = 226;
constexpr unsigned long TOK_StartRadius = 208;
constexpr unsigned long TOK_EndRadius = 209;
constexpr unsigned long TOK_CentreNorthing = 74;
constexpr unsigned long TOK_CentreEasting = 75;
constexpr unsigned long TOK_Delta = 73;
constexpr unsigned long TOK_Length = 58;
} // namespace

HzDetailsPageC::HzDetailsPageC(CVEditorModelC* poModel) : ElementPageAbstractC(poModel)
{
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, TOK_StartChainage, nullptr);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, TOK_EndChainage, m_pStartChainage);
    m_pStartEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartEasting, TOK_StartEasting);
    m_pStartNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartNorthing, TOK_StartNorthing);
    m_pStartAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_StartAzimuth, TOK_StartAzimuth);
    m_pStartRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartRadius, TOK_StartRadius);
    m_pEndRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndRadius, TOK_EndRadius);
    m_pCentreEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_CentreEasting, TOK_CentreEasting);
    m_pCentreNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_CentreNorthing, TOK_CentreNorthing);
    m_pDelta = NewLine(GUI::ComboLineCtrlC::IC_Angle, CTRL_Delta, TOK_Delta);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, TOK_Length);
    m_pEndAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_EndAzimuth, TOK_EndAzimuth);
    m_pEndEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndEasting, TOK_EndEasting);
    m_pEndNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndNorthing, TOK_EndNorthing);
    LayOut();
    OnDirectionFormatChanged();
}

void HzDetailsPageC::LayOut()
{
    const auto [poStart1, poStart2] = InOrder(m_pStartEasting, m_pStartNorthing);
    const auto [poCentre1, poCentre2] = InOrder(m_pCentreEasting, m_pCentreNorthing);
    const auto [poEnd1, poEnd2] = InOrder(m_pEndEasting, m_pEndNorthing);
    PlaceLines({m_pStartChainage, poStart1, poStart2, m_pStartAzimuth, m_pStartRadius, m_pEndRadius, m_pDelta,
                m_pLength, poCentre1, poCentre2, m_pEndAzimuth, m_pEndChainage, poEnd1, poEnd2});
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
    LabelDirection(m_pStartAzimuth, TOK_StartAzimuth, TOK_StartDirection);
    LabelDirection(m_pEndAzimuth, TOK_EndAzimuth, TOK_EndDirection);
}

void HzDetailsPageC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    for (GUI::ComboLineCtrlC* poLine : {m_pStartEasting, m_pStartNorthing, m_pStartAzimuth, m_pStartRadius, m_pEndRadius,
                                        m_pCentreEasting, m_pCentreNorthing, m_pDelta, m_pLength, m_pEndAzimuth,
                                        m_pEndEasting, m_pEndNorthing})
    {
        Clear(poLine);
    }
    const GMP::SegmentC* poCopy = poModel != nullptr ? poModel->m_pSegmentCopy.get() : nullptr;
    if (poCopy == nullptr)
    {
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    const double dStart = poModel->m_poSegmentListIter != nullptr ? poModel->m_poSegmentListIter->GetStation(true) : 0.0;
    m_pStartChainage->SetChainage(dStart);
    SetValue(m_pStartEasting, poCopy->GetStartPoint().GetX());
    SetValue(m_pStartNorthing, poCopy->GetStartPoint().GetY());
    if (!poCopy->IsEmpty())
    {
        m_pEndChainage->SetChainage(dStart + poCopy->GetLength());
        SetValue(m_pStartAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetStartDirection()));
        SetValue(m_pEndAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetEndDirection()));
        SetValue(m_pLength, poCopy->GetLength());
        SetValue(m_pEndEasting, poCopy->GetEndPoint().GetX());
        SetValue(m_pEndNorthing, poCopy->GetEndPoint().GetY());
        if (!GMP::IsUndefined(poCopy->GetStartRadius()))
        {
            SetValue(m_pStartRadius, std::fabs(poCopy->GetStartRadius()));
        }
        if (!GMP::IsUndefined(poCopy->GetEndRadius()))
        {
            SetValue(m_pEndRadius, std::fabs(poCopy->GetEndRadius()));
        }
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poCopy))
        {
            SetValue(m_pCentreEasting, poArc->GetCenter().GetX());
            SetValue(m_pCentreNorthing, poArc->GetCenter().GetY());
            SetValue(m_pDelta, poArc->GetDelta());
        }
    }
    ElementPageAbstractC::UpdateCtrls();
}
} // namespace CVE

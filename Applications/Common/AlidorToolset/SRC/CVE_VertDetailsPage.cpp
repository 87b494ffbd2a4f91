#include "CVE_VertDetailsPage.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/CircularArcC.h"
#include "GMP/Parabola2C.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"

#include <cmath>

namespace CVE
{
namespace
{
enum CtrlIdE : long
{
    CTRL_StartChainage = 1,
    CTRL_StartElevation,
    CTRL_GradeIn,
    CTRL_GradeOut,
    CTRL_Length,
    CTRL_CurveType,
    CTRL_Radius,
    CTRL_Parameter,
    CTRL_EndChainage,
    CTRL_EndElevation,
};
constexpr unsigned long TOK_StartChainage = 39;
constexpr unsigned long TOK_EndChainage = 54;
constexpr unsigned long TOK_StartElevation = 97;
constexpr unsigned long TOK_Grade = 98;
constexpr unsigned long TOK_EndElevation = 99;
constexpr unsigned long TOK_Length = 58;
constexpr unsigned long TOK_Radius = 72;
constexpr unsigned long TOK_GradeIn = 412;
constexpr unsigned long TOK_GradeOut = 413;
constexpr unsigned long TOK_ParameterWhole = 313;
constexpr unsigned long TOK_CurveType = 117;
constexpr unsigned long TOK_Crest = 415;
constexpr unsigned long TOK_Sag = 416;
// The curve type's choices, as on the input pages.
constexpr short CURVE_Crest = 3;
constexpr short CURVE_Sag = 4;
} // namespace

VertDetailsPageC::VertDetailsPageC(CVEditorModelC* poModel) : ElementPageAbstractC(poModel)
{
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, TOK_StartChainage, nullptr);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, TOK_EndChainage, m_pStartChainage);
    m_pStartElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartElevation, TOK_StartElevation);
    m_pGradeIn = NewLine(GUI::ComboLineCtrlC::IC_Grade, CTRL_GradeIn, TOK_GradeIn);
    m_pGradeOut = NewLine(GUI::ComboLineCtrlC::IC_Grade, CTRL_GradeOut, TOK_GradeOut);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, TOK_Length);
    m_pCurveType = NewChoiceLine(CTRL_CurveType, TOK_CurveType,
                                 {{CURVE_Crest, TOK_Crest}, {CURVE_Sag, TOK_Sag}});
    m_pRadius = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Radius, TOK_Radius);
    m_pParameter = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Parameter, TOK_ParameterWhole);
    m_pEndElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndElevation, TOK_EndElevation);
    for (GUI::ComboLineCtrlC* poLine : {static_cast<GUI::ComboLineCtrlC*>(m_pStartChainage),
                                        static_cast<GUI::ComboLineCtrlC*>(m_pEndChainage), m_pStartElevation,
                                        m_pGradeIn, m_pGradeOut, m_pLength, m_pCurveType, m_pRadius, m_pParameter,
                                        m_pEndElevation})
    {
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    SetHelpId(-1);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        OnGradeFormatChanged(poModel->GetConfigModel()->m_nVtElementChoice);
    }
}

void VertDetailsPageC::OnGradeFormatChanged(short nFormat)
{
    m_pGradeIn->GetGradeInputCtrl()->SetGradeFormat(nFormat);
    m_pGradeOut->GetGradeInputCtrl()->SetGradeFormat(nFormat);
}

void VertDetailsPageC::OnConfigNotify(long lEventId)
{
    if (lEventId == ConfigModelC::EVT_VtInputModeChanged)
    {
        UpdateCtrls();
    }
}

void VertDetailsPageC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    const GMP::SegmentC* poCopy = poModel != nullptr ? poModel->m_pSegmentCopy.get() : nullptr;
    if (poCopy == nullptr)
    {
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    const long lType = poCopy->GetGeometryType();
    const bool bStraight = lType == GMP::GeometryBaseC::GT_LineSegment;
    m_pGradeIn->SetLabel(10120, bStraight ? TOK_Grade : TOK_GradeIn);
    std::vector<GUI::BaseCtrlC*> vecLines = {m_pStartChainage, m_pStartElevation};
    if (bStraight)
    {
        vecLines.insert(vecLines.end(), {m_pLength, m_pGradeIn});
    }
    else
    {
        const bool bArc = lType == GMP::GeometryBaseC::GT_CircularArcSegment;
        vecLines.insert(vecLines.end(), {m_pGradeIn, m_pGradeOut, m_pLength, m_pCurveType, bArc ? m_pRadius : m_pParameter});
    }
    vecLines.push_back(m_pEndChainage);
    vecLines.push_back(m_pEndElevation);
    PlaceLines(vecLines);
    for (GUI::ComboLineCtrlC* poLine : {m_pGradeIn, m_pGradeOut, m_pLength, m_pRadius, m_pParameter, m_pEndElevation})
    {
        Clear(poLine);
    }
    m_pEndChainage->Reset();
    Clear(m_pEndChainage);
    if (poModel->m_poSegmentListIter != nullptr)
    {
        m_pStartChainage->SetChainage(poModel->m_poSegmentListIter->GetStation(true));
    }
    const GMP::Point3DC oStart = poCopy->GetStartPoint();
    SetValue(m_pStartElevation, oStart.GetY());
    if (poCopy->IsEmpty())
    {
        SetValue(m_pGradeIn, poModel->GetPreviousSegmentDirection());
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    const GMP::Point3DC oEnd = poCopy->GetEndPoint();
    const double dRun = oEnd.GetX() - oStart.GetX();
    const GTK::GtkReference2DC* poProfile =
        poModel->m_pCenterLine != nullptr ? poModel->m_pCenterLine->GetVerticalAlignment() : nullptr;
    // A profile's directions are its grades: angles from the upward vertical.
    if (poProfile != nullptr)
    {
        SetValue(m_pGradeIn, poProfile->GetSegmentDirection(poCopy, true));
        SetValue(m_pGradeOut, poProfile->GetSegmentDirection(poCopy, false));
    }
    SetValue(m_pLength, dRun);
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poCopy))
    {
        SetChoice(m_pCurveType, poArc->IsClockwise() ? CURVE_Crest : CURVE_Sag);
        SetValue(m_pRadius, std::fabs(poArc->GetRadius()));
    }
    if (const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(poCopy))
    {
        SetChoice(m_pCurveType, CTT::IsGreaterEqual(poParabola->GetParameter(), 0.0) ? CURVE_Sag
                                                                                     : CURVE_Crest);
        // The parameter's sign is the curve's kind; shown whole or per percent of grade change.
        ApplyParameterDisplay(m_pParameter, m_nParameterDisplay);
        SetValue(m_pParameter, std::fabs(poParabola->GetParameter()) / ParameterFactor(m_nParameterDisplay));
    }
    m_pEndChainage->SetChainage(m_pStartChainage->GetChainage() + dRun);
    SetValue(m_pEndElevation, oEnd.GetY());
    ElementPageAbstractC::UpdateCtrls();
}
} // namespace CVE

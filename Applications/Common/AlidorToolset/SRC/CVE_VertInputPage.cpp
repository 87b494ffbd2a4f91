/*
 * Holds what the input pages of the profile's elements share: the common lines, their layout by
 * input method, and the display of an existing or new element. A derived page creates its own
 * lines and then calls LayOutForMethod, which places the start lines and after them those from
 * NeededLines. ShowStart fills the lines from the segment copy, with chainages derived from the
 * start line and grades taken from the profile. Heights run along Y and distance along X in these
 * segments, and SlopeOf turns a grade angle into rise per run for the derived pages' calculations.
 */
#include "CVE_VertInputPage.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_VertElementSelection.h"
#include "GMP/SegmentC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"

#include <cmath>
#include <numbers>

namespace CVE
{
namespace
{
constexpr unsigned long TOK_StartChainage = 39;
constexpr unsigned long TOK_EndChainage = 54;
constexpr unsigned long TOK_StartElevation = 97;
constexpr unsigned long TOK_Length = 58;
constexpr unsigned long TOK_GradeIn = 412;
constexpr unsigned long TOK_GradeOut = 413;
constexpr unsigned long TOK_EndElevation = 99;
constexpr double MAX_LENGTH = 9999999999.0;
} // namespace

// The lines are created here but not placed: NeededLines is virtual, and a call from this
// constructor would not reach the derived page.
VertInputPageC::VertInputPageC(CVEditorModelC* poModel, int nMethodSlot) : HzInputPageC(poModel), m_nMethodSlot(nMethodSlot)
{
    SetHelpId(-1);
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, TOK_StartChainage, nullptr);
    m_pStartElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartElevation, TOK_StartElevation);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, TOK_Length);
    // The lower limit is the change tolerance rather than zero, so a typed length is held to at
    // least that run.
    m_pLength->GetDistanceInputCtrl()->SetRange(CHANGE_TOLERANCE, MAX_LENGTH);
    m_pGradeIn = NewLine(GUI::ComboLineCtrlC::IC_Grade, CTRL_GradeIn, TOK_GradeIn);
    m_pGradeOut = NewLine(GUI::ComboLineCtrlC::IC_Grade, CTRL_GradeOut, TOK_GradeOut);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, TOK_EndChainage, m_pStartChainage);
    m_pEndElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndElevation, TOK_EndElevation);
    // The start is shown but takes no focus, as it follows from where the element begins.
    m_pStartChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_pStartElevation->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        OnGradeFormatChanged(poModel->GetConfigModel()->m_nVtElementChoice);
    }
}

// Without a model the result is 0, which equals no VEM value, so the derived pages fall to the
// default case of their line lists.
short VertInputPageC::Method() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr ? poModel->GetConfigModel()->m_anInputMethods[m_nMethodSlot] : short{0};
}

void VertInputPageC::LayOutForMethod()
{
    // The count is tested too because m_nShownMethod starts at 0: if the stored method were also
    // 0, the first layout would otherwise be skipped.
    if (m_nShownMethod == Method() && GetCtrlCount() > 0)
    {
        return;
    }
    m_nShownMethod = Method();
    std::vector<GUI::BaseCtrlC*> vecLines = {m_pStartChainage, m_pStartElevation};
    for (GUI::ComboLineCtrlC* poLine : NeededLines())
    {
        vecLines.push_back(poLine);
    }
    PlaceLines(vecLines);
}

bool VertInputPageC::TakesPoint(long lLineId) const
{
    return lLineId == HeightLine();
}

// The height goes into the line HeightLine names, which a derived page can switch. Marking the
// page modified keeps the next UpdateCtrls from overwriting the height with the copy's values.
void VertInputPageC::SetPickedPoint(double /*dEasting*/, double /*dNorthing*/, double dHeight)
{
    if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(HeightLine())))
    {
        SetValue(poLine, dHeight);
        SetModified(true);
    }
}

bool VertInputPageC::ShowsGrades() const
{
    return m_nShownMethod == VEM_LengthGrade || m_nShownMethod == VEM_EndChainageGrade ||
           m_nShownMethod == VEM_RadiusGrade;
}

void VertInputPageC::OnGradeFormatChanged(short nFormat)
{
    m_pGradeIn->GetGradeInputCtrl()->SetGradeFormat(nFormat);
    m_pGradeOut->GetGradeInputCtrl()->SetGradeFormat(nFormat);
}

// The start chainage must be shown before the end chainage is computed from it. With a start
// chainage of 1000 and an element from X 50 to X 80, the run is 30 and the end chainage 1030. An
// empty copy gets just its start and, as incoming grade, the direction of the element before; its
// other lines stay empty.
void VertInputPageC::ShowStart(const GMP::SegmentC& oCopy)
{
    for (GUI::ComboLineCtrlC* poLine : {m_pLength, m_pGradeIn, m_pGradeOut, m_pEndElevation})
    {
        Clear(poLine);
    }
    ShowStartChainage();
    m_pEndChainage->Reset();
    Clear(m_pEndChainage);
    SetValue(m_pStartElevation, oCopy.GetStartPoint().GetY());
    if (oCopy.IsEmpty())
    {
        SetValue(m_pGradeIn, GetCVEModel()->GetPreviousSegmentDirection());
        return;
    }
    const GMP::Point3DC oStart = oCopy.GetStartPoint();
    const GMP::Point3DC oEnd = oCopy.GetEndPoint();
    const double dRun = oEnd.GetX() - oStart.GetX();
    m_pEndChainage->SetChainage(m_pStartChainage->GetChainage() + dRun);
    SetValue(m_pEndElevation, oEnd.GetY());
    SetValue(m_pLength, dRun);
    // A profile's directions are its grades: angles from the upward vertical.
    const GTK::GtkReference2DC* poProfile = GetCVEModel()->m_pCenterLine->GetVerticalAlignment();
    SetValue(m_pGradeIn, poProfile->GetSegmentDirection(&oCopy, true));
    SetValue(m_pGradeOut, poProfile->GetSegmentDirection(&oCopy, false));
}

// Gives the cotangent of the angle: 45 degrees gives 1, a right angle practically 0, and an angle
// beyond it a negative slope. A vertical direction has a tangent of 0 and returns 0 instead of
// dividing by it.
double VertInputPageC::SlopeOf(double dGrade)
{
    const double dTan = std::tan(dGrade);
    return CTT::IsEqual(dTan, 0.0) ? 0.0 : 1.0 / dTan;
}
} // namespace CVE

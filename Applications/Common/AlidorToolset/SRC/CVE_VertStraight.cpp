#include "CVE_VertStraight.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_VertElementSelection.h"
#include "GMP/LineC.h"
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
    CTRL_StartElevation,
    CTRL_Length,
    CTRL_Grade,
    CTRL_EndChainage,
    CTRL_EndElevation,
};
constexpr unsigned long TOK_StartChainage = 39;
constexpr unsigned long TOK_EndChainage = 54;
constexpr unsigned long TOK_StartElevation = 97;
constexpr unsigned long TOK_Length = 58;
constexpr unsigned long TOK_Grade = 98;
constexpr unsigned long TOK_EndElevation = 99;
constexpr double MAX_LENGTH = 9999999999.0;
} // namespace

VertStraightInputPageC::VertStraightInputPageC(CVEditorModelC* poModel) : HzInputPageC(poModel)
{
    SetHelpId(-1);
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, TOK_StartChainage, nullptr);
    m_pStartElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_StartElevation, TOK_StartElevation);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, TOK_Length);
    m_pLength->GetDistanceInputCtrl()->SetRange(CHANGE_TOLERANCE, MAX_LENGTH);
    m_pGrade = NewLine(GUI::ComboLineCtrlC::IC_Grade, CTRL_Grade, TOK_Grade);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, TOK_EndChainage, m_pStartChainage);
    m_pEndElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndElevation, TOK_EndElevation);
    m_pStartChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_pStartElevation->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        OnGradeFormatChanged(poModel->GetConfigModel()->m_nVtElementChoice);
    }
    LayOut();
}

short VertStraightInputPageC::Method() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr ? poModel->GetConfigModel()->m_anInputMethods[ConfigModelC::METHOD_VtStraight]
                              : static_cast<short>(VEM_LengthEndElevation);
}

void VertStraightInputPageC::LayOut()
{
    m_nShownMethod = Method();
    std::vector<GUI::BaseCtrlC*> vecLines = {m_pStartChainage, m_pStartElevation};
    for (GUI::ComboLineCtrlC* poLine : NeededLines())
    {
        vecLines.push_back(poLine);
    }
    PlaceLines(vecLines);
}

std::vector<GUI::ComboLineCtrlC*> VertStraightInputPageC::NeededLines() const
{
    switch (m_nShownMethod)
    {
    case VEM_EndChainageEndElevation: return {m_pEndChainage, m_pEndElevation};
    case VEM_LengthGrade: return {m_pLength, m_pGrade};
    case VEM_EndChainageGrade: return {m_pEndChainage, m_pGrade};
    default: return {m_pLength, m_pEndElevation};
    }
}

bool VertStraightInputPageC::TakesPoint(long lLineId) const
{
    return lLineId == CTRL_EndElevation;
}

bool VertStraightInputPageC::ShowsGrades() const
{
    return m_nShownMethod == VEM_LengthGrade || m_nShownMethod == VEM_EndChainageGrade;
}

void VertStraightInputPageC::OnGradeFormatChanged(short nFormat)
{
    m_pGrade->GetGradeInputCtrl()->SetGradeFormat(nFormat);
}

void VertStraightInputPageC::SetPickedPoint(double /*dEasting*/, double /*dNorthing*/, double dHeight)
{
    SetValue(m_pEndElevation, dHeight);
    SetModified(true);
}

void VertStraightInputPageC::UpdateCtrls()
{
    if (m_nShownMethod != Method())
    {
        LayOut();
    }
    const GMP::LineC* poCopy = GetCopy<GMP::LineC>();
    if (poCopy == nullptr || IsModified())
    {
        HzInputPageC::UpdateCtrls();
        return;
    }
    for (GUI::ComboLineCtrlC* poLine : {m_pLength, m_pGrade, m_pEndElevation})
    {
        Clear(poLine);
    }
    ShowStartChainage();
    m_pEndChainage->Reset();
    Clear(m_pEndChainage);
    const GMP::Point3DC oStart = poCopy->GetStartPoint();
    SetValue(m_pStartElevation, oStart.GetY());
    if (poCopy->IsEmpty())
    {
        SetValue(m_pGrade, GetCVEModel()->GetPreviousSegmentDirection());
    }
    else
    {
        const GMP::Point3DC oEnd = poCopy->GetEndPoint();
        const double dRun = oEnd.GetX() - oStart.GetX();
        m_pEndChainage->SetChainage(m_pStartChainage->GetChainage() + dRun);
        SetValue(m_pEndElevation, oEnd.GetY());
        SetValue(m_pGrade, MAT::ConvertAzimuthDirection(poCopy->GetDirection()));
        SetValue(m_pLength, dRun);
    }
    HzInputPageC::UpdateCtrls();
}

void VertStraightInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    GMP::LineC* poCopy = GetCopy<GMP::LineC>();
    // Nothing to build without every value of the method.
    if (poModel == nullptr || poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    const GMP::Point3DC oStart = poCopy->GetStartPoint();
    const bool bByChainage = m_nShownMethod == VEM_EndChainageEndElevation || m_nShownMethod == VEM_EndChainageGrade;
    const double dRun = bByChainage ? m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage() : Value(m_pLength);
    if (bByChainage && RefuseRunNotBeyondStart(dRun))
    {
        return;
    }
    double dEndY = Value(m_pEndElevation);
    if (m_nShownMethod == VEM_LengthGrade || m_nShownMethod == VEM_EndChainageGrade)
    {
        // The grade is the angle from the upward vertical: its slope is 1 / tan.
        const double dTan = std::tan(Value(m_pGrade));
        dEndY = oStart.GetY() + (CTT::IsEqual(dTan, 0.0) ? 0.0 : dRun / dTan);
    }
    EndLineAt(*poCopy, oStart.GetX() + dRun, dEndY);
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE

/*
 * Shows two checks, each a check box that enables its own limit line. UpdateCtrls carries the
 * model's values into the controls, and StoreCtrls writes back only those that differ. Between the
 * two, Execute reacts to toggles and touches nothing but the enabled state, so the model stays as
 * it was until StoreCtrls runs.
 */
#include "STO_ChecksPageDialog.h"

#include "STO_ConfigModel.h"
#include "STO_ConfigPageLines.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long HELP_ID = 23;
constexpr unsigned short EMPTY_LINE = 16;
} // namespace

ChecksPageDialogC::ChecksPageDialogC(long, ConfigModelC* poModel)
    : ConfigPageDialogC(poModel), m_poPosCheckCtrl(NewCheckBox(LINE_PosCheck, 43)),
      m_poPosLimitCtrl(NewLimitLine(LINE_PosLimit, 44, 0.0, 100.0)), m_poHtCheckCtrl(NewCheckBox(LINE_HtCheck, 45)),
      m_poHtLimitCtrl(NewLimitLine(LINE_HtLimit, 46, 0.0, 100.0))
{
    UTL_VERIFY(0 != poModel);
    SetHelpId(HELP_ID);
    // Only the check boxes are watched, since Execute handles no event of the limit lines.
    Watch(m_poPosCheckCtrl);
    Watch(m_poHtCheckCtrl);
    AddCtrl(m_poPosCheckCtrl);
    AddCtrl(m_poPosLimitCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poHtCheckCtrl);
    AddCtrl(m_poHtLimitCtrl);
}

void ChecksPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId != GUI::BaseCtrlC::EVT_Toggled)
        return;
    if (lLineId == LINE_PosCheck)
        OnPosCheckChanged();
    else if (lLineId == LINE_HtCheck)
        OnHtCheckChanged();
}

void ChecksPageDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetConfigModel())
    {
        m_poPosCheckCtrl->SetChecked(poModel->GetPosCheck() == YES);
        m_poPosLimitCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetPosLimit());
        m_poHtCheckCtrl->SetChecked(poModel->GetHtCheck() == YES);
        m_poHtLimitCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetHtLimit());
    }
    // Called directly, so the limit lines match their boxes without depending on a toggle event,
    // and also when there is no model.
    OnPosCheckChanged();
    OnHtCheckChanged();
    ConfigPageDialogC::UpdateCtrls();
}

void ChecksPageDialogC::OnPosCheckChanged()
{
    SetEnabled(m_poPosLimitCtrl, m_poPosCheckCtrl->IsChecked());
}

void ChecksPageDialogC::OnHtCheckChanged()
{
    SetEnabled(m_poHtLimitCtrl, m_poHtCheckCtrl->IsChecked());
}

void ChecksPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
        return;
    const long lPosCheck = m_poPosCheckCtrl->IsChecked() ? YES : NO;
    // The modified flag is raised only on a real difference, so storing an untouched page does not
    // mark the model.
    if (lPosCheck != poModel->GetPosCheck())
    {
        poModel->SetModified(true);
        poModel->SetPosCheck(lPosCheck);
    }
    // Stored whether or not the check is on, so a limit survives while its check is switched off.
    const double dPosLimit = m_poPosLimitCtrl->GetDistanceInputCtrl()->GetValue();
    if (Differs(dPosLimit, poModel->GetPosLimit()))
    {
        poModel->SetModified(true);
        poModel->SetPosLimit(dPosLimit);
    }
    const long lHtCheck = m_poHtCheckCtrl->IsChecked() ? YES : NO;
    if (lHtCheck != poModel->GetHtCheck())
    {
        poModel->SetModified(true);
        poModel->SetHtCheck(lHtCheck);
    }
    const double dHtLimit = m_poHtLimitCtrl->GetDistanceInputCtrl()->GetValue();
    if (Differs(dHtLimit, poModel->GetHtLimit()))
    {
        poModel->SetModified(true);
        poModel->SetHtLimit(dHtLimit);
    }
}
} // namespace STO

/*
 * Moves the height settings between the configuration model and three controls. UpdateCtrls fills
 * the controls from the model, and StoreCtrls writes back just the values that differ, marking the
 * model as modified for each. The offset line is enabled by its check box, both on a toggle and
 * after each fill.
 */
#include "STO_HeightsPageDialog.h"

#include "STO_ConfigModel.h"
#include "STO_ConfigPageLines.h"

namespace STO
{
namespace
{
constexpr long HELP_ID = 35;
} // namespace

HeightsPageDialogC::HeightsPageDialogC(long, ConfigModelC* poModel)
    : ConfigPageDialogC(poModel), m_poUseDesignHeightCtrl(NewCheckBox(LINE_UseDesignHeight, 165)),
      m_poUseHeightOffsetCtrl(NewCheckBox(LINE_UseHeightOffset, 172)),
      m_poHeightOffsetCtrl(NewLimitLine(LINE_HeightOffset, 49, -100.0, 100.0))
{
    SetHelpId(HELP_ID);
    Watch(m_poUseHeightOffsetCtrl);
    AddCtrl(m_poUseDesignHeightCtrl);
    AddCtrl(m_poUseHeightOffsetCtrl);
    AddCtrl(m_poHeightOffsetCtrl);
}

void HeightsPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_UseHeightOffset)
        OnHeightOffsetChanged();
}

void HeightsPageDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetConfigModel())
    {
        m_poUseDesignHeightCtrl->SetChecked(poModel->GetUseDesignHeight() == YES);
        m_poUseHeightOffsetCtrl->SetChecked(poModel->GetUseHeightOffset() == YES);
        m_poHeightOffsetCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetHeightOffset());
    }
    // Called directly, so that the offset line matches its check box after a fill even if no
    // toggle event arrives, and also when there is no model.
    OnHeightOffsetChanged();
    ConfigPageDialogC::UpdateCtrls();
}

void HeightsPageDialogC::OnHeightOffsetChanged()
{
    SetEnabled(m_poHeightOffsetCtrl, m_poUseHeightOffsetCtrl->IsChecked());
}

void HeightsPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
        return;
    const long lDesign = m_poUseDesignHeightCtrl->IsChecked() ? YES : NO;
    if (lDesign != poModel->GetUseDesignHeight())
    {
        poModel->SetModified(true);
        poModel->SetUseDesignHeight(lDesign);
    }
    const long lUseOffset = m_poUseHeightOffsetCtrl->IsChecked() ? YES : NO;
    if (lUseOffset != poModel->GetUseHeightOffset())
    {
        poModel->SetModified(true);
        poModel->SetUseHeightOffset(lUseOffset);
    }
    // The offset is stored whether or not its check box is set: with the box cleared and 1.5 in
    // the line, 1.5 still reaches the model and is there when the offset is used again.
    const double dOffset = m_poHeightOffsetCtrl->GetDistanceInputCtrl()->GetValue();
    if (Differs(dOffset, poModel->GetHeightOffset()))
    {
        poModel->SetModified(true);
        poModel->SetHeightOffset(dOffset);
    }
}
} // namespace STO

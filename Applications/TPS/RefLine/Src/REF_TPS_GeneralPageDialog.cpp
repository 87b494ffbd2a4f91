/*
 * Shows the total station's options on the general page and carries them between the configuration
 * model and the screen. UpdateCtrls loads the model into the controls, and StoreCtrls writes back
 * only the values that differ, raising the model's modified flag with each. The choice of the
 * positioning kind depends on its check box, so its enabled state is set again on a toggle of that
 * box and after a load of the page.
 */
#include "REF_TPS_GeneralPageDialog.h"

#include "REF_TPS_ConfigModel.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace REF::TPS
{
RefTpsGeneralPageDialogC::RefTpsGeneralPageDialogC(long lTextModule, ConfigModelC* poModel)
    : REF::GeneralPageDialogC(lTextModule, poModel), m_poOption127Ctrl(NewCheckBox(LINE_Option127, 127)),
      m_poAutoPosUseCtrl(NewCheckBox(LINE_AutoPos, 125)), m_poAutoPosCtrl(NewChoiceLine(LINE_AutoPosKind, 15, INDENT)),
      m_poOption132Ctrl(NewCheckBox(LINE_Option132, 132))
{
    // The item ids 0 and 1 are the very values kept as the model's auto-position type, so
    // UpdateCtrls can select by that value and StoreCtrls can write the selected id back without a
    // conversion.
    m_poAutoPosCtrl->GetComboBoxInputCtrl()->AddItem(StringC(lTextModule, 16), 0);
    m_poAutoPosCtrl->GetComboBoxInputCtrl()->AddItem(StringC(lTextModule, 17), 1);
    Watch(m_poAutoPosUseCtrl);
    AddCtrl(m_poOption127Ctrl);
    AddCtrl(m_poAutoPosUseCtrl);
    AddCtrl(m_poAutoPosCtrl);
    AddCtrl(m_poOption132Ctrl);
}

// Gives null, after a report, when the page's model is not the total station's; callers have to
// test the result.
ConfigModelC* RefTpsGeneralPageDialogC::GetTpsConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void RefTpsGeneralPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_AutoPos)
    {
        OnAutoPosChanged();
        return;
    }
    REF::GeneralPageDialogC::Execute(lEventId, lLineId);
}

void RefTpsGeneralPageDialogC::OnAutoPosChanged()
{
    SetEnabled(m_poAutoPosCtrl, m_poAutoPosUseCtrl->IsChecked());
}

void RefTpsGeneralPageDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetTpsConfigModel())
    {
        m_poOption127Ctrl->SetChecked(poModel->GetDistOnlyUpdate() == 1);
        m_poAutoPosUseCtrl->SetChecked(poModel->GetAutoPosUse() == STO::YES);
        if (!m_poAutoPosCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetAutoPosType())))
        {
            UTL_ASSERT_TEXT("m_poAutoPosCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eAutoPos)");
        }
        m_poOption132Ctrl->SetChecked(poModel->GetOption132() == STO::YES);
    }
    REF::GeneralPageDialogC::UpdateCtrls();
    // Runs after the box has been loaded, because the enabled state is read from the box and not
    // from the model.
    OnAutoPosChanged();
}

void RefTpsGeneralPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetTpsConfigModel();
    if (poModel != nullptr)
    {
        const long lOption127 = m_poOption127Ctrl->IsChecked() ? 1 : 0;
        if (lOption127 != poModel->GetDistOnlyUpdate())
        {
            poModel->SetModified(true);
            poModel->SetDistOnlyUpdate(lOption127);
        }
        if (YesNo(m_poAutoPosUseCtrl) != poModel->GetAutoPosUse())
        {
            poModel->SetModified(true);
            poModel->SetAutoPosUse(YesNo(m_poAutoPosUseCtrl));
        }
        const short nAutoPos = m_poAutoPosCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        // A negative id is not a type to store: the model then keeps the one it has and is not
        // marked as modified.
        if (nAutoPos >= 0 && nAutoPos != poModel->GetAutoPosType())
        {
            poModel->SetModified(true);
            poModel->SetAutoPosType(nAutoPos);
        }
        if (YesNo(m_poOption132Ctrl) != poModel->GetOption132())
        {
            poModel->SetModified(true);
            poModel->SetOption132(YesNo(m_poOption132Ctrl));
        }
    }
    REF::GeneralPageDialogC::StoreCtrls();
}
} // namespace REF::TPS

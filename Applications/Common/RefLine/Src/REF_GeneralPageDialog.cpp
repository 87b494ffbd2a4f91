/*
 * Shows four general options as check boxes and writes back those that changed. The settings hold
 * each option as a number, and UpdateCtrls shows 0 as ticked. The box of option 3 is enabled only
 * while option 2 is ticked, which OnModeChanged sees to after a toggle and after each load.
 */
#include "REF_GeneralPageDialog.h"

#include "REF_ConfigModel.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ModelC.h"

namespace REF
{
GeneralPageDialogC::GeneralPageDialogC(long lTextModule, ConfigModelC* poModel)
    : ConfigPageDialogC(lTextModule, poModel), m_poChainageModeCtrl(NewCheckBox(LINE_ChainageMode, 89)),
      m_poOption2Ctrl(NewCheckBox(LINE_Option2, 323)), m_poOption3Ctrl(NewCheckBox(LINE_Option3, 379, INDENT)),
      m_poOption4Ctrl(NewCheckBox(LINE_Option4, 324))
{
    Watch(m_poOption2Ctrl);
    AddCtrl(m_poChainageModeCtrl);
    AddCtrl(m_poOption2Ctrl);
    AddCtrl(m_poOption3Ctrl);
    AddCtrl(m_poOption4Ctrl);
}

void GeneralPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_Option2)
    {
        OnModeChanged();
    }
}

void GeneralPageDialogC::OnModeChanged()
{
    SetEnabled(m_poOption3Ctrl, m_poOption2Ctrl->IsChecked());
}

void GeneralPageDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetConfigModel())
    {
        m_poChainageModeCtrl->SetChecked(poModel->GetChainageMode() == 0);
        m_poOption2Ctrl->SetChecked(poModel->GetGeneralFlag2() == 0);
        m_poOption3Ctrl->SetChecked(poModel->GetGeneralFlag3() == 0);
        m_poOption4Ctrl->SetChecked(poModel->GetGeneralFlag4() == 0);
    }
    // Runs even without a model, so that the enabled state of option 3 fits the box of option 2.
    OnModeChanged();
    ConfigPageDialogC::UpdateCtrls();
}

void GeneralPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Each row ties a box to its getter and setter, so a further option needs a row here and a
    // line in UpdateCtrls.
    const struct
    {
        const GUI::CheckBoxCtrlC* poBox;
        short (ConfigModelC::*fnGet)() const;
        void (ConfigModelC::*fnSet)(short);
    } aOptions[] = {
        {m_poChainageModeCtrl, &ConfigModelC::GetChainageMode, &ConfigModelC::SetChainageMode},
        {m_poOption2Ctrl, &ConfigModelC::GetGeneralFlag2, &ConfigModelC::SetGeneralFlag2},
        {m_poOption3Ctrl, &ConfigModelC::GetGeneralFlag3, &ConfigModelC::SetGeneralFlag3},
        {m_poOption4Ctrl, &ConfigModelC::GetGeneralFlag4, &ConfigModelC::SetGeneralFlag4},
    };
    for (const auto& oOption : aOptions)
    {
        const short sValue = YesNo(oOption.poBox);
        // Only a differing value marks the settings as modified, so storing an untouched page
        // changes nothing. Option 3 is compared and stored even while its box is disabled.
        if (sValue != (poModel->*oOption.fnGet)())
        {
            poModel->GetModelBase()->SetModified(true);
            (poModel->*oOption.fnSet)(sValue);
        }
    }
}
} // namespace REF

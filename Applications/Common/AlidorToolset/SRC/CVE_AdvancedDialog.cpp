/*
 * Builds a page with one choice line and two check boxes and moves their values between the
 * controls and the configuration model. UpdateCtrls reads the model into the controls and
 * StoreCtrls writes them back, both through a cast of GetModel(), so without a configuration they
 * go straight to the base class. The task set from outside takes effect at the next activation,
 * which decides whether the two boxes can be edited.
 */
#include "CVE_AdvancedDialog.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long APPL_TYPE = ConfigModelC::APPL_TYPE;
constexpr unsigned short LINE_WIDTH = 320;
constexpr unsigned short LINE_SPACE = 16;
constexpr long HELP_ID = 389;
constexpr unsigned long TOK_VtInput = 312;
constexpr unsigned long TOK_VtInputChoices[2] = {318, 319};
constexpr unsigned long TOK_VtPIDesign = 355;
constexpr unsigned long TOK_HzPIDesign = 356;

GUI::ComboBoxDynCtrlC* ChoiceOf(GUI::ComboLineCtrlC* poLine)
{
    return poLine->GetComboBoxInputCtrl();
}
} // namespace

AdvancedDialogC::AdvancedDialogC(ConfigModelC* poConfig)
{
    SetHelpId(HELP_ID);
    m_pVtInput = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_VtInput);
    auto* poBox = new GUI::ComboBoxDynCtrlC();
    for (short n = 0; n < 2; ++n)
    {
        // The ids start at 1: text 318 gets id 1 and text 319 gets id 2. These ids are what
        // m_nVtInputMode holds, so reordering the choices would change what a kept value means.
        poBox->AddItem(StringC(APPL_TYPE, TOK_VtInputChoices[n]), static_cast<short>(n + 1));
    }
    if (!m_pVtInput->SetInputCtrl(poBox, GUI::ComboLineCtrlC::IC_ComboBoxDyn))
    {
        // The line refused the box, so it is still ours to delete.
        delete poBox;
    }
    m_pVtInput->SetLabel(StringC(APPL_TYPE, TOK_VtInput));
    AddCtrl(m_pVtInput);
    InsertEmptyLine(LINE_SPACE);
    m_pVtPIDesign = new GUI::CheckBoxCtrlC(CTRL_VtPIDesign, LINE_WIDTH, StringC(APPL_TYPE, TOK_VtPIDesign));
    AddCtrl(m_pVtPIDesign);
    InsertEmptyLine(LINE_SPACE);
    m_pHzPIDesign = new GUI::CheckBoxCtrlC(CTRL_HzPIDesign, LINE_WIDTH, StringC(APPL_TYPE, TOK_HzPIDesign));
    AddCtrl(m_pHzPIDesign);
    SetModel(poConfig);
}

// A null model fails the cast too, and a refused model never reaches the base class.
bool AdvancedDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<ConfigModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

void AdvancedDialogC::OnDialogActivated()
{
    const bool bEditing = m_nCurrentTask == DES_Horizontal || m_nCurrentTask == DES_Vertical;
    const auto eState = bEditing ? GUI::BaseCtrlC::CS_Disabled : GUI::BaseCtrlC::CS_ReadWrite;
    m_pVtPIDesign->SetCtrlState(eState);
    m_pHzPIDesign->SetCtrlState(eState);
    GUI::StandardDialogC::OnDialogActivated();
}

void AdvancedDialogC::UpdateCtrls()
{
    if (const auto* poConfig = dynamic_cast<const ConfigModelC*>(GetModel()))
    {
        ChoiceOf(m_pVtInput)->SetSelectedId(poConfig->m_nVtInputMode);
        m_pVtPIDesign->SetChecked(poConfig->m_bVtPIDesign);
        m_pHzPIDesign->SetChecked(poConfig->m_bHzPIDesign);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void AdvancedDialogC::StoreCtrls()
{
    if (auto* poConfig = dynamic_cast<ConfigModelC*>(GetModel()))
    {
        poConfig->SetModified(true);
        const short nChoice = ChoiceOf(m_pVtInput)->GetSelectedId();
        if (nChoice != poConfig->m_nVtInputMode)
        {
            // Written before the notification, so an observer that reads the configuration sees
            // the new choice.
            poConfig->m_nVtInputMode = nChoice;
            poConfig->GetChangeNotifier().Notify(ConfigModelC::EVT_VtInputModeChanged, 0);
        }
        poConfig->m_bVtPIDesign = m_pVtPIDesign->IsChecked();
        poConfig->m_bHzPIDesign = m_pHzPIDesign->IsChecked();
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CVE

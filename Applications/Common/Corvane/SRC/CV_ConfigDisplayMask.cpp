/*
 * Runs a page that edits a set-out method's info lines together with the display mask and its show
 * switch. Activation creates the controls, UpdateCtrls copies the model and the layout into them,
 * F4 and F5 change only the line controls, and StoreCtrls writes everything back. The check box
 * reports through its subject to Execute, which shows or hides the mask line. Control slot 0 holds
 * the page name and slots 1 to 16 the info lines, while the layout counts its lines from 0, hence
 * the unLine - 1 throughout.
 */
#include "CV_ConfigDisplayMask.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_InfoPageConfig.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/SeparatorCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long PANEL_DisplayMask = 11;
constexpr long HELP_DisplayMask = 483;
constexpr unsigned long K_CLEAR_TOK = 5590;
constexpr unsigned long K_DEFAULT_TOK = 5591;
constexpr unsigned long P_SHOW_MASK_TOK = 642;
constexpr unsigned long P_MASK_TOK = 643;
constexpr unsigned long P_INFO_PAGE_TOK = 462;
constexpr unsigned short CHECK_BOX_WIDTH = 320;
constexpr unsigned short INDENT_MaskLine = 28;
constexpr short SMC_TYP_LineSpaceFull = 0;

// Only the label is set; the other members of the key definition keep their defaults.
GUI::FKeyDef KeyDef(unsigned long ulTok)
{
    GUI::FKeyDef oDef;
    oDef.strLable.LoadTxt(0, ulTok);
    return oDef;
}
} // namespace

EditMaskDialogC::EditMaskDialogC(RoadConfigModelC* poRoadConfigModel)
{
    // A refused model is reported but construction goes on, so the activation, update and store
    // steps test the model again before using it.
    if (!SetModel(poRoadConfigModel))
    {
        UTL_ASSERT_TEXT("EditMaskDialogC::SetModel(poRoadConfigModel)");
    }
    SetFunctionKey(GUI::FKEY_F4, KeyDef(K_CLEAR_TOK));
    SetFunctionKey(GUI::FKEY_F5, KeyDef(K_DEFAULT_TOK));
    SetTitle(GetPanelTitle(PANEL_DisplayMask));
    SetHelpId(HELP_DisplayMask);
}

RoadConfigModelC* EditMaskDialogC::GetRoadConfigModel() const
{
    return dynamic_cast<RoadConfigModelC*>(GetModel());
}

InfoPageConfigC* EditMaskDialogC::GetInfoPageConfig() const
{
    const RoadConfigModelC* poModel = GetRoadConfigModel();
    // The configuration is looked up by the model's own type and not through the active
    // configuration, so the page keeps to the configuration its model belongs to even when another
    // one is active.
    ConfigI* poConfig = poModel == nullptr ? nullptr : ConfigContainerC::Instance()->FindConfig(poModel->GetApplType());
    SetoutMethodContainerC* poMethods = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    SetoutMethodI* poMethod = poMethods == nullptr ? nullptr : poMethods->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutMethod");
        return nullptr;
    }
    return poMethod->GetInfoPageConfig();
}

// Needs a valid model, which OnDialogActivated checks beforehand. The check box pointer doubles as
// the mark that the controls exist, so a repeated call does nothing.
void EditMaskDialogC::CreateMaskCtrls()
{
    if (m_pShowDspMaskCheckBox != nullptr)
    {
        return;
    }
    // The starting value for the comparison in StoreCtrls, read before the box exists and can
    // change the item.
    GetRoadConfigModel()->GetItemVal(RoadConfigModelC::MI_bShowDisplayMask, m_bTakenShowDisplayMask);
    // The box is bound to the item it edits.
    m_pShowDspMaskCheckBox = new GUI::CheckBoxCtrlC(RoadConfigModelC::MI_bShowDisplayMask, CHECK_BOX_WIDTH,
                                                    StringC(AT_Corvane, P_SHOW_MASK_TOK));
    // Without this link the box's toggles would not arrive in Execute and the mask line would not
    // follow it.
    m_pShowDspMaskCheckBox->GetSubject().Attach(this);
    if (!AddCtrl(m_pShowDspMaskCheckBox))
    {
        m_pShowDspMaskCheckBox = nullptr;
    }
    m_poDisplayMaskCtrl = new ABL::DisplayMaskCtrlC(GetRoadConfigModel());
    m_poDisplayMaskCtrl->SetLabel(AT_Corvane, P_MASK_TOK);
    if (AddCtrl(m_poDisplayMaskCtrl))
    {
        m_poDisplayMaskCtrl->SetIndentation(INDENT_MaskLine);
    }
    else
    {
        // A control the dialog did not take is kept as null, and the later steps skip it.
        m_poDisplayMaskCtrl = nullptr;
    }
}

void EditMaskDialogC::CreateInfoLines(InfoPageConfigC& oInfoPageConfig)
{
    if (m_apCtrlLine[0] == nullptr)
    {
        m_apCtrlLine[0] = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_InfoPageName);
        m_apCtrlLine[0]->SetLabel(AT_Corvane, P_INFO_PAGE_TOK);
        m_apCtrlLine[0]->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        m_apCtrlLine[0]->GetStringInputCtrl()->SetString(StringC(AT_Corvane, oInfoPageConfig.GetNameTok()));
        // The calls fix the order in which controls are added: check box, mask line, page name,
        // separator, then the info lines.
        CreateMaskCtrls();
        AddCtrl(m_apCtrlLine[0]);
        AddCtrl(new GUI::SeparatorCtrlC(CTRL_Separator));
    }
    for (unsigned short unLine = 1; unLine < LINE_COUNT; ++unLine)
    {
        // Slots already filled are kept. One whose line was refused is still null and is tried
        // again at the next activation.
        if (m_apCtrlLine[unLine] == nullptr)
        {
            GUI::ComboLineCtrlC* poLine = oInfoPageConfig.CreateInfoLineComboLine(unLine);
            // Gives the info lines the ids 101 to 116, following the page name's 100.
            poLine->SetId(CTRL_InfoPageName + unLine);
            m_apCtrlLine[unLine] = AddCtrl(poLine) ? poLine : nullptr;
        }
    }
}

void EditMaskDialogC::OnDialogActivated()
{
    InfoPageConfigC* poInfoPageConfig = GetInfoPageConfig();
    if (GetRoadConfigModel() == nullptr || poInfoPageConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The controls are made before the base class handles the activation, so it finds them in
    // place.
    CreateInfoLines(*poInfoPageConfig);
    StandardDialogC::OnDialogActivated();
}

void EditMaskDialogC::UpdateCtrls()
{
    InfoPageConfigC* poInfoPageConfig = GetInfoPageConfig();
    const RoadConfigModelC* poModel = GetRoadConfigModel();
    if (poInfoPageConfig == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_pShowDspMaskCheckBox != nullptr)
    {
        bool bShow = false;
        poModel->GetItemVal(RoadConfigModelC::MI_bShowDisplayMask, bShow);
        m_pShowDspMaskCheckBox->SetChecked(bShow);
        // Announces the loaded state by hand, so that OnCtrlEvent sets the mask line's visibility
        // to match the box without a key press.
        m_pShowDspMaskCheckBox->GetSubject().Notify(GUI::BaseCtrlC::EVT_Toggled, m_pShowDspMaskCheckBox->GetId());
    }
    if (m_poDisplayMaskCtrl != nullptr)
    {
        m_poDisplayMaskCtrl->SelectMask(poModel->GetConfigSetName());
    }
    for (unsigned short unLine = 1; unLine < LINE_COUNT; ++unLine)
    {
        // Set to 0, the id of the full spacer, in each turn, so a failed lookup cannot carry over
        // the id of the line before.
        long lId = 0;
        if (m_apCtrlLine[unLine] == nullptr)
        {
            continue;
        }
        if (!poInfoPageConfig->GetInfoLineId(unLine - 1, lId))
        {
            UTL_ASSERT_TEXT("poInfoPageConfig->GetInfoLineId(unLine-1, lId)");
        }
        if (!m_apCtrlLine[unLine]->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lId)))
        {
            UTL_ASSERT_TEXT("m_apCtrlLine[unLine]->GetComboBoxInputCtrl()->SetSelectedId((short)lId)");
        }
    }
    StandardDialogC::UpdateCtrls();
}

void EditMaskDialogC::OnCtrlEvent(long lEvent, long lCtrlId)
{
    // Both controls are tested because either may have been refused by the dialog; events of other
    // controls are ignored.
    if (lEvent == GUI::BaseCtrlC::EVT_Toggled && m_pShowDspMaskCheckBox != nullptr &&
        lCtrlId == m_pShowDspMaskCheckBox->GetId() && m_poDisplayMaskCtrl != nullptr)
    {
        m_poDisplayMaskCtrl->SetVisible(m_pShowDspMaskCheckBox->IsChecked());
    }
}

void EditMaskDialogC::StoreCtrls()
{
    RoadConfigModelC* poRoadCfgModel = GetRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    bool bChanged = false;
    bool bShow = false;
    poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bShowDisplayMask, bShow);
    // Two comparisons are needed. If the switch was off when the page was made and the user ticks
    // the box, the screen has already written true into the item, so box and item agree and only
    // the taken value, still false, shows the change. The comparison with the item catches a box
    // that differs from the model.
    if (m_pShowDspMaskCheckBox != nullptr &&
        (m_pShowDspMaskCheckBox->IsChecked() != bShow || m_pShowDspMaskCheckBox->IsChecked() != m_bTakenShowDisplayMask))
    {
        // Moves the reference on, so storing again without a further change does not report one.
        m_bTakenShowDisplayMask = m_pShowDspMaskCheckBox->IsChecked();
        poRoadCfgModel->SetModified(true);
        if (m_poDisplayMaskCtrl != nullptr)
        {
            // The mask name is written before the switch, so the model already holds the chosen
            // mask when the switch is set.
            poRoadCfgModel->SetConfigSetName(m_poDisplayMaskCtrl->GetSelectedMask());
        }
        if (!poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_bShowDisplayMask, m_pShowDspMaskCheckBox->IsChecked()))
        {
            UTL_ASSERT_TEXT("poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_bShowDisplayMask,m_pShowDspMaskCheckBox->"
                            "IsChecked())");
        }
        bChanged = true;
    }
    // Catches a mask changed while the switch stayed the same; after the block above, the name
    // normally matches already.
    if (m_poDisplayMaskCtrl != nullptr && !(m_poDisplayMaskCtrl->GetSelectedMask() == poRoadCfgModel->GetConfigSetName()))
    {
        poRoadCfgModel->SetModified(true);
        poRoadCfgModel->SetConfigSetName(m_poDisplayMaskCtrl->GetSelectedMask());
        bChanged = true;
    }
    // One notification covers both settings and comes after both are written, so its receivers
    // read the new mask and the new switch together.
    if (bChanged)
    {
        poRoadCfgModel->NotifyConfigChange(RCC_DisplayMask);
    }
    InfoPageConfigC* poInfoPageConfig = GetInfoPageConfig();
    if (poInfoPageConfig == nullptr)
    {
        return;
    }
    // The info lines are written back at each store, whether or not they changed, and do not count
    // towards the display mask notification.
    for (unsigned short unLine = 1; unLine < LINE_COUNT; ++unLine)
    {
        if (m_apCtrlLine[unLine] != nullptr)
        {
            poInfoPageConfig->SetInfoLineId(unLine - 1, m_apCtrlLine[unLine]->GetComboBoxInputCtrl()->GetSelectedId());
        }
    }
    // A mask the medium refuses has shown its cause in the error box; the lines keep the choice.
    poInfoPageConfig->StoreInfoMask();
}

void EditMaskDialogC::ClearLines()
{
    // Starts at 1 to leave the page name alone. Only the selections change here; the layout keeps
    // its items until StoreCtrls runs.
    for (unsigned short unLine = 1; unLine < LINE_COUNT; ++unLine)
    {
        if (m_apCtrlLine[unLine] != nullptr &&
            !m_apCtrlLine[unLine]->GetComboBoxInputCtrl()->SetSelectedId(SMC_TYP_LineSpaceFull))
        {
            UTL_ASSERT_TEXT("m_apCtrlLine[unLine]->GetComboBoxInputCtrl()->SetSelectedId(ABL::SMC_TYP_LineSpaceFull)");
        }
    }
}

void EditMaskDialogC::SetDefaultLines()
{
    const InfoPageConfigC* poInfoPageConfig = GetInfoPageConfig();
    if (poInfoPageConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // As with clearing, the defaults go into the controls only, so leaving the page without
    // storing keeps the former layout.
    for (unsigned short unLine = 1; unLine < LINE_COUNT; ++unLine)
    {
        // Starts at 0, the full spacer, for each line in case no default is delivered.
        long lDefault = 0;
        if (!poInfoPageConfig->GetDfltInfoLineId(unLine - 1, lDefault))
        {
            UTL_ASSERT_TEXT("poInfoPageConfig->GetDfltInfoLineId( unLine - 1 , lDefault )");
        }
        if (m_apCtrlLine[unLine] != nullptr)
        {
            m_apCtrlLine[unLine]->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lDefault));
        }
    }
}
} // namespace CV

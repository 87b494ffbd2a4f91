/*
 * Lets the surveyor name the road job made from the open design and choose its device and
 * conversion mode. UpdateCtrls fills the controls from the XML manager and the config model, and
 * StoreCtrls writes job name, device and mode back to the config model. Whether the design is road
 * or rail is looked up once, in the constructor, and fixes the labels, the title and the modes on
 * offer.
 */
#include "CVE_ConversionDialog.h"

#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Design = 347;
constexpr unsigned long TOK_Device = 6817;
constexpr unsigned long TOK_Mode = 143;
constexpr unsigned long TOK_RoadTitle = 80;
constexpr unsigned long TOK_RailTitle = 350;
constexpr unsigned long TOK_RoadJob = 348;
constexpr unsigned long TOK_RailJob = 349;
constexpr long HELP_ID = 406;
constexpr unsigned short LINE_SPACE = 16;
constexpr short KIND_Rail = 2;
// Indexed by mode number less one: mode 1 shows text 146, mode 2 text 145 and mode 3 text 272.
constexpr unsigned long TOK_Modes[3] = {146, 145, 272};
} // namespace

ConversionDialogC::ConversionDialogC(CVEditorModelC* poModel)
{
    // The qualified call goes straight to the base class, past the type check of the override. A
    // null model is tolerated here and gives the road texts.
    GUI::ModelHandlerC::SetModel(poModel);
    const bool bRail = poModel != nullptr && poModel->GetConfigModel() != nullptr &&
                       poModel->GetConfigModel()->m_nDesignKind == KIND_Rail;
    AddSpacer();
    m_poDesignCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_Design);
    m_poDesignCtrl->SetLabel(EDITOR_TEXTS, TOK_Design);
    AddCtrl(m_poDesignCtrl);
    m_poDesignCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    InsertEmptyLine(LINE_SPACE);
    m_poDeviceCtrl = new ABL::MemoryDeviceCtrlC(CTRL_Device);
    m_poDeviceCtrl->SetLabel(EDITOR_TEXTS, TOK_Device);
    AddCtrl(m_poDeviceCtrl);
    m_poRoadJobCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_RoadJob);
    // The same limit cuts the name proposed in UpdateCtrls, so a proposal always fits the field.
    m_poRoadJobCtrl->GetStringInputCtrl()->SetCharsCountMax(JOB_NAME_LENGTH);
    m_poRoadJobCtrl->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    m_poRoadJobCtrl->SetLabel(EDITOR_TEXTS, bRail ? TOK_RailJob : TOK_RoadJob);
    AddCtrl(m_poRoadJobCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_poModeCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_Mode);
    auto* poModes = new GUI::ComboBoxDynCtrlC();
    // Rail stops at mode 2; road offers all three.
    for (short nMode = 1; nMode <= (bRail ? 2 : 3); ++nMode)
    {
        poModes->AddItem(StringC(EDITOR_TEXTS, TOK_Modes[nMode - 1]), nMode);
    }
    // The line control takes over the combo box only if it accepts it; a refused one still belongs
    // to this constructor and is deleted.
    if (!m_poModeCtrl->SetInputCtrl(poModes, GUI::ComboLineCtrlC::IC_ComboBoxDyn))
    {
        delete poModes;
    }
    m_poModeCtrl->SetLabel(EDITOR_TEXTS, TOK_Mode);
    AddCtrl(m_poModeCtrl);
    SetTitle(StringC(EDITOR_TEXTS, bRail ? TOK_RailTitle : TOK_RoadTitle));
    SetHelpId(HELP_ID);
}

bool ConversionDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* ConversionDialogC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void ConversionDialogC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    const XMLManagerC* poManager = XMLManagerC::Instance();
    const StringC strDesign =
        poManager->GetFileName().IsEmpty() ? StringC() : XMLManagerC::GetFileTitle(poManager->GetFileName());
    m_poDesignCtrl->GetStringInputCtrl()->SetString(strDesign);
    // The job name is proposed anew from the design's title at every update, replacing what was
    // typed. A title of 20 characters gives its first 16.
    m_poRoadJobCtrl->GetStringInputCtrl()->SetString(strDesign.Mid(0, JOB_NAME_LENGTH));
    m_poModeCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetConfigModel()->m_nConversionMode);
    // Device 0 means that none is recorded, and the control then keeps its own selection.
    if (poModel->GetConfigModel()->m_nRoadJobDevice != 0)
    {
        m_poDeviceCtrl->SetSelectedMemDevice(static_cast<unsigned long>(poModel->GetConfigModel()->m_nRoadJobDevice));
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void ConversionDialogC::StoreCtrls()
{
    if (const CVEditorModelC* poModel = GetCVEModel())
    {
        ConfigModelC* poConfig = poModel->GetConfigModel();
        poConfig->m_oRoadJob = m_poRoadJobCtrl->GetStringInputCtrl()->GetString();
        poConfig->m_nRoadJobDevice = static_cast<long>(m_poDeviceCtrl->GetSelectedMemDevice());
        const short nMode = m_poModeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        // Mode ids start at 1; anything lower means no selection, and the mode stored before is
        // kept.
        if (nMode > 0)
        {
            poConfig->m_nConversionMode = nMode;
        }
        // Marks the settings as changed, which is what makes the configuration controller's
        // StoreIfModified write them.
        poConfig->SetModified(true);
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CVE

/*
 * Shows and stores the properties of a design: name, description, creator, kind and memory device.
 * UpdateCtrls fills the lines from the XML manager, the configuration and the model's file list,
 * or leaves the text lines empty for a new design. CheckInput must pass before StoreCtrls writes
 * the values back; this only sets them in the manager and the configuration, and saving the file
 * is left to the caller. The name is not applied to the file here either: callers fetch it with
 * GetName.
 */
#include "CVE_ProjectDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "CVE_ConfigModel.h"
#include "CVE_DesignKindLine.h"
#include "CVE_EditorModel.h"
#include "CVE_FileListIterator.h"
#include "CVE_XMLManager.h"
#include "ODM/DbStorageC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long P_CVE_NAME_TOK = 83;
constexpr unsigned long TOK_Description = 84;
constexpr unsigned long TOK_Creator = 85;
constexpr unsigned long TOK_Device = 86;
constexpr unsigned long TOK_NewTitle = 141;
constexpr unsigned long TOK_PropertiesTitle = 142;
constexpr unsigned long TOK_NameMissing = 499;
constexpr long CONTEXT_NewDesign = 383;
constexpr short TASK_ExistingDesign = 2;

// The name becomes a file name of the design folder: nothing that leaves the folder or
// that the file system refuses.
class DesignNameInputC : public GUI::ComboLineStringInputC
{
public:
    DesignNameInputC()
    {
        SetEmptyAllowed(false);
        SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
        SetCharsCountMax(ProjectDialogC::LINE_LENGTH);
    }

protected:
    // Refuses two dots in a row before the base class has its say: "a..b" is turned down here,
    // while "a.b" goes on to the base class's own rules.
    bool AcceptText(const StringC& strText) override
    {
        return strText.Std().find(L"..") == std::wstring::npos && GUI::ComboLineStringInputC::AcceptText(strText);
    }
};

// A part of the text, empty when the text ends at or before nFrom. A description of 20 characters
// fills the first line with 16 and the second with 4; one of exactly 16 leaves the second empty.
StringC Clip(const StringC& strText, size_t nFrom, size_t nCount)
{
    return strText.Length() <= nFrom ? StringC() : strText.Mid(nFrom, nCount);
}
} // namespace

ProjectDialogC::ProjectDialogC(CVEditorModelC* poModel)
{
    // Called by its class name, so the type test of SetModel below is passed over; the parameter's
    // type already settles it.
    GUI::ModelHandlerC::SetModel(poModel);
    auto* poName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_Name);
    auto* poNameInput = new DesignNameInputC();
    if (!poName->SetInputCtrl(poNameInput, GUI::ComboLineCtrlC::IC_String))
    {
        UTL_ASSERT_TEXT("SetInputCtrl");
        // A refused input control still belongs to this code, so it is deleted here.
        delete poNameInput;
    }
    poName->SetLabel(EDITOR_TEXTS, P_CVE_NAME_TOK);
    AddCtrl(poName);
    AddTextLine(CTRL_Description1, TOK_Description);
    AddTextLine(CTRL_Description2, 0)->ShowLabel(false);
    AddTextLine(CTRL_Creator, TOK_Creator);
    // The kind can be chosen unless the task is to work on an existing design. Without this line
    // m_poKindCtrl stays null, and UpdateCtrls and StoreCtrls test for that.
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr &&
        poModel->GetConfigModel()->m_nTask != TASK_ExistingDesign)
    {
        m_poKindCtrl = NewDesignKindLine(CTRL_DesignKind);
        AddCtrl(m_poKindCtrl);
    }
    m_poDeviceCtrl = new ABL::MemoryDeviceCtrlC(CTRL_Device);
    m_poDeviceCtrl->SetLabel(EDITOR_TEXTS, TOK_Device);
    AddCtrl(m_poDeviceCtrl);
}

// Adds a text line limited to LINE_LENGTH characters and returns it for further settings. A token
// of 0 means no label, as for the second description line.
GUI::ComboLineCtrlC* ProjectDialogC::AddTextLine(long lId, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->GetStringInputCtrl()->SetCharsCountMax(LINE_LENGTH);
    if (ulLabelTok != 0)
    {
        poLine->SetLabel(EDITOR_TEXTS, ulLabelTok);
    }
    AddCtrl(poLine);
    return poLine;
}

bool ProjectDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* ProjectDialogC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void ProjectDialogC::OnDialogCreated()
{
    const CVEditorModelC* poModel = GetCVEModel();
    // Only a new design has a help page of its own here; otherwise the id is -1.
    SetHelpId(poModel != nullptr && poModel->m_bNewDesign ? CONTEXT_NewDesign : -1);
}

// Empty text for an id with no line or no string input, so the caller cannot tell that apart from
// a line left empty.
StringC ProjectDialogC::LineText(long lId) const
{
    const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(GetCtrl(lId));
    return poLine != nullptr && poLine->GetStringInputCtrl() != nullptr ? poLine->GetStringInputCtrl()->GetString()
                                                                         : StringC();
}

void ProjectDialogC::SetLineText(long lId, const StringC& strText)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
    if (poLine != nullptr && poLine->GetStringInputCtrl() != nullptr)
    {
        poLine->GetStringInputCtrl()->SetString(strText);
    }
}

StringC ProjectDialogC::GetName() const
{
    return LineText(CTRL_Name);
}

// Falls back to the system's default device when there is no device control, so a caller gets a
// device either way.
unsigned long ProjectDialogC::GetDevice() const
{
    if (m_poDeviceCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
    }
    return m_poDeviceCtrl->GetSelectedMemDevice();
}

void ProjectDialogC::OnDialogActivated()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr)
    {
        SetTitle(StringC(EDITOR_TEXTS, poModel->m_bNewDesign ? TOK_NewTitle : TOK_PropertiesTitle));
        // An existing design stays where it is; a rename never moves it to another device.
        m_poDeviceCtrl->SetCtrlState(poModel->m_bNewDesign ? GUI::BaseCtrlC::CS_ReadWrite
                                                           : GUI::BaseCtrlC::CS_FocusUnable);
    }
    GUI::StandardDialogC::OnDialogActivated();
    // Set after the base class has activated the dialog, so that the name line is the one that
    // ends up with the focus.
    SetFocus(CTRL_Name);
}

// Fills the controls from the model. Nothing is changed when there is no model.
void ProjectDialogC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    const XMLManagerC* poManager = XMLManagerC::Instance();
    if (poModel->m_bNewDesign)
    {
        for (const long lId : {CTRL_Name, CTRL_Description1, CTRL_Description2, CTRL_Creator})
        {
            SetLineText(lId, StringC());
        }
    }
    else
    {
        if (poModel->m_poFileListIter == nullptr)
        {
            UTL_ASSERT_TEXT("0 != pCVEModel->m_poFileListIter");
        }
        // The name of an existing design comes from the current element of the file list, not from
        // the manager; without a list the line stays empty.
        SetLineText(CTRL_Name, poModel->m_poFileListIter != nullptr ? poModel->m_poFileListIter->GetElementStr()
                                                                    : StringC());
        const StringC& strDescription = poManager->GetProjectDescription();
        // The description is one text in the manager and is cut at 16 characters without regard to
        // words; StoreCtrls joins the lines again.
        SetLineText(CTRL_Description1, Clip(strDescription, 0, LINE_LENGTH));
        SetLineText(CTRL_Description2, Clip(strDescription, LINE_LENGTH, LINE_LENGTH));
        SetLineText(CTRL_Creator, Clip(poManager->GetAuthor(), 0, LINE_LENGTH));
    }
    if (m_poKindCtrl != nullptr)
    {
        m_poKindCtrl->GetComboBoxInputCtrl()->SetSelectedId(poConfig->m_nDesignKind);
    }
    // The device of the file list goes before the configured one, as it is where the list's
    // designs are; the configuration serves only when there is no list.
    m_poDeviceCtrl->SetSelectedMemDevice(poModel->m_poFileListIter != nullptr
                                             ? poModel->m_poFileListIter->GetDevice()
                                             : static_cast<unsigned long>(poConfig->m_nDesignDevice));
}

// Looks for an empty name first, as that has a message of its own, and then for a fault in the
// name. Either way the focus goes to the name line and nothing is stored.
bool ProjectDialogC::CheckInput()
{
    if (GetName().IsEmpty())
    {
        SetFocus(CTRL_Name);
        GUI::ShowInfoMessage(EDITOR_TEXTS, TOK_NameMissing);
        return false;
    }
    // The design is the file of its name: the name follows the rule of every file name typed.
    const std::string strFault =
        ODM::DbStorageC::GetNewNameFault(GetName(), "design name", ODM::DbStorageC::MAX_FILE_NAME_SIZE);
    // An empty fault text means that the name is acceptable. Otherwise the text is shown as a
    // sentence, hence the full stop added to it.
    if (!strFault.empty())
    {
        SetFocus(CTRL_Name);
        GUI::ShowInfoText(StringC::FromUtf8(strFault + "."));
        return false;
    }
    return true;
}

// Writes the lines to the manager and the configuration. The controller calls it after setting the
// file name and folder and before SaveDesign, so that the saved file holds these values.
void ProjectDialogC::StoreCtrls()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    XMLManagerC* poManager = XMLManagerC::Instance();
    poManager->SetProjectName(GetName().Std().c_str());
    StringC strDescription = LineText(CTRL_Description1);
    const StringC strSecond = LineText(CTRL_Description2);
    // The two lines are words of one text: one blank between them, unless one is there.
    if (!strSecond.IsEmpty() && !strDescription.IsEmpty() && strDescription.Std().back() != L' ' &&
        strSecond.Std().front() != L' ')
    {
        strDescription = strDescription + StringC(L" ");
    }
    poManager->SetProjectDescription((strDescription + strSecond).Std().c_str());
    poManager->SetAuthor(LineText(CTRL_Creator).Std().c_str());
    ConfigModelC* poConfig = poModel->GetConfigModel();
    if (m_poKindCtrl != nullptr)
    {
        const short nKind = m_poKindCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        // A selected id of 0 or less is not taken as a kind, and the configuration is marked as
        // modified here only if the kind really changes.
        if (nKind > 0 && nKind != poConfig->m_nDesignKind)
        {
            poConfig->m_nDesignKind = nKind;
            poConfig->SetModified(true);
        }
    }
    poConfig->m_nDesignDevice = static_cast<long>(GetDevice());
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CVE

/*
 * Runs the screen on which a new design is named or the properties of an existing one are changed.
 * F1 lets the dialog check its input, then stores: the name is tested against existing ones, the
 * file is renamed if need be, the dialog's values go to the XML manager and the configuration, and
 * the model saves the design. The screen closes only if all of that succeeds. Dialog, model and
 * the single XMLManagerC instance share the state, so the order of steps in Store matters.
 */
#include "CVE_ProjectController.h"

#include "ABL/JobListC.h"
#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_FileListIterator.h"
#include "CVE_ProjectDialog.h"
#include "CVE_XMLManager.h"
#include "IO/FileFindC.h"
#include "IO/FileServices.h"
#include "ODM/JobInfoC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr short JOB_NAME_CHECK = 2;
} // namespace

ProjectControllerC::ProjectControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
}

bool ProjectControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

CVEditorModelC* ProjectControllerC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void ProjectControllerC::OnControllerActivated()
{
    // The dialog is made once, on the first activation, and used again on later ones.
    if (m_poDialog == nullptr)
    {
        m_poDialog = new ProjectDialogC(GetCVEModel());
        AddDialog(DLG_Project, m_poDialog, false);
        m_poDialog->OnDialogCreated();
    }
    if (!SetActiveDialog(DLG_Project, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Project, IsActive())");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(COMMON_TEXTS, K_HELP_TOK));
    GUI::ControllerC::OnControllerActivated();
}

void ProjectControllerC::OnF1Pressed()
{
    if (m_poDialog != nullptr && m_poDialog->CheckInput() && Store())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

bool ProjectControllerC::IsNameTaken(const StringC& strName, const StringC& strFolder, unsigned long ulDevice) const
{
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    // FindFirst returns 0 when it finds an entry. The name is joined straight onto the folder, so
    // strFolder must end with its separator.
    if (oFind.FindFirst(strFolder + strName + StringC(L".xml"), oEntry) == 0)
    {
        return true;
    }
    const ConfigModelC* poConfig = GetCVEModel()->GetConfigModel();
    // Jobs count as a clash only under this one setting, and only those of the configured design
    // kind on the given device.
    return poConfig->m_nJobNameCheck == JOB_NAME_CHECK &&
           ABL::JobListC(ulDevice, poConfig->m_nDesignKind).Contains(strName);
}

bool ProjectControllerC::Store()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return false;
    }
    XMLManagerC* poManager = XMLManagerC::Instance();
    // The old name and folder are read before the manager is changed, as both the rename and the
    // way back after a failed save need them.
    const StringC strOldFile = poManager->GetFileName();
    const StringC strOldFolder = poManager->GetFolder();
    const StringC strName = m_poDialog->GetName();
    const StringC strNewFile = strName + StringC(L".xml");
    FileListIteratorC oFolderList(m_poDialog->GetDevice());
    const StringC strFolder = oFolderList.GetFolder();
    FileListIteratorC* poListBefore = poModel->m_poFileListIter;
    poModel->m_poFileListIter = &oFolderList;
    // Puts the earlier list back on every return, since the model must not keep a pointer to the
    // local oFolderList. Being declared after that list, it is destroyed before it.
    struct ListBackS
    {
        CVEditorModelC& oModel;
        FileListIteratorC* poList;
        ~ListBackS() { oModel.m_poFileListIter = poList; }
    } oListBack{*poModel, poListBefore};
    // An unchanged name of an existing design skips the test; otherwise the design would clash
    // with its own file.
    if (poModel->m_bNewDesign || strNewFile != strOldFile)
    {
        if (IsNameTaken(strName, strFolder, m_poDialog->GetDevice()))
        {
            ABL::MessageBoxC oTaken(1, MSG_NameTaken, COMMON_TEXTS, MSG_NameTaken, GUI::MessageDialogC::BTN_Ok);
            oTaken.AddArgument(strName);
            oTaken.Run();
            m_poDialog->FocusName();
            return false;
        }
        poManager->SetFileName(strNewFile.Std().c_str());
        if (!poModel->m_bNewDesign)
        {
            IO::MoveFile(strOldFolder + strOldFile, strFolder + strNewFile, false);
        }
    }
    // A later rename leaves an alignments name that is already set as it is.
    if (poModel->m_bNewDesign || poManager->GetAlignmentsName().IsEmpty())
    {
        poManager->SetAlignmentsName(strName.Std().c_str());
    }
    poManager->SetFolder(strFolder.Std().c_str());
    m_poDialog->StoreCtrls();
    if (!poModel->SaveDesign())
    {
        // A new design that could not be saved gives the manager back its former file and folder,
        // and loads that file again if there was one.
        if (poModel->m_bNewDesign)
        {
            poManager->SetFileName(strOldFile.Std().c_str());
            poManager->SetFolder(strOldFolder.Std().c_str());
            if (!strOldFile.IsEmpty())
            {
                poManager->Load();
            }
        }
        return false;
    }
    poModel->GetConfigModel()->m_strDesignFile = strName;
    poModel->GetConfigModel()->SetModified(true);
    // After success the model is left with no list instead of the earlier one, which was made
    // before the design was stored.
    oListBack.poList = nullptr;
    return true;
}
} // namespace CVE

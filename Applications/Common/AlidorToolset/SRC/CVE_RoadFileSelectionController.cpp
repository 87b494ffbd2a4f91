#include "CVE_RoadFileSelectionController.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_FileListIterator.h"
#include "CVE_RoadFileSelectionDialog.h"
#include "CVE_XMLManager.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_CannotOpen = 182;
constexpr short TASK_ExistingDesign = 2;
} // namespace

RoadFileSelectionControllerC::RoadFileSelectionControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    m_poDialog = new RoadFileSelectionDialogC(poModel);
    AddDialog(DLG_RoadFileSelection, m_poDialog, true);
}

bool RoadFileSelectionControllerC::SetModel(GUI::ModelC* poModel)
{
    GUI::ControllerC::SetModel(poModel);
    return true;
}

CVEditorModelC* RoadFileSelectionControllerC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void RoadFileSelectionControllerC::OnControllerActivated()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
    XMLManagerC::Instance()->ClearDesign();
    if (CVEditorModelC* poModel = GetCVEModel())
    {
        poModel->m_pCenterLine.reset();
    }
    GUI::ControllerC::OnControllerActivated();
}

void RoadFileSelectionControllerC::RefreshDialog()
{
    if (m_poDialog != nullptr)
    {
        m_poDialog->UpdateCtrls();
    }
}

void RoadFileSelectionControllerC::OnF1Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_poDialog->StoreCtrls();
    if (poModel->GetConfigModel()->m_nTask != TASK_ExistingDesign)
    {
        poModel->m_bNewDesign = true;
        Close(GUI::EC_KEY_CONT);
        return;
    }
    const FileListIteratorC* poList = poModel->m_poFileListIter;
    if (poList == nullptr || poList->IsEmpty() || !poModel->PrepareSelectedFile())
    {
        GUI::ShowInfoMessage(EDITOR_TEXTS, TOK_CannotOpen);
        m_poDialog->SetFocus(RoadFileSelectionDialogC::CTRL_RoadFile);
        return;
    }
    XMLManagerC* poManager = XMLManagerC::Instance();
    poManager->SetFileName((poList->GetElementStr() + StringC(L".xml")).Std().c_str());
    poManager->SetFolder(poList->GetFolder().Std().c_str());
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVE

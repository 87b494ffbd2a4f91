#include "CV_SaveTaskController.h"

#include "ABL/ReportDbError.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_GeneralRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SaveTaskDialog.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long BUTTONS_OK = 2;
} // namespace

SaveTaskControllerC::SaveTaskControllerC(bool bUpdate)
{
    UTL_VERIFY(AddDialog(DLG_SaveTask, new SaveTaskDialogC(bUpdate), true));
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKey);
}

SaveTaskControllerC::~SaveTaskControllerC() = default;

void SaveTaskControllerC::OnF1Pressed()
{
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* pDlg = dynamic_cast<SaveTaskDialogC*>(GetDialog(DLG_SaveTask));
    if (pDlg == nullptr || !pDlg->CheckInput())
    {
        return;
    }
    pDlg->StoreCtrls();
    const unsigned long ulReportsBefore = ABL::GetDbErrorReportCount();
    if (!poObjWizModel->StoreTask(pDlg->IsUpdateTask()))
    {
        // A database error was shown by the store itself; any other failure is told
        // here. The screen stays so that the surveyor can try again or go back.
        if (ABL::GetDbErrorReportCount() == ulReportsBefore)
        {
            ShowMessageWithArgs(MSG_TASK_NOT_SAVED, TOK_TASK_NOT_SAVED, poObjWizModel->GetTaskName(), StringC(),
                                BUTTONS_OK, 0);
        }
        return;
    }
    UTL_VERIFY(poObjWizModel->LoadAllTasks(true));
    UTL_VERIFY(Close(EC_KEY_CONT));
}
} // namespace CV

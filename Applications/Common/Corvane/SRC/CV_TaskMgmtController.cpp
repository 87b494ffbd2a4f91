#include "CV_TaskMgmtController.h"

#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ObjectWizardModel.h"
#include "CV_TaskMgmtDialog.h"
#include "UTL/Report.h"

namespace CV
{
void TaskMgmtControllerC::Setup()
{
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // A job that cannot be read shows an empty table.
    if (!poModel->LoadAllTasks(true))
    {
        UTL_ASSERT_TEXT("poModel->LoadAllTasks(true)");
    }
    if (!AddDialog(DLG_TaskMgmt, new TaskMgmtDialogC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_TaskMgmt, new TaskMgmtDialogC(), true)");
    }
    GUI::ControllerC::Setup();
}
} // namespace CV

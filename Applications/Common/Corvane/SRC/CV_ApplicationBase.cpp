#include "CV_GeneralRoutines.h"
#include "CV_ApplicationBase.h"

#include "ABL/SystemStateC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_DefineWork.h"
#include "CV_JobConfig.h"
#include "CV_JobSelection.h"
#include "CV_JobSelectionInfo.h"
#include "CV_MenuConfig.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "GUI/AppC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/ControllerC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long SO_CheckDtm = 507;
constexpr unsigned long TOK_PATH_NOT_VALID = 308;
constexpr unsigned long TOK_ROADJOB_NOT_VALID = 311;
constexpr unsigned long TOK_DTMJOB_NOT_VALID = 312;
constexpr unsigned long TOK_NO_DEFINE = 1140;
constexpr long MSG_ROADJOB_NOT_LOADED = 6753;
constexpr long MSG_DTMJOB_NOT_LOADED = 6755;
constexpr long BUTTONS_OK = 2;

bool AddAndActivate(GUI::AppBaseC& oApplication, long lCtrlId, GUI::ControllerC* poController)
{
    return oApplication.AddController(lCtrlId, poController, false) &&
           oApplication.SetActiveController(lCtrlId, oApplication.IsActive());
}

void ShowLoadError(unsigned long ulArgumentTok, long lMessageNumber)
{
    const long lModule = ODM::DbApplicationC::AT_Corvane;
    GUI::MessageDialogC oBox(0);
    oBox.SetText(InsertTextArguments(StringC(lModule, TOK_PATH_NOT_VALID), {StringC(lModule, ulArgumentTok)}));
    oBox.SetMessageId(0, lMessageNumber);
    oBox.SetButtons(BUTTONS_OK);
    oBox.Run();
}

// The jobs the configurations opened go with the application: held on, they would keep
// another host from writing them, and be closed only while the program ends, after the
// job database's own objects are gone.
void CloseConfigJobs()
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    for (unsigned short unIndex = 0; unIndex < poContainer->GetConfigCount(); ++unIndex)
    {
        // A close that fails is logged by the configuration; what was committed stays.
        if (JobConfigI* poJobConfig = poContainer->GetConfig(unIndex)->GetJobConfig(); poJobConfig != nullptr)
        {
            static_cast<void>(poJobConfig->Close());
        }
    }
}

void ResetTaskState()
{
    ABL::SystemStateC::Instance()->ResetTask(0);
    ABL::SystemStateC::Instance()->ResetTaskJobs();
}
} // namespace

RoadApplicationBaseC::RoadApplicationBaseC(bool bCheck)
{
    ConfigContainerC::Instance()->SetCheckSetoutActive(bCheck);
    if (ConfigContainerC::Instance()->GetConfigCount() == 0)
    {
        UTL_VERIFY(Close(EC_KEY_QUIT));
        return;
    }
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() == 0)
    {
        UTL_VERIFY(AddController(CTL_ID_JOB_SELECTION, new JobSelectionControllerC(true,true)) && SetActiveController(CTL_ID_JOB_SELECTION, IsActive()));
    }
}

RoadApplicationBaseC::~RoadApplicationBaseC()
{
    JobSelectionInfoC::DeleteInstance();
    CloseConfigJobs();
    ResetTaskState();
}

void RoadApplicationBaseC::OnActiveControllerClosed(long lCtrlID, long lExitCode)
{
    bool bStepDone = false;
    switch (lExitCode)
    {
    case EC_KEY_CONT:
        if (!ActivateSingleMenuMethod())
        {
            return;
        }
        bStepDone = NextController(lCtrlID);
        break;
    case EC_KEY_ESC: bStepDone = PreviousController(lCtrlID); break;
    case EC_KEY_QUIT: bStepDone = Close(EC_KEY_QUIT); break;
    default: break;
    }
    if (bStepDone)
    {
        RemoveController(lCtrlID);
    }
    else
    {
        UTL_VERIFY(SetActiveController(lCtrlID, IsActive()));
    }
}

// Without a choice of method the menu's single method becomes active; false when a
// link is missing (reported), and the flow then stops.
bool RoadApplicationBaseC::ActivateSingleMenuMethod()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poConfig->HasMethodSelection())
    {
        return true;
    }
    const bool bCheck = ConfigContainerC::Instance()->IsCheckSetoutActive();
    const MenuConfigC* poMenuConfig = bCheck ? poConfig->GetCheckMenuConfig() : poConfig->GetStakeMenuConfig();
    const MenuItemS* poMenuItem = poMenuConfig == nullptr ? nullptr : poMenuConfig->GetItem(0);
    if (poMenuConfig != nullptr)
    {
        UTL_VERIFY(poMenuConfig->GetItemCount() == 1);
    }
    SetoutMethodContainerC* poMethods = poConfig->GetSetoutMethodContainer();
    if (poMenuItem == nullptr || poMethods == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poMethods->SetActiveSetoutMethod(poMenuItem->m_lControllerId);
    return true;
}

bool RoadApplicationBaseC::NextController(long lCtrlId)
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (lCtrlId == CTL_ID_JOB_SELECTION && poConfig != nullptr && poConfig->HasMethodSelection())
    {
        return AddAndActivate(*this, CTL_ID_DEFINE_WORK, new DefineWorkControllerC());
    }
    if (lCtrlId == CTL_ID_JOB_SELECTION || lCtrlId == CTL_ID_DEFINE_WORK)
    {
        return LoadAndOpenDefine(lCtrlId);
    }
    return false;
}

// Loads the design of the chosen jobs into the object wizard model and opens define.
bool RoadApplicationBaseC::LoadAndOpenDefine(long lCtrlId)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    ConfigI* poConfig = poContainer->GetActiveConfig();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    ObjectWizardModelC* poObjectWizardModel = poContainer->GetActiveObjectWizardModel();
    if (poConfig == nullptr || poMethod == nullptr || poSetoutModel == nullptr || poObjectWizardModel == nullptr)
    {
        return false;
    }
    poObjectWizardModel->Reset(1);
    poMethod->Reset();
    poSetoutModel->ResetData(0);

    GUI::BusyIndicatorC oBusy(true);
    bool bResult = true;
    if (poMethod->GetSetoutMethodId() == SO_CheckDtm)
    {
        if (!poObjectWizardModel->GetDTMFromDb())
        {
            ShowLoadError(TOK_DTMJOB_NOT_VALID, MSG_DTMJOB_NOT_LOADED);
            bResult = false;
        }
    }
    else if (!poObjectWizardModel->GetLayerFromDb() && JobSelectionInfoC::Instance()->GetAlignJobDatabase() != nullptr)
    {
        ShowLoadError(TOK_ROADJOB_NOT_VALID, MSG_ROADJOB_NOT_LOADED);
        bResult = false;
    }
    if (!bResult)
    {
        return false;
    }
    GUI::ControllerC* poDefine = poConfig->CreateDefineController();
    if (poDefine == nullptr)
    {
        // A configuration without a define step: CONT says so instead of doing nothing.
        GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, TOK_NO_DEFINE));
        return false;
    }
    return AddAndActivate(*this, CTL_ID_DEFINE, poDefine);
}

bool RoadApplicationBaseC::PreviousController(long lCtrlId)
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bResult = false;
    switch (lCtrlId)
    {
    case CTL_ID_ROAD_TABBED:
        return !ABL::SystemStateC::Instance()->GetPreselectedObjects().empty() &&
               AddAndActivate(*this, CTL_ID_DEFINE, poConfig->CreateDefineController());
    case CTL_ID_DEFINE:
        bResult = poConfig->HasMethodSelection()
                      ? AddAndActivate(*this, CTL_ID_DEFINE_WORK, new DefineWorkControllerC())
                      : AddAndActivate(*this, CTL_ID_JOB_SELECTION, new JobSelectionControllerC(false, false));
        ResetTaskState();
        return bResult;
    case CTL_ID_DEFINE_WORK:
        bResult = AddAndActivate(*this, CTL_ID_JOB_SELECTION, new JobSelectionControllerC(false, false));
        ResetTaskState();
        return bResult;
    case CTL_ID_JOB_SELECTION: return Close(EC_KEY_ESC);
    default: return false;
    }
}
} // namespace CV

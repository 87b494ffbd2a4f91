/*
 * Runs the list of road jobs per storage device, with a table tying each device to its dialog, its
 * F6 exit code and its texts. The jobs model carries the choice back to the opener and also keeps
 * the initial device and job, while the active job configuration is what gets opened, edited and
 * closed here. Keys act on the row selected in the list dialog shown; a device switch goes from F6
 * through the dialog's exit code to OnActiveDialogClosed. Before a job is registered with the
 * framework, the configuration must have been given its device and name and been opened.
 */
#include "CV_RoadJobManagement.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseDynListC.h"
#include "ABL/JobManagementControllerC.h"
#include "ABL/JobsModelC.h"
#include "ABL/MessageC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_PanelInfo.h"
#include "CV_RoadJobEditController.h"
#include "CV_RoadJobMainDialog.h"
#include "CV_ViewEditDataController.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <array>
#include <utility>

namespace CV
{
namespace
{
using Info = ABL::AppSystemInfoC;

// TOK_DATA and TOK_ROAD_JOB are looked up in the Corvane application's texts, the other tokens
// with application 0; a token used with the wrong application would name a different text or none.
constexpr unsigned long TOK_CONT = 5459;
constexpr unsigned long TOK_EDIT = 5539;
constexpr unsigned long TOK_DATA = 483;
constexpr unsigned long TOK_DEVICE = 6010;
constexpr unsigned long TOK_QUIT = 5460;
constexpr unsigned long TOK_DELETE = 5648;
constexpr unsigned long TOK_NONE = 5254;
constexpr unsigned long TOK_ROAD_JOB = 516;
constexpr long MSG_DeleteAsk = 67;
constexpr long ANSWER_Yes = 4;

// Ties the identifiers of one storage device together, so that lookups by device, by dialog and by
// exit code agree. A further device needs a row here and also a row in the order table of
// GetNextDevice.
struct DeviceDialogS
{
    // Also serves as a bit of the available-device mask, so the values must not share bits.
    unsigned long ulDevice;
    long lDialogId;
    long lSwitchExitCode;
    unsigned long ulTitleTok;  // the device in the title
    unsigned long ulKeyTok;    // the device on the F6 key
    const char* pszAddCall;
};
// In the order the dialogs are made.
constexpr DeviceDialogS DEVICES[] = {
    {Info::eLocalMemory, RoadJobManagementControllerC::DLG_JobMgmtLocalMem, RoadJobManagementControllerC::EC_SwitchLocalMem,
     8648, 5118, "AddDialog(DLG_JobMgmtLocalMem, pRoadJobsMainDialog, eDevice == ABL::AppSystemInfoC::eLocalMemory)"},
    {Info::ePCCard, RoadJobManagementControllerC::DLG_JobMgmtPcCard, RoadJobManagementControllerC::EC_SwitchPcCard, 6559,
     5117, "AddDialog(DLG_JobMgmtPcCard, pRoadJobsMainDialog, eDevice == ABL::AppSystemInfoC::ePCCard)"},
    {Info::eSDCard, RoadJobManagementControllerC::DLG_JobMgmtSDCard, RoadJobManagementControllerC::EC_SwitchSDCard, 8117,
     8115, "AddDialog(DLG_JobMgmtSDCard, pRoadJobsMainDialog, eDevice == ABL::AppSystemInfoC::eSDCard)"},
    {Info::eUSB, RoadJobManagementControllerC::DLG_JobMgmtUSB, RoadJobManagementControllerC::EC_SwitchUSB, 8118, 8116,
     "AddDialog(DLG_JobMgmtUSB, pRoadJobsMainDialog, eDevice == ABL::AppSystemInfoC::eUSB)"}};

// Compares for equality and not by bits, so a mask of several devices finds nothing. Null tells
// the caller that the value, for example the 0 of GetNextDevice, is no device with a list.
const DeviceDialogS* OfDevice(unsigned long ulDevice)
{
    for (const DeviceDialogS& oEntry : DEVICES)
    {
        if (oEntry.ulDevice == ulDevice)
        {
            return &oEntry;
        }
    }
    return nullptr;
}

// The way back from the dialog shown to its device; null for a dialog that is not one of the
// lists.
const DeviceDialogS* OfDialog(long lDialogId)
{
    for (const DeviceDialogS& oEntry : DEVICES)
    {
        if (oEntry.lDialogId == lDialogId)
        {
            return &oEntry;
        }
    }
    return nullptr;
}

// The list dialog of a device; local memory's for any other value.
const DeviceDialogS& DialogOfDevice(unsigned long ulDevice)
{
    const DeviceDialogS* poEntry = OfDevice(ulDevice);
    return poEntry == nullptr ? DEVICES[0] : *poEntry;
}

// The list dialog an exit code switches to; local memory's for any other code.
long DialogOfSwitch(long lExitCode)
{
    // For example, exit code 57 is EC_SwitchSDCard and gives dialog 47, DLG_JobMgmtSDCard.
    for (const DeviceDialogS& oEntry : DEVICES)
    {
        if (oEntry.lSwitchExitCode == lExitCode)
        {
            return oEntry.lDialogId;
        }
    }
    return RoadJobManagementControllerC::DLG_JobMgmtLocalMem;
}

// Fetched anew on each call rather than kept, so a change of the active configuration is followed.
// The result can be null, which callers have to check.
ConfigI* JobMgmtConfig() { return ConfigContainerC::Instance()->GetActiveJobMgmtConfig(); }

// Null both without a configuration and when the configuration has no job configuration, so
// callers that need no separate report make a single check.
JobConfigI* JobMgmtJobConfig()
{
    ConfigI* poConfig = JobMgmtConfig();
    return poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
}

// The name of a job of a list; empty for none.
StringC NameOf(const ODM::JobInfoC* poInfo) { return poInfo == nullptr ? StringC() : poInfo->GetJobName(); }
} // namespace

// Makes the list dialogs of all devices in the table at once, whether or not the device is
// available; availability matters only when F6 picks the next one.
RoadJobManagementControllerC::RoadJobManagementControllerC(unsigned long ulDevice, bool bSetting, bool bNoneRow)
    : m_bSetting(bSetting)
{
    auto* poJobsModel = new ABL::JobsModelC();
    // The device is stored twice: the current one may be changed by F1, while the initial one is
    // what SHIFT F6 and ESC go back to.
    poJobsModel->SetDevice(ulDevice);
    poJobsModel->SetInitialDevice(ulDevice);
    if (!SetModel(poJobsModel))
    {
        UTL_ASSERT_TEXT("RoadJobManagementControllerC::SetModel( pJobsModel )");
    }
    const JobConfigI* poJobConfig = JobMgmtJobConfig();
    const long lSubKind = poJobConfig == nullptr ? 0 : poJobConfig->GetJobSubKind();
    for (const DeviceDialogS& oEntry : DEVICES)
    {
        auto* poDialog = new RoadJobMainDialogC(oEntry.ulDevice, bNoneRow, 0, lSubKind);
        poDialog->SetJobsModel(poJobsModel);
        // The last argument is true for the dialog of the device asked for, so that one starts as
        // the active dialog.
        if (!AddDialog(oEntry.lDialogId, poDialog, ulDevice == oEntry.ulDevice))
        {
            UTL_ASSERT_TEXT(oEntry.pszAddCall);
        }
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_CONT));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_EDIT));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_DATA));
    // F6 gets its general text here, and only if both local memory and the PC card are present.
    // UpdateTitleAndKeys later replaces it with the name of the device that follows.
    const unsigned long ulMask = Info::Instance()->GetAvailableDeviceMask();
    if ((ulMask & Info::eLocalMemory) != 0 && (ulMask & Info::ePCCard) != 0)
    {
        SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(0, TOK_DEVICE));
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, TOK_QUIT));
}

RoadJobManagementControllerC::~RoadJobManagementControllerC() = default;

// Null without a model and also for a model of another type; the key handlers rely on this for
// their checks.
ABL::JobsModelC* RoadJobManagementControllerC::GetJobsModel() const { return dynamic_cast<ABL::JobsModelC*>(GetModel()); }

RoadJobMainDialogC* RoadJobManagementControllerC::GetActiveListDialog() const
{
    return dynamic_cast<RoadJobMainDialogC*>(GetActiveDialog());
}

// Both callers in this controller, F3 and F4, come here only after Open() has succeeded, so that
// the framework is not handed a job that is not open.
void RoadJobManagementControllerC::RegisterJob(const JobConfigI& oJobConfig)
{
    long lMode = ABL::GetJobMode(oJobConfig.GetJobSubKind());
    if (lMode < 0)
    {
        // A configuration of no road-type sub-kind counts as the road's.
        UTL_ASSERT_TEXT("false");
        lMode = Info::JM_RoadJob;
    }
    // The database is handed over before the mode's job state is switched on, so the state does
    // not announce a job that the framework has yet to receive.
    ABL::JobManagementControllerC::SetDatabase(&oJobConfig.GetJobInfo(), oJobConfig.GetDevice(), lMode,
                                               oJobConfig.GetDatabase());
    ABL::SetJobState(ABL::GetJobStateId(lMode), true);
}

// Gives 0 for a dialog that is not a device list. The shown dialog, not the jobs model, tells the
// current device, because a switch with F6 leaves the model's device as it was.
unsigned long RoadJobManagementControllerC::GetDeviceOfDialog(long lDialogId) const
{
    const DeviceDialogS* poEntry = OfDialog(lDialogId);
    return poEntry == nullptr ? 0 : poEntry->ulDevice;
}

// Takes the first available device in the order set for the current one. With local memory and USB
// present, local memory skips the PC card and the SD card and gives USB, and USB gives local
// memory. The result is 0 when the device has no row or none of its followers is available, as for
// local memory alone.
unsigned long RoadJobManagementControllerC::GetNextDevice(unsigned long ulDevice) const
{
    // The SD card goes back to local memory and then to itself: the PC card is not
    // offered from it.
    static const std::pair<unsigned long, std::array<unsigned long, 3>> s_aOrder[] = {
        {Info::eLocalMemory, {Info::ePCCard, Info::eSDCard, Info::eUSB}},
        {Info::ePCCard, {Info::eSDCard, Info::eUSB, Info::eLocalMemory}},
        {Info::eSDCard, {Info::eUSB, Info::eLocalMemory, Info::eSDCard}},
        {Info::eUSB, {Info::eLocalMemory, Info::ePCCard, Info::eSDCard}}};
    const unsigned long ulMask = Info::Instance()->GetAvailableDeviceMask();
    for (const auto& [ulFrom, aulNext] : s_aOrder)
    {
        if (ulFrom != ulDevice)
        {
            continue;
        }
        for (const unsigned long ulNext : aulNext)
        {
            if ((ulMask & ulNext) != 0)
            {
                return ulNext;
            }
        }
    }
    return 0;
}

// Has to run after each change of the active dialog, since both the title and the F6 text are
// derived from it.
void RoadJobManagementControllerC::UpdateTitleAndKeys()
{
    const long lDialogId = GetActiveDialogId();
    ConfigI* poConfig = JobMgmtConfig();
    PanelInfoC* poPanelInfo = poConfig == nullptr ? nullptr : poConfig->GetPanelInfo();
    const StringC strPanel = poPanelInfo == nullptr ? StringC() : poPanelInfo->GetTitle(static_cast<unsigned long>(lDialogId));
    const DeviceDialogS* poShown = OfDialog(lDialogId);
    // A dialog outside the table gets the text 8117, the same one as the SD card's list.
    const unsigned long ulTitleTok = poShown == nullptr ? 8117 : poShown->ulTitleTok;
    SetTitle(strPanel + StringC(L" ") + StringC(0, ulTitleTok));
    const unsigned long ulCurrent = GetDeviceOfDialog(lDialogId);
    const unsigned long ulNext = GetNextDevice(ulCurrent);
    // Equal values mean that there is nowhere to switch to: the SD card as the sole device follows
    // itself, and an unknown dialog gives 0 for both. F6 then keeps the text it has.
    if (ulNext == ulCurrent)
    {
        return;
    }
    const DeviceDialogS* poNext = OfDevice(ulNext);
    if (poNext == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    // A next device of 0 has no table row, so F6 receives an empty key definition instead of a
    // device name.
    GUI::FKeyDef oKey = poNext == nullptr ? GUI::FKeyDef() : GUI::TextKey(0, poNext->ulKeyTok);
    SetFunctionKey(GUI::FKEY_F6, oKey);
}

// Brings the list in line with the model: first the dialog of the model's device, then its rows,
// then the selected job, and last the keys, which depend on that selection.
void RoadJobManagementControllerC::OnControllerActivated()
{
    ABL::JobsModelC* poModel = GetJobsModel();
    if (poModel == nullptr)
    {
        // Without a jobs model neither the device nor the job to show is known, so the controller
        // closes as if ESC had been pressed.
        if (!Close(GUI::EC_KEY_ESC))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_ESC)");
        }
        return;
    }
    const long lDialogId = DialogOfDevice(poModel->GetDevice()).lDialogId;
    if (!SetActiveDialog(lDialogId, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(lDialogId)");
    }
    GUI::ControllerC::OnControllerActivated();
    RoadJobMainDialogC* poDialog = GetActiveListDialog();
    if (poDialog != nullptr)
    {
        // The refresh builds the rows anew, so the job has to be selected after it; the other way
        // round the selection would be lost.
        poDialog->Refresh(false);
        poDialog->SelectRoadJob(poModel->GetJobName());
    }
    ConfigI* poConfig = JobMgmtConfig();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("poConfig");
    }
    else if (poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("poJobConfig");
    }
    // Without a job configuration the sub-kind 1 is used, so that an active job can still be
    // looked up for the comparison.
    const long lSubKind = poJobConfig == nullptr ? 1 : poJobConfig->GetJobSubKind();
    const StringC strActive = Info::Instance()->GetJobInfo(ABL::GetJobMode(lSubKind)).GetJobName();
    // The comparison ignores case: with "Road1" active, a selected "ROAD1" is the same job and
    // gets no delete key. Without a dialog the key is cleared too.
    if (poDialog != nullptr && poDialog->GetSelectedRoadJob().CompareNoCase(strActive) != 0)
    {
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_DELETE));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F4);
    }
    UpdateTitleAndKeys();
}

// Shared precondition of F3, F4 and F5. It is false without a list dialog as well, so a true
// result also tells the caller that GetActiveListDialog is not null.
bool RoadJobManagementControllerC::IsUsableJobSelected() const
{
    const RoadJobMainDialogC* poDialog = GetActiveListDialog();
    if (poDialog == nullptr)
    {
        return false;
    }
    const StringC strJob = poDialog->GetSelectedRoadJob();
    return !strJob.IsEmpty() && strJob != StringC(0, TOK_NONE);
}

// Writes the choice into the jobs model and closes with CONT. Unlike F3 to F5 it does not ask for
// a usable job, so the none entry can be chosen as well.
void RoadJobManagementControllerC::OnF1Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveListDialog();
    ABL::JobsModelC* poModel = GetJobsModel();
    if (poDialog != nullptr && poModel != nullptr)
    {
        poModel->SetJobName(poDialog->GetSelectedRoadJob());
        // Taken from the dialog shown, as F6 may have moved to another device since the model was
        // last set.
        poModel->SetDevice(GetDeviceOfDialog(GetActiveDialogId()));
        poModel->SetJobInfo(poDialog->GetDatabaseList()->GetSelectedJobInfo());
        // Marks the model as holding a new choice; SHIFT F6 sets the same flag to false.
        poModel->SetModified(true);
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

// Points the job configuration at the selected job, opens and registers it, and only then starts
// the edit controller. OnActiveControllerClosed picks up again when the edit ends.
void RoadJobManagementControllerC::OnF3Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveListDialog();
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    JobConfigI* poJobConfig = JobMgmtJobConfig();
    if (!IsUsableJobSelected() || poJobConfig == nullptr)
    {
        return;
    }
    // Device and name together say which job Open() is to open, so both are set before it.
    poJobConfig->SetDevice(GetDeviceOfDialog(GetActiveDialogId()));
    poJobConfig->SetJobName(NameOf(poDialog->GetDatabaseList()->GetSelectedJobInfo()));
    // A job that does not open stays unregistered; the framework keeps the job it had.
    if (!poJobConfig->Open())
    {
        return;
    }
    RegisterJob(*poJobConfig);
    // A new controller is made for each edit; it can take the same id again because the previous
    // one is removed when it closes.
    if (!AddController(CTL_ID_EDIT_ROAD_JOB, new RoadJobEditControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_EDIT_ROAD_JOB, new RoadJobEditControllerC())");
    }
    if (!SetActiveController(CTL_ID_EDIT_ROAD_JOB, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_EDIT_ROAD_JOB, true)");
    }
}

// Deletes the selected job after a question, then moves the job configuration on to the row that
// is selected afterwards and registers that job.
void RoadJobManagementControllerC::OnF4Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveListDialog();
    // Also covers a missing dialog, which is why poDialog is used below without a check of its
    // own.
    if (!IsUsableJobSelected())
    {
        return;
    }
    const StringC strJob = poDialog->GetSelectedRoadJob();
    const StringC strQuestion = StringC(ODM::DbApplicationC::AT_Corvane, TOK_ROAD_JOB) + StringC(L" ") + strJob;
    if (ABL::MessageC(MSG_DeleteAsk, 0, strQuestion).Show() != ANSWER_Yes)
    {
        return;
    }
    // Checked before anything is deleted: without a job configuration the job stays, although the
    // question was answered with yes.
    JobConfigI* poJobConfig = JobMgmtJobConfig();
    if (poJobConfig == nullptr)
    {
        return;
    }
    const unsigned long ulDevice = GetDeviceOfDialog(GetActiveDialogId());
    // The configuration lets go of its job before the delete and is pointed at another one after
    // it.
    if (!poJobConfig->Close())
    {
        UTL_ASSERT_TEXT("poJobConfig->Close()");
    }
    poDialog->DeleteSelectedRoadJob();
    // Read again after the delete, so this is the name of the remaining selected row and not
    // strJob.
    poJobConfig->SetJobName(poDialog->GetSelectedRoadJob());
    poJobConfig->SetDevice(ulDevice);
    // With no job left to open, or one that does not open, nothing is registered: the
    // framework keeps the job it had rather than a job that is not open, as after an edit.
    if (poDialog->GetDatabaseList()->GetSelectedJobInfo() == nullptr)
    {
        return;
    }
    if (!poJobConfig->Open())
    {
        UTL_ASSERT_TEXT("poJobConfig->Open()");
        return;
    }
    RegisterJob(*poJobConfig);
}

// Hands name, sub-kind and device of the selected job to the data view. In contrast to F3 the job
// configuration is neither pointed at this job nor opened, and nothing is registered.
void RoadJobManagementControllerC::OnF5Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveListDialog();
    JobConfigI* poJobConfig = JobMgmtJobConfig();
    if (!IsUsableJobSelected() || poJobConfig == nullptr)
    {
        return;
    }
    if (!AddController(CTL_ID_EDIT_VIEW_DATA,
                       new ViewEditDataControllerC(poDialog->GetSelectedRoadJob(), poJobConfig->GetJobSubKind(),
                                                   GetDeviceOfDialog(GetActiveDialogId())),
                       false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_EDIT_VIEW_DATA, new ViewEditDataControllerC(pRoadJobsMainDialog->"
                        "GetSelectedRoadJob(), poJobConfig->GetJobSubKind(), eDevice))");
    }
    if (!SetActiveController(CTL_ID_EDIT_VIEW_DATA, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_EDIT_VIEW_DATA, true)");
    }
}

// Does not show the other list itself but closes the current one with an exit code that names the
// target. From local memory with just the SD card besides, the next device is the SD card, the
// code 57, and OnActiveDialogClosed turns that into dialog 47.
void RoadJobManagementControllerC::OnF6Pressed()
{
    const unsigned long ulNext = GetNextDevice(GetDeviceOfDialog(GetActiveDialogId()));
    // A next device of 0 ends up with the code for local memory, like local memory itself.
    const long lExitCode = ulNext == Info::ePCCard   ? EC_SwitchPcCard
                           : ulNext == Info::eSDCard ? EC_SwitchSDCard
                           : ulNext == Info::eUSB    ? EC_SwitchUSB
                                                     : EC_SwitchLocalMem;
    RoadJobMainDialogC* poDialog = GetActiveListDialog();
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poDialog->Close(lExitCode))
    {
        UTL_ASSERT_TEXT("pRoadJobsMainDialog->Close(eDlgSwitchExitCode)");
    }
    UpdateTitleAndKeys();
}

// Second half of the device switch that F6 starts.
void RoadJobManagementControllerC::OnActiveDialogClosed(long lExitCode)
{
    // These codes end the list without naming another device; passed on to DialogOfSwitch they
    // would all lead to local memory.
    if (lExitCode == GUI::EC_KEY_CONT || lExitCode == GUI::EC_KEY_ESC || lExitCode == GUI::EC_KEY_QUIT)
    {
        return;
    }
    if (!SetActiveDialog(DialogOfSwitch(lExitCode), true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(lDialogId, true)");
    }
    if (RoadJobMainDialogC* poDialog = GetActiveListDialog())
    {
        // Needed here because the dialog does not read its device when it is activated.
        poDialog->Refresh(false);
    }
    UpdateTitleAndKeys();
}

// Puts the initial device and job name back into the model and marks it unmodified before closing,
// so that a reader of the model finds the state from before the choice.
void RoadJobManagementControllerC::OnShiftF6Pressed()
{
    ABL::JobsModelC* poModel = GetJobsModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->SetDevice(poModel->GetInitialDevice());
    poModel->SetJobName(poModel->GetInitialJobName());
    poModel->SetModified(false);
    if (!Close(GUI::EC_KEY_QUIT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_QUIT)");
    }
}

void RoadJobManagementControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // A quit in a subordinate controller ends this one too, so the list is not refreshed first.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        if (!Close(GUI::EC_KEY_QUIT))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_QUIT)");
        }
        return;
    }
    if (lCtrlId == CTRL_JobMgmt)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lCtrlId != CTL_ID_EDIT_VIEW_DATA && lCtrlId != CTL_ID_EDIT_ROAD_JOB)
    {
        return;
    }
    // Removed so that the next F3 or F5 can add a new controller under the same id.
    RemoveController(lCtrlId);
    if (IsActive())
    {
        // The base class is called on purpose instead of the override above, which would go back
        // to the model's device and job while the user may have switched to another list.
        GUI::ControllerC::OnControllerActivated();
    }
    // Only an edit goes on to rebuild the list; after the data view the rows and the selection are
    // left alone.
    if (lCtrlId != CTL_ID_EDIT_ROAD_JOB)
    {
        return;
    }
    ConfigI* poConfig = JobMgmtConfig();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    RoadJobMainDialogC* poDialog = GetActiveListDialog();
    if (poConfig == nullptr || poJobConfig == nullptr || poDialog == nullptr)
    {
        UTL_ASSERT_TEXT(poConfig == nullptr ? "poConfig" : poJobConfig == nullptr ? "poJobConfig" : "pRoadJobsMainDialog");
        return;
    }
    poDialog->Refresh(false);
    // The name comes from the job configuration, so the selection follows the job that the edit
    // left there. It is set after the refresh because that builds the rows anew.
    poDialog->SelectRoadJob(poJobConfig->GetJobInfo().GetJobName());
    UpdateTitleAndKeys();
}

// Undoes the effect of F3 and F4 on the job configuration when the list is left with ESC. After
// CONT or QUIT the configuration stays on the job that was last set.
void RoadJobManagementControllerC::OnControllerDeactivated(long lExitCode)
{
    JobConfigI* poJobConfig = JobMgmtJobConfig();
    ABL::JobsModelC* poModel = GetJobsModel();
    if (lExitCode == GUI::EC_KEY_ESC && poJobConfig != nullptr && poModel != nullptr)
    {
        const unsigned long ulDevice = poModel->GetInitialDevice();
        const StringC strName = poModel->GetInitialJobName();
        const ODM::JobInfoC oInfo = poModel->GetInitialJobInfo();
        if (!poJobConfig->Close())
        {
            UTL_ASSERT_TEXT("poJobConfig->Close()");
        }
        poJobConfig->SetDevice(ulDevice);
        poJobConfig->SetJobName(strName);
        // Device and name are restored in any case, but a job is opened only if there was one with
        // a valid name at the start; otherwise the configuration stays closed.
        if (ODM::DbStorageC::IsValidJobName(oInfo.GetJobName()))
        {
            poJobConfig->Open();
        }
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}
} // namespace CV

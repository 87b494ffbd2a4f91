#include "GTK_RoadJobManagementController.h"

#include "GTK_DeviceDialogs.h"
#include "GTK_EditRoadJobController.h"
#include "GTK_Model.h"
#include "GTK_NewRoadJobController.h"
#include "GTK_RoadJobKinds.h"
#include "GTK_RoadJobMainDialog.h"
#include "GTK_RoadJobModel.h"
#include "GTK_RoadJobsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseDynListC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "ABL/MessageC.h"
#include "GUI/AppC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr unsigned long TOK_CONT = 5459;
constexpr unsigned long TOK_NEW = 5538;
constexpr unsigned long TOK_EDIT = 5539;
constexpr unsigned long TOK_DELETE = 5648;
constexpr unsigned long TOK_QUIT = 5460;
// "Delete the job %s?": one question for road, rail and tunnel jobs.
constexpr unsigned long TOK_DELETE_ASK = 6563;
constexpr long KIND_ASK = 2;
constexpr long BUTTONS_CONFIRM = 12;

// Whether a device other than the local memory is there to switch to.
bool HasFurtherDevices()
{
    return IsDeviceAvailable(ABL::AppSystemInfoC::ePCCard) || IsDeviceAvailable(ABL::AppSystemInfoC::eSDCard) ||
           IsDeviceAvailable(ABL::AppSystemInfoC::eUSB);
}
} // namespace

RoadJobManagementControllerC::RoadJobManagementControllerC(unsigned long ulDeviceOnStart, GtkModelC* poGtkModel,
                                                           bool bOpenedByControl, const RoadJobPageTextsS& oPageTexts)
    : m_eDeviceOnStart(ulDeviceOnStart), m_bOpenedByControl(bOpenedByControl), m_oPageTexts(oPageTexts)
{
    if (!IsDeviceAvailable(m_eDeviceOnStart))
    {
        UTL_ASSERT_TEXT("false");
        m_eDeviceOnStart = ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
        if (!IsDeviceAvailable(m_eDeviceOnStart))
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
    }
    if (!UTL_VERIFY(0 != poGtkModel))
    {
        return;
    }
    auto* poJobsModel = new RoadJobsModelC(poGtkModel);
    SetModel(poJobsModel);
    AddController(eRoadJobManagementNew, new NewRoadJobControllerC(poGtkModel, m_oPageTexts));
    for (const DeviceDialogS& oDevice : GetDeviceDialogs())
    {
        auto* poDialog = new RoadJobMainDialogC(oDevice.ulDevice, poGtkModel->m_nJobListKind);
        poDialog->SetRoadJobsModel(poJobsModel);
        poDialog->GetSubject().Attach(this);
        AddDialog(oDevice.lDialogId, poDialog, oDevice.ulDevice == m_eDeviceOnStart);
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_CONT));
    if (!poGtkModel->m_bRoadJobsReadOnly)
    {
        SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, TOK_NEW));
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_DELETE));
    }
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_EDIT));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, TOK_QUIT));
}

RoadJobManagementControllerC::~RoadJobManagementControllerC() { DetachAll(); }

OBS::SubjectC& RoadJobManagementControllerC::GetRoadJobSubject()
{
    static OBS::SubjectC s_oSubject;
    return s_oSubject;
}

RoadJobsModelC* RoadJobManagementControllerC::GetRoadJobsModel() const
{
    return dynamic_cast<RoadJobsModelC*>(GetModel());
}

GtkModelC* RoadJobManagementControllerC::GetGtkModel() const
{
    const RoadJobsModelC* poModel = GetRoadJobsModel();
    return poModel == nullptr ? nullptr : poModel->m_pGtkModel;
}

RoadJobMainDialogC* RoadJobManagementControllerC::GetActiveMainDialog() const
{
    return dynamic_cast<RoadJobMainDialogC*>(GetActiveDialog());
}

RoadJobModelC* RoadJobManagementControllerC::GetSubJobModel(long lCtrlId) const
{
    const GUI::ControllerC* poController = GetController(lCtrlId);
    return poController == nullptr ? nullptr : dynamic_cast<RoadJobModelC*>(poController->GetModel());
}

void RoadJobManagementControllerC::Execute(long lEventId, long) { OnNotify(lEventId); }

void RoadJobManagementControllerC::OnNotify(long lId)
{
    if (lId == RoadJobMainDialogC::NTF_Activated)
    {
        UpdateEditKeys();
    }
}

void RoadJobManagementControllerC::UpdateTitleAndKeys(long lDialogId)
{
    const DeviceDialogS* poDevice = FindDeviceDialog(lDialogId);
    const GtkModelC* poGtkModel = GetGtkModel();
    if (poDevice == nullptr || poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetTitle(StringC(0, RoadJobsTitleToken(poGtkModel->m_nJobListKind)) + StringC(L" ") + StringC(0, poDevice->ulTitleToken));
    // With the local memory alone the cycle comes back to it, and F6 names it.
    const DeviceDialogS* poNext = FindNextAvailableDialog(lDialogId);
    m_eNextAvailableDialog = poNext->lDialogId;
    SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(0, poNext->ulKeyToken));
    GUI::AppC::UpdateFunctionKeys();
}

void RoadJobManagementControllerC::UpdateEditKeys()
{
    const RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    const GtkModelC* poGtkModel = GetGtkModel();
    if (poDialog == nullptr || poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F4);
        GUI::AppC::UpdateFunctionKeys();
        return;
    }
    if (poDialog->GetDatabaseList()->GetRowCount() == 0)
    {
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F4);
    }
    else
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_EDIT));
        if (!poGtkModel->m_bRoadJobsReadOnly)
        {
            SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_DELETE));
        }
    }
    GUI::AppC::UpdateFunctionKeys();
}

void RoadJobManagementControllerC::ShowJobOfDevice(unsigned long ulDevice, const StringC& strJob)
{
    const long lDialogId = DeviceToDialogId(ulDevice);
    if (!SetActiveDialog(lDialogId, IsActive()))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    poDialog->GetDatabaseList()->Reload();
    poDialog->SelectJob(strJob);
    UpdateTitleAndKeys(lDialogId);
    UpdateEditKeys();
}

void RoadJobManagementControllerC::OnControllerActivated()
{
    RoadJobsModelC* poModel = GetRoadJobsModel();
    if (poModel == nullptr)
    {
        Close(GUI::EC_KEY_ESC);
        return;
    }
    if (!m_bOpenedByControl)
    {
        poModel->SetDevice(m_eDeviceOnStart);
        poModel->SetInitialDevice(m_eDeviceOnStart);
    }
    const long lDialogId = DeviceToDialogId(poModel->GetDevice());
    if (!SetActiveDialog(lDialogId, false))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GetActiveMainDialog()->GetDatabaseList()->Reload();
    GetActiveMainDialog()->SelectJob(poModel->GetJobName());
    GUI::ControllerC::OnControllerActivated();
    m_eNextAvailableDialog = lDialogId;
    UpdateTitleAndKeys(lDialogId);
}

void RoadJobManagementControllerC::OnControllerDeactivated(long lExitCode)
{
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
    GetRoadJobSubject().Notify(NTF_JobsChanged, 0);
}

void RoadJobManagementControllerC::OnF1Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    RoadJobsModelC* poModel = GetRoadJobsModel();
    if (poDialog == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetJobName(poDialog->GetSelectedJobName());
    poModel->SetDevice(poDialog->GetDevice());
    poModel->SetJobInfo(poDialog->GetDatabaseList()->GetSelectedJobInfo());
    poModel->SetModified(true);
    Close(GUI::EC_KEY_CONT);
}

void RoadJobManagementControllerC::OnF2Pressed()
{
    const GtkModelC* poGtkModel = GetGtkModel();
    RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    RoadJobModelC* poJobModel = GetSubJobModel(eRoadJobManagementNew);
    if (poGtkModel == nullptr || poGtkModel->m_bRoadJobsReadOnly)
    {
        return;
    }
    if (poDialog == nullptr || poJobModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poJobModel->SetDevice(poDialog->GetDevice());
    poJobModel->SetJobHeader(poDialog->GetDatabaseList()->GetJobHeader());
    poJobModel->SetDbDatabaseInfo(ODM::JobInfoC(StringC(), poDialog->GetDevice()));
    poJobModel->SetModified(false);
    SetActiveController(eRoadJobManagementNew, true);
}

void RoadJobManagementControllerC::OnF3Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    RoadJobsModelC* poModel = GetRoadJobsModel();
    GtkModelC* poGtkModel = GetGtkModel();
    if (poDialog == nullptr || poModel == nullptr || poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poDialog->GetDatabaseList()->GetSelectedJobInfo() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddController(eRoadJobManagementEdit, new EditRoadJobControllerC(poGtkModel, m_oPageTexts));
    poModel->SetJobName(poDialog->GetSelectedJobName());
    poModel->SetDevice(poDialog->GetDevice());
    if (!FillJobModelFromSelection(GetSubJobModel(eRoadJobManagementEdit)))
    {
        RemoveController(eRoadJobManagementEdit);
        return;
    }
    SetActiveController(eRoadJobManagementEdit, true);
}

bool RoadJobManagementControllerC::FillJobModelFromSelection(RoadJobModelC* poJobModel)
{
    RoadJobsModelC* poModel = GetRoadJobsModel();
    const GtkModelC* poGtkModel = GetGtkModel();
    if (poModel == nullptr || poJobModel == nullptr || poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ABL::DatabaseListIteratorC oJobs(poModel->GetDevice(), 0, poGtkModel->m_nJobListKind);
    const ODM::JobInfoC* poInfo = oJobs.FindText(poModel->GetJobName(), false) ? oJobs.GetSelectedJobInfo() : nullptr;
    if (poInfo == nullptr || poInfo->GetJobName() != poModel->GetJobName())
    {
        return false;
    }
    poJobModel->SetDbDatabaseInfo(*poInfo);
    poJobModel->SetDevice(poModel->GetDevice());
    poJobModel->SetJobHeader(ABL::JobHeaderC(poInfo->GetCreator(), poInfo->GetDescription()));
    poModel->SetJobInfo(poInfo);
    return true;
}

void RoadJobManagementControllerC::OnF4Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    const GtkModelC* poGtkModel = GetGtkModel();
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const StringC strName = poDialog->GetSelectedJobName();
    if (strName.IsEmpty() || poGtkModel == nullptr || poGtkModel->m_bRoadJobsReadOnly)
    {
        return;
    }
    ABL::MessageC oQuestion(KIND_ASK, ABL::MessageC::MSG_DeleteAsk, 0, TOK_DELETE_ASK, BUTTONS_CONFIRM, -1);
    oQuestion.AddArgument(strName);
    if (oQuestion.Show() != ABL::MessageC::ANSWER_Confirm)
    {
        return;
    }
    poDialog->DeleteSelectedJob();
    UpdateEditKeys();
}

void RoadJobManagementControllerC::OnF6Pressed()
{
    RoadJobMainDialogC* poDialog = GetActiveMainDialog();
    if (poDialog == nullptr || !HasFurtherDevices())
    {
        return;
    }
    poDialog->Close(EC_NextDevice);
}

void RoadJobManagementControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (lExitCode != EC_NextDevice)
    {
        Close(lExitCode);
        return;
    }
    if (!SetActiveDialog(m_eNextAvailableDialog, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog((int)m_eNextAvailableDialog, true)");
    }
    UpdateTitleAndKeys(GetActiveDialogId());
}

void RoadJobManagementControllerC::OnShiftF6Pressed()
{
    RoadJobsModelC* poModel = GetRoadJobsModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetDevice(poModel->GetInitialDevice());
    poModel->SetJobName(poModel->GetInitialJobName());
    poModel->SetModified(false);
    Close(GUI::EC_KEY_QUIT);
}

void RoadJobManagementControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    RoadJobModelC* poJobModel = GetSubJobModel(lCtrlId);
    if (lCtrlId == eRoadJobManagementEdit)
    {
        const StringC strName = poJobModel == nullptr ? StringC() : poJobModel->GetDbDatabaseInfo()->GetJobName();
        RemoveController(eRoadJobManagementEdit);
        if (lExitCode == GUI::EC_KEY_CONT && GetActiveMainDialog() != nullptr)
        {
            GetActiveMainDialog()->GetDatabaseList()->Reload();
            GetActiveMainDialog()->SelectJob(strName);
        }
    }
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    if (IsActive())
    {
        GUI::ControllerC::OnControllerActivated();
    }
    if (lCtrlId == eRoadJobManagementNew && lExitCode == GUI::EC_KEY_CONT && poJobModel != nullptr &&
        poJobModel->IsModified())
    {
        RoadJobsModelC* poModel = GetRoadJobsModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poModel->SetDevice(poJobModel->GetDevice());
        ShowJobOfDevice(poJobModel->GetDevice(), poJobModel->GetDbDatabaseInfo()->GetJobName());
    }
    UpdateEditKeys();
}
} // namespace GTK

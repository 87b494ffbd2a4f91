/*
 * Takes an export from the dialog to the written file. Setup creates the dialog, the converter and
 * the settings screen. RunExport takes over the dialog's values, checks them, stores the settings,
 * runs the converter behind progress windows and turns its result code into a message. The open
 * job and the converter's configuration are filled for a run and released after it, so the result
 * must be evaluated in between. Settings are stored and reloaded through short-lived configuration
 * controllers.
 */
#include "EXP_BaseController.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "EXP/BaseConfigC.h"
#include "EXP/JbxConverterC.h"
#include "EXP_AppCommon.h"
#include "EXP_BaseConfigController.h"
#include "EXP_BaseConfigModel.h"
#include "EXP_BaseModel.h"
#include "EXP_Progress.h"
#include "GUI/AppC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "IO/FileServices.h"
#include "ODM/DbStorageC.h"
#include "ABL/DbTechnicalPointFilterListC.h"
#include "ABL/DbTechnicalPointSortCriterionC.h"
#include "UTL/Report.h"
#include "UTL/TextExcerpt.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace EXP
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONF_TOK = 6083;
constexpr long KIND_Error = 0;
constexpr long KIND_Question = 1;
// Questions and warnings use the same box kind; a question differs by the buttons passed with it.
constexpr long KIND_Warning = 1;
constexpr long KIND_Result = 3;
// The sum of the two answer codes below: 4 + 8.
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr long ANSWER_No = 8;
constexpr long MSG_NoJob = 8012;
constexpr unsigned long TOK_NoJob = 10356;
constexpr long MSG_Exists = 8004;
constexpr unsigned long TOK_Exists = 10659;
constexpr unsigned long TOK_JobNotRead = 10655;
constexpr unsigned long TOK_NoSpace = 10656;
constexpr unsigned long TOK_OtherDevice = 10657;
constexpr unsigned long TOK_FileFailed = 10662;
constexpr unsigned long TOK_WriteProtected = 10663;
constexpr unsigned long TOK_Written = 10727;
constexpr unsigned long TOK_StyleSheetFailed = 26;
constexpr long MSG_LeftOut = 1920;
constexpr unsigned long TOK_LeftOut = 35;
constexpr long CTRL_FileName = 3;
// Results the writer may give besides its own: the run ends quietly and the writer is ready
// again, or the application ends.
constexpr long RES_QuietReset = 8009;
constexpr long RES_QuietResetToo = 8019;
constexpr long RES_Quit = 8018;
// How much of the processor's report the box quotes.
constexpr size_t SHOWN_ERROR = 300;
// The order in which the progress windows are attached to the writer's phases.
constexpr int s_anAttachedPhases[] = {JbxConverterC::PH_Read, JbxConverterC::PH_StyleSheet, JbxConverterC::PH_Write};

// Serves the messages that pass 0 as the box's third argument; those that pass the application
// type build their own box. The arguments are added in the order given.
void ShowError(long lNumber, unsigned long ulToken, const std::vector<StringC>& vecArguments = {})
{
    ABL::MessageBoxC oBox(KIND_Error, lNumber, 0, ulToken);
    for (const StringC& strArgument : vecArguments)
    {
        oBox.AddArgument(strArgument);
    }
    oBox.Run();
}

StringC Number(long lValue) { return StringC::Format(L"%ld", lValue); }
} // namespace

BaseControllerC::BaseControllerC(BaseModelC* poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("GetBaseModel()");
    }
}

BaseControllerC::~BaseControllerC() = default;

void BaseControllerC::Setup()
{
    // The dialog comes first: without it no key, converter or settings screen is set up.
    m_poDialog = CreateMainDialog();
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("m_pDlg");
        return;
    }
    AddDialog(DLG_Main, m_poDialog, true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, K_CONF_TOK));
    m_poConverter = CreateConverter();
    BaseConfigControllerC* poConfig = CreateConfigController();
    const ABL::AppConfigModelC* poSettings = poConfig != nullptr ? poConfig->GetConfigModel() : nullptr;
    // Settings that are already loaded are left alone, so values held by the model are not
    // replaced by the stored ones.
    if (poSettings != nullptr && !poSettings->IsLoaded() && !poConfig->ReloadConfigData())
    {
        UTL_ASSERT_TEXT("poConfigController->LoadConfigData()");
    }
    AddController(CTL_Config, poConfig);
    GUI::ControllerC::Setup();
}

// A model that is missing or of another type is reported and comes back as null, so callers have
// to test the result.
BaseModelC* BaseControllerC::GetBaseModel() const
{
    auto* poModel = dynamic_cast<BaseModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("GetBaseModel()");
    }
    return poModel;
}

void BaseControllerC::OnF2Pressed()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("pDlg");
        return;
    }
    // The dialog's values are taken over and stored before the settings open. Leaving them with
    // Esc reloads what is stored, and without this step that would discard what the user had just
    // entered.
    m_poDialog->StoreCtrls();
    StoreConfiguration();
    if (GetController(CTL_Config) == nullptr && !AddController(CTL_Config, CreateConfigController()))
    {
        UTL_ASSERT_TEXT("AddController( CID_Config, CreateConfigController() )");
        return;
    }
    if (!SetActiveController(CTL_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CID_Config, true )");
    }
}

void BaseControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Other controllers need nothing beyond the base class's handling.
    if (lCtrlId != CTL_Config)
    {
        return;
    }
    // Left without F1: the settings as they were stored when they were opened.
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        const std::unique_ptr<BaseConfigControllerC> poConfig(CreateConfigController());
        if (poConfig != nullptr && !poConfig->ReloadConfigData())
        {
            UTL_ASSERT_TEXT("poConfigController->LoadConfigData()");
        }
    }
    // The dialog is refreshed after either way out, since the settings may have changed or been
    // reloaded.
    if (m_poDialog != nullptr)
    {
        m_poDialog->UpdateCtrls();
    }
}

// The job is checked first, then the file name, then whether the file is there already, so that
// the user is asked about overwriting for a usable name. RunExport relies on true meaning that the
// job's information is not null.
bool BaseControllerC::CheckBeforeExport()
{
    const BaseModelC* poModel = GetBaseModel();
    if (poModel == nullptr)
    {
        return false;
    }
    if (poModel->GetJobDataBaseInfo() == nullptr)
    {
        ABL::MessageBoxC(KIND_Error, MSG_NoJob, poModel->GetApplicationType(), TOK_NoJob).Run();
        return false;
    }
    const std::string strFault = ODM::DbStorageC::GetFileNameFault(poModel->GetOutputFileName());
    if (!strFault.empty())
    {
        ABL::MessageC::ShowNameFault(strFault);
        return false;
    }
    std::error_code oError;
    // This overload does not throw. If the path cannot be examined it returns false, and the
    // export goes on as for a new file.
    if (!std::filesystem::exists(std::filesystem::path(poModel->GetOutputPathPlusFileName().ToUtf8()), oError))
    {
        return true;
    }
    ABL::MessageBoxC oAsk(KIND_Question, MSG_Exists, 0, TOK_Exists, BUTTONS_YesNo);
    oAsk.AddArgument(poModel->GetOutputFileName());
    // Any answer other than No lets the export go on.
    return oAsk.Run() != ANSWER_No;
}

// Fills the converter's configuration from the model and opens the job. RunConverter does not look
// at the returned value: a job that failed to open reaches the converter through SetJobOpened.
bool BaseControllerC::SetupConverterConfig()
{
    const BaseModelC* poModel = GetBaseModel();
    if (poModel == nullptr || poModel->GetJobDataBaseInfo() == nullptr)
    {
        UTL_ASSERT_TEXT("GetBaseModel()->GetJobDataBaseInfo()");
        return false;
    }
    // The member is closed before it is opened again for this run.
    m_oJob.Close();
    BaseConfigC& oConfig = GetConverterConfig();
    const ODM::JobInfoC& oInfo = *poModel->GetJobDataBaseInfo();
    oConfig.SetJobInfo(ODM::JobInfoC(oInfo.GetJobName(), poModel->GetJobDevice()));
    const bool bOpened = m_oJob.Open(oInfo.GetJobName(), poModel->GetJobDevice());
    oConfig.SetJobOpened(bOpened);
    oConfig.SetOutputFileName(poModel->GetOutputFileName().ToUtf8());
    oConfig.SetOutputPath(poModel->GetOutputPath().ToUtf8());
    const BaseConfigModelC* poSettings = poModel->GetConfigModel();
    if (poSettings == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel");
        return bOpened;
    }
    for (int nIndex = 0; nIndex < BaseConfigC::DATA_KIND_COUNT; ++nIndex)
    {
        // A data kind is on when every bit of its mask is set: with flags 0x007 a mask of 0x003 is
        // on, with flags 0x005 it is off.
        oConfig.SetDataKind(nIndex, poSettings->HasDataFlags(DATA_FLAG_BITS[nIndex]));
    }
    // Assigns just the base part that both classes share. The job, paths and data kinds set above
    // are not part of this assignment.
    static_cast<BaseConfigSharedC&>(oConfig) = static_cast<const BaseConfigSharedC&>(*poSettings);
    return bOpened;
}

// The result's counts are those of what was written: the points that could not be given in
// the job's grid are told in a box of their own before it.
void BaseControllerC::ShowPointsLeftOut()
{
    // Has to run before ReleaseExport, which resets the configuration holding these statistics.
    const long lLeftOut = GetConverterConfig().GetStatistics().m_lPointsLeftOut;
    const BaseModelC* poModel = GetBaseModel();
    if (lLeftOut == 0 || poModel == nullptr)
    {
        return;
    }
    ABL::MessageBoxC oBox(KIND_Warning, MSG_LeftOut, poModel->GetApplicationType(), TOK_LeftOut);
    oBox.AddArgument(Number(lLeftOut));
    oBox.Run();
}

void BaseControllerC::StoreConfiguration()
{
    // Settings the medium refuses have shown their cause in the error box.
    const std::unique_ptr<BaseConfigControllerC> poConfig(CreateConfigController());
    if (poConfig != nullptr)
    {
        poConfig->StoreConfigData();
    }
}

void BaseControllerC::ReleaseExport()
{
    // Called after each run, whatever its result, so that the job does not stay open between
    // exports.
    m_oJob.Close();
    GetConverterConfig().Reset();
}

void BaseControllerC::RunExport()
{
    BaseModelC* poModel = GetBaseModel();
    if (poModel == nullptr || m_poDialog == nullptr)
    {
        return;
    }
    // The checks below read the model, so what stands in the dialog must be stored there first.
    m_poDialog->StoreCtrls();
    if (!CheckBeforeExport())
    {
        // Whichever check failed, the user returns to the file name.
        m_poDialog->SetFocus(CTRL_FileName);
        return;
    }
    // The job information is dereferenced without a test here because CheckBeforeExport has
    // already refused a missing one.
    poModel->SetJobDbPath(GetPointRelatedDbPath(*poModel->GetJobDataBaseInfo(), poModel->GetJobDevice()));
    StoreConfiguration();
    // One of the two devices being other than the local memory is enough for the notice.
    if (poModel->GetJobDevice() != ABL::AppSystemInfoC::eLocalMemory ||
        poModel->GetOutputDevice() != ABL::AppSystemInfoC::eLocalMemory)
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_OtherDevice));
    }
    const long lResult = RunConverter(poModel->GetApplicationType());
    const bool bStay = HandleResult(lResult);
    // Comes after HandleResult, which still reads the counters and the output folder from the
    // configuration, and before the controller closes.
    ReleaseExport();
    if (!bStay)
    {
        Close(GUI::EC_KEY_QUIT);
    }
}

// Runs the converter once. The progress windows and the point filter are handed over for this run
// and taken back after it, because the converter outlives both.
long BaseControllerC::RunConverter(long lApplType)
{
    ExportProgress oProgress(lApplType);
    oProgress.Show();
    for (const int nPhase : s_anAttachedPhases)
    {
        // The callback keeps a bare pointer into the local progress object, so it must be removed
        // before this method returns.
        m_poConverter->SetProgressNotification(nPhase, [poCommand = &oProgress.GetCommand(nPhase)](int nPercent, int nAt) {
            poCommand->Execute(nPercent, nAt);
        });
    }
    // Must precede the filter: the database that the filter needs is asked of the configuration
    // filled here.
    SetupConverterConfig();
    const BaseModelC* poModel = GetBaseModel();
    const ODM::DbDatabaseC* poDatabase = GetConverterConfig().GetFilterDatabase();
    // Without a settings model or a database no filter is set, and the converter runs without one.
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr && poDatabase != nullptr)
    {
        const ABL::DMPointFilterSettingC& oFilter = poModel->GetConfigModel()->GetPointFilter();
        m_poConverter->SetPointFilter(std::make_shared<ODM::DbTechnicalPointFilterListC>(oFilter, *poDatabase),
                                      std::make_shared<ODM::DbTechnicalPointSortCriterionC>(oFilter, *poDatabase));
    }
    const long lResult = m_poConverter->Run();
    oProgress.Hide();
    // The filter reads the job this run opened.
    m_poConverter->SetPointFilter(nullptr, nullptr);
    // The windows go with this run.
    for (const int nPhase : s_anAttachedPhases)
    {
        m_poConverter->SetProgressNotification(nPhase, nullptr);
    }
    return lResult;
}

// Tells the user how the run ended. True keeps the controller open for another export, false makes
// RunExport close it with the quit code.
bool BaseControllerC::HandleResult(long lResult)
{
    switch (lResult)
    {
    case JbxConverterC::RES_Written:
    {
        ShowPointsLeftOut();
        ABL::MessageBoxC oBox(KIND_Result, lResult, 0, TOK_Written, BUTTONS_YesNo);
        // The counters fill the message in the order in which the statistics hold them.
        for (const long lCount : GetConverterConfig().GetStatistics().m_alCounters)
        {
            oBox.AddArgument(Number(lCount));
        }
        // Any answer other than Yes ends the export application.
        if (oBox.Run() != ANSWER_Yes)
        {
            return false;
        }
        // Staying means another run with the same converter, so it is reset here.
        m_poConverter->Reset();
        return true;
    }
    case RES_QuietReset:
    case RES_QuietResetToo: m_poConverter->Reset(); return true;
    case RES_Quit: return false;
    case JbxConverterC::RES_JobNotRead: ShowError(lResult, TOK_JobNotRead); return true;
    case JbxConverterC::RES_NoSpace: ShowError(lResult, TOK_NoSpace, {Number(500)}); return true;
    case JbxConverterC::RES_FileFailed:
    {
        const std::string& strError = m_poConverter->GetStyleSheetError();
        // An empty style sheet error means that the file itself could not be written; the cause is
        // then narrowed down by testing the folder for write protection.
        if (strError.empty())
        {
            const std::string& strFolder = GetConverterConfig().GetOutputPath();
            // The folder is tested only when one is set.
            const bool bProtected = !strFolder.empty() && IO::Native::IsWriteProtected(strFolder);
            ShowError(lResult, bProtected ? TOK_WriteProtected : TOK_FileFailed);
        }
        else
        {
            std::string strLine = strError;
            // Line breaks become spaces, so that the quoted excerpt runs as one line in the box.
            std::replace(strLine.begin(), strLine.end(), '\n', ' ');
            const BaseModelC* poModel = GetBaseModel();
            ABL::MessageBoxC oBox(KIND_Error, lResult, poModel != nullptr ? poModel->GetApplicationType() : 0,
                                  TOK_StyleSheetFailed);
            oBox.AddArgument(StringC::FromUtf8(UTL::Excerpt(strLine, SHOWN_ERROR)));
            oBox.Run();
        }
        return true;
    }
    default:
    {
        // The number and the text of the box both use the code cut to a short; a result of 70000
        // would show as 4464.
        const short nCode = static_cast<short>(lResult);
        GUI::MessageDialogC oBox;
        oBox.SetMessageId(KIND_Error, nCode);
        oBox.SetText(StringC::Format(L"Unexpected termination %d", nCode));
        oBox.Run();
        UTL_ASSERT_TEXT("false");
        // An unknown result is reported, but the user stays in the dialog and can try again.
        return true;
    }
    }
}
} // namespace EXP

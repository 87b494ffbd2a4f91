#include "EXP_LxmlController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "EXP/JbxConverterC.h"
#include "EXP_LxmlConfigController.h"
#include "EXP_LxmlDialog.h"
#include "EXP_LxmlModel.h"
#include "GUI/AppC.h"
#include "GUI/KeyC.h"
#include "GUI/ProgressDialogC.h"
#include "UTL/Report.h"
#include "UTL/TextExcerpt.h"

#include <algorithm>

#include <filesystem>
#include <system_error>

namespace EXP
{
namespace
{
constexpr long APPL_TYPE = LxmlModelC::APPL_TYPE;
constexpr unsigned short FKEY_F1 = 0;
constexpr unsigned short FKEY_F2 = 1;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long KIND_Error = 0;
constexpr long KIND_Question = 1;
constexpr long KIND_Result = 3;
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
constexpr unsigned long TOK_Written = 10727;
constexpr long MSG_NoStyleSheet = 8013;
constexpr unsigned long TOK_NoStyleSheet = 25;
constexpr unsigned long TOK_StyleSheetFailed = 26;
// How much of the processor's report the box quotes.
constexpr size_t SHOWN_ERROR = 300;
// The progress dialog's title by phase: reading, writing, the style sheet.
constexpr unsigned long s_aulPhaseTitles[JbxConverterC::PH_Count] = {8888, 10728, 10661};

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

LxmlControllerC::LxmlControllerC(LxmlModelC* poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("GetBaseModel()");
        return;
    }
    poModel->LoadSettings();
    m_poDialog = new LxmlDialogC(poModel);
    AddDialog(DLG_Main, m_poDialog, true);
    m_poProgress = new GUI::ProgressDialogC();
    AddDialog(DLG_Progress, m_poProgress, false);
    SetFunctionKey(FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    if (!poModel->IsStyleSheetMode())
    {
        SetFunctionKey(FKEY_F2, GUI::TextKey(0, K_CONF_TOK));
    }
    m_poConverter = std::make_unique<JbxConverterC>(m_oConfig);
    for (int nPhase = 0; nPhase < JbxConverterC::PH_Count; ++nPhase)
    {
        m_poConverter->SetProgressNotification(nPhase, [this](int nPercent, int nAt) { ShowProgress(nPercent, nAt); });
    }
}

LxmlControllerC::~LxmlControllerC() = default;

LxmlModelC* LxmlControllerC::GetLxmlModel() const
{
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void LxmlControllerC::OnF2Pressed()
{
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr || m_poDialog == nullptr || poModel->IsStyleSheetMode())
    {
        return;
    }
    m_poDialog->StoreCtrls();
    if (GetController(CTL_Config) == nullptr && !AddController(CTL_Config, new LxmlConfigControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController( CID_Config, CreateConfigController() )");
        return;
    }
    if (!SetActiveController(CTL_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CID_Config, true )");
    }
}

void LxmlControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_Config)
    {
        if (m_poDialog != nullptr)
        {
            m_poDialog->UpdateCtrls();
        }
    }
}

bool LxmlControllerC::CheckBeforeExport(const LxmlModelC& oModel)
{
    if (oModel.IsStyleSheetMode() && oModel.GetStyleSheetName().empty())
    {
        ABL::MessageBoxC(KIND_Error, MSG_NoStyleSheet, APPL_TYPE, TOK_NoStyleSheet).Run();
        return false;
    }
    if (oModel.GetJobDataBaseInfo() == nullptr)
    {
        ABL::MessageBoxC(KIND_Error, MSG_NoJob, APPL_TYPE, TOK_NoJob).Run();
        return false;
    }
    std::error_code oError;
    if (!std::filesystem::exists(std::filesystem::path(oModel.GetOutputPathPlusFileName().ToUtf8()), oError))
    {
        return true;
    }
    ABL::MessageBoxC oAsk(KIND_Question, MSG_Exists, 0, TOK_Exists, BUTTONS_YesNo);
    oAsk.AddArgument(oModel.GetOutputFileName());
    return oAsk.Run() != ANSWER_No;
}

void LxmlControllerC::SetupConverterConfig(const LxmlModelC& oModel)
{
    m_oJob.Close();
    const ODM::JobInfoC& oInfo = *oModel.GetJobDataBaseInfo();
    m_oConfig.SetJobInfo(ODM::JobInfoC(oInfo.GetJobName(), oModel.GetJobDevice()));
    m_oConfig.SetJobOpened(m_oJob.Open(oInfo.GetJobName(), oModel.GetJobDevice()));
    m_oConfig.SetOutputFileName(oModel.GetOutputFileName().ToUtf8());
    m_oConfig.SetOutputPath(oModel.GetOutputPath().ToUtf8());
    for (int nIndex = 0; nIndex < BaseConfigC::DATA_KIND_COUNT; ++nIndex)
    {
        m_oConfig.SetDataKind(nIndex, (oModel.GetDataFlags() & LxmlModelC::DATA_FLAG_BITS[nIndex]) != 0);
    }
    static_cast<BaseConfigSharedC&>(m_oConfig) = oModel.GetShared();
    m_oConfig.SetExportDesignJob(oModel.IsDesignJobOffered());
    m_oConfig.SetDesignJob(oModel.GetJobType() != LxmlModelC::JT_None && oModel.GetDesignJobInfo() != nullptr
                               ? std::optional<ODM::JobInfoC>(*oModel.GetDesignJobInfo())
                               : std::nullopt);
    m_oConfig.SetStyleSheetMode(oModel.IsStyleSheetMode());
    if (oModel.IsStyleSheetMode())
    {
        m_oConfig.SetStyleSheetName(oModel.GetStyleSheetName());
        m_oConfig.SetStyleSheetDirectory(oModel.GetStyleSheetPath().ToUtf8());
    }
}

void LxmlControllerC::ShowProgress(int nPercent, int nPhase)
{
    if (nPhase < 0 || nPhase >= JbxConverterC::PH_Count)
    {
        return;
    }
    m_poProgress->SetText(StringC(APPL_TYPE, s_aulPhaseTitles[nPhase]));
    m_poProgress->SetPosition(static_cast<unsigned short>(nPercent < 0 ? 0 : (nPercent > 100 ? 100 : nPercent)));
    SetActiveDialog(nPercent < 100 ? DLG_Progress : DLG_Main, true);
}

void LxmlControllerC::RunExport()
{
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr || m_poDialog == nullptr)
    {
        return;
    }
    m_poDialog->StoreCtrls();
    if (!CheckBeforeExport(*poModel))
    {
        m_poDialog->FocusFileName();
        return;
    }
    poModel->SaveSettings();
    if (poModel->GetJobDevice() != ABL::AppSystemInfoC::eLocalMemory ||
        poModel->GetOutputDevice() != ABL::AppSystemInfoC::eLocalMemory)
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_OtherDevice));
    }
    SetupConverterConfig(*poModel);
    const long lResult = m_poConverter->Run();
    SetActiveDialog(DLG_Main, true);
    const bool bStay = HandleResult(lResult);
    ReleaseExport();
    if (!bStay)
    {
        Close(GUI::EC_KEY_QUIT);
    }
}

bool LxmlControllerC::HandleResult(long lResult)
{
    switch (lResult)
    {
    case JbxConverterC::RES_Written:
    {
        ABL::MessageBoxC oBox(KIND_Result, lResult, 0, TOK_Written, BUTTONS_YesNo);
        for (const long lCount : m_oConfig.GetStatistics().m_alCounters)
        {
            oBox.AddArgument(Number(lCount));
        }
        return oBox.Run() == ANSWER_Yes;
    }
    case JbxConverterC::RES_JobNotRead: ShowError(lResult, TOK_JobNotRead); return true;
    case JbxConverterC::RES_NoSpace: ShowError(lResult, TOK_NoSpace, {Number(500)}); return true;
    case JbxConverterC::RES_FileFailed:
    {
        const std::string& strError = m_poConverter->GetStyleSheetError();
        if (strError.empty())
        {
            ShowError(lResult, TOK_FileFailed);
        }
        else
        {
            std::string strLine = strError;
            std::replace(strLine.begin(), strLine.end(), '\n', ' ');
            ABL::MessageBoxC oBox(KIND_Error, lResult, APPL_TYPE, TOK_StyleSheetFailed);
            oBox.AddArgument(StringC::FromUtf8(UTL::Excerpt(strLine, SHOWN_ERROR)));
            oBox.Run();
        }
        return true;
    }
    default:
    {
        const short nCode = static_cast<short>(lResult);
        GUI::AppC::ShowMessage(StringC::Format(L"Unexpected termination %d", nCode));
        UTL_ASSERT_TEXT("false");
        return true;
    }
    }
}

void LxmlControllerC::ReleaseExport()
{
    m_oJob.Close();
    m_oConfig.Reset();
}
} // namespace EXP

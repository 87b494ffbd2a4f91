#include "CVI_MainDialog.h"
#include "CVI_ImporterModel.h"

#include "GUIEx_FileComboLine.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_RoadJobComboBox.h"
#include "GUIEx_RoadJobComboLine.h"
#include "GUIEx_RoadJobComboModel.h"

#include "ABL/JobOpenerC.h"
#include "ABL/MessageBoxC.h"
#include "CNV_Error.h"
#include "GUI/AppC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbQueryC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

#include <exception>

namespace CVI
{
namespace
{
using Cfg = ImporterConfigModelC;
constexpr long TEXTS = Cfg::APPL_TYPE;
constexpr long HELP_ID = 553;
constexpr int FOLDER_KIND_DATA = 8;
constexpr long MSG_KIND = 1;
constexpr long MSG_DB_ERROR = 8650;
constexpr long MSG_JOB_NOT_EMPTY = 8651;
constexpr long MSG_NO_JOB = 8652;
constexpr long MSG_NO_FILE = 8654;
constexpr unsigned long TOK_JOB_NOT_EMPTY = 60;
constexpr unsigned long TOK_NO_JOB = 75;
constexpr unsigned long TOK_NO_FILE = 153;
constexpr unsigned long TOK_JOB_RAIL = 48;
constexpr unsigned long TOK_JOB_ROAD = 47;
constexpr unsigned long TOK_PROMPT_FILE = 2;
constexpr unsigned long TOK_PROMPT_CARLSON_FILE = 86;

struct FormatS
{
    long lType;
    unsigned long ulListToken;
    unsigned long ulFileTitle;
    const wchar_t* pszPattern;
    unsigned long ulVtTitle;       // 0: no vertical-alignment file
    const wchar_t* pszVtPattern;
    unsigned long ulSectionTitle;  // 0: no cross-section file
    const wchar_t* pszSectionPattern;
    bool bRail;
};

// In the order of the format list.
constexpr FormatS FORMATS[] = {
    {Cfg::IT_Dxf, 44, 53, L"*.dxf", 0, nullptr, 0, nullptr, true},
    {Cfg::IT_LandXml, 45, 54, L"*.xml", 0, nullptr, 0, nullptr, true},
    {Cfg::IT_Genio, 46, 4, L"*.*", 0, nullptr, 0, nullptr, true},
    {Cfg::IT_Terramodel, 78, 54, L"*.xml", 0, nullptr, 81, L"*.txt", false},
    {Cfg::IT_Carlson, 79, 88, L"*.cl", 127, L"*.pro", 82, L"*.sct", false},
    {Cfg::IT_Wayform, 145, 146, L"*.xml", 0, nullptr, 0, nullptr, false},
};

const FormatS* FindFormat(long lType)
{
    for (const FormatS& oFormat : FORMATS)
    {
        if (oFormat.lType == lType)
        {
            return &oFormat;
        }
    }
    return nullptr;
}

void ShowFileLine(GUIEx::FileComboLineC& oLine, unsigned long ulTitle, const wchar_t* pszPattern)
{
    oLine.SetVisible(ulTitle != 0);
    if (ulTitle != 0)
    {
        oLine.GetFileComboModel()->SetTitle(StringC(TEXTS, ulTitle));
        oLine.GetFileComboModel()->SetPattern(StringC(pszPattern));
    }
}

void ShowDbError(const ODM::DbErrorC& oError)
{
    GUI::MessageDialogC oBox(MSG_KIND);
    oBox.SetMessageId(MSG_KIND, MSG_DB_ERROR);
    oBox.SetText(UTL::Log::Instance().FormatDatabaseError(oError));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}

// The presses of the key that keeps the temporary file, counted from 1 for every main page
// while the library is loaded.
signed char g_cKeepTempFilePresses = 1;

template <typename CtrlT> void DeleteUnplaced(CtrlT* poCtrl)
{
    if (poCtrl != nullptr && !poCtrl->HasParent())
    {
        delete poCtrl;
    }
}
} // namespace

MainDialogC::MainDialogC(ImporterModelC* poModel) : m_oCtrlCommand(this, &MainDialogC::OnCtrlChanged)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

MainDialogC::~MainDialogC()
{
    m_oCtrlCommand.DetachAll();
    // The job line not shown is the page's own; the placed lines are the dialog's.
    DeleteUnplaced(m_pclJobRoad);
    DeleteUnplaced(m_pclJobRail);
}

ImporterModelC* MainDialogC::GetImporterModel() const
{
    auto* poModel = dynamic_cast<ImporterModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

GUIEx::RoadJobComboLineC* MainDialogC::GetPlacedJobLine() const
{
    if (m_pclJobRoad != nullptr && m_pclJobRoad->HasParent())
    {
        return m_pclJobRoad;
    }
    return m_pclJobRail != nullptr && m_pclJobRail->HasParent() ? m_pclJobRail : nullptr;
}

GUIEx::FileComboLineC* MainDialogC::NewFileLine(long lId, unsigned long ulPrompt, bool bOptional, long lDevice) const
{
    auto* poLine = new GUIEx::FileComboLineC(lId);
    poLine->SetLabel(TEXTS, ulPrompt);
    GUIEx::FileComboModelC* poFiles = poLine->GetFileComboModel();
    poFiles->SetNoSelectionAllowed(bOptional);
    poFiles->SetDevice(static_cast<int>(lDevice));
    poFiles->SetFolderKind(FOLDER_KIND_DATA);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite))
    {
        UTL_ASSERT_TEXT("m_pclFile->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite)");
    }
    return poLine;
}

GUIEx::RoadJobComboLineC* MainDialogC::NewJobLine(long lId, unsigned long ulPrompt, int nJobType) const
{
    auto* poLine = new GUIEx::RoadJobComboLineC(lId);
    poLine->SetLabel(TEXTS, ulPrompt);
    poLine->GetComboModel()->SetJobType(nJobType);
    PrepareJobLine(*poLine);
    return poLine;
}

void MainDialogC::PrepareJobLine(GUIEx::RoadJobComboLineC& oLine) const
{
    const ImporterModelC* poModel = GetImporterModel();
    const Cfg* poCfg = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poCfg == nullptr)
    {
        return;
    }
    GUIEx::RoadJobComboModelC* poJobs = oLine.GetComboModel();
    poJobs->SetDevice(static_cast<unsigned long>(poCfg->m_aeDevices[Cfg::DEV_Job]));
    poJobs->SetJobInfo(poModel->GetJobName(), poModel->GetAppVersion(), poModel->GetAppName());
}

void MainDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    SetHelpId(HELP_ID);
    const ImporterModelC* poModel = GetImporterModel();
    const Cfg* poCfg = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poCfg == nullptr)
    {
        return;
    }
    m_pclImporterType = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_ImporterType);
    m_pclImporterType->SetLabel(TEXTS, 42);
    for (const FormatS& oFormat : FORMATS)
    {
        m_pclImporterType->GetComboBoxInputCtrl()->AddItem(StringC(TEXTS, oFormat.ulListToken),
                                                          static_cast<short>(oFormat.lType));
    }
    m_pclFile = NewFileLine(CTRL_File, TOK_PROMPT_FILE, false, poCfg->m_aeDevices[Cfg::DEV_File]);
    m_pclFileVt = NewFileLine(CTRL_FileVt, 87, true, poCfg->m_aeDevices[Cfg::DEV_FileVt]);
    m_pclFileVt->SetVisible(false);
    m_pclFileSection = NewFileLine(CTRL_FileSection, 80, true, poCfg->m_aeDevices[Cfg::DEV_FileSection]);
    m_pclFileSection->SetVisible(false);
    m_pclJobType = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_JobType);
    m_pclJobType->SetLabel(TEXTS, 43);
    FillJobTypes(true);
    m_pclJobRoad = NewJobLine(CTRL_JobRoad, 3, Cfg::JT_Road);
    m_pclJobRail = NewJobLine(CTRL_JobRail, 73, Cfg::JT_Rail);
    AddCtrl(m_pclImporterType);
    AddCtrl(m_pclFile);
    AddCtrl(m_pclFileVt);
    AddCtrl(m_pclFileSection);
    AddSpacer();
    AddCtrl(m_pclJobType);
    AddCtrl(poCfg->GetJobType() == Cfg::JT_Road ? m_pclJobRoad : m_pclJobRail);
    const short nType = poCfg->GetImporterType();
    m_pclFileSection->SetVisible(nType == Cfg::IT_Terramodel || nType == Cfg::IT_Carlson);
    m_pclImporterType->GetSubject().Attach(&m_oCtrlCommand);
    m_pclJobType->GetSubject().Attach(&m_oCtrlCommand);
}

void MainDialogC::FillJobTypes(bool bRail)
{
    GUI::ComboBoxDynCtrlC* poList = m_pclJobType->GetComboBoxInputCtrl();
    const short nSelected = poList->GetSelectedId();
    poList->RemoveAll();
    poList->AddItem(StringC(TEXTS, TOK_JOB_ROAD), Cfg::JT_Road);
    if (bRail)
    {
        poList->AddItem(StringC(TEXTS, TOK_JOB_RAIL), Cfg::JT_Rail);
    }
    if (nSelected == Cfg::JT_Road || (bRail && nSelected == Cfg::JT_Rail))
    {
        poList->SetSelectedId(nSelected);
    }
}

void MainDialogC::UpdateCtrls()
{
    ImporterModelC* poModel = GetImporterModel();
    const Cfg* poCfg = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poCfg == nullptr || m_pclImporterType == nullptr)
    {
        GUI::StandardDialogC::UpdateCtrls();
        return;
    }
    const long lType = poCfg->GetImporterType();
    if (!m_pclImporterType->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lType)))
    {
        UTL_ASSERT_TEXT("m_pclImporterType->GetComboBoxInputCtrl()->SetSelectedId(pCfg->GetImporterType())");
    }
    SetImporterType(lType);
    m_pclFile->GetFileComboModel()->SetDevice(static_cast<int>(poCfg->m_aeDevices[Cfg::DEV_File]));
    m_pclFileVt->GetFileComboModel()->SetDevice(static_cast<int>(poCfg->m_aeDevices[Cfg::DEV_FileVt]));
    m_pclFileSection->GetFileComboModel()->SetDevice(static_cast<int>(poCfg->m_aeDevices[Cfg::DEV_FileSection]));
    const long lJobType = poCfg->GetJobType();
    m_pclJobType->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lJobType));
    SetJobType(lJobType);
    if (GUIEx::RoadJobComboLineC* poJobLine = GetPlacedJobLine())
    {
        PrepareJobLine(*poJobLine);
        poJobLine->RefreshJobList();
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void MainDialogC::StoreCtrls()
{
    ImporterModelC* poModel = GetImporterModel();
    Cfg* poCfg = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poCfg == nullptr || m_pclImporterType == nullptr)
    {
        return;
    }
    poCfg->SetImporterType(m_pclImporterType->GetComboBoxInputCtrl()->GetSelectedId());
    poCfg->m_aeDevices[Cfg::DEV_File] = m_pclFile->GetFileComboModel()->GetDevice();
    poModel->SetFile(m_pclFile->GetSelectedFilePath());
    poCfg->m_aeDevices[Cfg::DEV_FileVt] = m_pclFileVt->GetFileComboModel()->GetDevice();
    poModel->SetFileVt(m_pclFileVt->IsVisible() ? m_pclFileVt->GetSelectedFilePath() : StringC());
    poCfg->m_aeDevices[Cfg::DEV_FileSection] = m_pclFileSection->GetFileComboModel()->GetDevice();
    poModel->SetFileSection(m_pclFileSection->IsVisible() ? m_pclFileSection->GetSelectedFilePath() : StringC());
    poCfg->SetJobType(m_pclJobType->GetComboBoxInputCtrl()->GetSelectedId());
    if (GUIEx::RoadJobComboLineC* poJobLine = GetPlacedJobLine())
    {
        GUIEx::RoadJobComboBoxC* poBox = poJobLine->GetRoadJobComboBox();
        if (const ODM::JobInfoC* poJob = poBox == nullptr ? nullptr : poBox->GetDbDatabaseInfo())
        {
            poModel->SetDatabaseInfo(*poJob);
            poCfg->m_aeDevices[Cfg::DEV_Job] = static_cast<long>(poBox->GetDevice());
        }
    }
}

bool MainDialogC::HasEntries(const GUIEx::RoadJobComboLineC& oLine)
{
    GUIEx::RoadJobComboBoxC* poBox = oLine.GetRoadJobComboBox();
    const ABL::JobOpenerC oJob(*poBox->GetDbDatabaseInfo(), poBox->GetDevice());
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    const ODM::DbQueryC oQuery(oJob.GetDatabase(), 1);
    ODM::DbEntryIteratorC oEntries;
    oQuery.GetEntries(oEntries, 0);
    return oEntries.Not_done();
}

int MainDialogC::CheckCtrls(GUI::BaseCtrlC*& poWrong)
{
    if (m_pclFile == nullptr)
    {
        return 0;
    }
    if (const int nFile = m_pclFile->CheckInput(); nFile != 0)
    {
        ABL::MessageBoxC(MSG_KIND, MSG_NO_FILE, TEXTS, TOK_NO_FILE).Run();
        poWrong = m_pclFile;
        return nFile;
    }
    GUIEx::RoadJobComboLineC* poJobLine = GetPlacedJobLine();
    if (poJobLine == nullptr)
    {
        return 0;
    }
    if (const int nJob = poJobLine->CheckInput(); nJob != 0)
    {
        ABL::MessageBoxC(MSG_KIND, MSG_NO_JOB, TEXTS, TOK_NO_JOB).Run();
        poWrong = poJobLine;
        return nJob;
    }
    try
    {
        if (HasEntries(*poJobLine))
        {
            ABL::MessageBoxC(MSG_KIND, MSG_JOB_NOT_EMPTY, TEXTS, TOK_JOB_NOT_EMPTY).Run();
            poWrong = poJobLine;
            return CHECK_JobRefused;
        }
    }
    // A job that cannot be checked is not known to be empty: importing into it could mix
    // the design with its data, and a failed import would make it anew without them.
    catch (const ODM::DbErrorC& oError)
    {
        ShowDbError(oError);
        poWrong = poJobLine;
        return CHECK_JobRefused;
    }
    catch (const std::exception& oError)
    {
        UTL::Log::Instance().FormatConverterError(CNV::ErrorC(1, StringC::FromUtf8(oError.what())));
    }
    return 0;
}

int MainDialogC::OnKey(long lKey, long lValue)
{
    if (lValue == 0)
    {
        return 1;
    }
    if (lKey == KEY_KeepTempFile)
    {
        CountKeepTempFileKey();
    }
    return GUI::StandardDialogC::OnKey(lKey, lValue);
}

void MainDialogC::CountKeepTempFileKey()
{
    ImporterModelC* poModel = GetImporterModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (g_cKeepTempFilePresses++ >= 3)
    {
        poModel->SetDeleteTempFile(false);
        GUI::AppC::ShowMessage(StringC(L"The temporary file is not deleted."));
        g_cKeepTempFilePresses = 1;
    }
}

void MainDialogC::SetImporterType(const long& lType)
{
    ImporterModelC* poModel = GetImporterModel();
    Cfg* poCfg = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poCfg == nullptr)
    {
        UTL_ASSERT_TEXT("pCfg");
        return;
    }
    poCfg->SetImporterType(lType);
    if (m_pclImporterType == nullptr || m_pclFile == nullptr || m_pclFileVt == nullptr || m_pclFileSection == nullptr ||
        m_pclJobType == nullptr)
    {
        return;
    }
    const FormatS* poFormat = FindFormat(lType);
    if (poFormat == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pclFile->SetLabel(TEXTS, lType == Cfg::IT_Carlson ? TOK_PROMPT_CARLSON_FILE : TOK_PROMPT_FILE);
    ShowFileLine(*m_pclFile, poFormat->ulFileTitle, poFormat->pszPattern);
    ShowFileLine(*m_pclFileVt, poFormat->ulVtTitle, poFormat->pszVtPattern);
    ShowFileLine(*m_pclFileSection, poFormat->ulSectionTitle, poFormat->pszSectionPattern);
    FillJobTypes(poFormat->bRail);
    if (!poFormat->bRail)
    {
        m_pclJobType->GetComboBoxInputCtrl()->SetSelectedId(Cfg::JT_Road);
        SetJobType(Cfg::JT_Road);
    }
    m_pclFile->UpdateText();
    m_pclFileSection->UpdateText();
    m_pclFileVt->UpdateText();
}

void MainDialogC::SetJobType(const long& lType)
{
    ImporterModelC* poModel = GetImporterModel();
    Cfg* poCfg = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poCfg == nullptr)
    {
        UTL_ASSERT_TEXT("pCfg");
        return;
    }
    poCfg->SetJobType(lType);
    if (m_pclJobType == nullptr || m_pclJobRoad == nullptr || m_pclJobRail == nullptr)
    {
        return;
    }
    GUIEx::RoadJobComboLineC* poShown = nullptr;
    if (lType == Cfg::JT_Road)
    {
        if (m_pclJobRail->HasParent() && !ReplaceCtrl(m_pclJobRail, m_pclJobRoad))
        {
            UTL_ASSERT_TEXT("ReplaceCtrl(m_pclJobRail, m_pclJobRoad)");
        }
        poShown = m_pclJobRoad;
    }
    else if (lType == Cfg::JT_Rail)
    {
        if (!m_pclJobRail->HasParent() && !ReplaceCtrl(m_pclJobRoad, m_pclJobRail))
        {
            UTL_ASSERT_TEXT("ReplaceCtrl(m_pclJobRoad, m_pclJobRail)");
        }
        poShown = m_pclJobRail;
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    if (poShown != nullptr && poShown->HasParent())
    {
        PrepareJobLine(*poShown);
        poShown->RefreshJobList();
    }
}

void MainDialogC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    switch (lCtrlId)
    {
    case CTRL_ImporterType:
        if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
        {
            SetImporterType(m_pclImporterType->GetComboBoxInputCtrl()->GetSelectedId());
        }
        break;
    case CTRL_JobType:
        if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
        {
            SetJobType(m_pclJobType->GetComboBoxInputCtrl()->GetSelectedId());
        }
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}
} // namespace CVI

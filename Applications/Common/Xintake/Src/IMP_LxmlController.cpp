/*
 * Runs the import from the F1 key to the closing summary. F1 copies the page into the model,
 * checks the choices, stores them and then runs the chosen targets in turn. A run takes a new
 * converter, gives it the file, a target and a progress window, and turns the outcome into a
 * RunResultE that RunImports answers with a message. Named and DTM jobs are built as DbNewJobC and
 * published after a successful conversion. The runs share m_oCounts; m_poDtmJob and its connection
 * carry the DTM job from CreateDtmJob to ImportIntoJob.
 */
#include "IMP_LxmlController.h"
#include "IMP_LxmlDialog.h"
#include "IMP_LxmlModel.h"
#include "IMP_LxmlProgressDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "ABL/MessageC.h"
#include "ABL/ReportDbError.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <stdexcept>
#include <string>

namespace IMP
{
namespace
{
constexpr long TEXTS = LxmlConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_CONT = 5459;
constexpr long BUTTONS_OK = 2;
constexpr long BUTTONS_QUESTION = 12;
constexpr long ANSWER_NO = 8;
constexpr unsigned long TOK_NAMED_TITLE = 30;
// Compared letter for letter with the text of the converter's exception in ImportIntoJob; if the
// two differ, a conflict is reported as an ordinary failure.
constexpr const char* CONFLICTS = "There are unresolved cross section conflicts.";
constexpr const wchar_t* CREATOR = L"Xintake";
constexpr unsigned long NAMED_JOBS_DEVICE = ABL::AppSystemInfoC::eLocalMemory;

// One message box: its kind and number, and the token of its text in TEXTS. MSG_NO_FILE, for
// instance, is kind 3, number 9003, text token 26.
struct MessageS
{
    long lKind;
    long lNumber;
    unsigned long ulToken;
};
constexpr MessageS MSG_NO_FILE = {3, 9003, 26};
constexpr MessageS MSG_NO_TARGET = {3, 9004, 27};
constexpr MessageS MSG_NO_JOB = {1, 9008, 25};
constexpr MessageS MSG_DATA_FAILED = {0, 9000, 17};
constexpr MessageS MSG_NO_NAMED_JOB = {1, 9011, 32};
constexpr MessageS MSG_NAMED_FAILED = {0, 9009, 30};
constexpr MessageS MSG_CONFLICTS = {0, 9007, 20};
constexpr MessageS MSG_DESIGN_FAILED = {0, 9001, 18};
constexpr MessageS MSG_NO_DTM_JOB = {1, 9005, 15};
constexpr MessageS MSG_DTM_FAILED = {0, 9002, 19};
constexpr MessageS MSG_REPLACE_JOB = {1, 9010, 31};
constexpr MessageS MSG_SUMMARY = {3, 9006, 16};
constexpr MessageS MSG_HELD_POINTS = {1, 9012, 33};

long Show(const MessageS& oMessage, long lButtons = BUTTONS_OK, const std::vector<StringC>& vecArguments = {})
{
    GUI::MessageDialogC oBox(oMessage.lKind);
    oBox.SetMessageId(oMessage.lKind, oMessage.lNumber);
    oBox.SetText(StringC::InsertArguments(StringC(TEXTS, oMessage.ulToken), vecArguments));
    oBox.SetButtons(lButtons);
    return oBox.Run();
}

bool IsEmpty(const ABL::DatabaseListIteratorC* poList) { return poList == nullptr || poList->GetItemCount() == 0; }

StringC Count(int nCount) { return StringC::Format(L"%ld", static_cast<long>(nCount)); }
} // namespace

// The jobs of a named-jobs run: each built aside and moved in only when the run succeeded.
struct LxmlControllerC::NamedJobsS
{
    // Declared before the jobs so that it is destroyed after them: the jobs are built on this
    // connection.
    ODM::DbConnectionC oConnection;
    std::vector<std::unique_ptr<ODM::DbNewJobC>> vecJobs;
};

// Defined here, as is the destructor, because the header only forward-declares the classes its
// unique_ptr members hold, and destroying them needs the full types.
LxmlControllerC::LxmlControllerC() = default;

LxmlControllerC::~LxmlControllerC() { ForgetDtmJob(); }

LxmlModelC* LxmlControllerC::GetLxmlModel() const
{
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void LxmlControllerC::Setup()
{
    auto* poModel = new LxmlModelC();
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
        return;
    }
    // The settings are loaded before the dialog is made, since its controls take their first
    // values from the model. A failed load is asserted but does not stop the setup; the items keep
    // their defaults.
    if (LxmlConfigModelC* poConfig = poModel->GetConfigModel(); poConfig == nullptr || !poConfig->LoadCfgSetData())
    {
        UTL_ASSERT_TEXT("pModel->GetConfigModel()->LoadCfgSetData()");
    }
    m_pDlg = new LxmlDialogC(poModel);
    if (!AddDialog(DLG_Main, m_pDlg, true))
    {
        m_pDlg = nullptr;
        UTL_ASSERT_TEXT("m_pDlg");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_CONT));
    GUI::ControllerC::Setup();
}

void LxmlControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (GUI::BaseDialogC* poDialog = GetDialog(DLG_Main))
    {
        poDialog->UpdateCtrls();
    }
}

void LxmlControllerC::OnF1Pressed()
{
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_pDlg != nullptr)
    {
        // The checks and runs read the model, not the controls, so the page has to be stored
        // first.
        m_pDlg->StoreCtrls();
    }
    if (!CheckChoices(*poModel))
    {
        return;
    }
    // The choices are kept for the next start whatever the runs give.
    if (!poModel->GetConfigModel()->StoreCfgSetData())
    {
        UTL_LOG(UTL::LOG_Warning, "the LandXML import's settings could not be stored\n");
    }
    // Cleared for each F1, so a target that is not run this time shows 0 in the summary.
    m_oCounts = CountsS();
    RunImports(*poModel);
}

bool LxmlControllerC::CheckChoices(const LxmlModelC& oModel) const
{
    if (oModel.GetFileName().IsEmpty())
    {
        Show(MSG_NO_FILE);
        return false;
    }
    if (!oModel.IsImportDataJob() && !oModel.IsImportNamedJobs() && !oModel.IsImportDesign() && !oModel.IsImportDtm())
    {
        Show(MSG_NO_TARGET);
        return false;
    }
    // Only the data and design runs write into a job picked from a list; the named and DTM jobs
    // are made new.
    if ((oModel.IsImportDataJob() && IsEmpty(oModel.GetDataJobList())) ||
        (oModel.IsImportDesign() && IsEmpty(oModel.GetDesignJobList())))
    {
        Show(MSG_NO_JOB);
        return false;
    }
    // The new DTM job's name is refused with the rule it breaks before any run.
    if (const std::string strFault = oModel.IsImportDtm() ? ODM::DbStorageC::GetNewJobNameFault(oModel.GetDtmJobName()) : "";
        !strFault.empty())
    {
        ABL::MessageC::ShowNameFault(strFault);
        return false;
    }
    return true;
}

// A failed data, named-jobs or design conversion is reported and the next target still runs. Three
// outcomes end the sequence without a summary: no job named in the file, none created, and a DTM
// job that could not be made. If the data run fails and a DTM is chosen too, MSG_DATA_FAILED comes
// first, then the DTM run.
void LxmlControllerC::RunImports(const LxmlModelC& oModel)
{
    if (oModel.IsImportDataJob() && ImportIntoJob(IT_DataJob) != RR_Done)
    {
        Show(MSG_DATA_FAILED);
    }
    if (oModel.IsImportNamedJobs())
    {
        switch (ImportNamedJobs())
        {
        case RR_Done: break;
        // No message here: CreateNamedJob has already asked about or reported each job that was
        // not created.
        case RR_NoJobCreated: return;
        case RR_NoJobNamed: Show(MSG_NO_NAMED_JOB); return;
        default: Show(MSG_NAMED_FAILED); break;
        }
    }
    if (oModel.IsImportDesign())
    {
        // The design job type doubles as the import type: 1, 2 and 3 are IT_RoadJob, IT_RailJob
        // and IT_TunnelJob.
        const int nResult = ImportIntoJob(oModel.GetDesignJobType());
        if (nResult == RR_Conflicts)
        {
            Show(MSG_CONFLICTS);
        }
        else if (nResult != RR_Done)
        {
            Show(MSG_DESIGN_FAILED);
        }
    }
    if (oModel.IsImportDtm())
    {
        if (!CreateDtmJob(oModel.GetDtmJobName()))
        {
            Show(MSG_NO_DTM_JOB);
            return;
        }
        if (ImportIntoJob(IT_DtmJob) != RR_Done)
        {
            Show(MSG_DTM_FAILED);
        }
    }
    ShowSummary();
}

void LxmlControllerC::ShowSummary()
{
    // What went where: the named jobs' points and lines count as much as the data job's.
    const std::vector<StringC> vecCounts = {Count(m_oCounts.nDataPoints),   Count(m_oCounts.nDataLines),
                                            Count(m_oCounts.nDataSurfaces), Count(m_oCounts.nNamedPoints),
                                            Count(m_oCounts.nNamedLines),   Count(m_oCounts.nNamedSurfaces),
                                            Count(m_oCounts.nDesigns),      Count(m_oCounts.nDtms)};
    // Any answer but no leaves the page open for a further import.
    if (Show(MSG_SUMMARY, BUTTONS_QUESTION, vecCounts) == ANSWER_NO)
    {
        Close(EC_END);
    }
}

// Sets poTarget to a database owned elsewhere: by m_poDtmJob for the DTM run, otherwise by
// poDatabase, which the caller holds together with its connection. poTarget is therefore valid no
// longer than those owners. Opening errors are not caught here; ImportIntoJob turns a DbErrorC
// into RR_Failed.
bool LxmlControllerC::OpenTarget(int nImportType, const LxmlModelC& oModel,
                                 std::unique_ptr<ODM::DbConnectionC>& poConnection,
                                 std::unique_ptr<ODM::DbDatabaseC>& poDatabase, ODM::DbDatabaseC*& poTarget,
                                 StringC& strJob)
{
    if (nImportType == IT_DtmJob)
    {
        poTarget = m_poDtmJob ? &m_poDtmJob->GetDatabase() : nullptr;
        strJob = oModel.GetDtmJobName();
        return poTarget != nullptr;
    }
    ABL::DatabaseListIteratorC* poList =
        nImportType == IT_DataJob ? oModel.GetDataJobList() : oModel.GetDesignJobList();
    const ODM::JobInfoC* poInfo = poList == nullptr ? nullptr : poList->GetSelectedJobInfo();
    if (poInfo == nullptr)
    {
        return false;
    }
    poConnection = std::make_unique<ODM::DbConnectionC>();
    poConnection->Open(poList->GetDevice());
    poDatabase = std::make_unique<ODM::DbDatabaseC>(poConnection.get());
    poDatabase->OpenJob(poInfo->GetName(), ODM::DbDatabaseC::OM_ReadWrite);
    poTarget = poDatabase.get();
    strJob = poInfo->GetName();
    return true;
}

// The result starts as RR_Failed and becomes RR_Done when Convert returns true; a runtime_error
// with the text CONFLICTS gives RR_Conflicts. A target that cannot be opened or bound leaves it at
// RR_Failed.
int LxmlControllerC::ImportIntoJob(int nImportType)
{
    const LxmlModelC* poModel = GetLxmlModel();
    // Declared before the converter, which is given a pointer to it as progress sink, so that it
    // is destroyed later.
    LxmlProgressDialogC oProgress;
    ConverterPtrT poConverter = NewConverter();
    if (poModel == nullptr || !poConverter)
    {
        UTL_ASSERT_TEXT("false");
        return RR_Failed;
    }
    std::unique_ptr<ODM::DbConnectionC> poConnection;
    std::unique_ptr<ODM::DbDatabaseC> poDatabase;
    int nResult = RR_Failed;
    try
    {
        const std::string strPath = poModel->GetFilePath().ToUtf8();
        poConverter->SetInputFile(strPath.c_str());
        ODM::DbDatabaseC* poTarget = nullptr;
        StringC strJob;
        if (!OpenTarget(nImportType, *poModel, poConnection, poDatabase, poTarget, strJob) ||
            !BindConverter(*poConverter, nImportType, oProgress))
        {
            UTL_ASSERT_TEXT("false");
        }
        else
        {
            poConverter->SetTargetJob(poTarget, strJob.GetWStr());
            if (nImportType == IT_DataJob)
            {
                // Asked once the file and the target job are both set, as the count concerns both,
                // and before the progress window comes up.
                AskAboutHeldPoints(*poConverter);
            }
            oProgress.SetPosition(0);
            oProgress.Show();
            oProgress.SetTotal(poConverter->GetElementCount());
            nResult = poConverter->Convert() ? RR_Done : RR_Failed;
            oProgress.SetPosition(GUI::ProgressDialogC::POSITION_MAX);
            oProgress.Hide();
            // Reached when Convert returns false as well, so a failed run can still add counts;
            // after an exception from Convert they stay at 0.
            CopyCounts(nImportType, oProgress);
            // A terrain model that failed half-way would be staked out from as if whole.
            if (nImportType == IT_DtmJob && nResult == RR_Done)
            {
                m_poDtmJob->Publish();
            }
        }
    }
    catch (const std::runtime_error& oError)
    {
        oProgress.Hide();
        UTL_LOG(UTL::LOG_Error, "LandXML import: %s\n", oError.what());
        nResult = std::string(oError.what()) == CONFLICTS ? RR_Conflicts : RR_Failed;
    }
    catch (const ODM::DbErrorC& oError)
    {
        oProgress.Hide();
        ABL::ReportDbError(oError, false);
        nResult = RR_Failed;
    }
    // The converter was given the database and the database the connection, so they are released
    // in the reverse order of use.
    poConverter.reset();
    poDatabase.reset();
    poConnection.reset();
    if (nImportType == IT_DtmJob)
    {
        // Published or not, the DTM job serves one run; the next one needs CreateDtmJob again.
        ForgetDtmJob();
    }
    return nResult;
}

void LxmlControllerC::AskAboutHeldPoints(LandXmlToJbX::ConverterI& oConverter)
{
    // A second import of one file would double every point without a word.
    const long lHeld = oConverter.CountHeldPointIds();
    if (lHeld > 0)
    {
        // No means skip: with 12 ids already in the job, that answer leaves those 12 points out,
        // and another answer brings them in beside the job's.
        oConverter.SetSkipHeldPointIds(Show(MSG_HELD_POINTS, BUTTONS_QUESTION, {Count(static_cast<int>(lHeld))}) ==
                                       ANSWER_NO);
    }
}

void LxmlControllerC::CopyCounts(int nImportType, const LxmlProgressDialogC& oProgress)
{
    switch (nImportType)
    {
    case IT_DataJob:
        m_oCounts.nDataPoints = oProgress.GetDataCount(2);
        m_oCounts.nDataLines = oProgress.GetDataCount(4);
        m_oCounts.nDataSurfaces = oProgress.GetDataCount(6);
        break;
    case IT_DtmJob: m_oCounts.nDtms = oProgress.GetDtmCount(); break;
    default: m_oCounts.nDesigns = oProgress.GetDesignCount(); break;
    }
}

int LxmlControllerC::ImportNamedJobs()
{
    const LxmlModelC* poModel = GetLxmlModel();
    ConverterPtrT poConverter = NewConverter();
    if (poModel == nullptr || !poConverter)
    {
        UTL_ASSERT_TEXT("false");
        return RR_Failed;
    }
    NamedJobsS oJobs;
    try
    {
        return ConvertNamedJobs(*poConverter, poModel->GetFilePath().ToUtf8(), oJobs);
    }
    catch (const std::runtime_error& oError)
    {
        UTL_LOG(UTL::LOG_Error, "LandXML import into named jobs: %s\n", oError.what());
        return RR_Failed;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Publishing refused: the jobs not yet moved in are abandoned, the old ones kept.
        ABL::ShowDbErrorMessage(oError);
        return RR_Failed;
    }
}

int LxmlControllerC::ConvertNamedJobs(LandXmlToJbX::ConverterI& oConverter, const std::string& strPath,
                                      NamedJobsS& oJobs)
{
    LxmlProgressDialogC oProgress;
    oConverter.SetInputFile(strPath.c_str());
    const std::vector<StringC>* poNames = oConverter.GetJobNames(strPath.c_str());
    if (poNames == nullptr || poNames->empty())
    {
        return RR_NoJobNamed;
    }
    for (const StringC& strName : *poNames)
    {
        const bool bCreated = CreateNamedJob(strName, oJobs);
        // A name without a job is still passed on, with null as its target. If the file names A
        // and B and the surveyor keeps the old A, A gets null, B gets its new database and vecJobs
        // holds one job. The vector holds pointers, so its growth does not move the jobs already
        // assigned.
        oConverter.AssignJob(bCreated ? &oJobs.vecJobs.back()->GetDatabase() : nullptr, strName.GetWStr());
    }
    if (oJobs.vecJobs.empty())
    {
        return RR_NoJobCreated;
    }
    oConverter.SetProgress(&oProgress, LandXmlToJbX::ConverterI::KIND_NamedJobs);
    oProgress.SetText(StringC(TEXTS, TOK_NAMED_TITLE));
    oProgress.SetPosition(0);
    oProgress.Show();
    oProgress.SetTotal(oConverter.GetElementCount());
    bool bDone = false;
    try
    {
        bDone = oConverter.Convert();
    }
    catch (...)
    {
        // Hidden here because the window is local to this method while the errors are handled in
        // ImportNamedJobs.
        oProgress.Hide();
        throw;
    }
    oProgress.SetPosition(GUI::ProgressDialogC::POSITION_MAX);
    oProgress.Hide();
    m_oCounts.nNamedPoints = oProgress.GetNamedJobCount(1);
    m_oCounts.nNamedLines = oProgress.GetNamedJobCount(3);
    m_oCounts.nNamedSurfaces = oProgress.GetNamedJobCount(5);
    if (!bDone)
    {
        return RR_Failed;
    }
    // Publishing starts only after the whole file has been converted, so a failed conversion
    // leaves the existing jobs as they were. It goes job by job: if the second of three throws,
    // the first is already in place.
    for (const std::unique_ptr<ODM::DbNewJobC>& poJob : oJobs.vecJobs)
    {
        poJob->Publish();
    }
    return RR_Done;
}

bool LxmlControllerC::CreateNamedJob(const StringC& strName, NamedJobsS& oJobs)
{
    const ABL::DatabaseListIteratorC oList(NAMED_JOBS_DEVICE, 1, ODM::DbJobC::JSK_None);
    const bool bExists = oList.Contains(strName, false);
    if (bExists && Show(MSG_REPLACE_JOB, BUTTONS_QUESTION, {strName}) == ANSWER_NO)
    {
        return false;
    }
    try
    {
        if (!oJobs.oConnection.IsOpen())
        {
            oJobs.oConnection.Open(NAMED_JOBS_DEVICE);
        }
        ODM::JobInfoC oInfo(strName, NAMED_JOBS_DEVICE);
        oInfo.SetCreator(CREATOR);
        // The job the surveyor agreed to replace goes only once its successor is whole.
        oJobs.vecJobs.push_back(std::make_unique<ODM::DbNewJobC>(
            oJobs.oConnection, oInfo, bExists ? ODM::DbNewJobC::MODE_Replace : ODM::DbNewJobC::MODE_Create));
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        // One job that cannot be made does not end the run; ConvertNamedJobs goes on with the next
        // name.
        return false;
    }
}

bool LxmlControllerC::CreateDtmJob(const StringC& strName)
{
    const LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ForgetDtmJob();
    const auto ulDevice = static_cast<unsigned long>(poModel->GetDtmDevice());
    try
    {
        auto poConnection = std::make_unique<ODM::DbConnectionC>();
        poConnection->Open(ulDevice);
        for (const ODM::JobInfoC& oJob : poConnection->ListJobs())
        {
            // Only a DTM job blocks the name: with a DTM job SITE on the device, "Site" is
            // refused, while a job of another kind does not matter here.
            if (oJob.GetSubKind() == ODM::DbJobC::JSK_Dtm && oJob.GetName().CompareNoCase(strName) == 0)
            {
                return false;
            }
        }
        ODM::JobInfoC oInfo(strName, ulDevice);
        oInfo.SetSubKind(ODM::DbJobC::JSK_Dtm);
        oInfo.SetCreator(CREATOR);
        // Built aside: the job appears on the device only once its run succeeded.
        m_poDtmJob = std::make_unique<ODM::DbNewJobC>(*poConnection, oInfo);
        // Kept as a member because the job was built on this connection; moving the pointer leaves
        // the connection object at its address.
        m_poDtmConnection = std::move(poConnection);
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return false;
    }
}

void LxmlControllerC::ForgetDtmJob()
{
    // The job goes before the connection it was built on.
    m_poDtmJob.reset();
    m_poDtmConnection.reset();
}
} // namespace IMP

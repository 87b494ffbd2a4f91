// The job selection page: its checks and messages on CONT, what it remembers (set 23)
// and what it shows when it opens again.
#include "TasksTestSupport.h"

#include "ABL/JobComboBoxC.h"
#include "CorvaneTestSupport.h"
#include "CV_Application.h"
#include "CV_ControllerIds.h"
#include "CV_JobConfig.h"
#include "CV_JobSelection.h"
#include "CV_ObjectWizardModel.h"
#include "CV_TaskData.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbJobC.h"

#include <fstream>

using namespace TasksTest;

namespace
{
constexpr long ROAD = ODM::DbApplicationC::AT_Corvane;
const char* const NO_BOX = "";
const char* const STAKE_INVALID = "Staking out a road needs a road job or a data job.";
const char* const CHECK_INVALID = "Checking a road needs a road job, a data job or a DTM job.";
const char* const JOB_IN_ERROR = "The job cannot be used: it is in an error state.";

class JobSelectionTest : public RoadRunTest
{
protected:
    void TearDown() override
    {
        RoadRunTest::TearDown();
        for (long lKind = ABL::AppSystemInfoC::JM_MeasJob; lKind <= ABL::AppSystemInfoC::JM_RoadJob; ++lKind)
        {
            ABL::SystemStateC::Instance()->SetJobLocked(lKind, false);
            ABL::AppSystemInfoC::Instance()->SetJobErrorState(lKind, 0);
        }
        if (m_poConfig != nullptr)
        {
            CV::ConfigContainerC::Instance()->DestroyConfig(m_poConfig->GetApplType());
        }
        CV::ConfigContainerC::Instance()->SetActiveConfig(ROAD);
    }

    void UseFakeConfig(long lApplType)
    {
        m_poConfig = new CorvaneTest::FakeConfigC(lApplType);
        ASSERT_TRUE(CV::ConfigContainerC::Instance()->AddConfig(m_poConfig));
    }

    static void Start(bool bCheck)
    {
        ASSERT_EQ(1, bCheck ? Start10052(0, 0) : Start10051(0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
        ASSERT_EQ(CV::CTL_ID_JOB_SELECTION, ActiveId());
    }

    static CV::JobSelectionDialogC* Page()
    {
        return Active() == nullptr ? nullptr : dynamic_cast<CV::JobSelectionDialogC*>(Active()->GetDialog(CV::DLG_JobSelection));
    }
    static GUI::CheckBoxCtrlC* Box(long lId) { return dynamic_cast<GUI::CheckBoxCtrlC*>(Page()->GetCtrl(lId)); }
    static GUI::ComboBoxDynCtrlC* JobBox(long lId)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(Page()->GetCtrl(lId));
        return poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
    }
    static void Tick(long lId, bool bTicked)
    {
        if (Box(lId) != nullptr)
        {
            Box(lId)->SetChecked(bTicked);
        }
    }
    static void Choose(long lId, const char* pszJob)
    {
        ASSERT_NE(nullptr, JobBox(lId));
        JobBox(lId)->SelectText(StringC::FromUtf8(pszJob));
    }
    static CV::JobConfigI* JobConfig() { return CV::ConfigContainerC::Instance()->GetActiveConfig()->GetJobConfig(); }
    static std::vector<std::string> Entries(long lId)
    {
        std::vector<std::string> vstrEntries;
        for (size_t n = 0; JobBox(lId) != nullptr && n < JobBox(lId)->GetItemCount(); ++n)
        {
            vstrEntries.push_back(JobBox(lId)->GetEntryText(n).ToUtf8());
        }
        return vstrEntries;
    }
    static std::string Shown(long lId) { return Page()->GetCtrl(lId)->GetShownText().ToUtf8(); }

    // A data folder of this test alone with empty jobs of the sub-kinds given by name.
    void UseOwnFolder(const std::vector<std::pair<const char*, short>>& vJobs)
    {
        const fs::path oFolder = Root() / ("own-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(oFolder);
        ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
        ASSERT_TRUE(poFramework->SetDataFolder(oFolder.string()));
        for (long lKind = ABL::AppSystemInfoC::JM_MeasJob; lKind <= ABL::AppSystemInfoC::JM_RoadJob; ++lKind)
        {
            poFramework->ClearJob(lKind);
        }
        ODM::DbConnectionC oConnection;
        oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        for (const auto& [pszName, nSubKind] : vJobs)
        {
            ODM::JobInfoC oInfo(StringC::FromUtf8(pszName), ABL::AppSystemInfoC::eLocalMemory);
            oInfo.SetSubKind(nSubKind);
            oConnection.CreateJob(oInfo);
        }
        m_oOwnFolder = oFolder;
    }
    // Makes a job of the own folder the framework's current job of a kind.
    static void MakeCurrent(const char* pszName, short nSubKind, long lKind)
    {
        ODM::JobInfoC oInfo;
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->FindJob(ABL::AppSystemInfoC::eLocalMemory, nSubKind,
                                                             StringC::FromUtf8(pszName), oInfo));
        ASSERT_TRUE(ABL::JobComboBoxC::ActivateJob(&oInfo, ABL::AppSystemInfoC::eLocalMemory, lKind));
    }
    // The job file no longer opens, as after a damaged card.
    void Damage(const char* pszName) const
    {
        std::ofstream(m_oOwnFolder / "LocalMemory" / (std::string(pszName) + ".tdb"), std::ios::trunc) << "not a job";
    }

    fs::path m_oOwnFolder;

    CorvaneTest::FakeConfigC* m_poConfig = nullptr;
};

// One choice on the page of the road application and what CONT makes of it.
struct RoadCaseS
{
    const char* pszName;
    FolderE eFolder;
    bool bCheck;
    bool bRoad;
    bool bData;
    const char* pszDtm; // null: box cleared; else the entry chosen in the DTM line
    const char* pszBox; // the message shown, NO_BOX when accepted
    bool bUsesDtm;      // accepted: a DTM job counts as chosen
};

void PrintTo(const RoadCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class JobSelectionRoadTest : public JobSelectionTest, public ::testing::WithParamInterface<RoadCaseS>
{
};

TEST_P(JobSelectionRoadTest, ContinueChecksActivatesAndStoresTheChoice)
{
    const RoadCaseS& oCase = GetParam();
    UseFolder(oCase.eFolder);
    if (oCase.eFolder == FOLDER_Full)
    {
        // A DTM job that an earlier run left in the framework.
        ABL::DTMJobComboBoxC oLeftover;
        ASSERT_TRUE(oLeftover.SelectText(StringC::FromUtf8("DemoDTM")));
        ASSERT_TRUE(ABL::JobComboBoxC::ActivateJob(oLeftover.GetSelectedJobInfo(), oLeftover.GetDevice(),
                                                   ABL::AppSystemInfoC::JM_DtmJob));
    }
    Start(oCase.bCheck);
    if (oCase.eFolder != FOLDER_Empty)
    {
        Choose(CV::JobSelectionDialogC::CTRL_MeasJob, "DemoMeas");
    }
    Tick(CV::JobSelectionDialogC::CTRL_UseAlignJob, oCase.bRoad);
    Tick(CV::JobSelectionDialogC::CTRL_UseDataJob, oCase.bData);
    if (oCase.bData)
    {
        Choose(CV::JobSelectionDialogC::CTRL_DataJob, "DemoMeas");
    }
    Tick(CV::JobSelectionDialogC::CTRL_UseDTMJob, oCase.pszDtm != nullptr);
    if (oCase.pszDtm != nullptr)
    {
        Choose(CV::JobSelectionDialogC::CTRL_DTMJob, oCase.pszDtm);
    }

    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));

    const bool bAccepted = std::string(oCase.pszBox).empty();
    if (!bAccepted)
    {
        EXPECT_EQ(std::vector<std::string>{oCase.pszBox}, m_vstrBoxes);
        EXPECT_EQ(CV::CTL_ID_JOB_SELECTION, ActiveId());
        EXPECT_FALSE(fs::exists(ConfigSetArchiveC::GetArchivePath(ROAD, 23)));
        return;
    }
    EXPECT_TRUE(m_vstrBoxes.empty()) << m_vstrBoxes.front();
    EXPECT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());
    const CV::JobSelectionInfoC* poInfo = CV::JobSelectionInfoC::Instance();
    EXPECT_EQ(oCase.bRoad, poInfo->GetUseAlignJob());
    EXPECT_EQ(oCase.bData, poInfo->GetUseDataJob());
    EXPECT_EQ(oCase.bUsesDtm, poInfo->GetUseDTMJob());
    EXPECT_EQ(oCase.bUsesDtm, poInfo->GetDTMJobDatabase() != nullptr);
    EXPECT_EQ("DemoMeas", ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetJobName().ToUtf8());

    ConfigSetArchiveC oArchive(ROAD, 23);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(2u, ulVersion);
    StringC strName;
    short nDevice = 0;
    bool bData = false, bDtm = false, bRoad = false;
    ASSERT_TRUE(oArchive.ReadString(strName) && oArchive.ReadShort(nDevice) && oArchive.ReadBool(bData) &&
                oArchive.ReadBool(bDtm) && oArchive.ReadBool(bRoad));
    EXPECT_EQ("DemoRoad", strName.ToUtf8());
    EXPECT_EQ(ABL::AppSystemInfoC::eLocalMemory, nDevice);
    EXPECT_EQ(oCase.bData, bData);
    EXPECT_EQ(oCase.bUsesDtm, bDtm);
    EXPECT_EQ(oCase.bRoad, bRoad);
}

constexpr bool STAKE = false;
constexpr bool CHECK = true;
INSTANTIATE_TEST_SUITE_P(
    Road, JobSelectionRoadTest,
    ::testing::Values(
        RoadCaseS{"StakeWithRoadJob", FOLDER_Full, STAKE, true, false, nullptr, NO_BOX, false},
        RoadCaseS{"StakeWithRoadDataAndDtmJobs", FOLDER_Full, STAKE, true, true, "DemoDTM", NO_BOX, true},
        RoadCaseS{"StakeWithDataJobOnly", FOLDER_Full, STAKE, false, true, nullptr, NO_BOX, false},
        RoadCaseS{"StakeWithoutRoadOrDataJob", FOLDER_Full, STAKE, false, false, "DemoDTM", STAKE_INVALID, false},
        RoadCaseS{"StakeWithDtmNoneIsAcceptedWithoutDtm", FOLDER_Full, STAKE, true, false, "none", NO_BOX, false},
        RoadCaseS{"CheckWithDtmJobOnly", FOLDER_Full, CHECK, false, false, "DemoDTM", NO_BOX, true},
        RoadCaseS{"CheckWithDataJobOnly", FOLDER_Full, CHECK, false, true, nullptr, NO_BOX, false},
        RoadCaseS{"CheckWithoutAnyJob", FOLDER_Full, CHECK, false, false, nullptr, CHECK_INVALID, false},
        RoadCaseS{"CheckWithDtmNoneCountsAsNoDtm", FOLDER_Full, CHECK, false, false, "none", CHECK_INVALID, false},
        RoadCaseS{"NoMeasurementJob", FOLDER_Empty, STAKE, true, false, nullptr, "Cannot use the measurement job.", false},
        RoadCaseS{"RoadJobUsedButNoRoadJobThere", FOLDER_MeasOnly, STAKE, true, true, nullptr, "Cannot use the road job.", false}),
    [](const ::testing::TestParamInfo<RoadCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

// The add-ons' application types without a road job.
struct AddOnCaseS
{
    const char* pszName;
    long lApplType;
    bool bCheck;
    const char* pszBox;
};

void PrintTo(const AddOnCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class JobSelectionAddOnTest : public JobSelectionTest, public ::testing::WithParamInterface<AddOnCaseS>
{
};

TEST_P(JobSelectionAddOnTest, WithoutRoadJob)
{
    const AddOnCaseS& oCase = GetParam();
    UseFakeConfig(oCase.lApplType);
    Start(oCase.bCheck);
    Choose(CV::JobSelectionDialogC::CTRL_MeasJob, "DemoMeas");
    // Only the rail check has a road-job box; the others always count on a road job.
    EXPECT_EQ(oCase.lApplType == 12050 && oCase.bCheck, Box(CV::JobSelectionDialogC::CTRL_UseAlignJob) != nullptr);
    Tick(CV::JobSelectionDialogC::CTRL_UseAlignJob, false);
    EXPECT_EQ(oCase.lApplType == 12050, Box(CV::JobSelectionDialogC::CTRL_UseDTMJob) != nullptr);

    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));

    if (std::string(oCase.pszBox).empty())
    {
        EXPECT_TRUE(m_vstrBoxes.empty());
        EXPECT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());
        EXPECT_TRUE(fs::exists(ConfigSetArchiveC::GetArchivePath(oCase.lApplType, 23)));
        return;
    }
    EXPECT_EQ(std::vector<std::string>{oCase.pszBox}, m_vstrBoxes);
    EXPECT_EQ(CV::CTL_ID_JOB_SELECTION, ActiveId());
}

INSTANTIATE_TEST_SUITE_P(
    AddOns, JobSelectionAddOnTest,
    ::testing::Values(AddOnCaseS{"RailCheckIsAccepted", 12050, CHECK, NO_BOX},
                      // The fake's job line is not there, so the message names nothing.
                      AddOnCaseS{"RailStakeNeedsTheRoadJob", 12050, STAKE, "Cannot use ."},
                      AddOnCaseS{"TunnelCheckNeedsTheRoadJob", 10130, CHECK, "Cannot use ."},
                      AddOnCaseS{"OtherCheckNeedsADtmJob", 10500, CHECK, "This check needs a road job or a DTM job."}),
    [](const ::testing::TestParamInfo<AddOnCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

constexpr short PLAIN = ODM::DbJobC::JSK_None;
constexpr short ROAD_JOB = ODM::DbJobC::JSK_Corvane_Road;
constexpr short DTM_JOB = ODM::DbJobC::JSK_Dtm;

TEST_F(JobSelectionTest, EachJobLineOffersTheJobsOfItsKindWithTheCurrentOneChosen)
{
    UseOwnFolder({{"Alpha", PLAIN}, {"Beta", PLAIN}, {"Ground", DTM_JOB}, {"Road", ROAD_JOB}});
    MakeCurrent("Beta", PLAIN, ABL::AppSystemInfoC::JM_MeasJob);
    MakeCurrent("Ground", DTM_JOB, ABL::AppSystemInfoC::JM_DtmJob);
    Start(STAKE);
    const std::vector<std::string> vstrPlain{"Alpha", "Beta"};
    EXPECT_EQ(vstrPlain, Entries(CV::JobSelectionDialogC::CTRL_MeasJob));
    EXPECT_EQ(vstrPlain, Entries(CV::JobSelectionDialogC::CTRL_DataJob));
    EXPECT_EQ((std::vector<std::string>{"Ground", "none"}), Entries(CV::JobSelectionDialogC::CTRL_DTMJob));
    EXPECT_EQ(std::vector<std::string>{"Road"}, Entries(CV::JobSelectionDialogC::CTRL_AlignJob));
    // The framework's current job of the kind, else the first job of the kind.
    EXPECT_EQ("Beta", Shown(CV::JobSelectionDialogC::CTRL_MeasJob));
    EXPECT_EQ("Alpha", Shown(CV::JobSelectionDialogC::CTRL_DataJob));
    EXPECT_EQ("Ground", Shown(CV::JobSelectionDialogC::CTRL_DTMJob));
}

TEST_F(JobSelectionTest, JobLinesAreIndentedUnderTheirBoxes)
{
    Start(STAKE);
    const std::pair<long, unsigned short> aLines[] = {{CV::JobSelectionDialogC::CTRL_MeasJob, 0},
                                                      {CV::JobSelectionDialogC::CTRL_UseAlignJob, 0},
                                                      {CV::JobSelectionDialogC::CTRL_AlignJob, 28},
                                                      {CV::JobSelectionDialogC::CTRL_UseDataJob, 0},
                                                      {CV::JobSelectionDialogC::CTRL_DataJob, 28},
                                                      {CV::JobSelectionDialogC::CTRL_UseDTMJob, 0},
                                                      {CV::JobSelectionDialogC::CTRL_DTMJob, 28}};
    for (const auto& [lId, unIndentation] : aLines)
    {
        EXPECT_EQ(unIndentation, Page()->GetCtrl(lId)->GetIndentation()) << lId;
    }
}

// Which lines are read-only with the framework's job locks, at the start (the controller
// looks at the locks) and back from define work (it does not).
struct LockCaseS
{
    const char* pszName;
    bool bMeasLocked;
    bool bDataLocked;
};

void PrintTo(const LockCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class JobSelectionLockTest : public JobSelectionTest, public ::testing::WithParamInterface<LockCaseS>
{
};

TEST_P(JobSelectionLockTest, LockedJobLinesAreReadOnlyOnlyAtTheStart)
{
    const LockCaseS& oCase = GetParam();
    MakeCurrent("DemoMeas", PLAIN, ABL::AppSystemInfoC::JM_MeasJob);
    ABL::SystemStateC::Instance()->SetJobLocked(ABL::AppSystemInfoC::JM_MeasJob, oCase.bMeasLocked);
    ABL::SystemStateC::Instance()->SetJobLocked(ABL::AppSystemInfoC::JM_DataJob, oCase.bDataLocked);
    const auto State = [](bool bLocked) { return bLocked ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_ReadWrite; };
    Start(STAKE);
    EXPECT_EQ(State(oCase.bMeasLocked), Page()->GetCtrl(CV::JobSelectionDialogC::CTRL_MeasJob)->GetCtrlState());
    EXPECT_EQ(State(oCase.bDataLocked), Page()->GetCtrl(CV::JobSelectionDialogC::CTRL_DataJob)->GetCtrlState());
    // A locked line keeps the framework's job, and CONT goes on with it.
    EXPECT_EQ("DemoMeas", Shown(CV::JobSelectionDialogC::CTRL_MeasJob));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    ASSERT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId()) << (m_vstrBoxes.empty() ? "" : m_vstrBoxes.front());

    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    ASSERT_EQ(CV::CTL_ID_JOB_SELECTION, ActiveId());
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, Page()->GetCtrl(CV::JobSelectionDialogC::CTRL_MeasJob)->GetCtrlState());
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, Page()->GetCtrl(CV::JobSelectionDialogC::CTRL_DataJob)->GetCtrlState());
}

INSTANTIATE_TEST_SUITE_P(Locks, JobSelectionLockTest,
                         ::testing::Values(LockCaseS{"NoneLocked", false, false}, LockCaseS{"MeasJobLocked", true, false},
                                           LockCaseS{"DataJobLocked", false, true}, LockCaseS{"BothLocked", true, true}),
                         [](const ::testing::TestParamInfo<LockCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

// Jobs that cannot be activated or opened on CONT, and kinds in error.
struct RefusalCaseS
{
    const char* pszName;
    const char* pszDamaged; // the job file damaged after the page was built, or null
    long lKindInError;      // -1: none
    bool bData;
    bool bDtm;
    const char* pszBox;
};

void PrintTo(const RefusalCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class JobSelectionRefusalTest : public JobSelectionTest, public ::testing::WithParamInterface<RefusalCaseS>
{
};

TEST_P(JobSelectionRefusalTest, ContinueShowsWhyAndStays)
{
    const RefusalCaseS& oCase = GetParam();
    UseOwnFolder({{"Meas", PLAIN}, {"Ground", DTM_JOB}, {"Road", ROAD_JOB}});
    if (oCase.lKindInError >= 0)
    {
        ABL::AppSystemInfoC::Instance()->SetJobErrorState(oCase.lKindInError, 6756);
    }
    Start(STAKE);
    Tick(CV::JobSelectionDialogC::CTRL_UseDataJob, oCase.bData);
    Tick(CV::JobSelectionDialogC::CTRL_UseDTMJob, oCase.bDtm);
    if (oCase.pszDamaged != nullptr)
    {
        Damage(oCase.pszDamaged);
    }

    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));

    EXPECT_EQ(std::vector<std::string>{oCase.pszBox}, m_vstrBoxes);
    EXPECT_EQ(CV::CTL_ID_JOB_SELECTION, ActiveId());
    EXPECT_FALSE(fs::exists(ConfigSetArchiveC::GetArchivePath(ROAD, 23)));
}

constexpr long NO_ERROR = -1;
INSTANTIATE_TEST_SUITE_P(
    Refusals, JobSelectionRefusalTest,
    ::testing::Values(
        RefusalCaseS{"DtmJobThatCannotBeActivated", "Ground", NO_ERROR, false, true, "Cannot use the DTM job."},
        RefusalCaseS{"RoadJobThatCannotBeOpened", "Road", NO_ERROR, false, false, "Cannot use Road."},
        RefusalCaseS{"MeasurementJobThatCannotBeActivated", "Meas", NO_ERROR, false, false, "Cannot use the measurement job."},
        RefusalCaseS{"MeasurementJobInError", nullptr, ABL::AppSystemInfoC::JM_MeasJob, false, false, JOB_IN_ERROR},
        RefusalCaseS{"DataJobInError", nullptr, ABL::AppSystemInfoC::JM_DataJob, true, false, JOB_IN_ERROR},
        RefusalCaseS{"DtmJobInError", nullptr, ABL::AppSystemInfoC::JM_DtmJob, false, true, JOB_IN_ERROR}),
    [](const ::testing::TestParamInfo<RefusalCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

void WriteSet(long lApplType, unsigned long ulVersion, const char* pszName, bool bData, bool bDtm, bool bRoad)
{
    ConfigSetArchiveC oArchive(lApplType, 23, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ulVersion);
    oArchive.WriteString(StringC::FromUtf8(pszName));
    oArchive.WriteShort(ABL::AppSystemInfoC::eSDCard);
    oArchive.WriteBool(bData);
    oArchive.WriteBool(bDtm);
    oArchive.WriteBool(bRoad);
    ASSERT_TRUE(oArchive.Store());
}

TEST_F(JobSelectionTest, FirstStartAndForeignVersionShowTheDefaults)
{
    for (const bool bOldSet : {false, true})
    {
        if (bOldSet)
        {
            WriteSet(ROAD, 1, "Other", true, true, false);
        }
        Start(STAKE);
        EXPECT_TRUE(Box(CV::JobSelectionDialogC::CTRL_UseAlignJob)->IsChecked());
        EXPECT_FALSE(Box(CV::JobSelectionDialogC::CTRL_UseDataJob)->IsChecked());
        EXPECT_FALSE(Box(CV::JobSelectionDialogC::CTRL_UseDTMJob)->IsChecked());
        // The lines of cleared boxes are hidden.
        EXPECT_TRUE(Page()->GetCtrl(CV::JobSelectionDialogC::CTRL_AlignJob)->IsVisible());
        EXPECT_FALSE(Page()->GetCtrl(CV::JobSelectionDialogC::CTRL_DataJob)->IsVisible());
        EXPECT_FALSE(Page()->GetCtrl(CV::JobSelectionDialogC::CTRL_DTMJob)->IsVisible());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(JobSelectionTest, StoredChoiceComesBackWithTheFrameworksRoadJob)
{
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_RoadJob, nullptr,
                                            ODM::JobInfoC(StringC::FromUtf8("DemoRoad"), 1), ABL::AppSystemInfoC::eLocalMemory);
    WriteSet(ROAD, 2, "Other", true, true, false);
    Start(STAKE);
    EXPECT_FALSE(Box(CV::JobSelectionDialogC::CTRL_UseAlignJob)->IsChecked());
    EXPECT_TRUE(Box(CV::JobSelectionDialogC::CTRL_UseDataJob)->IsChecked());
    EXPECT_TRUE(Box(CV::JobSelectionDialogC::CTRL_UseDTMJob)->IsChecked());
    EXPECT_EQ("DemoRoad", JobConfig()->GetJobInfo().GetJobName().ToUtf8());
    EXPECT_EQ(unsigned(ABL::AppSystemInfoC::eLocalMemory), JobConfig()->GetDevice());
}

TEST_F(JobSelectionTest, AnAddOnTakesTheStoredJob)
{
    UseFakeConfig(10130);
    WriteSet(10130, 2, "Other", true, false, false);
    Start(STAKE);
    EXPECT_EQ("Other", JobConfig()->GetJobInfo().GetJobName().ToUtf8());
    EXPECT_EQ(unsigned(ABL::AppSystemInfoC::eSDCard), JobConfig()->GetDevice());
    EXPECT_TRUE(Box(CV::JobSelectionDialogC::CTRL_UseDataJob)->IsChecked());
}

TEST_F(JobSelectionTest, ChangedRoadJobResetsTheShiftSettings)
{
    CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    const long lDefault = CV::TaskDataC().m_lShiftHorz;
    const long lShift = lDefault + 1;
    for (const bool bChanged : {true, false})
    {
        poModel->SetShiftHorz(lShift);
        Start(STAKE);
        Choose(CV::JobSelectionDialogC::CTRL_MeasJob, "DemoMeas");
        EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
        ASSERT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());
        // The first CONT chooses DemoRoad instead of no job; the second keeps it.
        EXPECT_EQ(bChanged ? lDefault : lShift, poModel->GetShiftHorz()) << bChanged;
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    poModel->Reset(0);
}

TEST_F(JobSelectionTest, ChoiceOfTheInformationIsStoredForAPreselectedTask)
{
    CV::JobSelectionInfoC::Instance()->SetUseDataJob(true);
    CV::JobSelectionInfoC::Instance()->SetUseDTMJob(false);
    CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    ASSERT_TRUE(CV::StoreCfgSetDataFromInfo());
    ConfigSetArchiveC oArchive(ROAD, 23);
    StringC strName;
    short nDevice = 0;
    bool bData = false, bDtm = true, bRoad = false;
    ASSERT_TRUE(oArchive.ReadString(strName) && oArchive.ReadShort(nDevice) && oArchive.ReadBool(bData) &&
                oArchive.ReadBool(bDtm) && oArchive.ReadBool(bRoad));
    EXPECT_TRUE(bData);
    EXPECT_FALSE(bDtm);
    EXPECT_TRUE(bRoad);
}
} // namespace

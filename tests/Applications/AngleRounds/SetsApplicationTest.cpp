// The application's frame and the point-group pages around it: the first controller by the
// job's groups, what follows a closed controller by its exit code, the quit question, a new
// set-up clearing the targets, the proposed group name, the points selection, and the
// teach-in's answer to an id the group holds already.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbPointS.h"
#include "SOA_ConfigModel.h"
#include "SOA_ConfigDefaultDialogC.h"
#include "SOA_DefinePointsForSetControllerC.h"
#include "SOA_NewPointListControllerC.h"
#include "SOA_PointListModel.h"
#include "SOA_PointsSelectionControllerC.h"
#include "SOA_SetsApplicationC.h"
#include "SOA_SetsModel.h"
#include "SetsTestSupport.h"
#include "TBL/StationSetupC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
using SOA::SetsApplicationC;

// Drives the application frame without a user. Message boxes go to a handler that notes the box
// number in m_vlBoxes and returns m_oAnswer, so a test sets the answer, calls a closing or quit
// handler directly and then compares the boxes and the active controller. The application manager
// is a singleton, so what SetUp installs there has to be taken out again in TearDown.
class SetsApplicationTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::ClearAssertionReports();
        // The lambda reads m_oAnswer when a box opens, not now, so a test can change the answer
        // between two calls. It captures this, which ties its life to the fixture's.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return m_oAnswer;
        });
    }
    void TearDown() override
    {
        // The applications go first, while the handler and the inherited job are still there for
        // whatever they do on their way out. The handler then has to go before the fixture object
        // it points to.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        TpsJobFixture::TearDown();
    }
    // The new application is handed to the manager, and the pointer returned is good only until
    // DeleteApplications. Pending events are dispatched before returning, so callers can look at
    // the active controller at once.
    SetsApplicationC* StartApplication()
    {
        auto* poApplication = new SetsApplicationC();
        GUI::AppManagerC::Instance().StartApplication(poApplication, SetsApplicationC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poApplication;
    }
    // A stored group of that name with one point.
    void StoreGroup(const wchar_t* pszName, SOA::SetsModelC* poSetsModel)
    {
        SOA::PointsListsModelC oGroup(poSetsModel);
        oGroup.GetListInfo().strName = StringC(pszName);
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"P1");
        oPoint.m_dEast = 10.0;
        SOA::PointInfoC oInfo;
        oInfo.strPointId = oPoint.m_strId;
        // The point is stored in the job before the entry is added, because the entry carries the
        // reference that StorePoint returns.
        oInfo.refPoint = m_oJob.StorePoint(oPoint);
        oGroup.GetPoints().push_back(oInfo);
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_EQ(oGroup.SaveList(false), SOA::PointsListsModelC::SL_Ok);
    }

    std::vector<long> m_vlBoxes;
    std::optional<GUI::KeyC> m_oAnswer;
};

TEST_F(SetsApplicationTest, StartsOnANewGroupInAJobWithoutGroupsElseOnThePointsSelection)
{
    SetsApplicationC* poFirst = StartApplication();
    EXPECT_EQ(poFirst->GetActiveControllerId(), SetsApplicationC::SOA_NewPointGroup);
    EXPECT_EQ(ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob), &m_oJob)
        << "the data job is the measurement job until another is chosen";
    // The group is saved through the first application's sets model, so this has to happen before
    // that application is deleted. The group stays in the job and is what makes the second start
    // differ.
    StoreGroup(L"Ring", poFirst->GetSetsModel());
    GUI::AppManagerC::Instance().DeleteApplications();
    EXPECT_EQ(ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob), nullptr);
    SetsApplicationC* poSecond = StartApplication();
    EXPECT_EQ(poSecond->GetActiveControllerId(), SetsApplicationC::SOA_PointsSelection);
    EXPECT_TRUE(poSecond->GetSetsModel()->IsMonitoringAvailable());
}

TEST_F(SetsApplicationTest, TheQuitQuestionBothWays)
{
    SetsApplicationC* poApplication = StartApplication();
    // F1 declines and F6 confirms. The boxes are cleared on each pass, so the comparison proves
    // that the question came exactly once per request.
    for (const auto& [pszKey, bQuit] : {std::pair{"F1", false}, std::pair{"F6", true}})
    {
        m_vlBoxes.clear();
        m_oAnswer = GUI::KeyC::Parse(pszKey);
        EXPECT_EQ(poApplication->OnQuitRequest(), bQuit) << pszKey;
        EXPECT_EQ(m_vlBoxes, std::vector<long>{SetsApplicationC::MSG_Quit});
    }
    m_oAnswer = GUI::KeyC::Parse("F1");
    // Closing the first page with ESC leads to the same question as a quit request. No page is
    // closed here: the handler is called as if one had been, once with the declining answer and
    // once with the confirming one.
    poApplication->OnActiveControllerClosed(SetsApplicationC::SOA_NewPointGroup, GUI::EC_KEY_ESC);
    EXPECT_FALSE(poApplication->IsClosing()) << "declined: the naming again";
    EXPECT_EQ(poApplication->GetActiveControllerId(), SetsApplicationC::SOA_NewPointGroup);
    m_oAnswer = GUI::KeyC::Parse("F6");
    poApplication->OnActiveControllerClosed(SetsApplicationC::SOA_NewPointGroup, GUI::EC_KEY_ESC);
    EXPECT_TRUE(poApplication->IsClosing());
}

// What follows the sets survey by its exit code and the sets measured.
struct SurveyCaseS
{
    const char* pszName;
    long lExitCode;
    unsigned short unSets;
    bool bLastComplete;
    // The sets left after the closing. With 3 sets and the last one incomplete, ESC leaves 2; a
    // single incomplete set stays, so 1 remains 1.
    unsigned short unSetsAfter;
    long lNext;
};

TEST_F(SetsApplicationTest, TheSurveysExitCodeAndTheSetsDecideWhatFollows)
{
    const SurveyCaseS aCases[] = {
        {"back, 3 sets, the last incomplete", GUI::EC_KEY_ESC, 3, false, 2, SetsApplicationC::SOA_MeasureSets},
        {"back, the only set incomplete", GUI::EC_KEY_ESC, 1, false, 1, SetsApplicationC::SOA_MeasureSets},
        // The sets model keeps its first set while none is complete.
        {"continue, the only set incomplete", GUI::EC_KEY_CONT, 1, false, 1, SetsApplicationC::SOA_PointsSelection},
        {"continue, 2 complete sets, no angles to turn to", GUI::EC_KEY_CONT, 2, true, 2,
         SetsApplicationC::SOA_CalculationSelection},
    };
    for (const SurveyCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        SetsApplicationC* poApplication = StartApplication();
        SOA::SetsModelC* poSetsModel = poApplication->GetSetsModel();
        SOA::ConfigModelC* poConfig = poSetsModel->GetConfigModel();
        SetsSupport::MeasureSets(*poSetsModel, *poConfig, SOA::MM_A1A2B2B1, 2, oCase.unSets,
                                 [](unsigned short t, unsigned short) { return SetsSupport::SightS{0.3 * t, 1.5}; });
        if (!oCase.bLastComplete)
        {
            // Target numbers start at 1, so the count itself addresses the last target, and back()
            // is its record of the newest set. One missing face on that one record is enough to
            // make the whole set incomplete.
            SOA::TargetS* poLast = poSetsModel->GetTarget(poSetsModel->GetTargetCount());
            poLast->m_vecMeasurements.back().m_ulCompletionStatus = SOA::MCS_FaceTwoMissing;
            poLast->m_vecMeasurements.back().m_bMeasured = false;
        }
        // The first target's angles are not used: nothing to turn the telescope to.
        poSetsModel->GetTarget(1)->m_bUseAngle = false;
        poApplication->OnActiveControllerClosed(SetsApplicationC::SOA_SetsSurvey, oCase.lExitCode);
        EXPECT_EQ(poSetsModel->GetSetCount(), oCase.unSetsAfter);
        EXPECT_EQ(poApplication->GetActiveControllerId(), oCase.lNext);
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// The first target's angles stay in use here, unlike in the cases above, so the positioning step
// comes between the survey and the next page. With only one set measured, closing that step leads
// to the points selection and not to the calculation.
TEST_F(SetsApplicationTest, AfterTheSurveyTheTelescopeTurnsToTheFirstTargetThenTheNextPageFollows)
{
    SetsApplicationC* poApplication = StartApplication();
    SOA::SetsModelC* poSetsModel = poApplication->GetSetsModel();
    SetsSupport::MeasureSets(*poSetsModel, *poSetsModel->GetConfigModel(), SOA::MM_A1A2B2B1, 2, 1,
                             [](unsigned short t, unsigned short) { return SetsSupport::SightS{0.3 * t, 1.5}; });
    poApplication->OnActiveControllerClosed(SetsApplicationC::SOA_SetsSurvey, GUI::EC_KEY_CONT);
    EXPECT_EQ(poApplication->GetActiveControllerId(), SetsApplicationC::SOA_PositTelescope);
    poApplication->OnActiveControllerClosed(SetsApplicationC::SOA_PositTelescope, GUI::EC_KEY_CONT);
    EXPECT_EQ(poApplication->GetController(SetsApplicationC::SOA_PositTelescope), nullptr);
    EXPECT_EQ(poApplication->GetActiveControllerId(), SetsApplicationC::SOA_PointsSelection) << "fewer than 2 sets";
}

TEST_F(SetsApplicationTest, ANewSetUpClearsTheTargetsAndTheCalculationSelectionQuitsWithoutAQuestion)
{
    SetsApplicationC* poApplication = StartApplication();
    SOA::SetsModelC* poSetsModel = poApplication->GetSetsModel();
    SetsSupport::MeasureSets(*poSetsModel, *poSetsModel->GetConfigModel(), SOA::MM_A1A2B2B1, 2, 1,
                             [](unsigned short t, unsigned short) { return SetsSupport::SightS{0.3 * t, 1.5}; });
    ASSERT_FALSE(poSetsModel->IsEmpty(SOA::LIST_Target));
    // Nothing is called on the sets model here: the new set-up alone has to empty its target list
    // while the application is running. The assertion before it makes sure there was something to
    // clear.
    TBL::StationSetupC::Apply(StringC(L"ST2"), SensorData::PositionC(5, 5, 0, 3, SensorData::PositionC::CK_Grid), 1.5F,
                              0.0);
    EXPECT_TRUE(poSetsModel->IsEmpty(SOA::LIST_Target));
    m_vlBoxes.clear();
    poApplication->OnActiveControllerClosed(SetsApplicationC::SOA_CalculationSelection, 100);
    EXPECT_TRUE(poApplication->IsClosing());
    EXPECT_TRUE(m_vlBoxes.empty());
}

// A name that is free is proposed whole. Once it is taken, a number is appended and the name is
// cut so that the result keeps 16 characters: "_1" leaves room for 14 letters, "_10" only for 13.
// The numbers are tried in rising order, so the first free one wins.
TEST_F(SetsApplicationTest, TheProposedNameIsTheJobsCutForItsSuffix)
{
    SOA::ConfigModelC* poConfig = new SOA::ConfigModelC();
    auto* poSetsModel = new SOA::SetsModelC(poConfig);
    poSetsModel->AddRef();
    SOA::PointsListsModelC oModel(poSetsModel);
    const StringC strJob(L"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(SOA::NewPointListControllerC::ProposeName(strJob, oModel).ToUtf8(), "ABCDEFGHIJKLMNOP");
    StoreGroup(L"ABCDEFGHIJKLMNOP", poSetsModel);
    EXPECT_EQ(SOA::NewPointListControllerC::ProposeName(strJob, oModel).ToUtf8(), "ABCDEFGHIJKLMN_1");
    StoreGroup(L"ABCDEFGHIJKLMN_1", poSetsModel);
    EXPECT_EQ(SOA::NewPointListControllerC::ProposeName(strJob, oModel).ToUtf8(), "ABCDEFGHIJKLMN_2");
    // "_1" is stored already, so this takes "_2" to "_9" and forces the first suffix of three
    // characters.
    for (int n = 2; n <= 9; ++n)
    {
        StoreGroup(StringC::Format(L"ABCDEFGHIJKLMN_%i", n).GetWStr(), poSetsModel);
    }
    EXPECT_EQ(SOA::NewPointListControllerC::ProposeName(strJob, oModel).ToUtf8(), "ABCDEFGHIJKLM_10");
    EXPECT_EQ(SOA::NewPointListControllerC::ProposeName(StringC(L"Job"), oModel).ToUtf8(), "Job");
    poSetsModel->Release();
}

// Holds the teach-in as the group pages do and notes how it ends.
class TeachHolderC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_vlExitCodes.push_back(lExitCode); }
    std::vector<long> m_vlExitCodes;
};

// Runs the teach-in controller alone, inside a plain holder instead of the sets application. Two
// lists are in play: the targets of m_poSetsModel, which are being taught, and the points of
// m_poGroup, which the group holds already. Tests fill both, press a key on the controller and
// compare both afterwards.
class TeachInTest : public SetsApplicationTest
{
protected:
    void SetUp() override
    {
        SetsApplicationTest::SetUp();
        m_poConfig = new SOA::ConfigModelC();
        m_poConfig->m_eMeasMethod = SOA::MM_A1B1C1D1;
        m_poSetsModel = new SOA::SetsModelC(m_poConfig);
        m_poSetsModel->AddRef();
        m_poGroup = new SOA::PointsListsModelC(m_poSetsModel);
        m_poGroup->AddRef();
    }
    void TearDown() override
    {
        // The controller works on the group and the group on the sets model, so they are let go in
        // that order. The base TearDown deletes applications as well, but only after the models
        // were released, which would be too late.
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poGroup->Release();
        m_poSetsModel->Release();
        SetsApplicationTest::TearDown();
    }
    SOA::DefinePointsForSetControllerC* Start()
    {
        auto* poTeachIn = new SOA::DefinePointsForSetControllerC(m_poGroup);
        auto* poHolder = new TeachHolderC();
        EXPECT_TRUE(poHolder->AddController(41, poTeachIn, true));
        GUI::AppManagerC::Instance().StartApplication(poHolder, SetsApplicationC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poTeachIn;
    }
    void AddTarget(const wchar_t* pszId)
    {
        SOA::TargetS oTarget;
        oTarget.m_strPointId = StringC(pszId);
        m_poSetsModel->AppendTarget(oTarget);
    }
    void AddListed(const wchar_t* pszId)
    {
        SOA::PointInfoC oPoint;
        // Only the id is filled in: the entry has no stored point behind it, which is enough for
        // tests that compare ids.
        oPoint.strPointId = StringC(pszId);
        m_poGroup->GetPoints().push_back(oPoint);
    }
    std::vector<std::string> TargetIds() const
    {
        std::vector<std::string> vIds;
        for (unsigned short t = 1; t <= m_poSetsModel->GetTargetCount(); ++t)
        {
            vIds.push_back(m_poSetsModel->GetTarget(t)->m_strPointId.ToUtf8());
        }
        return vIds;
    }
    std::vector<std::string> ListedIds() const
    {
        std::vector<std::string> vIds;
        for (const SOA::PointInfoC& oPoint : m_poGroup->GetPoints())
        {
            vIds.push_back(oPoint.strPointId.ToUtf8());
        }
        return vIds;
    }

    // Handed to m_poSetsModel on creation, so a measuring method changed here is the one that
    // model works with.
    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poSetsModel = nullptr;
    SOA::PointsListsModelC* m_poGroup = nullptr;
};

// F1 on an id the group holds already, by where it is held and the answer.
struct DuplicateCaseS
{
    const char* pszName;
    const wchar_t* pszId;
    const char* pszAnswer;
    std::vector<std::string> vTargets;
    std::vector<std::string> vListed;
    bool bTeaches;
};

TEST_F(TeachInTest, AnIdHeldAlreadyIsReplacedOnlyOnTheAnswer)
{
    // The lower-case "b" has to be recognised as the target "B", so ids are compared without
    // regard to case. Replacing "B" removes the old target and appends the new one, which leaves
    // A, B; replacing "L" empties the group's list and gives A, B, L. A declined question changes
    // neither list and requests no teaching.
    const DuplicateCaseS aCases[] = {
        // The taught point becomes the last target.
        {"a target's id, replaced", L"B", "F6", {"A", "B"}, {"L"}, true},
        {"a target's id, kept", L"b", "F1", {"A", "B"}, {"L"}, false},
        // Only the group holds the id: no target goes, the group's entry gives way.
        {"only the group's, replaced", L"L", "F6", {"A", "B", "L"}, {}, true},
        {"only the group's, kept", L"L", "F1", {"A", "B"}, {"L"}, false},
    };
    for (const DuplicateCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poSetsModel->Reset();
        m_poGroup->GetPoints().clear();
        AddTarget(L"A");
        AddTarget(L"B");
        AddListed(L"L");
        SOA::DefinePointsForSetControllerC* poTeachIn = Start();
        m_poSetsModel->SetPointId(StringC(oCase.pszId));
        m_vlBoxes.clear();
        m_oAnswer = GUI::KeyC::Parse(oCase.pszAnswer);
        poTeachIn->OnF1Pressed();
        EXPECT_EQ(m_vlBoxes.front(), SOA::DefinePointsForSetControllerC::MSG_Duplicate);
        EXPECT_EQ(TargetIds(), oCase.vTargets);
        EXPECT_EQ(ListedIds(), oCase.vListed);
        EXPECT_EQ(m_poSetsModel->GetLearningTarget().m_bTeachRequest, oCase.bTeaches);
        // The request is withdrawn by hand, so that no measurement is left pending when the
        // controller is deleted.
        m_poSetsModel->GetLearningTarget().m_bTeachRequest = false;
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// The limit counts the group's points and the targets together: 150 and 50 make 200, and one more
// is refused even with a valid id. After pop_back there are 199, so the next refusal can only come
// from the empty id.
TEST_F(TeachInTest, F1IsRefusedAtTheTargetLimitAndWithoutAnId)
{
    for (int n = 0; n < 150; ++n)
    {
        AddListed(StringC::Format(L"L%d", n).GetWStr());
    }
    for (int n = 0; n < 50; ++n)
    {
        AddTarget(StringC::Format(L"T%d", n).GetWStr());
    }
    SOA::DefinePointsForSetControllerC* poTeachIn = Start();
    // Clears the name of the last sound, so that the empty name further down shows that the limit
    // message came without one, while the invalid id sounds "ding".
    GUI::AppC::StopSounds();
    m_poSetsModel->SetPointId(StringC(L"NEW"));
    poTeachIn->OnF1Pressed();
    EXPECT_EQ(m_vlBoxes, std::vector<long>{SOA::DefinePointsForSetControllerC::MSG_TooManyTargets});
    EXPECT_TRUE(GUI::AppC::GetSoundName().empty());
    m_poGroup->GetPoints().pop_back();
    m_vlBoxes.clear();
    m_poSetsModel->SetPointId(StringC());
    poTeachIn->OnF1Pressed();
    EXPECT_EQ(m_vlBoxes, std::vector<long>{SOA::DefinePointsForSetControllerC::MSG_InvalidId});
    EXPECT_EQ("ding", GUI::AppC::GetSoundName());
    EXPECT_FALSE(m_poSetsModel->GetLearningTarget().m_bTeachRequest);
}
// F5 by the measuring method: stored at once, or after the second-face pass.
struct FinishCaseS
{
    const char* pszName;
    int eMethod;
    bool bComplete;
    const char* pszAnswer;
    bool bClosed;
    bool bSurveyRuns;
    size_t nListed;
    std::vector<long> vlBoxes;
};

TEST_F(TeachInTest, F5EndsTheTeachInByTheMeasuringMethod)
{
    // Methods that need nothing more close the teach-in with the point in the group. A1B1A2B2
    // leaves the second faces for a later pass, so the survey starts and nothing is listed yet.
    // With a face missing, F6 leaves without storing and F1 goes on to measure it.
    const FinishCaseS aCases[] = {
        {"face 1 only: stored", SOA::MM_A1B1C1D1, true, "", true, false, 1, {}},
        {"not used as a set: stored", SOA::MM_NONE, true, "", true, false, 1, {}},
        {"second face later: its pass", SOA::MM_A1B1A2B2, true, "", false, true, 0, {}},
        {"both faces, complete: stored", SOA::MM_A1A2B2B1, true, "", true, false, 1, {}},
        // A face missing: asked whether to leave the teach-in without the taught targets.
        {"a face missing, left", SOA::MM_A1A2B2B1, false, "F6", true, false, 0, {SOA::DefinePointsForSetControllerC::MSG_IncompleteSets}},
        {"a face missing, measured", SOA::MM_A1A2B1B2, false, "F1", false, true, 0, {SOA::DefinePointsForSetControllerC::MSG_IncompleteSets}},
    };
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC(L"T1");
    oPoint.m_dEast = 10.0;
    const ODM::DbObjectC oStored = m_oJob.StorePoint(oPoint);
    for (const FinishCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poSetsModel->Reset();
        m_poGroup->ResetList();
        // The cases share one job, where groups stored earlier remain, so those that store need
        // names of their own. The first 16 characters differ among them; the last two cases share
        // theirs, but neither stores.
        m_poGroup->GetListInfo().strName = StringC::FromUtf8(std::string(oCase.pszName).substr(0, 16));
        m_poConfig->m_eMeasMethod = oCase.eMethod;
        SOA::TargetS oTarget;
        oTarget.m_strPointId = StringC(L"T1");
        SOA::MeasInfoS oMeas;
        oMeas.m_ulUniqueId = oStored.GetId();
        oMeas.m_bMeasured = oCase.bComplete;
        oMeas.m_ulCompletionStatus = oCase.bComplete ? 0UL : static_cast<unsigned long>(SOA::MCS_FaceTwoMissing);
        oTarget.m_vecMeasurements.push_back(oMeas);
        m_poSetsModel->AppendTarget(oTarget);
        ASSERT_TRUE(m_poSetsModel->AddSet()) << "the teach-in set";
        // Learning is on before F5, so the cases that stay open show that F5 itself switched it
        // off for the second-face pass.
        m_poSetsModel->SetLearning(true);
        SOA::DefinePointsForSetControllerC* poTeachIn = Start();
        m_vlBoxes.clear();
        m_oAnswer = GUI::KeyC::Parse(oCase.pszAnswer);
        poTeachIn->OnF5Pressed();
        // Closed, stored or left, the model stands ready to teach afresh: the group holds
        // what was taught.
        EXPECT_EQ(m_poSetsModel->IsLearning(), oCase.bClosed);
        EXPECT_EQ(m_poSetsModel->IsEmpty(SOA::LIST_Target), oCase.bClosed);
        EXPECT_EQ(m_vlBoxes, oCase.vlBoxes);
        EXPECT_EQ(poTeachIn->IsClosing(), oCase.bClosed);
        EXPECT_EQ(poTeachIn->GetActiveControllerId() == SOA::DefinePointsForSetControllerC::CTL_Survey,
                  oCase.bSurveyRuns);
        EXPECT_EQ(m_poGroup->GetPointCount(), oCase.nListed);
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// Long range chosen on the teach-in page measures the point without aiming, its averaged
// form with the count of distances; a reflectorless reflector has nothing to aim at.
TEST_F(TeachInTest, LongRangeOrAReflectorlessReflectorTeachesThePointWithoutAiming)
{
    using Page = SOA::ConfigDefaultDialogC;
    struct CaseS
    {
        const char* pszName;
        long lLine;
        short nChoice;
        // 0 stands for a case in which the kind is not compared; the reflector's name is checked
        // instead.
        unsigned short unKind;
        unsigned short unMode;
        bool bCountShown;
    };
    const CaseS aCases[] = {
        {"long range", Page::CTRL_MeasureMode, Page::EM_LongRangeSingle, TPI::MeasDataC::EK_LO, TPI::MeasDataC::EM_Standard, false},
        {"long range averaged", Page::CTRL_MeasureMode, Page::EM_LongRangeAvg, TPI::MeasDataC::EK_LO, TPI::MeasDataC::EM_Averaging, true},
        // The EDM kind is the instrument's business there.
        {"reflectorless", Page::CTRL_Reflector, 4, 0, TPI::MeasDataC::EM_Standard, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        SOA::DefinePointsForSetControllerC* poTeachIn = Start();
        auto* poPage = dynamic_cast<Page*>(poTeachIn->GetActiveDialog());
        ASSERT_NE(poPage, nullptr);
        const auto fnLine = [poPage](long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(lId)); };
        // Aiming is switched on first, so that the Off found later is the effect of the choice and
        // not the page's starting value.
        ASSERT_TRUE(fnLine(Page::CTRL_TargetAiming)->OnSelect(TPI::MeasConfigC::AM_Aim));
        ASSERT_NE(poPage->GetCtrl(Page::CTRL_LowVis), nullptr) << "aiming offers its options";
        ASSERT_TRUE(fnLine(oCase.lLine)->OnSelect(oCase.nChoice));
        EXPECT_EQ(TPI::MeasConfigC::AM_Off, fnLine(Page::CTRL_TargetAiming)->GetComboBoxInputCtrl()->GetSelectedId());
        for (const long lOption : {Page::CTRL_LowVis, Page::CTRL_TargetView, Page::CTRL_PreciseAiming})
        {
            // The option lines are taken off the page, not just disabled, so looking them up has
            // to give null.
            EXPECT_EQ(poPage->GetCtrl(lOption), nullptr) << lOption;
        }
        EXPECT_EQ(poPage->GetCtrl(Page::CTRL_MaxNrDist) != nullptr, oCase.bCountShown);
        // Moves the page's values into the model's configuration; without it the checks below
        // would see the state before the choices.
        poPage->StoreCtrls();
        const TPI::MeasConfigC& oTaught = m_poSetsModel->GetConfig();
        if (oCase.unKind != 0)
        {
            EXPECT_EQ(oCase.unKind, oTaught.GetEDMKind());
        }
        else
        {
            EXPECT_EQ("Reflectorless", oTaught.GetReflector().strName.ToUtf8());
        }
        EXPECT_EQ(oCase.unMode, oTaught.GetEDMMode());
        EXPECT_EQ(TPI::MeasConfigC::AM_Off, oTaught.GetATRMode());
        GUI::AppManagerC::Instance().DeleteApplications();
        // The current configuration is kept outside the fixture and would otherwise carry this
        // case's choices into the next.
        TPI::MeasConfigC::ClearCurrent();
    }
}

TEST_F(TeachInTest, ATypedIdIsNoLongerThePickedJobPoint)
{
    SOA::DefinePointsForSetControllerC* poTeachIn = Start();
    auto* poPage = dynamic_cast<GUI::StandardDialogC*>(poTeachIn->GetActiveDialog());
    ASSERT_NE(poPage, nullptr);
    SOA::LearningTargetS& oTaught = m_poSetsModel->GetLearningTarget();
    // Set by hand to stand for a point picked from the job. Text entered in the id line has to
    // clear the mark and put the new id into the model.
    oTaught.m_bIsTargetFromDB = true;
    GUI::BaseCtrlC* poIdLine = poPage->GetCtrl(102);
    ASSERT_NE(poIdLine, nullptr);
    EXPECT_TRUE(poIdLine->OnTextEntered(StringC(L"NEW1")));
    EXPECT_FALSE(oTaught.m_bIsTargetFromDB);
    EXPECT_EQ(m_poSetsModel->GetPointId().ToUtf8(), "NEW1");
}
} // namespace

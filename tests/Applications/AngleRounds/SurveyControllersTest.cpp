// The survey controllers of the sets on the simulated total station: targets handed over
// from job points measured set after set and stored, the store of one observation in every
// way it can end, the remeasure policies after a failed measurement, the keys by state,
// pause and end, the timer's wait, and the teach-in of a job point.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "FullMedium.h"

#include "Common/TextDatabaseC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABL/PointStoreC.h"
#include "ABL/QuickCodeHandlerC.h"
#include "ABL/RecordingCommandFactoryC.h"
#include "ABL/SetupStateC.h"
#include "ABL/VideoDialogC.h"
#include "OBS/MemberCommandC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/ReportDbError.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/DateTime.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_ConfigModel.h"
#include "SOA_MapViewController.h"
#include "SOA_PointListModel.h"
#include "SOA_PointSurveyController.h"
#include "SOA_SetsModel.h"
#include "SOA_SetsSurveyController.h"
#include "SOA_SurveyPageDialog.h"
#include "TBL/StationSetupC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace
{
using TPI::SimulatedInstrumentC;
// Start adds the survey controller under this id; HolderApplicationC ignores the id when the
// controller closes.
constexpr long CTL_Survey = 42;
// Timer values in the configuration are dates and spans in days, so seconds are divided by this:
// an interval of 60 s is 60 / 86400 of a day.
constexpr double SECONDS_PER_DAY = 86400.0;

// Keeps its survey controller when it closes and notes how it ended.
class HolderApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_vlExitCodes.push_back(lExitCode); }
    std::vector<long> m_vlExitCodes;
};

// Fixture that runs the survey controllers against a job, the simulated instrument and a clock the
// tests move on. HandOver fills the model with targets A, B and C, Start puts a controller on it
// into an application, and Wait lets the measuring proceed. Message boxes go through Answer, which
// notes them, can make further searches fail and can let time pass. The result is then read from
// the model, the job, the controller's keys and the exit codes of the application.
class SurveyControllersTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::ClearAssertionReports();
        m_poConfig = new SOA::ConfigModelC();
        // The order is A1, A2, B2, B1, C1, C2, so the two faces of a target follow each other and
        // the next target starts in the face just used. Positions such as B2/1 expected after A2/1
        // come from this.
        m_poConfig->m_eMeasMethod = SOA::MM_A1A2B2B1;
        m_poConfig->m_bUseLearnedAsSet = false;
        m_poConfig->m_bUseTolerance = false;
        m_poConfig->m_eReMeasure = SOA::RM_Never;
        m_poModel = new SOA::SetsModelC(m_poConfig);
        m_oHolder.SetModel(m_poModel);
        // Station at the origin with orientation 0, so directions equal azimuths: A lies at 100
        // gon, B at 0. All three points are 100 m away, C by way of 80 and 60.
        TBL::StationSetupC::Apply(StringC(L"ST"), SensorData::PositionC(0, 0, 0, 3, SensorData::PositionC::CK_Grid), 0.0F,
                                  0.0);
        for (const auto& [strId, dEast, dNorth] : {std::tuple{"A", 100.0, 0.0}, {"B", 0.0, 100.0}, {"C", -80.0, -60.0}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::FromUtf8(strId);
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = dNorth;
            oPoint.m_dHeight = 0.0;
            oPoint.m_nDimension = 3;
            // Stored in the order A, B, C, so that index n here belongs to the n-th name wherever
            // the tests pair the two.
            m_vulPointIds.push_back(m_oJob.StorePoint(oPoint).GetId());
            // The prism stands exactly on its job point, so an aim computed from the job finds it.
            SimulatedInstrumentC::Instance().AddTarget({strId, {dEast, dNorth, 0.0}, 0.0F});
        }
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) { return Answer(oBox); });
    }
    void TearDown() override
    {
        // Deleted first, as the controllers still work on the model that the holder lets go of
        // further down.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().ClearFatalError();
        m_oHolder.SetModel(nullptr);
        TpsJobFixture::TearDown();
    }

    // The job points become the targets, as a stored group is handed over.
    void HandOver(unsigned short unSets)
    {
        // Drops targets and sets left by an earlier call, which lets a table hand over again for
        // each row. It also puts the sets to measure back to 1 and switches the teach-in on, so
        // both are set after it.
        m_poModel->Reset();
        m_poModel->SetLearning(false);
        // Creates the record in the job to which measured points and the station are linked; the
        // tests list the links from it.
        m_poModel->CreateApplSettings();
        TPI::MeasConfigC oConfig;
        oConfig.SetLowVisMode(0);
        oConfig.Activate();
        const char* apszIds[] = {"A", "B", "C"};
        for (size_t n = 0; n < m_vulPointIds.size(); ++n)
        {
            SOA::TargetS oTarget;
            oTarget.m_strPointId = StringC::FromUtf8(apszIds[n]);
            oTarget.m_ulUniqueId = m_vulPointIds[n];
            // The target is known from the job and not new, so its direction comes from the job
            // point and the instrument can turn to it without a teach-in.
            oTarget.m_bIsTargetFromDB = true;
            oTarget.m_bNewTarget = false;
            oTarget.m_oMeasConfig = oConfig;
            m_poModel->AppendTarget(oTarget);
        }
        m_poModel->SetSetsToMeasure(unSets);
    }
    template <class ControllerT> ControllerT* Start()
    {
        auto* poController = new ControllerT(m_poModel);
        // Kept for Answer, which reads the title; set before the start because a box may already
        // come up while the application starts.
        m_poSurvey = poController;
        m_poApplication = new HolderApplicationC();
        EXPECT_TRUE(m_poApplication->AddController(CTL_Survey, poController, true));
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 99090);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }
    // Answers every box with its first key; a prism search failing again on the next
    // attempts while failures are left.
    std::optional<GUI::KeyC> Answer(const GUI::MessageDialogC& oBox)
    {
        m_vlBoxes.push_back(oBox.GetMessageNumber());
        m_vstrBoxTitles.push_back(m_poSurvey == nullptr ? std::string() : m_poSurvey->GetTitle().ToUtf8());
        // Counts down one failure per box. After FailSearches(3) the first box leaves 2 and arms
        // the next failure, the second leaves 1 and arms the last, and the third leaves 0 and arms
        // nothing: three failed searches in all.
        if (m_nFailuresLeft > 0 && --m_nFailuresLeft > 0)
        {
            SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Aim);
        }
        // Time passes while the box is open, and the events that became due are run. A timer may
        // close the box by this, and then no key is returned.
        GUI::ClockC::Instance().Advance(m_llAnswerAfterMs);
        GUI::AppManagerC::Instance().DispatchEvents();
        if (oBox.IsClosed())
        {
            return std::nullopt;
        }
        return GUI::KeyC::Function(oBox.GetKeys().front().unIndex);
    }
    void FailSearches(int nCount)
    {
        m_nFailuresLeft = nCount;
        // Arms one failure alone; Answer arms the others, one box at a time.
        SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Aim);
    }
    static std::string Caption(const GUI::ControllerC& oController, unsigned short unIndex)
    {
        GUI::FKeyDef oDef;
        return oController.GetFunctionKey(unIndex, oDef) && oDef.bEnabled ? oDef.strLable.ToUtf8() : "-";
    }
    static std::string Keys(const GUI::ControllerC& oController)
    {
        std::string strKeys;
        // The keys come as F1 to F6 and then the same six with Shift. CONT or PAUSE in the fifth
        // place is F5, and END in the eleventh is Shift F5.
        for (unsigned short un = 0; un < GUI::FunctionKeyI::FKEY_COUNT; ++un)
        {
            strKeys += (un == 0 ? "" : " ") + Caption(oController, un);
        }
        return strKeys;
    }
    std::string NextPosition() const
    {
        const SOA::NextTargetS& oNext = m_poModel->GetNextTarget();
        if (!oNext.m_bValid)
        {
            return "-";
        }
        // Target number 2 in face 2 of set 1 gives B2/1; the numbers start at 1, hence the minus 1
        // on the letter.
        return std::string(1, static_cast<char>('A' + oNext.m_unTargetNumber - 1)) + std::to_string(oNext.m_eFace) + "/" +
               std::to_string(oNext.m_unSetNumber);
    }
    // The ids of the job's points after the three targets and the station.
    std::map<std::string, int> StoredPoints() const
    {
        std::map<std::string, int> mPoints;
        for (const ODM::DbPointS& oPoint : m_oJob.LoadPoints(ODM::DbPointFilterS()))
        {
            ++mPoints[oPoint.m_strId.ToUtf8()];
        }
        return mPoints;
    }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    HolderApplicationC* m_poApplication = nullptr;
    std::vector<unsigned long> m_vulPointIds;
    std::vector<long> m_vlBoxes;
    // The survey's title while each box was shown.
    std::vector<std::string> m_vstrBoxTitles;
    GUI::ControllerC* m_poSurvey = nullptr;
    int m_nFailuresLeft = 0;
    // Time that passes before a box is answered; 0 answers at once, while a value beyond the box's
    // time-out leaves it to close by itself.
    int64_t m_llAnswerAfterMs = 0;
};

TEST_F(SurveyControllersTest, TwoSetsOfHandedOverTargetsAreMeasuredInBothFacesAndEachPointIsKeptWithItsObservation)
{
    HandOver(2);
    auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
    EXPECT_EQ("Set 1/2  Target 1/3", poSurvey->GetTitle().ToUtf8());
    EXPECT_EQ("A1/1", NextPosition());
    // Ample time for twelve sights; the series has to finish and close the controller without a
    // key press.
    Wait(120000);
    ASSERT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApplication->m_vlExitCodes);
    EXPECT_EQ(2u, m_poModel->GetCompleteSetCount());
    EXPECT_TRUE(m_poModel->GetSetsCompleted());
    // One job point per face measurement, under the target's id.
    EXPECT_EQ((std::map<std::string, int>{{"A", 5}, {"B", 5}, {"C", 5}, {"ST", 1}}), StoredPoints());
    for (unsigned short unTarget = 1; unTarget <= 3; ++unTarget)
    {
        for (unsigned short unSet = 1; unSet <= 2; ++unSet)
        {
            SCOPED_TRACE(std::to_string(unTarget) + "/" + std::to_string(unSet));
            EXPECT_TRUE(m_poModel->IsMeasured(unTarget, unSet));
            ODM::DbPointS oPoint;
            ASSERT_TRUE(m_oJob.LoadPoint(m_oJob.FindPointByUniqueId(m_poModel->GetUniqueId(unTarget, unSet)), oPoint));
            EXPECT_EQ(m_poModel->GetTargetId(unTarget), oPoint.m_strId);
            // A larger unique id than that of the last handed-over point proves that the model
            // refers to the point of the measurement and not to the one aimed at.
            EXPECT_GT(oPoint.m_ulUniqueId, m_vulPointIds.back());
        }
    }
    // Every point is linked to the measuring's record, which leads to the station.
    EXPECT_EQ(12u, m_oJob.ListLinks(m_poModel->GetApplSettings(), SOA::SOAMeasurementC::APPL_SETS_LINK).size());
    const std::vector<ODM::DbGenericResultC> vStation =
        m_oJob.ListLinks(m_poModel->GetApplSettings(), SOA::SetsModelC::APPL_SETS_STATION);
    ASSERT_EQ(1u, vStation.size());
    EXPECT_EQ(m_oJob.FindPoint(StringC(L"ST")), vStation.front().GetPointRef());
    double dHz = 0.0;
    ASSERT_TRUE(m_poModel->GetHorizAngle(dHz, 2, 1));
    EXPECT_NEAR(0.0, dHz, 1e-9) << "B stands north, the orientation is 0";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurveyControllersTest, AStoreEndsAsItsNextTargetItsMeasurementAndTheJobAllow)
{
    // The order counts: the checks below use >= C_JobRefusesPoint to mean that a measurement
    // exists to be stored.
    enum CaseE
    {
        C_NoTarget,
        C_NoMeasurement,
        C_JobRefusesPoint,
        C_JobRefusesLink,
        C_Stored
    };
    const struct
    {
        const char* pszCase;
        CaseE eCase;
        const char* pszFault;
        bool bStored;
        const char* pszNext;
    } aCases[] = {
        {"no next target", C_NoTarget, nullptr, false, "-"},
        {"nothing measured yet", C_NoMeasurement, nullptr, false, "A1/1"},
        // Refused before the observation is recorded, or after: the target is measured again.
        {"the job refuses the point", C_JobRefusesPoint, "StorePoint", false, "A1/1"},
        {"the job refuses the point's link", C_JobRefusesLink, "CreateLink", false, "A1/1"},
        {"stored", C_Stored, nullptr, true, "A2/1"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        UTL::ClearAssertionReports();
        SOA::SOAMeasurementC oMeasurement;
        oMeasurement.SetSurveyModel(m_poModel);
        m_poModel->Reset();
        if (oCase.eCase != C_NoTarget)
        {
            HandOver(1);
            ASSERT_TRUE(m_poModel->AddSet());
        }
        if (oCase.eCase >= C_JobRefusesPoint)
        {
            // 100 gon is a quarter turn, so the telescope points due east and level, at A.
            SimulatedInstrumentC::Instance().SetDirection(100.0 * std::numbers::pi / 200.0, std::numbers::pi / 2.0);
            m_poModel->OnSensorRecord(*SimulatedInstrumentC::Instance().Measure(true, TPI::MeasDataC::MODE_Single, 0));
        }
        if (oCase.pszFault != nullptr)
        {
            ODM::DbFaultC::FailAt(oCase.pszFault);
        }
        // Counted after the measurement and just before the store, so that the difference is what
        // Store itself left in the job: one point, or none when one of its steps was refused.
        const size_t nPoints = m_oJob.LoadPoints(ODM::DbPointFilterS()).size();
        EXPECT_EQ(oCase.bStored, oMeasurement.Store());
        // The fault must be lifted before the job is used again and before the next row.
        ODM::DbFaultC::Clear();
        EXPECT_EQ(nPoints + (oCase.bStored ? 1 : 0), m_oJob.LoadPoints(ODM::DbPointFilterS()).size());
        EXPECT_EQ(oCase.pszNext, NextPosition());
        EXPECT_EQ(oCase.eCase == C_NoTarget ? 1u : 0u, UTL::GetAssertionCount());
        if (oCase.eCase >= C_JobRefusesPoint)
        {
            SOA::MeasInfoS oMeas;
            // A negative horizontal angle stands for no observation, so a refused store must leave
            // neither a usable angle nor, below, a unique id other than 0.
            EXPECT_EQ(oCase.bStored, m_poModel->GetMeasurement(oMeas, 1, 1) && oMeas.m_dHorizAngle >= 0.0);
            const ODM::DbObjectC oStored = oMeasurement.GetPointStore()->GetStoredPoint();
            EXPECT_EQ(oCase.bStored ? oStored.GetId() : 0ul, m_poModel->GetUniqueId(1, 1));
            EXPECT_EQ("A", m_poModel->GetPointId().ToUtf8()) << "the next point is the target's";
            // The stored point is linked to the measuring's record.
            const std::vector<ODM::DbGenericResultC> vLinks =
                m_oJob.ListLinks(m_poModel->GetApplSettings(), SOA::SOAMeasurementC::APPL_SETS_LINK);
            ASSERT_EQ(oCase.bStored ? 1u : 0u, vLinks.size());
            if (oCase.bStored)
            {
                EXPECT_EQ(oStored, vLinks.front().GetPointRef());
            }
        }
    }
}

// The first observation whose point the job refuses stops the series with one error box,
// however long it waits and whatever remeasuring is set; F5 goes on with that target, and
// the set completes with every point kept with its observation.
TEST_F(SurveyControllersTest, AnObservationWhosePointTheJobRefusedStopsTheSeriesOnceAndF5MeasuresItAgain)
{
    m_poConfig->m_eReMeasure = SOA::RM_Automatic;
    HandOver(1);
    // Set for this test alone and taken back below with an empty handler, so that other tests are
    // not shown the box.
    ABL::SetDbErrorMessageHandler(ABL::ShowDbErrorBox);
    // The box is left open a while: the clock moves on meanwhile.
    m_llAnswerAfterMs = 5000;
    FullMedium::Fill("CreateLink");
    auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
    Wait(60000);
    EXPECT_EQ(std::vector<long>{ABL::MSG_DbError}, m_vlBoxes);
    // The same keys as in a pause: the series is held, and F5 is the one key enabled.
    EXPECT_EQ("- - - - CONT - - - - - - -", Keys(*poSurvey));
    EXPECT_EQ("A1/1", NextPosition()) << "the target refused is the next";
    ODM::DbFaultC::Clear();
    poSurvey->OnF5Pressed();
    Wait(60000);
    ABL::SetDbErrorMessageHandler(ABL::DbErrorMessageHandlerT());
    // Still the one box from before: the list of boxes is not cleared, so this shows that the
    // second run went through without another.
    EXPECT_EQ(std::vector<long>{ABL::MSG_DbError}, m_vlBoxes);
    ASSERT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApplication->m_vlExitCodes);
    EXPECT_EQ(1u, m_poModel->GetCompleteSetCount());
    // Each target has its job point and one point per face. The refused attempt must not have left
    // a fourth A.
    EXPECT_EQ((std::map<std::string, int>{{"A", 3}, {"B", 3}, {"C", 3}, {"ST", 1}}), StoredPoints());
    EXPECT_EQ(6u, m_oJob.ListLinks(m_poModel->GetApplSettings(), SOA::SOAMeasurementC::APPL_SETS_LINK).size());
}

TEST_F(SurveyControllersTest, APointKnownByItsAnglesOnlyIsCheckedByItsAnglesAndNotByADistance)
{
    // A, due east, is known by its sight alone: aimed at with it and measured with its distance.
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(m_oJob.FindPointByUniqueId(m_vulPointIds[0]), oPoint));
    // The class marks the coordinates of A as no basis for a distance.
    oPoint.m_nPointClass = ABL::PointStoreC::CLASS_AngleOnly;
    m_oJob.UpdatePoint(m_oJob.FindPointByUniqueId(m_vulPointIds[0]), oPoint);
    TPI::MeasDataC oSight;
    oSight.m_nMode = TPI::MeasDataC::MODE_Single;
    oSight.m_dHz = std::numbers::pi / 2.0;
    oSight.m_dV = std::numbers::pi / 2.0;
    ABL::PointStoreC::WriteMeasRecord(m_oJob, m_oJob.FindPointByUniqueId(m_vulPointIds[0]), oSight);
    m_poConfig->m_bUseTolerance = true;
    m_poConfig->m_dHzTolerance = 0.001;
    m_poConfig->m_dVTolerance = 0.001;
    m_poConfig->m_dDistTolerance = 0.01;
    HandOver(1);
    // The survey page shows A's deviations in its second face by its angles alone.
    ASSERT_TRUE(m_poModel->AddSet());
    TPI::MeasDataC oFace1;
    oFace1.m_nMode = TPI::MeasDataC::MODE_Single;
    oFace1.m_dHz = std::numbers::pi / 2.0;
    oFace1.m_dV = std::numbers::pi / 2.0;
    ASSERT_TRUE(m_poModel->AddMeasurement(oFace1, true));
    TPI::MeasDataC oFace2 = oFace1;
    // Face 2 of a sight at 90/90 degrees reads 270/270. The extra 0.0001 rad appears on the page
    // as -0.0001, the expected value minus the measured one.
    oFace2.m_dHz = 3.0 * std::numbers::pi / 2.0 + 0.0001;
    oFace2.m_dV = 3.0 * std::numbers::pi / 2.0;
    oFace2.m_dSlopeDistance = 100.0;
    oFace2.m_unFlags |= TPI::MeasDataC::FLAG_Distance;
    // Offered as the current record and not added to the set, so A2/1 is still the next
    // observation when the page shows its deviations.
    m_poModel->SetCurrentRecord(oFace2);
    {
        SOA::SurveyPageDialogC oPage(m_poModel);
        oPage.UpdateCtrls();
        const auto Line = [&oPage](long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId)); };
        const GUI::ComboLineNumberInputC* poDeltaHz = Line(SOA::SurveyPageDialogC::CI_DeltaHz)->GetAngleInputCtrl();
        ASSERT_FALSE(poDeltaHz->IsEmpty());
        EXPECT_NEAR(-0.0001, poDeltaHz->GetValue(), 1e-9);
        EXPECT_TRUE(Line(SOA::SurveyPageDialogC::CI_DeltaDist)->GetDistanceInputCtrl()->IsEmpty());
    }
    // Starts again from A1/1, since face 1 was already recorded for the page above.
    HandOver(1);
    Start<SOA::SetsSurveyControllerC>();
    Wait(60000);
    EXPECT_EQ(std::vector<long>{}, m_vlBoxes) << "A's 100 m are no deviation from a distance never predicted";
    ASSERT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApplication->m_vlExitCodes);
    EXPECT_EQ(1u, m_poModel->GetCompleteSetCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurveyControllersTest, AFailedSearchIsMeasuredAgainAsTheRemeasureSettingSays)
{
    // nFailures is how many searches fail in a row, nBoxes how many boxes this brings up. The
    // automatic setting tries three times in all, and three failures end as not measured with the
    // target's low visibility mode at 1. A single failure is made good by the second attempt; with
    // the manual setting the target stays next.
    const struct
    {
        const char* pszCase;
        int eReMeasure;
        int nFailures;
        bool bRetry;     // the surveyor asks to measure again (answers the box at once)
        int nBoxes;      // failed attempts
        const char* pszNext;
        bool bNotMeasured;
        int nLowVisMode; // of target A afterwards
    } aCases[] = {
        {"never: recorded as not measured", SOA::RM_Never, 1, false, 1, "A2/1", true, 0},
        {"never, a retry asked for: stays", SOA::RM_Never, 1, true, 1, "A1/1", false, 0},
        {"automatic: twice more, the second with low visibility, then not measured", SOA::RM_Automatic, 3, false, 3,
         "A2/1", true, 1},
        {"automatic: measured at the second attempt", SOA::RM_Automatic, 1, false, 1, "A2/1", false, 0},
        {"manual: the surveyor decides", SOA::RM_Manual, 1, false, 1, "A1/1", false, 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        GUI::AppManagerC::Instance().DeleteApplications();
        m_vlBoxes.clear();
        m_poConfig->m_eReMeasure = oCase.eReMeasure;
        // One second, so that the 2000 ms a box is left open by the rows without a retry exceed
        // it.
        m_poConfig->m_eTimeOut = SOA::TO_1sec;
        // A box left longer than its time-out answers no retry.
        m_llAnswerAfterMs = oCase.bRetry ? 0 : 2000;
        HandOver(1);
        // Armed before the start, because the start runs events and may already begin the first
        // search.
        FailSearches(oCase.nFailures);
        Start<SOA::SetsSurveyControllerC>();
        // Each attempt fails at the search; the next observation is measured after them.
        while (m_vlBoxes.size() < size_t(oCase.nBoxes))
        {
            // Short steps stop close behind the last expected box, so the series cannot run on far
            // past the position the row expects.
            Wait(100);
        }
        // Gives the survey up to 5 s to leave A1/1. The limit is needed, since in two rows staying
        // there is the expected end.
        for (int n = 0; n < 50 && NextPosition() == "A1/1"; ++n)
        {
            Wait(100);
        }
        EXPECT_EQ(std::vector<long>(size_t(oCase.nBoxes), 256), m_vlBoxes);
        EXPECT_EQ(oCase.pszNext, NextPosition());
        double dHz = -1.0;
        // Not measured means that the series has moved on while A has no horizontal angle, or a
        // negative one, in set 1. A target still waiting is not counted as such.
        EXPECT_EQ(oCase.bNotMeasured,
                  NextPosition() != "A1/1" && (!m_poModel->GetHorizAngle(dHz, 1, 1) || dHz < 0.0));
        EXPECT_EQ(oCase.nLowVisMode, m_poModel->GetTarget(1)->m_oMeasConfig.GetLowVisMode());
        EXPECT_EQ(0u, m_poModel->GetAutoRemeasureState());
    }
}

TEST_F(SurveyControllersTest, TheKeysFollowTheMeasurementAndF5PausesAndContinues)
{
    HandOver(2);
    auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
    const std::string strReady = "ALL DIST REC SKIP PAUSE - HELP - - - END -";
    EXPECT_EQ(strReady, Keys(*poSurvey));
    // Paused while the telescope turns to A: nothing is measured until F5 again.
    poSurvey->OnF5Pressed();
    EXPECT_EQ("- - - - CONT - - - - - - -", Keys(*poSurvey));
    // Far longer than a sight takes, so a pause that did not hold would show in the next position.
    Wait(10000);
    EXPECT_EQ("A1/1", NextPosition());
    EXPECT_FALSE(poSurvey->IsMeasurementActive());
    poSurvey->OnF5Pressed();
    EXPECT_EQ(strReady, Keys(*poSurvey));
    // While the instrument still turns, the ready keys are shown; STOP comes with the running
    // measurement.
    while (poSurvey->GetState() != TBL::MeasurementC::MS_Running)
    {
        Wait(50);
    }
    EXPECT_EQ("STOP - REC - - - HELP - - - - -", Keys(*poSurvey));
    while (NextPosition() == "A1/1")
    {
        Wait(50);
    }
    EXPECT_EQ("A2/1", NextPosition());
    poSurvey->CancelMeasurement();
    // F4 skips the target's observation.
    poSurvey->OnF4Pressed();
    // A2 is passed over, and B follows in face 2 by the method's order.
    EXPECT_EQ("B2/1", NextPosition());
}

TEST_F(SurveyControllersTest, ShiftF5EndsTheSetsAndDropsAnIncompleteLastSet)
{
    HandOver(3);
    auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
    // Set 1 (six sights) and part of set 2.
    while (m_poModel->GetNextTarget().m_unSetNumber < 2 || NextPosition() != "B2/2")
    {
        Wait(500);
    }
    // At B2/2 target A has both its faces in set 2 and B none, so the set is begun but incomplete.
    poSurvey->CancelMeasurement();
    poSurvey->OnShiftF5Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApplication->m_vlExitCodes);
    EXPECT_EQ(1u, m_poModel->GetSetCount());
    // Dropping the set also lowers the number to measure, from 3 to 1, so the sets there are and
    // the sets to measure agree.
    EXPECT_EQ(1u, m_poModel->GetSetsToMeasure());
    EXPECT_TRUE(m_vlBoxes.empty());
}

TEST_F(SurveyControllersTest, InTimerModeTheNextSetWaitsForItsStartAndTheWaitCanBeEnded)
{
    // Box 5928 is shown before each set that has to wait. Left for a minute, both are closed by
    // the timer and both sets get measured; answered at once, the first ends the series with no
    // complete set but with the normal exit code.
    const struct
    {
        const char* pszCase;
        bool bEndWait;
        unsigned short unSets;
        std::vector<long> vlBoxes;
        std::vector<std::string> vstrTitles;
    } aCases[] = {
        {"the timer closes the waits", false, 2, {5928, 5928}, {"Set 1/2  Target 1/3", "Set 2/2  Target 1/3"}},
        {"the surveyor ends the first wait", true, 0, {5928}, {"Set 1/2  Target 1/3"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        GUI::AppManagerC::Instance().DeleteApplications();
        m_vlBoxes.clear();
        m_vstrBoxTitles.clear();
        HandOver(2);
        // HandOver leaves the configuration alone, so the timer values are set here and the mode
        // is switched off at the end of the row. The first set is due 10 s from now, the interval
        // is a minute, and the end lies a whole day after the start.
        m_poConfig->m_bTimerMonitor = true;
        m_poConfig->m_dTimerInterval = 60.0 / SECONDS_PER_DAY;
        m_poConfig->m_dTimerStart = GUI::CurrentDate() + 10.0 / SECONDS_PER_DAY;
        m_poConfig->m_dTimerEnd = m_poConfig->m_dTimerStart + 1.0;
        // Answered after a minute: the timer has closed the box by then, unless the surveyor ends it at once.
        m_llAnswerAfterMs = oCase.bEndWait ? 0 : 60000;
        Start<SOA::SetsSurveyControllerC>();
        Wait(150000);
        EXPECT_EQ(oCase.vlBoxes, m_vlBoxes);
        // While it waits the page is headed by the set it waits for.
        EXPECT_EQ(oCase.vstrTitles, m_vstrBoxTitles);
        EXPECT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApplication->m_vlExitCodes);
        EXPECT_EQ(oCase.unSets, m_poModel->GetCompleteSetCount());
        m_poConfig->m_bTimerMonitor = false;
    }
}

TEST_F(SurveyControllersTest, ATaughtJobPointBecomesATargetAndIsMeasuredAtOnce)
{
    m_poModel->Reset();
    // A reference into the model: the values below are written straight into the target to be
    // taught.
    SOA::LearningTargetS& oTaught = m_poModel->GetLearningTarget();
    oTaught.m_strPointId = StringC(L"B");
    oTaught.m_ulUniqueId = m_vulPointIds[1];
    oTaught.m_bIsTargetFromDB = true;
    // Asks for the target to be taught as soon as the controller starts; the pass clears it again,
    // as checked at the end.
    oTaught.m_bTeachRequest = true;
    auto* poSurvey = Start<SOA::PointSurveyControllerC>();
    EXPECT_EQ(1u, m_poModel->GetTargetCount(SOA::TK_All));
    EXPECT_EQ("Teach targets", poSurvey->GetTitle().ToUtf8());
    // The direction of a job point is known: the instrument turns to it and measures.
    EXPECT_EQ("STOP - REC - - - HELP - - - - -", Keys(*poSurvey));
    Wait(10000);
    EXPECT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApplication->m_vlExitCodes);
    // Both faces in the order of the method, then the pass ends for the next point.
    EXPECT_TRUE(m_poModel->IsMeasured(1, 1));
    EXPECT_FALSE(m_poModel->GetLearningTarget().m_bTeachRequest);
    EXPECT_EQ(3, StoredPoints()["B"]);
    EXPECT_EQ("ALL DIST REC - POSIT - HELP - - - - -", Keys(*poSurvey)) << "POSIT for a point of the job";
}

TEST_F(SurveyControllersTest, TheMapDrawsTheDirectionsOfSetOneAndShowsTheJobPointsOfTheTargetsWithADistance)
{
    constexpr double GON = std::numbers::pi / 200.0;
    HandOver(1);
    auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
    // Ended so that the simulated instrument adds nothing to the records given by hand below.
    poSurvey->CancelMeasurement();
    auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(poSurvey->GetDialog(1));
    ASSERT_NE(nullptr, poTabbed);
    auto* poMap = dynamic_cast<ABL::MapDialogC*>(poTabbed->FindPage(4));
    ASSERT_NE(nullptr, poMap);
    auto* poGraphics = dynamic_cast<ABL::GraphicsLayerC*>(poMap->GetLayer(4));
    auto* poSurveyPoints = dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayer(7));
    ASSERT_TRUE(poGraphics != nullptr && poSurveyPoints != nullptr);
    for (long lId : {1L, 2L, 3L, 5L, 6L})
    {
        EXPECT_NE(nullptr, poMap->GetLayer(lId)) << lId;
    }
    // No target measured: nothing drawn, no job point shown.
    poSurvey->DrawTargets();
    EXPECT_EQ(0u, poGraphics->GetDrawingCount());
    // An active filter with no ids lets no point through, so it has to be active even while its
    // list is empty.
    EXPECT_TRUE(poSurveyPoints->GetFilter()->IsActive());
    EXPECT_TRUE(poSurveyPoints->GetFilter()->GetIds().empty());

    // A east without a distance in both faces, B north in face 2 at 20 m, C not measured in
    // set 1: the length of A's direction is that of B alone.
    auto fnRecord = [](double dHz, double dV, double dDist) {
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        oRecord.m_dHz = dHz;
        oRecord.m_dV = dV;
        if (dDist > 0.0)
        {
            oRecord.m_dSlopeDistance = dDist;
            oRecord.m_unFlags = TPI::MeasDataC::FLAG_Distance;
        }
        return oRecord;
    };
    // 100/100 and 300/300 gon are the same sight in both faces, so A is complete and the method
    // goes on with B in face 2.
    ASSERT_TRUE(m_poModel->AddMeasurement(fnRecord(100 * GON, 100 * GON, -1.0), true));
    ASSERT_TRUE(m_poModel->AddMeasurement(fnRecord(300 * GON, 300 * GON, -1.0), true));
    ASSERT_EQ("B2/1", NextPosition());
    ASSERT_TRUE(m_poModel->AddMeasurement(fnRecord(200 * GON, 300 * GON, 20.0), true));
    // Links B's observation to a point id; the layer of survey points is expected to let through
    // exactly this one.
    ASSERT_TRUE(m_poModel->SetUniqueId(4711, 2, 1));
    poSurvey->DrawTargets();
    // Three drawings belong to A, which has no distance, and one to B, which has.
    ASSERT_EQ(4u, poGraphics->GetDrawingCount());
    // A: a solid stub of 0.3 L, a dashed arrow to L and its name there (L = 20 m).
    const GUI::MapPrimitiveS& oStub = poGraphics->GetDrawing(0);
    // The first coordinate is east: 0.3 of B's 20 m is 6 m along A's direction.
    EXPECT_NEAR(6.0, oStub.vecCoords.back().first, 1e-9);
    EXPECT_FALSE(oStub.bArrow);
    const GUI::MapPrimitiveS& oDashed = poGraphics->GetDrawing(1);
    EXPECT_NEAR(20.0, oDashed.vecCoords.back().first, 1e-9);
    EXPECT_NEAR(0.0, oDashed.vecCoords.back().second, 1e-9);
    EXPECT_TRUE(oDashed.bArrow);
    EXPECT_EQ(0x0f0f0f0fUL, oDashed.ulPattern);
    EXPECT_EQ("A", poGraphics->GetDrawing(2).strLabel);
    // B: face 2 drawn as face 1, north, with an arrow to its distance.
    const GUI::MapPrimitiveS& oToB = poGraphics->GetDrawing(3);
    // Face 2 at 200/300 gon is face 1 at 0/100, due north and level, so the arrow ends at 0/20.
    EXPECT_NEAR(0.0, oToB.vecCoords.back().first, 1e-9);
    EXPECT_NEAR(20.0, oToB.vecCoords.back().second, 1e-9);
    EXPECT_TRUE(oToB.bArrow);
    EXPECT_EQ(std::vector<unsigned long>{4711}, poSurveyPoints->GetFilter()->GetIds());

    // The fit covers the drawing and the position, not the job's points.
    poMap->RunMapKey(100);
    // A's job point lies 100 m east and the drawing reaches 20 m, so a limit of 30 shows that the
    // job's points were left out of the fit.
    EXPECT_LE(poMap->GetWindow().GetMaxX(), 30.0);
    // A measured position is tracked.
    TPI::MeasDataC oPosition = fnRecord(100 * GON, 100 * GON, 50.0);
    oPosition.m_unFlags |= TPI::MeasDataC::FLAG_Position;
    poSurvey->OnSensorRecord(TPI::OrlaCoreFacade::AddRecord(oPosition));
    auto* poTrack = dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(5));
    ASSERT_TRUE(poTrack != nullptr && poTrack->HasTrackingObject(4711));
}

TEST_F(SurveyControllersTest, TheSurveyPageOffersTheSettingsTheInstrumentAndTheTargetAimingAllow)
{
    const struct
    {
        const char* pszCase;
        bool bEditable;
        int nATRMode;
        bool bTargetAiming; // capability 16
        bool bPrecAim;      // capability 0x800000
        std::vector<long> vlLines;
    } aCases[] = {
        {"not editable", false, 1, true, true, {1, 2, 311, 329, 323, 6, 7, 8}},
        {"aim, precise aiming", true, 1, true, true, {1, 2, 311, 329, 323, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"aim, no precise aiming", true, 1, true, false, {1, 2, 311, 329, 323, 6, 7, 8, 9, 10, 12, 13}},
        {"lock", true, 2, true, true, {1, 2, 311, 329, 323, 6, 7, 8, 9, 10, 13}},
        {"aiming off", true, 0, true, true, {1, 2, 311, 329, 323, 6, 7, 8, 9, 13}},
        {"no target aiming", true, 1, false, true, {1, 2, 311, 329, 323, 6, 7, 8, 13}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SimulatedInstrumentC::Instance().SetCapability(16, oCase.bTargetAiming);
        SimulatedInstrumentC::Instance().SetCapability(0x800000, oCase.bPrecAim);
        HandOver(1);
        ASSERT_TRUE(m_poModel->AddSet());
        m_poModel->SetTargetSettingsEditable(oCase.bEditable);
        m_poModel->SetNextTargetATRMode(oCase.nATRMode);
        // Switched on in all rows, so that a mode which has to clear it can be told from one that
        // leaves it.
        m_poModel->SetNextTargetPrecAim(true);
        SOA::SurveyPageDialogC oPage(m_poModel);
        oPage.UpdateCtrls();
        std::vector<long> vlLines;
        // Read in the page's order, so the comparison covers the order of the lines as well as
        // their presence.
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            vlLines.push_back(oPage.GetCtrlAt(n)->GetId());
        }
        EXPECT_EQ(oCase.vlLines, vlLines);
        // What the page shows goes back to the next target.
        if (auto* poAuto = dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(13)))
        {
            EXPECT_TRUE(poAuto->IsChecked());
            poAuto->SetChecked(false);
            oPage.StoreCtrls();
            EXPECT_FALSE(m_poModel->GetNextTarget().m_bAutoSurvey);
            // Off and lock clear the precise aiming; a box left off the page keeps its value.
            EXPECT_EQ(!oCase.bTargetAiming || oCase.nATRMode == 1, m_poModel->GetNextTarget().m_oMeasConfig.GetPrecAim());
        }
    }
    // The instrument is one object shared by the tests of the program, so its capabilities are put
    // back.
    SimulatedInstrumentC::Instance().SetCapability(16, true);
    SimulatedInstrumentC::Instance().SetCapability(0x800000, true);
    m_poModel->SetTargetSettingsEditable(false);
}

// The survey's pages: the display mask the configuration names and the camera's page
// between the sets and the map; the mask page follows the configuration while it is shown.
TEST_F(SurveyControllersTest, TheSurveyDialogHasTheConfiguredMaskAndTheCamerasPageBeforeTheMap)
{
    const auto Tabs = [](const GUI::TabbedDialogC& oTabbed) {
        std::vector<std::string> vstrTabs;
        for (short n = 0; n < oTabbed.GetPageCount(); ++n)
        {
            vstrTabs.push_back(oTabbed.GetPageTitle(n).ToUtf8());
        }
        return vstrTabs;
    };
    // Mask 1 and Mask 2 add a page of their own behind Sets. Mask 9 adds none, the same result as
    // an empty name.
    const struct
    {
        const wchar_t* pszMask;
        bool bCamera;
        std::vector<std::string> vstrTabs;
    } aCases[] = {
        {L"", false, {"Sets", "Map"}},
        {L"Mask 2", false, {"Sets", "Mask 2", "Map"}},
        {L"Mask 9", false, {"Sets", "Map"}},
        {L"Mask 1", true, {"Sets", "Mask 1", "Video", "Map"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszMask).ToUtf8() + (oCase.bCamera ? " with the camera" : ""));
        ABL::VideoDialogC::SetVideoAvailable(oCase.bCamera);
        m_poConfig->SetConfigSetName(StringC(oCase.pszMask));
        HandOver(1);
        auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
        poSurvey->CancelMeasurement();
        auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(poSurvey->GetDialog(SOA::MapViewControllerC::DLG_Tabbed));
        ASSERT_NE(nullptr, poTabbed);
        EXPECT_EQ(oCase.vstrTabs, Tabs(*poTabbed));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // The mask page shown, the configuration names another mask and then none.
    HandOver(1);
    auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
    poSurvey->CancelMeasurement();
    auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(poSurvey->GetDialog(SOA::MapViewControllerC::DLG_Tabbed));
    ASSERT_NE(nullptr, poTabbed);
    // The mask page stands second. While shown, it has to be exchanged on the spot: Mask 3 takes
    // its place and stays active, and without a name the page goes and the first page becomes
    // active.
    ASSERT_TRUE(poTabbed->SetActivePage(1));
    m_poConfig->SetConfigSetName(StringC(L"Mask 3"));
    EXPECT_EQ((std::vector<std::string>{"Sets", "Mask 3", "Video", "Map"}), Tabs(*poTabbed));
    EXPECT_EQ("Mask 3", poTabbed->GetPageTitle(poTabbed->GetActivePageIndex()).ToUtf8());
    m_poConfig->SetConfigSetName(StringC());
    EXPECT_EQ((std::vector<std::string>{"Sets", "Video", "Map"}), Tabs(*poTabbed));
    EXPECT_EQ(0, poTabbed->GetActivePageIndex());
    // The setting belongs to the class and not to this test, so it is switched off again.
    ABL::VideoDialogC::SetVideoAvailable(false);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The point-id line says when the ids are the surveyor's own.
TEST_F(SurveyControllersTest, ThePointIdLineNamesTheIndividualIds)
{
    HandOver(1);
    ASSERT_TRUE(m_poModel->AddSet());
    for (const auto& [nMode, pszLabel] : {std::pair{short(0), "Point ID"}, std::pair{short(1), "Indiv. Pt ID"}})
    {
        m_poModel->SetIdMode(nMode);
        // The label is read without a call of UpdateCtrls, so it has to follow the id mode as soon
        // as the page is built.
        SOA::SurveyPageDialogC oPage(m_poModel);
        EXPECT_EQ(pszLabel, oPage.GetCtrl(1)->GetLabel().ToUtf8());
    }
    m_poModel->SetIdMode(0);
}

TEST_F(SurveyControllersTest, AQuickCodeMeasuresOrRunsItsCommandByItsKind)
{
    class CommandsHeardC
    {
    public:
        void OnCommand(long lCommandId, long) { m_vlCommands.push_back(lCommandId); }
        std::vector<long> m_vlCommands;
    } oHeard;
    // Notes the ids of the commands that the quick codes run. It is detached at the end of the
    // test, before oHeard goes out of scope.
    OBS::MemberCommandC<CommandsHeardC> oObserver(&oHeard, &CommandsHeardC::OnCommand);
    const ABL::RecordingCommandFactoryC oStep4(ABL::SetupStateC::CMD_ContinueKind4);
    const ABL::RecordingCommandFactoryC oStep5(ABL::SetupStateC::CMD_ContinueKind5);
    GUI::AppManagerC::Instance().GetCommandSubject().Attach(&oObserver);
    std::vector<std::string> vLog;
    // The sink refers to vLog, so it is replaced by an empty one before the test ends.
    UTL::SetReportSink([&vLog](const std::string& strLine) { vLog.push_back(strLine); });
    const struct
    {
        const char* pszCase;
        long lKind;
        bool bMeasures;
        std::vector<long> vlCommands;
    } aCases[] = {
        {"kind 2 measures", 2, true, {}},
        {"kind 3 measures", 3, true, {}},
        {"kind 4 runs command 38", 4, false, {38}},
        {"kind 5 runs command 39", 5, false, {39}},
        {"kind 7 does nothing", 7, false, {}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        GUI::AppManagerC::Instance().DeleteApplications();
        ABL::SetupStateC::ResetCurrent();
        oHeard.m_vlCommands.clear();
        vLog.clear();
        HandOver(1);
        // Without the automatic survey the controller turns to A and then waits, so a measurement
        // that follows comes from the quick code.
        m_poModel->GetTarget(1)->m_bAutoSurvey = false;
        auto* poSurvey = Start<SOA::SetsSurveyControllerC>();
        // Positioned on A, waiting for the surveyor.
        Wait(5000);
        ASSERT_EQ(TBL::MeasurementC::MS_Idle, poSurvey->GetState());
        // All five kinds are accepted, also 7, which then neither measures nor runs a command.
        ASSERT_TRUE(ABL::QuickCodeHandlerC::EnterCode(oCase.lKind, StringC(L"TOP")));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(oCase.bMeasures, poSurvey->IsMeasurementActive());
        EXPECT_EQ(oCase.vlCommands, oHeard.m_vlCommands);
        // The station line is expected in the log for the rows with a command, so it tells that
        // the code reached the step and not just that a command ran.
        const bool bLogged = std::any_of(vLog.begin(), vLog.end(),
                                         [](const std::string& s) { return s.find("station TOP") != std::string::npos; });
        EXPECT_EQ(!oCase.vlCommands.empty(), bLogged) << "the step takes the code as its station";
        poSurvey->CancelMeasurement();
    }
    UTL::SetReportSink([](const std::string&) {});
    GUI::AppManagerC::Instance().GetCommandSubject().Detach(&oObserver);
    // Without a survey screen no code is taken.
    GUI::AppManagerC::Instance().DeleteApplications();
    EXPECT_FALSE(ABL::QuickCodeHandlerC::EnterCode(4, StringC(L"TOP")));
}

TEST_F(SurveyControllersTest, AGroupIsOrderedByDirectionAfterItsLargestGapAlsoWhereTheOrientationExceedsTheAzimuth)
{
    m_poConfig->m_bSortByAngle = true;
    constexpr double DEG = std::numbers::pi / 180.0;
    // Station orientation 30 degrees: azimuths 40, 50, 230 and 20 (= 380) degrees give the
    // directions 10, 20, 200 and 350; the largest gap lies between 20 and 200.
    TBL::StationSetupC::Apply(StringC(L"ST"), SensorData::PositionC(0, 0, 0, 3, SensorData::PositionC::CK_Grid), 0.0F,
                              30.0 * DEG);
    SOA::PointsListsModelC oList(m_poModel);
    // The points are listed neither by angle nor by name. P350 has azimuth 20, and 20 - 30 is -10,
    // which has to become 350 to be ordered after P200.
    for (const auto& [pszId, dAzimuth] : {std::pair{L"P10", 40.0}, {L"P350", 20.0}, {L"P200", 230.0}, {L"P20", 50.0}})
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = 100.0 * std::sin(dAzimuth * DEG);
        oPoint.m_dNorth = 100.0 * std::cos(dAzimuth * DEG);
        oPoint.m_dHeight = 0.0;
        oPoint.m_nDimension = 3;
        oList.GetPoints().push_back({StringC(pszId), m_oJob.StorePoint(oPoint)});
    }
    // Set to the last point, so that the 0 expected after the sort is seen to come from it.
    oList.SetCurrentIndex(3);
    oList.SortPointsByAngle();
    EXPECT_EQ(0u, oList.GetCurrentIndex()) << "the list stands on its new first point";
    std::vector<std::string> vOrder;
    for (const SOA::PointInfoC& oPoint : oList.GetPoints())
    {
        vOrder.push_back(oPoint.strPointId.ToUtf8());
        EXPECT_GE(oPoint.dHz, 0.0) << "a direction within one turn is computed";
    }
    // The gaps are 10 from P10 to P20, 180 to P200, 150 to P350 and 20 back to P10. The largest
    // ends at P200, so the order starts there and runs on across zero.
    EXPECT_EQ((std::vector<std::string>{"P200", "P350", "P10", "P20"}), vOrder);
    // FindPoint counts from 1, unlike the current index: P10 is at index 2 of the list and is
    // found as 3.
    EXPECT_EQ(3u, oList.FindPoint(StringC(L"p10"))) << "ids compared without case";
}

TEST_F(SurveyControllersTest, AGroupOfUpToTwoHundredPointsIsHandedOverAsTargetsThatAreAimedAtAndALongerOneIsRefused)
{
    for (const size_t nPoints : {size_t(200), size_t(201)})
    {
        SCOPED_TRACE(nPoints);
        m_vlBoxes.clear();
        // Leaves three targets in the model, which is how a refused group can be seen to have
        // changed nothing.
        HandOver(1);
        SOA::PointsListsModelC oList(m_poModel);
        for (size_t n = 0; n < nPoints; ++n)
        {
            const char* apszIds[] = {"A", "B", "C"};
            oList.GetPoints().push_back({StringC::FromUtf8(std::string(apszIds[n % 3]) + std::to_string(n)),
                                         m_oJob.FindPointByUniqueId(m_vulPointIds[n % 3])});
        }
        const bool bTaken = nPoints <= 200;
        EXPECT_EQ(bTaken, oList.TransferToSetsModel());
        EXPECT_EQ(bTaken, oList.IsListTransferred());
        EXPECT_EQ(bTaken ? 200u : 3u, m_poModel->GetTargetCount(SOA::TK_All)) << "a refused group leaves the targets";
        EXPECT_EQ(bTaken ? std::vector<long>() : std::vector<long>{5920}, m_vlBoxes);
        if (bTaken)
        {
            // Target 2 is list entry 1, named B1, hence the unique id of job point B.
            const SOA::TargetS* poTarget = m_poModel->GetTarget(2);
            EXPECT_FALSE(poTarget->m_bNewTarget) << "its direction comes from its job point";
            EXPECT_TRUE(poTarget->m_bIsTargetFromDB);
            EXPECT_EQ(m_vulPointIds[1], poTarget->m_ulUniqueId);
        }
    }
}

TEST_F(SurveyControllersTest, EverySetMeasuresATargetWithTheReflectorAndConstantItsPointWasStoredWith)
{
    // A and B are mini prisms, B stored under the round prism's name with the constant of
    // the prism measured to; C is the round prism the configuration names.
    for (const auto& [pszId, dEast, dNorth] : {std::tuple{"A", 100.0, 0.0}, {"B", 0.0, 100.0}})
    {
        SimulatedInstrumentC::TargetS oMini{pszId, {dEast, dNorth, 0.0}, 0.0F};
        oMini.dAddConst = 0.0175;
        SimulatedInstrumentC::Instance().PlaceTarget(oMini);
    }
    SOA::PointsListsModelC oList(m_poModel);
    // A null reflector leaves C without a stored type and constant, so the reflector of the
    // configuration applies to it.
    for (const auto& [pszId, pszReflector] :
         {std::pair{L"A", L"Vorta Mini Prism"}, {L"B", L"Vorta Round Prism"}, {L"C", static_cast<const wchar_t*>(nullptr)}})
    {
        SOA::PointInfoC oPoint;
        oPoint.strPointId = StringC(pszId);
        oPoint.refPoint = m_oJob.FindPoint(oPoint.strPointId);
        oPoint.bHasTargetType = pszReflector != nullptr;
        oPoint.strTargetType = oPoint.bHasTargetType ? StringC(pszReflector) : StringC();
        oPoint.bHasPrismConstant = oPoint.bHasTargetType;
        oPoint.dPrismConstant = oPoint.bHasPrismConstant ? 0.0175 : 0.0;
        oList.GetPoints().push_back(oPoint);
    }
    ASSERT_TRUE(oList.TransferToSetsModel());
    // No HandOver here: the transfer itself makes the targets, and the number of sets is set after
    // it.
    m_poModel->SetSetsToMeasure(2);
    Start<SOA::SetsSurveyControllerC>();
    Wait(120000);
    ASSERT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApplication->m_vlExitCodes);
    // Each target stands 100 m from the instrument, reflector and axis at one height.
    for (unsigned short unTarget = 1; unTarget <= 3; ++unTarget)
    {
        for (unsigned short unSet = 1; unSet <= 2; ++unSet)
        {
            SCOPED_TRACE(std::to_string(unTarget) + "/" + std::to_string(unSet));
            double dDist = 0.0;
            ASSERT_TRUE(m_poModel->GetSlopeDist(dDist, unTarget, unSet));
            // Measuring with the wrong constant would shift the distance by 17.5 mm, far beyond
            // this limit. Both sets are checked, because the reflector has to change between the
            // targets each time round.
            EXPECT_NEAR(100.0, dDist, 1e-6);
        }
    }
}

TEST_F(SurveyControllersTest, TargetsWhosePointsLeftTheGroupAreRemovedEachOnceAndTheOthersKeepTheirOrder)
{
    const struct
    {
        const char* pszCase;
        std::vector<const wchar_t*> vKept;
        std::vector<std::string> vTargets;
    } aCases[] = {
        {"all kept", {L"A", L"B", L"C"}, {"A", "B", "C"}},
        // Two neighbours go: deleting one moves the next onto its number.
        {"A and B gone", {L"C"}, {"C"}},
        {"B gone", {L"A", L"c"}, {"A", "C"}},
        {"all gone", {}, {}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        HandOver(1);
        SOA::PointsListsModelC oList(m_poModel);
        for (const wchar_t* pszId : oCase.vKept)
        {
            // An empty job reference will do, so the targets are matched by id, and c keeps C
            // since case does not count.
            oList.GetPoints().push_back({StringC(pszId), ODM::DbObjectC()});
        }
        oList.RemoveMissingTargets();
        std::vector<std::string> vTargets;
        for (unsigned short un = 1; un <= m_poModel->GetTargetCount(SOA::TK_All); ++un)
        {
            vTargets.push_back(m_poModel->GetTargetId(un).ToUtf8());
        }
        EXPECT_EQ(oCase.vTargets, vTargets);
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
}
} // namespace

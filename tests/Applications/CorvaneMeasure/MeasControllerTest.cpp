// The total-station measuring controller: its pages and keys, the filter of the
// instrument's records, storing a point, stepping the chainage and the approach beep.
#include "MeasFixture.h"

#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/KeyC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbGenericResultC.h"

#include <optional>

using namespace MeasTest;
using RoadTest::ConfigItemScopeC;
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;

namespace
{
// Collects the dialog numbers in page order, so a comparison also checks the sequence of the tabs.
std::vector<long> TabIds(const GUI::TabbedDialogC& oTabbed)
{
    std::vector<long> vlIds;
    for (short n = 0; n < oTabbed.GetPageCount(); ++n)
    {
        vlIds.push_back(oTabbed.GetPage(n)->GetDialogNumber());
    }
    return vlIds;
}

// The caption of a key of the controller; empty when the key is not defined.
std::optional<std::string> Caption(const GUI::FunctionKeyI& oKeys, unsigned short unIndex)
{
    // Key indexes count from zero: F1 is 0 and F6 is 5. An undefined key gives no value at all,
    // which the tests tell apart from a key with an empty caption.
    GUI::FKeyDef oDef;
    if (!oKeys.GetFunctionKey(unIndex, oDef))
    {
        return std::nullopt;
    }
    return oDef.strLable.ToUtf8();
}

class MeasControllerTest : public MeasFixture
{
protected:
    static void SetEdmMode(int nMode)
    {
        // The configuration object is a local one. Activate puts its mode into force, so the
        // setting outlasts this function.
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMMode(nMode);
        oConfig.Activate();
    }
};

TEST_F(MeasControllerTest, AStakeTaskShowsFourPagesAndTheChainageKeysACheckTaskThree)
{
    // The check task lacks page 21 and the keys at indexes 3, 4 and 8, which are F4, F5 and F9.
    const struct
    {
        long lMethod;
        bool bCheck;
        std::vector<long> vlPages;
    } aCases[] = {{1, false, {19, 20, 21, 22, 23}}, {503, true, {19, 20, 22, 23}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        UseMethod(oCase.lMethod);
        // The check flag is set before the controller starts, since the pages and keys are read
        // straight after the start.
        Container()->SetCheckSetoutActive(oCase.bCheck);
        StartController();
        ASSERT_NE(nullptr, Tabbed());
        EXPECT_EQ(9, Tabbed()->GetDialogNumber());
        EXPECT_EQ(oCase.vlPages, TabIds(*Tabbed()));
        EXPECT_EQ("PAGE", Caption(*Tabbed(), 5).value_or(""));
        EXPECT_EQ("CONF", Caption(*m_poController, 7).value_or(""));
        EXPECT_EQ("EXTRA", Caption(*m_poController, 10).value_or(""));
        // Reads as "the key is absent exactly when this is a check task", so one line covers both
        // cases.
        EXPECT_EQ(oCase.bCheck, !Caption(*m_poController, 3).has_value());
        EXPECT_EQ(oCase.bCheck, !Caption(*m_poController, 4).has_value());
        EXPECT_EQ(oCase.bCheck, !Caption(*m_poController, 8).has_value());
        // Idle: measure, distance and record.
        EXPECT_EQ("ALL", Caption(*m_poController, 0).value_or(""));
        EXPECT_EQ("DIST", Caption(*m_poController, 1).value_or(""));
        EXPECT_EQ("REC", Caption(*m_poController, 2).value_or(""));
        // F6 steps through the pages and from the last back to the first.
        const short nPages = Tabbed()->GetPageCount();
        // With five pages the expected indexes are 1, 2, 3, 4 and then 0, because 5 % 5 is 0.
        for (short n = 1; n <= nPages; ++n)
        {
            Tabbed()->OnF6Pressed();
            EXPECT_EQ(n % nPages, Tabbed()->GetActivePageIndex());
            EXPECT_EQ("PAGE", Caption(*Tabbed()->GetActivePage(), 5).value_or(""));
        }
        // The controller goes before the next case starts its own, and the flag is put back so
        // that it does not carry over into other tests.
        GUI::AppManagerC::Instance().DeleteApplications();
        Container()->SetCheckSetoutActive(false);
    }
}

TEST_F(MeasControllerTest, TheMeasurementKeysFollowItsState)
{
    SetUpStation(0, 0, 100, 1.5F);
    SimulatedInstrumentC::Instance().SetPrism({10, 0, 100}, 1.5F);
    StartController();
    // State 1 is idle, 2 a running measurement and 3 an averaging one. An empty F2 entry means
    // that the key must not be defined while measuring, so just averaging offers CLEAR.
    const struct
    {
        int nEdmMode;
        int nState;
        const char* pszF1;
        std::optional<std::string> oF2;
    } aCases[] = {{MeasDataC::EM_Tracking, 2, "STOP", std::nullopt},
                  {MeasDataC::EM_Averaging, 3, "STOP", std::string("CLEAR")},
                  {MeasDataC::EM_Standard, 2, "STOP", std::nullopt}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nEdmMode);
        // The mode is changed while the controller is idle and takes effect with the F1 that
        // follows.
        SetEdmMode(oCase.nEdmMode);
        m_poController->OnF1Pressed();
        EXPECT_EQ(oCase.nState, m_poController->GetState());
        EXPECT_EQ(oCase.pszF1, Caption(*m_poController, 0).value_or(""));
        EXPECT_EQ(oCase.oF2, Caption(*m_poController, 1));
        // The same key now stops the measurement. The return to state 1 is also what the next case
        // needs to start from.
        m_poController->OnF1Pressed();
        EXPECT_EQ(1, m_poController->GetState());
        EXPECT_EQ("ALL", Caption(*m_poController, 0).value_or(""));
        EXPECT_EQ("DIST", Caption(*m_poController, 1).value_or(""));
    }
    // F2 in the averaging mode finishes the measurement.
    SetEdmMode(MeasDataC::EM_Averaging);
    m_poController->OnF1Pressed();
    // The simulated instrument needs time to deliver observations before F2 can finish the average
    // with a record.
    Wait(1000);
    m_poController->OnF2Pressed();
    EXPECT_EQ(1, m_poController->GetState());
    EXPECT_TRUE(m_poController->Survey()->HasCurrentRecord());
}

TEST_F(MeasControllerTest, TheRecordFilterPassesNewObservationsAndPacesTheSameOne)
{
    StartController();
    MeasDataC oPrevious;
    oPrevious.m_unFlags = MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position;
    oPrevious.m_dSlopeDistance = 10.0;
    oPrevious.m_fReflectorHeight = 1.5F;
    // Each record starts as a copy of oPrevious with another horizontal angle, so it counts as a
    // new observation even where distance, height and offsets are equal.
    const auto Record = [&oPrevious](unsigned unFlags, double dDistance, float fRh, double dCross, double dLength) {
        MeasDataC oRecord = oPrevious;
        oRecord.m_unFlags = unFlags;
        oRecord.m_dHz = 1.0;
        oRecord.m_dSlopeDistance = dDistance;
        oRecord.m_fReflectorHeight = fRh;
        oRecord.m_adTargetOffsets[MeasDataC::TO_Cross] = dCross;
        oRecord.m_adTargetOffsets[MeasDataC::TO_Length] = dLength;
        return oRecord;
    };
    // In the case names bit 4 is FLAG_Position and bit 8 is FLAG_Distance. ANGLES carries the
    // position flag but no distance flag.
    constexpr unsigned ANGLES = MeasDataC::FLAG_Position;
    constexpr unsigned DIST = MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position;
    // Three things decide: what changed, whether the distance flag is set, and the time since the
    // last update. A distance of 12.0 without the flag is treated as angles and held back at 0.1
    // s, while a new reflector height passes at once. A changed cross offset passes too, but a
    // changed length offset does not. In tracking even a flagged new distance waits: refused after
    // 0.1 s, let through after 0.3 s.
    const struct
    {
        const char* pszCase;
        bool bUpdateOnlyIsDistance;
        bool bTracking;  // survey model in state 2
        int nAfterMs;    // since the road model's last update
        MeasDataC oRecord;
        bool bForwarded;
    } aCases[] = {
        {"all records: a new distance", false, false, 100, Record(DIST, 11.0, 1.5F, 0, 0), true},
        {"all records: new angles, bit 4, 0.1 s", false, false, 100, Record(ANGLES, 10.0, 1.5F, 0, 0), false},
        {"all records: new angles, bit 4, 0.3 s", false, false, 300, Record(ANGLES, 10.0, 1.5F, 0, 0), true},
        {"all records: new angles without bit 4", false, false, 100, Record(0, 10.0, 1.5F, 0, 0), true},
        {"all records: no bit 8, another distance", false, false, 100, Record(ANGLES, 12.0, 1.5F, 0, 0), false},
        {"all records: another reflector height", false, false, 100, Record(ANGLES, 10.0, 1.7F, 0, 0), true},
        {"all records: another cross offset", false, false, 100, Record(ANGLES, 10.0, 1.5F, 0.2, 0), true},
        {"all records: another length offset only", false, false, 100, Record(ANGLES, 10.0, 1.5F, 0, 0.2), false},
        {"distances: new angles", true, false, 300, Record(ANGLES, 10.0, 1.5F, 0, 0), false},
        {"distances: a new distance", true, false, 100, Record(DIST, 11.0, 1.5F, 0, 0), true},
        {"distances: another reflector height", true, false, 100, Record(ANGLES, 10.0, 1.9F, 0, 0), true},
        {"tracking: new angles, 0.1 s", true, true, 100, Record(ANGLES, 10.0, 1.5F, 0, 0), false},
        {"tracking: new angles, 0.3 s", true, true, 300, Record(ANGLES, 10.0, 1.5F, 0, 0), true},
        {"tracking: a new distance, 0.1 s", true, true, 100, Record(DIST, 11.0, 1.5F, 0, 0), false},
        {"tracking: a new distance, 0.3 s", true, true, 300, Record(DIST, 11.0, 1.5F, 0, 0), true},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        ConfigItemScopeC<bool> oItem(RoadConfig(), CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, oCase.bUpdateOnlyIsDistance);
        // The mode goes into oPrevious before that becomes the current record, because this is how
        // the survey model gets into the tracking state.
        oPrevious.m_nMode = oCase.bTracking ? MeasDataC::MODE_Tracking : MeasDataC::MODE_Single;
        m_poController->Survey()->SetCurrentRecord(oPrevious);
        MeasDataC oRecord = oCase.oRecord;
        // The table was built before the mode was known, so the mode is copied into the record
        // here.
        oRecord.m_nMode = oPrevious.m_nMode;
        // The reset and the wait belong together in this order: they make the last update exactly
        // as old as the case demands.
        RoadModel()->ResetTimeStamp();
        Wait(oCase.nAfterMs);
        EXPECT_EQ(oCase.bForwarded, m_poController->IsRecordForwarded(oRecord, oPrevious, true));
    }
}

TEST_F(MeasControllerTest, ATrackedMovingPrismUpdatesTheSetoutModelAtThePacedRate)
{
    SetUpStation(0, 0, 100, 1.5F);
    SimulatedInstrumentC::Instance().SetPrism({20, 1, 100}, 1.5F);
    SetEdmMode(MeasDataC::EM_Tracking);
    auto* poMethod = UseMethod(1);
    StartController();
    // The movement ends after 1.5 s but measuring goes on for 3 s, so the last updates see the
    // prism at rest at its end point and the final coordinates can be checked closely.
    SimulatedInstrumentC::Instance().MovePrism({30, 2, 100.5}, GUI::ClockC::Instance().GetMilliseconds(), 1500);
    // Commands sent during the start are dropped, so that the count below holds updates from
    // tracking alone.
    poMethod->m_vecCommands.clear();
    m_poController->OnF1Pressed();
    Wait(3000);
    // Thirty records; the road model takes one at most every 0.25 s and so every third.
    const long lUpdates = std::count(poMethod->m_vecCommands.begin(), poMethod->m_vecCommands.end(), 5005L);
    // A record every 100 ms and a pause of 250 ms let one through every 300 ms, about 10 in 3 s.
    // The upper bound of 12 is 3000 / 250.
    EXPECT_GE(lUpdates, 9);
    EXPECT_LE(lUpdates, 12);
    const GMP::Point3DC oMeasured = SetoutModel()->GetPoint(CV::MVI_ActPnt);
    EXPECT_NEAR(30.0, oMeasured.GetX(), 1e-4);
    EXPECT_NEAR(2.0, oMeasured.GetY(), 1e-4);
    EXPECT_NEAR(100.5, oMeasured.GetZ(), 1e-4);
    // The tracking is stopped so that it does not run on into the tear-down.
    m_poController->OnF1Pressed();
}

TEST_F(MeasControllerTest, F3StoresTheMeasuredPointWithItsRecordsAndTheNextIdFollows)
{
    SetUpStation(0, 0, 100, 1.5F);
    SimulatedInstrumentC::Instance().SetPrism({10, 2, 100.25}, 1.5F);
    UseMethod(1);
    StartController();
    // Nothing measured yet: nothing stored.
    const unsigned long ulPoints = m_poMeasJob->GetPointCount();
    m_poController->OnF3Pressed();
    EXPECT_EQ(ulPoints, m_poMeasJob->GetPointCount());

    // F2 measures without storing, which leaves the record waiting for F3.
    m_poController->OnF2Pressed();
    Wait(1000);
    EXPECT_EQ(StringC(L"ST2"), m_poController->Survey()->GetPointId());
    m_poController->OnF3Pressed();
    ASSERT_EQ(ulPoints + 1, m_poMeasJob->GetPointCount());
    // The point is looked up by the id that was shown before the store. By now the survey model
    // has already moved on to the next one.
    const ODM::DbObjectC oStored = m_poMeasJob->FindPoint(StringC(L"ST2"));
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poMeasJob->LoadPoint(oStored, oPoint));
    EXPECT_NEAR(10.0, oPoint.m_dEast, 1e-4);
    EXPECT_NEAR(2.0, oPoint.m_dNorth, 1e-4);
    EXPECT_NEAR(100.25, oPoint.m_dHeight, 1e-4);
    EXPECT_EQ(StringC(L"staked"), oPoint.m_strAnnotation);
    EXPECT_GT(oPoint.m_dCreated, 0.0);
    // The raw measurement is a record of its own attached to the point. It must exist before its
    // fields can be read, hence the ASSERT.
    const ODM::DbGenericResultC oRaw = m_poMeasJob->FindRecord(oStored, ABL::PointStoreC::MEAS_TABLE);
    ASSERT_FALSE(oRaw.IsNull());
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRaw.GetField("RecordKind", oValue));
    EXPECT_EQ(110, oValue.GetShort());
    ASSERT_TRUE(oRaw.GetField("JobRecord", oValue));
    // The raw record points to the job record of the setout model, and the lines below follow that
    // link to the application entry.
    EXPECT_EQ(SetoutModel()->GetJobRecord().GetId(), oValue.GetULong());
    ODM::DbApplicationC oApplication;
    ASSERT_TRUE(m_poMeasJob->LoadApplication(SetoutModel()->GetJobRecord(), oApplication));
    EXPECT_EQ(StringC(L"ApplCorvane"), oApplication.GetName());
    EXPECT_EQ(10041, oApplication.GetType());
    // The set-out results of the point are stored with it.
    EXPECT_GE(m_poMeasJob->ListRecords(oStored).size(), 2u);
    EXPECT_EQ(StringC(L"ST3"), m_poController->Survey()->GetPointId());
    // The last point is the orientation's reference.
    StringC strLast;
    RoadConfig()->GetItemVal(CV::RoadConfigModelC::MI_strLastPoint, strLast);
    EXPECT_EQ(StringC(L"ST2"), strLast);
}

TEST_F(MeasControllerTest, AFailedStorePutsTheMeasuredRecordBackAndTheUpdatesRunAgain)
{
    SetUpStation(0, 0, 100, 1.5F);
    SimulatedInstrumentC::Instance().SetPrism({10, 2, 100.25}, 1.5F);
    UseMethod(1);
    StartController();
    m_poController->OnF2Pressed();
    Wait(1000);
    // The store has to start from a complete state with a valid projection, or the comparison
    // afterwards would prove nothing.
    ASSERT_TRUE(RoadModel()->IsProjectionValid());
    const SensorData::PositionC oBefore = m_poController->Survey()->GetPositionRecord();
    const unsigned long ulPoints = m_poMeasJob->GetPointCount();
    // The fault stays armed until Clear. The call in between is checked with EXPECT, so that Clear
    // runs even if the check fails.
    ODM::DbFaultC::FailAt("StorePoint");
    EXPECT_FALSE(m_poController->StoreMeasurement());
    ODM::DbFaultC::Clear();
    EXPECT_EQ(ulPoints, m_poMeasJob->GetPointCount());
    const SensorData::PositionC oAfter = m_poController->Survey()->GetPositionRecord();
    // Compared exactly and without a tolerance, because the old record has to come back as it was
    // and not be computed anew.
    EXPECT_EQ(oBefore.GetEast(), oAfter.GetEast());
    EXPECT_EQ(oBefore.GetHeight(), oAfter.GetHeight());
    // Exactly one observer: none would mean that updates have stopped after the failure, and two
    // would mean that each record is handled twice.
    EXPECT_EQ(1u, m_poController->Survey()->GetPositionSubject().GetObserverCount());
    // The id is still free for the next try.
    EXPECT_EQ(StringC(L"ST2"), m_poController->Survey()->GetPointId());
}

TEST_F(MeasControllerTest, F4AndF5StepTheDefinedChainageAndSayWhereItIs)
{
    UseMethod(1);
    StartController();
    // From 20 with a step of 10, F5 leads to 30 and pressing F4 twice leads back past 20 to 10.
    // The message line must name the new value after the key.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0, 0));
    SetoutModel()->SetChainage(CV::MVI_DefStaSav, KRT::ChainageC(0.0));
    SetoutModel()->SetDouble(CV::MVI_DefStaInc, KRT::ValueC(10.0));
    m_poController->OnF5Pressed();
    EXPECT_NEAR(30.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    EXPECT_EQ("Defined chainage: 0+030.000", Tabbed()->GetMessageLine().ToUtf8());
    m_poController->OnF4Pressed();
    m_poController->OnF4Pressed();
    EXPECT_NEAR(10.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    EXPECT_EQ("Defined chainage: 0+010.000", Tabbed()->GetMessageLine().ToUtf8());
}

TEST_F(MeasControllerTest, TheApproachBeepQuickensTowardsThePointAndRetunesOnlyOnRealChanges)
{
    StartController();
    // Silence is the starting point, so an interval seen later comes from this controller.
    GUI::AppC::StopSounds();
    ConfigItemScopeC<bool> oOn(RoadConfig(), CV::RoadConfigModelC::MI_bBeepFaster, true);
    ConfigItemScopeC<double> oStart(RoadConfig(), CV::RoadConfigModelC::MI_dBeepStartDistance, -0.5);
    // Items 80 to 82 hold one point and 96 to 98 the other. They differ in the first coordinate
    // alone, so dEast is the distance between them.
    SetoutModel()->SetDouble(80, KRT::ValueC(0.0));
    SetoutModel()->SetDouble(81, KRT::ValueC(0.0));
    SetoutModel()->SetDouble(82, KRT::ValueC(100.0));
    // The interval grows from 143 at the point by about 17 per centimetre: at 0.2 it is 143 + 342
    // = 485. The order of the steps matters. At 0.2448 the rule would give about 562, but that is
    // too close to the running 571, so the sound is left alone. At 0.24 the gap is 17 and it is
    // retuned to 554. At 0.5 and beyond there is silence.
    const struct
    {
        double dEast;
        short nInterval;  // -1: silent
    } aSteps[] = {{0.5, -1}, {0.25, 571}, {0.2448, 571}, {0.24, 554}, {0.2, 485}, {0.0, 143}, {0.7, -1}};
    for (const auto& oStep : aSteps)
    {
        SCOPED_TRACE(oStep.dEast);
        SetoutModel()->SetDouble(96, KRT::ValueC(oStep.dEast));
        SetoutModel()->SetDouble(97, KRT::ValueC(0.0));
        SetoutModel()->SetDouble(98, KRT::ValueC(100.0));
        m_poController->UpdateBeep(false);
        EXPECT_EQ(oStep.nInterval, GUI::AppC::GetSoundInterval());
        // The controller's memory of the interval must match the sound that is really playing,
        // because the next step is compared with it to decide on retuning.
        EXPECT_EQ(oStep.nInterval, m_poController->GetLastBeepInterval());
    }
}
} // namespace

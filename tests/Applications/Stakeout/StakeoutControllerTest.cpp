// The stake-out controller every sensor's controller derives from: start values handed
// over, activation, positions reaching the pages, orientation and last stored points,
// keys.
#include "ABL/ControllerFactoryContainerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/ReportDbError.h"
#include "GMP/CircularArcC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "STO_MapViewController.h"
#include "StakeoutControllerFixture.h"

namespace
{
using StakeoutTest::ChangeRecorderC;
using StakeoutTest::PositionC;
using StakeoutTest::StakeoutControllerTest;
using StakeoutTest::TestStakeoutControllerC;

// The position is handed over as separate named start values, and the stake-out has to turn it
// into a grid position, take it unchanged or refuse it. The two cases with system kind 2 differ
// only in the datum kind: with 0 the position is refused with a message, with 1 it is staked and
// keeps kind 2.
TEST_F(StakeoutControllerTest, AHandedOverDesignPositionIsStakedInTheGridOrNotAtAll)
{
    struct CaseS
    {
        const char* pszName;
        // Empty means that the value is not put into the model at all, which differs from handing
        // over a kind of 0 as the geographic case does for the datum.
        std::optional<short> onSystemKind;
        std::optional<short> onDatumKind;
        bool bDesignPosSet;
        short nExpectedKind;
        bool bErrorShown;
    };
    // Without kinds the conversion fails and the position is used as it came; geographic
    // kinds that cannot be converted are degrees, never staked as metres.
    const CaseS aCases[] = {
        {"no kinds", {}, {}, true, PositionC::CK_None, false},
        {"grid", PositionC::CK_Grid, {}, true, PositionC::CK_Grid, false},
        {"geographic", 2, 0, false, 0, true},
        {"cartesian on the local datum", 2, 1, true, 2, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The start values are taken over at the start, so each case needs a new model. Otherwise
        // the kinds of an earlier case would still be set in one that wants none.
        TearDown();
        SetUp();
        m_poModel->SetValue(StringC(L"StkPos"), true);
        // Only the east value is given, so the zeros expected for north and height are what the
        // controller uses for values left out.
        m_poModel->SetValue(StringC(L"StkPosE"), 412.5);
        if (oCase.onSystemKind)
        {
            m_poModel->SetValue(StringC(L"StkPosSysK"), *oCase.onSystemKind);
        }
        if (oCase.onDatumKind)
        {
            m_poModel->SetValue(StringC(L"StkPosDatK"), *oCase.onDatumKind);
        }
        Start();
        const PositionC& oDesign = m_poModel->GetDesignPos();
        if (!oCase.bDesignPosSet)
        {
            EXPECT_FALSE(oDesign.HasPlan());
        }
        else
        {
            EXPECT_DOUBLE_EQ(412.5, oDesign.GetEast());
            EXPECT_DOUBLE_EQ(0.0, oDesign.GetNorth());
            EXPECT_DOUBLE_EQ(0.0, oDesign.GetHeight());
            EXPECT_EQ(oCase.nExpectedKind, oDesign.GetCoordinateKind());
            // With no datum handed over, the position has to count as local. The case that names a
            // datum is left out of this check.
            if (!oCase.onDatumKind)
            {
                EXPECT_EQ(PositionC::GD_Local, oDesign.GetGeodeticDatum());
            }
            EXPECT_EQ(PositionC::HK_None, oDesign.GetHeightKind());
        }
        // The message goes together with the refusal: in the table only the geographic case
        // expects a box, and it is also the only one without a design position.
        EXPECT_EQ(oCase.bErrorShown, !m_vlMessages.empty());
    }
}

// Values that are given reach the controller and the settings, and values left out change nothing:
// the DTM use stays at the 0 set in the first line.
TEST_F(StakeoutControllerTest, SetupTakesTheOtherStartValuesOnlyWhenGiven)
{
    m_oConfig->SetDtmUse(0);
    m_poModel->SetValue(StringC(L"ManStake"), true);
    m_poModel->SetValue(StringC(L"DspMask"), StringC(L"Stake mask"));
    // An east value without the "StkPos" flag, to show that the flag alone decides whether a
    // position is handed over.
    m_poModel->SetValue(StringC(L"StkPosE"), 5.0);
    Start();
    EXPECT_TRUE(m_poController->IsManualStake());
    EXPECT_EQ(StringC(L"Stake mask"), m_oConfig->GetDisplayMask());
    EXPECT_EQ(0, m_oConfig->GetDtmUse());
    // Without "StkPos" no design position is handed over.
    EXPECT_FALSE(m_poModel->GetDesignPos().HasPlan());
    // Looking for start values that are not there is normal and must not raise an assertion.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Neither case has a DTM job. With DTM use 1 there is nothing to stake against, so the user gets
// message 5204 and the controller closes with ESC. With DTM use 2 points can still be staked, so
// it stays active without a message and only notes that the DTM is missing.
TEST_F(StakeoutControllerTest, ActivationWithoutADtmJobEndsDtmOnlyAndGoesOnForDtmAndPoints)
{
    m_poModel->SetValue(StringC(L"DtmUse"), short{1});
    Start();
    Manager().DispatchEvents();
    EXPECT_EQ(std::vector<long>{5204}, m_vlMessages);
    EXPECT_EQ(GUI::EC_KEY_ESC, m_poApplication->m_lClosedWith);

    TearDown();
    SetUp();
    m_poModel->SetValue(StringC(L"DtmUse"), short{2});
    Start();
    Manager().DispatchEvents();
    EXPECT_TRUE(m_vlMessages.empty());
    EXPECT_TRUE(m_poController->IsDtmMissing());
    EXPECT_TRUE(m_poController->IsActive());
}

// A grid position goes through when at least 199 ms have passed since the last update, and one
// without a coordinate kind goes through at once. Each update is expected to reach both the bull's
// eye and the display, so the two counters rise together.
TEST_F(StakeoutControllerTest, PositionsCloserThanTheThrottleReachThePagesOnlyWithoutACoordinateKind)
{
    Start();
    m_poController->AttachPositionObserver();
    struct StepS
    {
        long lAfterMs;
        short nKind;
        int nExpectedUpdates;
    };
    // The construction time counts as the last update.
    const StepS aSteps[] = {
        {199, PositionC::CK_Grid, 1}, {198, PositionC::CK_Grid, 1}, {1, PositionC::CK_Grid, 2},
        {10, PositionC::CK_None, 3},  {10, PositionC::CK_Grid, 3},
    };
    for (const StepS& oStep : aSteps)
    {
        GUI::ClockC::Instance().Advance(oStep.lAfterMs);
        FeedPosition(oStep.nKind);
        EXPECT_EQ(oStep.nExpectedUpdates, m_poController->m_nBullsEye);
        EXPECT_EQ(oStep.nExpectedUpdates, m_poController->m_nDisplay);
    }
    // A deactivated controller hears no positions.
    m_poController->OnControllerDeactivated(0);
    // A full second is well past the limit, so the count staying at 3 comes from the deactivation
    // and not from the throttle.
    GUI::ClockC::Instance().Advance(1000);
    FeedPosition(PositionC::CK_Grid);
    EXPECT_EQ(3, m_poController->m_nBullsEye);
}

// Kind 3 takes the point from the design job and kind 4 from the measurement job. The two ways to
// fail differ: a point that is not found sets the kind to 0, while a point that is found but
// cannot be converted keeps the kind and shows a message.
TEST_F(StakeoutControllerTest, TheOrientationPointIsLoadedIntoTheGridFromItsJob)
{
    StorePoint(*m_poDesign, L"OD", 100.0, 200.0);
    StorePoint(*m_poMeas, L"OM", 300.0, 400.0);
    StorePoint(*m_poMeas, L"GEO", 8.5, 47.2, PositionC::CK_Geodetic);
    Start();
    ChangeRecorderC oChanges(m_oConfig->GetNotifier());
    struct CaseS
    {
        long lKind;
        const wchar_t* pszId;
        bool bLoaded;
        long lKindAfter;
        double dEast;
        bool bErrorShown;
    };
    // The rows build on each other. The two that fail expect an east of 300, the value loaded by
    // the second row, because a failed load leaves the previous position in place.
    const CaseS aCases[] = {
        {3, L"OD", true, 3, 100.0, false},
        {4, L"OM", true, 4, 300.0, false},
        // A point of the other job is not there: the orientation is switched off.
        {3, L"OM", false, 0, 300.0, false},
        // A point that cannot be brought into the grid keeps the kind and says why.
        {4, L"GEO", false, 4, 300.0, true},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lKind);
        m_vlMessages.clear();
        // Notifications are off while the settings are changed, so the point is not loaded by the
        // change itself and the result below comes from the explicit call. Both ids get the same
        // name, which leaves the kind alone to decide which job is searched.
        m_oConfig->SetNotifyEnabled(false);
        m_oConfig->SetOrientPointStake(StringC(oCase.pszId));
        m_oConfig->SetOrientPointStore(StringC(oCase.pszId));
        m_oConfig->SetOrientation(oCase.lKind);
        m_oConfig->SetNotifyEnabled(true);
        EXPECT_EQ(oCase.bLoaded, m_poController->UpdateOrientation());
        EXPECT_EQ(oCase.lKindAfter, m_oConfig->GetOrientation());
        EXPECT_DOUBLE_EQ(oCase.dEast, m_poController->GetOrientationPos().GetEast());
        EXPECT_EQ(oCase.bErrorShown, !m_vlMessages.empty());
    }
    // Of all rows, only the third changes the settings while notifications are on, when the kind
    // goes from 3 to 0, so exactly one id is recorded.
    EXPECT_EQ(std::vector<long>{5005}, oChanges.m_vIds);
    // A new orientation point, or a switch to a point kind, loads the point at once.
    m_oConfig->SetOrientPointStake(StringC(L"OD"));
    // The table ended with kind 4, so setting the design point alone is not enough; the switch to
    // 3 is what loads OD. Further down it is the other way round: the kind is already 4, and the
    // new name OM2 loads the point.
    m_oConfig->SetOrientation(3);
    EXPECT_DOUBLE_EQ(100.0, m_poController->GetOrientationPos().GetEast());
    m_oConfig->SetOrientPointStore(StringC(L"OM"));
    m_oConfig->SetOrientation(4);
    EXPECT_DOUBLE_EQ(300.0, m_poController->GetOrientationPos().GetEast());
    StorePoint(*m_poMeas, L"OM2", 500.0, 400.0);
    m_oConfig->SetOrientPointStore(StringC(L"OM2"));
    EXPECT_DOUBLE_EQ(500.0, m_poController->GetOrientationPos().GetEast());
}

// An error must not be taken for a point that is not there: the kind stays 3, where a point not
// found would have set it to 0.
TEST_F(StakeoutControllerTest, ADatabaseErrorWhileLoadingKeepsTheOrientationKindAndIsReported)
{
    StorePoint(*m_poDesign, L"OD", 100.0, 200.0);
    Start();
    m_oConfig->SetOrientPointStake(StringC(L"OD"));
    m_oConfig->SetOrientation(3);
    // The report count is global and may already be above zero, so the checks use the difference
    // from this value.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("FindPoints");
    EXPECT_FALSE(m_poController->UpdateOrientation());
    EXPECT_EQ(3, m_oConfig->GetOrientation());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    // The fault is set again for the second call, so that each of the two loads meets a failure of
    // its own.
    ODM::DbFaultC::FailAt("FindPoints");
    EXPECT_FALSE(m_poController->LoadLastStoredPoint(true));
    EXPECT_EQ(ulReports + 2, ABL::GetDbErrorReportCount());
    // Each report names the step that broke: the orientation point, then the last point.
    EXPECT_EQ((std::vector<long>{10005030, 10005010}), m_vlMessages);
}

// The newest point is always put into the controller's last stored position and its id into the
// model. The argument decides whether the model's last position is set too: after false it has no
// plan coordinates, after true it holds the east value 2.0.
TEST_F(StakeoutControllerTest, TheLastStoredPointIsTheMeasurementJobsNewest)
{
    Start();
    // An empty measurement job is no error; there is just nothing to load.
    EXPECT_FALSE(m_poController->LoadLastStoredPoint(true));
    StorePoint(*m_poMeas, L"S1", 1.0, 1.0);
    StorePoint(*m_poMeas, L"S2", 2.0, 2.0);
    ChangeRecorderC oChanges(m_poModel->GetNotifier());
    EXPECT_TRUE(m_poController->LoadLastStoredPoint(false));
    EXPECT_EQ(StringC(L"S2"), m_poModel->GetLastPtId());
    EXPECT_DOUBLE_EQ(2.0, m_poController->GetLastStoredPos().GetEast());
    EXPECT_FALSE(m_poModel->GetLastPos().HasPlan());
    EXPECT_EQ(std::vector<long>{5009}, oChanges.m_vIds);
    EXPECT_TRUE(m_poController->LoadLastStoredPoint(true));
    EXPECT_DOUBLE_EQ(2.0, m_poModel->GetLastPos().GetEast());
    // A newest point that cannot be brought into the grid is no last stored point.
    StorePoint(*m_poMeas, L"GEO", 8.5, 47.2, PositionC::CK_Geodetic);
    m_vlMessages.clear();
    // The search does not go back to S2 when the newest point fails. It returns false, and S2 is
    // still the last id only because nothing was overwritten.
    EXPECT_FALSE(m_poController->LoadLastStoredPoint(false));
    EXPECT_EQ(StringC(L"S2"), m_poModel->GetLastPtId());
    EXPECT_EQ(1u, m_vlMessages.size());
}

// As long as a child runs under CTL_TEMPORARY, Close returns false and does not begin closing.
// Once that child has ended and been removed, SHIFT F6 closes the controller with the quit code.
TEST_F(StakeoutControllerTest, CloseIsRefusedWhileTheTemporaryControllerRuns)
{
    Start();
    m_poController->AddController(STO::StakeoutControllerC::CTL_TEMPORARY, new TestStakeoutControllerC(), true);
    EXPECT_FALSE(m_poController->Close(GUI::EC_KEY_QUIT));
    EXPECT_FALSE(m_poController->IsClosing());
    // Called directly, standing in for the framework's notice that the child has closed.
    m_poController->OnActiveControllerClosed(STO::StakeoutControllerC::CTL_TEMPORARY, 0);
    EXPECT_EQ(nullptr, m_poController->GetController(STO::StakeoutControllerC::CTL_TEMPORARY));
    m_poController->OnShiftF6Pressed();
    Manager().DispatchEvents();
    EXPECT_EQ(GUI::EC_KEY_QUIT, m_poApplication->m_lClosedWith);
}

// The flags come from the application as named values and apply to some keys only. Hiding wins
// over relabelling, a flag set to false does not hide, and F6 and SHIFT F1 stay visible even when
// their flags are true.
TEST_F(StakeoutControllerTest, TheApplicationHidesAndRelabelsTheSharedKeys)
{
    struct CaseS
    {
        const wchar_t* pszValue;
        // Counts from 0 for F1, so F6 is 5, SHIFT F1 is 6 and SHIFT F3 is 8.
        unsigned short unIndex;
        bool bShown;
        StringC strLabel;
    };
    // All flags are set together before the loop, so each row also shows that its key does not
    // react to the flags of the others.
    m_poModel->SetValue(StringC(L"HideFK1"), true);
    m_poModel->SetValue(StringC(L"F1Cont"), true);
    m_poModel->SetValue(StringC(L"HideFK6"), true);
    m_poModel->SetValue(StringC(L"HideSHFK1"), true);
    m_poModel->SetValue(StringC(L"HideSHFK3"), true);
    m_poModel->SetValue(StringC(L"HideFK2"), false);
    m_poModel->SetValue(StringC(L"F4Pos2D"), true);
    const CaseS aCases[] = {
        {L"F1 hidden though relabelled", 0, false, StringC()},
        {L"F2 not hidden by false", 1, true, StringC(L"OWN")},
        {L"F3 relabelled by F4Pos2D", 2, true, StringC(10005, 10)},
        {L"F4 not relabelled by F4Pos2D", 3, true, StringC(L"OWN")},
        {L"F6 never hidden", 5, true, StringC(L"OWN")},
        {L"SHIFT F1 never hidden", 6, true, StringC(L"OWN")},
        {L"SHIFT F3 hidden", 8, false, StringC()},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszValue).ToUtf8());
        GUI::FKeyDef oDef;
        oDef.strLable = StringC(L"OWN");
        // The key is first defined with a label of its own and then run through the setup, which
        // may relabel or hide it. A hidden key is recognised by GetFunctionKey returning false.
        m_poController->SetFunctionKey(oCase.unIndex, oDef);
        m_poController->SetupFunctionKey(oCase.unIndex, oDef);
        GUI::FKeyDef oShown;
        EXPECT_EQ(oCase.bShown, m_poController->GetFunctionKey(oCase.unIndex, oShown));
        if (oCase.bShown)
        {
            EXPECT_EQ(oCase.strLabel, oShown.strLable);
        }
    }
}

// The reminder needs three things: a terrain model, being switched on and an active controller.
// The test takes them away one by one and checks that no message appears.
TEST_F(StakeoutControllerTest, TheOutsideDtmReminderRunsOnlyWithATerrainModelAndWhileActive)
{
    Start();
    GUI::ClearInfoMessage();
    m_poController->EnableDtmReminder(true);
    Manager().AdvanceClock(30000);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());

    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm(new GMP::TerrainModelC());
    spDtm->AddTriangle(GMP::Triangle3DC(GMP::Point3DC(0, 0, 1), GMP::Point3DC(10, 0, 1), GMP::Point3DC(0, 10, 1)));
    m_poModel->SetDtm(spDtm);
    m_poController->EnableDtmReminder(true);
    // Half a period is enough for the first reminder, so it comes sooner than the later ones,
    // which are a full period apart.
    Manager().AdvanceClock(STO::StakeoutControllerC::DTM_REMINDER_MS / 2);
    EXPECT_EQ(StringC(10005, 107), GUI::GetInfoMessage());
    // Then one reminder every period, until it is switched off.
    GUI::ClearInfoMessage();
    Manager().AdvanceClock(STO::StakeoutControllerC::DTM_REMINDER_MS);
    EXPECT_EQ(StringC(10005, 107), GUI::GetInfoMessage());
    GUI::ClearInfoMessage();
    m_poController->EnableDtmReminder(false);
    // Two whole periods, so that a timer left running would have shown its message by now.
    Manager().AdvanceClock(STO::StakeoutControllerC::DTM_REMINDER_MS * 2);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    m_poController->EnableDtmReminder(true);
    m_poController->OnControllerDeactivated(0);
    Manager().AdvanceClock(STO::StakeoutControllerC::DTM_REMINDER_MS * 2);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
}

// Adds named lines to the jobs for the tests that orient on a line instead of a point.
class OrientLineTest : public StakeoutControllerTest
{
protected:
    // Builds a line whose segments join: the straight runs from (0, 0) to (100, 0) and an arc goes
    // on from there. With bArcFirst another arc ending at (0, 0) is put in front, so the straight
    // is still in the line but is no longer its first segment.
    void StoreLine(ODM::DbDatabaseC& oJob, const wchar_t* pszName, bool bArcFirst)
    {
        GMP::Polyline2DC oPlan;
        GMP::LineC oStraight(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0));
        GMP::CircularArcC oArc;
        oArc.Create(GMP::Point3DC(100.0, 0.0), GMP::Point3DC(150.0, 20.0), 200.0, false);
        if (bArcFirst)
        {
            GMP::CircularArcC oFirst;
            oFirst.Create(GMP::Point3DC(-50.0, -20.0), GMP::Point3DC(0.0, 0.0), 200.0, false);
            oPlan.AddSegment(oFirst);
        }
        oPlan.AddSegment(oStraight);
        oPlan.AddSegment(oArc);
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetShape(oPlan);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        oJob.InsertFeature(oFeature);
        oTransaction.Commit();
    }
    // Both names are set alike, so the kind decides which job is searched. With notifications off,
    // the line is not loaded until the test asks for it or the controller is activated.
    void SetLine(long lKind, const wchar_t* pszName)
    {
        m_oConfig->SetNotifyEnabled(false);
        m_oConfig->SetOrientLineStake(StringC(pszName));
        m_oConfig->SetOrientLineStore(StringC(pszName));
        m_oConfig->SetOrientation(lKind);
        m_oConfig->SetNotifyEnabled(true);
    }
};

// Kind 5 looks in the design job and kind 6 in the measurement job, so KERB is found under 5 and
// not under 6. Kind 3 stands for a point and loads no line, even though the name exists. Only the
// line that begins with an arc raises an assertion; a name that is not found does not.
TEST_F(OrientLineTest, TheOrientationLineIsTheFirstStraightOfTheNamedLineOfItsJob)
{
    StoreLine(*m_poDesign, L"KERB", false);
    StoreLine(*m_poMeas, L"FENCE", false);
    StoreLine(*m_poDesign, L"CURVED", true);
    struct CaseS
    {
        long lKind;
        const wchar_t* pszName;
        bool bLoaded;
        unsigned long ulAssertions;
    };
    const CaseS aCases[] = {
        {5, L"KERB", true, 0},
        {6, L"FENCE", true, 0},
        {6, L"KERB", false, 0},
        {5, L"MISSING", false, 0},
        // An arc first gives no straight to orient on.
        {5, L"CURVED", false, 1},
        {3, L"KERB", false, 0},
    };
    Start();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszName).ToUtf8());
        SetLine(oCase.lKind, oCase.pszName);
        const unsigned long ulAsserts = UTL::GetAssertionCount();
        EXPECT_EQ(oCase.bLoaded, m_poController->UpdateOrientLineFromJob());
        EXPECT_EQ(ulAsserts + oCase.ulAssertions, UTL::GetAssertionCount());
        // A failed load gives an empty line and not a null pointer, so code that reads the line
        // has to ask IsEmpty.
        ASSERT_NE(nullptr, m_poModel->GetOriLine());
        EXPECT_EQ(!oCase.bLoaded, m_poModel->GetOriLine()->IsEmpty());
        if (oCase.bLoaded)
        {
            EXPECT_DOUBLE_EQ(100.0, m_poModel->GetOriLine()->GetToPoint().GetX());
        }
    }
    // A database error leaves the line empty and is reported.
    SetLine(5, L"KERB");
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt(nullptr);
    EXPECT_FALSE(m_poController->UpdateOrientLineFromJob());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_TRUE(m_poModel->GetOriLine()->IsEmpty());
}

// On activation the line named in the settings is loaded and drawn on the map. If it gives no
// straight, message 5205 appears and the graphics layer stays empty.
TEST_F(OrientLineTest, ActivationTellsWhenTheLineToOrientOnIsMissing)
{
    struct CaseS
    {
        const wchar_t* pszName;
        std::vector<long> vlMessages;
    };
    const CaseS aCases[] = {{L"CURVED", {5205}}, {L"KERB", {}}};
    // Goes through the fixture on each call instead of keeping the layer, because SetUp makes a
    // new controller and map for every case.
    const auto Drawn = [this]() {
        return dynamic_cast<ABL::GraphicsLayerC*>(m_poController->m_oMap.GetLayer(STO::MapViewControllerC::LID_Graphics))
            ->GetDrawingCount();
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszName).ToUtf8());
        TearDown();
        SetUp();
        StoreLine(*m_poDesign, L"CURVED", true);
        StoreLine(*m_poDesign, L"KERB", false);
        // Set before Start, so that activation already finds the line to load.
        SetLine(5, oCase.pszName);
        Start();
        EXPECT_EQ(oCase.vlMessages, m_vlMessages);
        EXPECT_EQ(oCase.vlMessages.empty() ? 1u : 0u, Drawn()) << "the line to orient on is drawn on the map";
    }
    // Choosing another line in the settings loads it at once, and the map follows.
    m_oConfig->SetOrientLineStake(StringC(L"CURVED"));
    EXPECT_TRUE(m_poModel->GetOriLine()->IsEmpty());
    EXPECT_EQ(0u, Drawn());
}
// F5 runs the survey registered for the sensor in the settings: 118 for the total station, 115 for
// the receiver. In the last case the receiver finds only 118 registered, so F5 makes nothing. The
// survey is made on the first F5 and used again on the second, so nMade ends at 1.
TEST_F(StakeoutControllerTest, F5RunsTheSensorsSurveyOnceMadeAndTheStakeOutGoesOnWithItsPointId)
{
    struct CaseS
    {
        ABL::AppConfigModelC::SensorKindE eSensor;
        long lRegistered;
        bool bRuns;
    };
    const CaseS aCases[] = {
        {ABL::AppConfigModelC::SK_TPS, 118, true},
        {ABL::AppConfigModelC::SK_GNSS, 115, true},
        {ABL::AppConfigModelC::SK_GNSS, 118, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lRegistered);
        TearDown();
        SetUp();
        int nMade = 0;
        // The maker keeps a reference to the local counter, so it has to be unregistered at the
        // end of the case, before the counter goes out of scope.
        ABL::ControllerFactoryContainerC::Instance()->Register(oCase.lRegistered, [&nMade](long, long) {
            ++nMade;
            return new GUI::ControllerC();
        });
        m_oConfig->SetSensorKind(oCase.eSensor);
        StorePoint(*m_poMeas, L"S9", 1.0, 1.0);
        Start();
        m_poModel->SetPointId(StringC(L"P100"));
        for (int nRun = 0; nRun < 2; ++nRun)
        {
            m_poController->OnF5Pressed();
            GUI::ControllerC* poSurvey = m_poController->GetController(STO::StakeoutControllerC::CTL_SURVEY);
            EXPECT_EQ(oCase.bRuns, poSurvey != nullptr);
            if (poSurvey == nullptr)
            {
                continue;
            }
            EXPECT_TRUE(poSurvey->IsActive());
            // Stands for a survey that counts the point id on. After it closes, the stake-out must
            // have its own P100 back and take S9, the newest point in the measurement job, as its
            // last point.
            m_poModel->SetPointId(StringC(L"P105"));
            poSurvey->Close(GUI::EC_KEY_ESC);
            Manager().DispatchEvents();
            // The survey is kept for the next F5, the stake-out shown again.
            EXPECT_EQ(poSurvey, m_poController->GetController(STO::StakeoutControllerC::CTL_SURVEY));
            EXPECT_TRUE(m_poController->IsActive());
            EXPECT_EQ(StringC(L"P100"), m_poModel->GetPointId());
            EXPECT_EQ(StringC(L"S9"), m_poModel->GetLastPtId());
        }
        EXPECT_EQ(oCase.bRuns ? 1 : 0, nMade);
        ABL::ControllerFactoryContainerC::Instance()->Unregister(oCase.lRegistered);
    }
}
} // namespace

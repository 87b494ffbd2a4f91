// A surveyor's walk with the test sensor on the demo data: the stockpile's points imported
// as the design job and the demo road's terrain as the DTM job, positions coming through
// the survey model, points stored and the next one coming up.
#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "STO_PointResultAccessor.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "KRT/RoadJobLayout.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "STO_MapViewController.h"
#include "TestSensor.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace StakeoutTest
{
namespace
{
using SensorData::PositionC;
using STO::MapViewControllerC;

// Stands in for the surrounding application: when its controller closes, it notes the exit code
// and does nothing more.
class RunningApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_lClosedWith = lExitCode; }
    long m_lClosedWith = 0;
};

// Runs the whole stake-out on imported demo data. The import happens once for the suite; each test
// then opens the jobs, registers them system-wide, starts the application and drives it by sensor
// positions, function keys and a virtual clock. The checks read the model, the map layers and the
// jobs.
class StakeoutWalkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp writes the final name into this array, so it has to be writable and not a string
        // literal.
        char szTemplate[] = "/tmp/stowalk-XXXXXX";
        s_strRoot = mkdtemp(szTemplate);
        const std::string strHost = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
        // The second import runs only if the first one ended with exit code 0. The outcome is kept
        // in a flag, and SetUp fails each test on it.
        s_bImported = std::system((strHost + " --import-points " + strDemo + "demo-pile.txt --job DemoPoints --data " +
                                   s_strRoot + " >/dev/null 2>&1")
                                      .c_str()) == 0 &&
                      std::system((strHost + " --import-landxml " + strDemo + "demo-road.xml --job DemoDTM --kind dtm " +
                                   "--device local --data " + s_strRoot + " >/dev/null 2>&1")
                                      .c_str()) == 0;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_strRoot); }

    void SetUp() override
    {
        ASSERT_TRUE(s_bImported);
        // Before any object reads the clock: a time taken from the real clock and compared
        // with the virtual one depends on how long the machine has been up.
        GUI::ClockC::Instance().SetVirtual(true);
        // The data root comes before the connection and the jobs, which are looked up by name
        // below it.
        ODM::DbStorageC::SetDataRoot(s_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        // Opened for writing because marking a point as staked changes its flags in this job; the
        // DTM job below is only read.
        m_poDesign = Open(L"DemoPoints", ABL::AppSystemInfoC::JM_DataJob, ODM::DbDatabaseC::OM_ReadWrite);
        m_poDtmJob = Open(L"DemoDTM", ABL::AppSystemInfoC::JM_DtmJob, ODM::DbDatabaseC::OM_Read);
        // The data root lasts for the whole suite, so points stored here can still be there for a
        // later test. A new test that counts points has to allow for that.
        m_poMeas = Open(L"WalkMeas", ABL::AppSystemInfoC::JM_MeasJob, ODM::DbDatabaseC::OM_OpenOrCreate);
        const std::vector<ODM::DbObjectC> vecModels = m_poDtmJob->FindFeatures(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(vecModels.empty());
        ABL::SetCurrentDtmObjectId(vecModels.front().GetId());
        // Message boxes are answered at once, without a key, and their numbers are noted. The
        // function captures this fixture, so TearDown has to remove it again.
        Manager().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlMessages.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>();
        });
        // Assertions raised during the preparation are dropped; the tests end by expecting a count
        // of zero.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The applications go first, while the jobs, the clock and the current DTM they work with
        // are still in place.
        Manager().DeleteApplications();
        Manager().SetModalAnswer(nullptr);
        GUI::AppC::StopSounds();
        GUI::ClockC::Instance().SetVirtual(false);
        ABL::SetCurrentDtmObjectId(0);
        // The system information holds plain pointers to the jobs, which are destroyed with the
        // fixture's members after this method.
        for (long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob,
                           ABL::AppSystemInfoC::JM_DtmJob})
        {
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        }
    }
    static GUI::AppManagerC& Manager() { return GUI::AppManagerC::Instance(); }
    // Opens a job and registers it for its role. The caller must keep the returned owner for as
    // long as the role is set, since only a plain pointer is registered.
    std::unique_ptr<ODM::DbDatabaseC> Open(const wchar_t* pszName, long lKind, short nMode)
    {
        auto poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        poJob->OpenJob(StringC(pszName), nMode);
        ABL::AppSystemInfoC::Instance()->SetJob(lKind, poJob.get(), ODM::JobInfoC(), ODM::DEV_LocalMemory);
        return poJob;
    }
    // The stake-out running with the test sensor, on the settings given.
    void Start()
    {
        // The model goes to the controller, the controller to the application and the application
        // to the manager. The fixture deletes none of them and keeps the pointers just for access,
        // valid until TearDown.
        m_poModel = new TestStakeoutModelC(m_oConfig.Get());
        m_poController = new TestSensorControllerC(m_poModel);
        m_poApplication = new RunningApplicationC();
        m_poApplication->AddController(100, m_poController, true);
        Manager().StartApplication(m_poApplication, 4711);
    }
    // A position of the sensor a quarter second after the one before.
    void Walk(double dEast, double dNorth, double dHeight)
    {
        // The clock moves before the position arrives, so that no two positions share the same
        // time.
        Manager().AdvanceClock(250);
        m_poModel->OnSensorRecord(TPI::MeasDataC(), PositionC(dEast, dNorth, dHeight, 3, PositionC::CK_Grid));
    }
    ABL::MapDialogC& Map() const { return *m_poController->GetMapDialog(); }
    // Gives null when the map does not track such an object, which is what a test expects of the
    // arrow when staking to a terrain.
    const ABL::TrackLayerC::ObjectS* Tracked(long lId) const
    {
        return dynamic_cast<ABL::TrackLayerC*>(Map().GetLayer(MapViewControllerC::LID_Track))->GetTrackingObject(lId);
    }
    std::pair<double, double> TrackedAt(long lId) const
    {
        const ABL::TrackLayerC::ObjectS* poObject = Tracked(lId);
        // A fatal assertion cannot be used in a function that returns a value, so a missing object
        // is reported here and the result falls back to 0, 0.
        EXPECT_NE(nullptr, poObject);
        const auto* poPoint = poObject == nullptr ? nullptr : dynamic_cast<const GMP::Point3DC*>(poObject->spGeometry.Get());
        return poPoint == nullptr ? std::pair<double, double>() : std::pair<double, double>(poPoint->GetX(), poPoint->GetY());
    }
    // Reads the peg from the design layer at each call, so a check after a change of point sees
    // the new place. The pointer is empty if there is no peg.
    GMP::RefCountPtrC<GMP::Point3DC> Peg() const
    {
        return dynamic_cast<ABL::GraphicsLayerC*>(Map().GetLayer(MapViewControllerC::LID_Design))
            ->GetElementGeometry(MapViewControllerC::GEID_Peg);
    }
    const GUI::MultiTextValueCtrlC& DistCut() const
    {
        return *dynamic_cast<GUI::MultiTextValueCtrlC*>(Map().GetCtrl(MapViewControllerC::CTRL_DistCut));
    }
    // Loads the point from the job each time, so flags changed by the controller are seen.
    ODM::DbPointS DesignPoint(const wchar_t* pszId) const
    {
        ODM::DbPointS oPoint;
        m_poDesign->LoadPoint(m_poDesign->FindPoint(StringC(pszId)), oPoint);
        return oPoint;
    }
    unsigned long MeasPointCount() const { return static_cast<unsigned long>(m_poMeas->FindPoints(ODM::DbPointFilterS()).size()); }

    static inline std::string s_strRoot;
    static inline bool s_bImported = false;
    // Declared before the jobs: members are destroyed in reverse order, so the jobs are gone
    // before the connection they were opened on.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDesign;
    std::unique_ptr<ODM::DbDatabaseC> m_poDtmJob;
    std::unique_ptr<ODM::DbDatabaseC> m_poMeas;
    HeldC<TestConfigModelC> m_oConfig{new TestConfigModelC()};
    TestStakeoutModelC* m_poModel = nullptr;
    TestSensorControllerC* m_poController = nullptr;
    RunningApplicationC* m_poApplication = nullptr;
    std::vector<long> m_vlMessages;
};

// Follows one point from choosing it to storing it, then the step to the next. The order counts:
// each position sets up the state that the following key press or check relies on.
TEST_F(StakeoutWalkTest, APointIsStakedStoredWithItsResultAndTheNearestUnstakedPointComesNext)
{
    // Change notices are held back while the settings are written and switched on again before the
    // start.
    m_oConfig->SetNotifyEnabled(false);
    m_oConfig->SetBeep(STO::YES);
    m_oConfig->SetBeepDist(2.0);
    m_oConfig->SetPosCheck(STO::YES);
    // The limit of 0.05 m decides the steps below: 0.02 m away is within it, 0.2 m is outside.
    m_oConfig->SetPosLimit(0.05);
    // The height stays a metre off during the walk, so it must not take part in the check, or the
    // point would never count as reached.
    m_oConfig->SetHtCheck(STO::NO);
    m_oConfig->SetNextPointById(STO::YES);
    m_oConfig->SetNotifyEnabled(true);
    Start();
    TestSensorPageC& oPage = *m_poController->GetPage();
    ASSERT_TRUE(oPage.SelectPointId(StringC(L"31"), false));
    EXPECT_DOUBLE_EQ(3000.0, m_poModel->GetDesignPos().GetEast());
    EXPECT_DOUBLE_EQ(6000.0, m_poModel->GetDesignPos().GetNorth());
    ASSERT_TRUE(Peg());
    EXPECT_DOUBLE_EQ(3000.0, Peg()->GetX()) << "the peg stands on the design point";

    // Walking in from 3 m, 1.5 m and 0.5 m away: the beep starts and quickens.
    std::vector<short> vnIntervals;
    // The beep distance is 2 m, so 3 m is still silent, while 1.5 m and 0.5 m both beep and the
    // nearer one has the shorter interval.
    for (double dOff : {3.0, 1.5, 0.5})
    {
        Walk(3000.0 - dOff, 6000.0, 125.0);
        vnIntervals.push_back(GUI::AppC::GetSoundInterval());
    }
    EXPECT_EQ(-1, vnIntervals[0]) << "no beep beyond its distance";
    ASSERT_GT(vnIntervals[1], 0);
    EXPECT_LT(vnIntervals[2], vnIntervals[1]);
    ASSERT_TRUE(oPage.Shown(TestSensorPageC::LINE_East).has_value()) << "the stake page shows the differences";
    // Differences are design minus position: 3000.0 - 2999.5 gives 0.5 east. In height, 1.0 above
    // the position's 125 is a fill.
    EXPECT_NEAR(0.5, *oPage.Shown(TestSensorPageC::LINE_East), 1e-9);
    EXPECT_NEAR(1.0, *oPage.Shown(TestSensorPageC::LINE_Height), 1e-9) << "a metre of fill";

    // The map follows while it is shown: the target at the position, the arrow towards
    // the design point, the distance and the fill.
    ASSERT_TRUE(m_poController->ActivatePage(STO::StakeoutControllerC::PAGE_Map));
    Walk(2999.7, 6000.0, 125.0);
    EXPECT_NEAR(2999.7, TrackedAt(MapViewControllerC::TRACK_Target).first, 1e-9);
    ASSERT_NE(nullptr, Tracked(MapViewControllerC::TRACK_Arrow));
    EXPECT_EQ(GUI::MB_Prism, Tracked(MapViewControllerC::TRACK_Target)->unBitmap);
    EXPECT_NEAR(0.3, DistCut().GetItem(MapViewControllerC::ITEM_Distance)->dValue, 1e-9);
    EXPECT_EQ(StringC(10005, MapViewControllerC::P_SO_FILL_SHORT_TOK), DistCut().GetItem(MapViewControllerC::ITEM_CutFill)->strText);

    // Within the tolerance the beep stops and the surveyor is told.
    Walk(2999.98, 6000.0, 125.0);
    // 3000.0 - 2999.98 leaves 0.02 m, within the 0.05 m limit; -1 is the interval when no beep
    // sounds.
    EXPECT_EQ(-1, GUI::AppC::GetSoundInterval());
    EXPECT_EQ(StringC(10005, 184), GUI::GetInfoMessage());

    // Outside the limit the store opens the difference check; its store does not check again.
    Walk(2999.8, 6000.0, 125.0);
    m_poController->DispatchFunctionKey(GUI::FKEY_F3);
    ASSERT_EQ(STO::StakeoutControllerC::CTL_DIFF_CHECK, m_poController->GetActiveControllerId());
    // Opening the check must not store anything yet; the point comes only with the key pressed in
    // the check itself.
    EXPECT_EQ(0u, MeasPointCount());
    m_poController->GetActiveController()->DispatchFunctionKey(GUI::FKEY_F3);
    // Lets pending events run, so that closing the check and moving on are finished before the
    // results are looked at.
    Manager().DispatchEvents();
    ASSERT_EQ(1u, MeasPointCount());
    const ODM::DbObjectC oStored = m_poMeas->FindPoints(ODM::DbPointFilterS()).front();
    STO::ACS::DbStakeOutPointResultAccessorC oResult(m_poMeas.get());
    oResult.Attach(oStored);
    ODM::DbVariantC oValue;
    EXPECT_TRUE(oResult.GetField("_2dCoordDiff", oValue));
    // Only the staked bit is compared, as the imported point may carry other flags.
    EXPECT_EQ(0x08u, DesignPoint(L"31").m_ulFlags & 0x08u) << "the design point is marked staked";

    // The nearest unstaked point seen from the stored one comes next: 23, 4.81 m away
    // (24 lies 4.82 m away).
    EXPECT_EQ(StringC(L"23"), m_poModel->GetStakePtId());
    // Seen from the stored position, 2999.8 - 2995.272 gives 4.528 m in east; the rest of the 4.81
    // m is the north difference.
    EXPECT_DOUBLE_EQ(2995.272, m_poModel->GetDesignPos().GetEast());
    EXPECT_DOUBLE_EQ(2995.272, Peg()->GetX()) << "the peg moves with the design point";
    const GUI::MapItemCollectionC& oMarked =
        dynamic_cast<ABL::DbPointLayerC*>(Map().GetLayer(MapViewControllerC::LID_Points))->GetSelection();
    ASSERT_EQ(1u, oMarked.GetItemCount()) << "the map marks the next point";
    // Compared by object id, so the marked item is the very point in the design job and not just
    // one with the same name.
    EXPECT_EQ(m_poDesign->FindPoint(StringC(L"23")).GetId(), oMarked.GetItem(0)->GetObjectId());

    // Outside the limit again; NEXT moves on without storing.
    Walk(2995.0, 6001.0, 125.0);
    m_poController->DispatchFunctionKey(GUI::FKEY_F3);
    ASSERT_EQ(STO::StakeoutControllerC::CTL_DIFF_CHECK, m_poController->GetActiveControllerId());
    // The key goes to the open check, not to the main controller, which would handle it in its own
    // way.
    m_poController->GetActiveController()->DispatchFunctionKey(GUI::FKEY_F4);
    Manager().DispatchEvents();
    EXPECT_EQ(1u, MeasPointCount());
    EXPECT_NE(StringC(L"23"), m_poModel->GetStakePtId());
    // The map was the active page until now; moving on has to lead back to the stake page.
    EXPECT_TRUE(m_poController->IsActivePage(STO::StakeoutControllerC::PAGE_Stake));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StakeoutWalkTest, StakingToTheTerrainTakesItsHeightsAndRemindsOutsideIt)
{
    m_oConfig->SetNotifyEnabled(false);
    m_oConfig->SetDtmUse(1);
    m_oConfig->SetNotifyEnabled(true);
    Start();
    // Loading relies on the current DTM id that SetUp took from the DTM job, and on the model
    // created by Start.
    m_poController->LoadDtm();
    ASSERT_TRUE(m_poModel->GetDtm());
    ASSERT_TRUE(m_poController->ActivatePage(STO::StakeoutControllerC::PAGE_Map));
    Walk(1955.0, 4955.0, 100.0);
    ASSERT_TRUE(m_poModel->GetDeltaHeight().IsValid());
    // The difference is terrain height minus position height, so ground below 100.0 gives a
    // negative value, the same sign rule as for a point.
    EXPECT_LT(m_poModel->GetDeltaHeight().GetValue(), 0.0) << "the ground lies below the position: cut";
    EXPECT_EQ(StringC(10005, MapViewControllerC::P_SO_CUT_SHORT_TOK), DistCut().GetItem(MapViewControllerC::ITEM_CutFill)->strText);
    EXPECT_EQ(nullptr, DistCut().GetItem(MapViewControllerC::ITEM_Distance)) << "no distance to a terrain";
    EXPECT_EQ(nullptr, Tracked(MapViewControllerC::TRACK_Arrow)) << "no arrow to a terrain";
    EXPECT_FALSE(m_poController->IsOutsideDtm());

    // Off the terrain no height comes, and the reminder shows its text.
    Walk(100.0, 100.0, 100.0);
    // Being outside has two effects, checked together: the controller says so, and the last height
    // difference becomes invalid instead of staying on display.
    EXPECT_TRUE(m_poController->IsOutsideDtm());
    EXPECT_FALSE(m_poModel->GetDeltaHeight().IsValid());
    // Earlier text is cleared, so the text found below can only have been set by the reminder.
    GUI::ClearInfoMessage();
    // Half a second beyond the reminder's period on the virtual clock makes it due without any
    // real waiting.
    Manager().AdvanceClock(STO::StakeoutControllerC::DTM_REMINDER_MS + 500);
    EXPECT_EQ(StringC(10005, 107), GUI::GetInfoMessage());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
} // namespace StakeoutTest

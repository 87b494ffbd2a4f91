// The stake-out's map view: the layers it adds for the jobs and the settings, the peg, the
// target and its arrow, the distance and cut/fill line, and a point picked on the map.
#include "ABL/CurrentDtm.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "GMP/LineC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "STO_MapViewController.h"
#include "TestSensor.h"
#include "StakeoutControllerFixture.h"

namespace
{
using StakeoutTest::PositionC;
using StakeoutTest::TestSensorControllerC;
using STO::DeltaValueC;
using STO::MapViewControllerC;

// The test sensor's controller, counting what it takes off the track layer.
class CountingSensorControllerC : public TestSensorControllerC
{
public:
    using TestSensorControllerC::TestSensorControllerC;
    bool RemoveTrackObject(long lId) override
    {
        // Counts the call before the base acts on it, so the number tells how often removal was
        // asked for, whether or not an object was there to take off.
        ++m_nRemoved;
        return TestSensorControllerC::RemoveTrackObject(lId);
    }
    // A running total over the controller's life, nowhere reset; the tests compare it with sums,
    // not with the calls of a single step.
    int m_nRemoved = 0;
};

// Runs the map view on a real application with the test sensor's controller. SetUp() only adds the
// controller; each test first puts what it needs into the model or the jobs and then calls Start()
// itself, because some cases depend on what stands there before the map is made. The accessors
// below reach into that map and are used after Start().
class MapViewTest : public StakeoutTest::StakeoutControllerTest
{
protected:
    void SetUp() override
    {
        // Must come first: the design job and the application used below are the base's work.
        StakeoutControllerTest::SetUp();
        StorePoint(*m_poDesign, L"D1", 100.0, 200.0);
        StorePoint(*m_poDesign, L"D2", 110.0, 200.0);
        // The fixture's controller, and the model it holds, give way to the test sensor's.
        m_poApplication->RemoveController(100);
        // Controller and model are replaced together. The pointer to the removed controller is
        // cleared, and m_poModel is set to a new model on the same configuration, so that tests
        // written against the base's members reach the model the sensor's controller works on.
        m_poController = nullptr;
        m_poModel = new StakeoutTest::TestStakeoutModelC(m_oConfig.Get());
        m_poSensor = new CountingSensorControllerC(m_poModel);
        m_poApplication->AddController(100, m_poSensor, true);
    }
    ABL::MapDialogC& Map() const { return *m_poSensor->GetMapDialog(); }
    // Expects the map to hold a track layer under this id; the cast is there because GetLayer()
    // hands out the general layer type.
    ABL::TrackLayerC& Track() const { return *dynamic_cast<ABL::TrackLayerC*>(Map().GetLayer(MapViewControllerC::LID_Track)); }
    // Fetches the geometry anew at each call, so comparing the addresses of two calls tells a
    // replaced peg from one left alone.
    GMP::RefCountPtrC<GMP::Point3DC> Peg() const
    {
        return dynamic_cast<ABL::GraphicsLayerC*>(Map().GetLayer(MapViewControllerC::LID_Design))
            ->GetElementGeometry(MapViewControllerC::GEID_Peg);
    }
    // Not to be called once RemoveDistCutCtrl() has run, for there is no control left to refer to.
    const GUI::MultiTextValueCtrlC& DistCut() const
    {
        return *dynamic_cast<GUI::MultiTextValueCtrlC*>(Map().GetCtrl(MapViewControllerC::CTRL_DistCut));
    }
    // Keeps the order in which the map holds its layers, so a comparison with the result checks
    // the sequence as well as the set.
    std::vector<long> LayerIds() const
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < Map().GetLayerCount(); ++n)
        {
            vlIds.push_back(Map().GetLayerAt(n)->GetId());
        }
        return vlIds;
    }
    StakeoutTest::TestSensorPageC* Page() const { return m_poSensor->GetPage(); }
    bool Selectable(long lId) const { return Map().GetLayer(lId)->IsSelectionEnabled(); }
    // Changes the model only; a test calls UpdateMap() afterwards to have the map follow.
    void At(double dEast, double dNorth)
    {
        m_poModel->SetPositionRecord(PositionC(dEast, dNorth, 10.0, 3, PositionC::CK_Grid));
    }

    // Handed to the application by AddController() and set anew by each SetUp(), so a copy of this
    // pointer must not be kept across a TearDown().
    CountingSensorControllerC* m_poSensor = nullptr;
};

TEST_F(MapViewTest, TheLayersFollowTheJobsAndTheSettings)
{
    struct CaseS
    {
        const char* pszCase;
        bool bOneJob;
        bool bPointSelection;
        short nDtmUse;
        // Expected ids in map order. The terrain layer's 7 stands at the end, after 10 to 13,
        // since it is added last.
        std::vector<long> vlLayers;
        bool bPointsSelectable;
        bool bDistance;
    };
    // With one job for both roles the layers 10, 11 and 12 drop out while 13 stays. Both DTM uses,
    // 1 and 2, add layer 7, but only use 1 takes away the picking of points and the distance item,
    // even though its bPointSelection is true.
    const CaseS aCases[] = {
        {"two jobs", false, true, 0, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13}, true, true},
        {"one job for both", true, true, 0, {1, 2, 3, 4, 5, 6, 13}, true, true},
        {"points not to be picked", false, false, 0, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13}, false, true},
        {"DTM and points", false, true, 2, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 7}, true, true},
        {"DTM only", false, true, 1, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 7}, false, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // The framework has already run SetUp() once, so each round first clears that away and
        // starts on fresh jobs, model and application. The set-up of the last round is left for
        // the framework's own TearDown().
        TearDown();
        SetUp();
        if (oCase.bOneJob)
        {
            // Registers the design database as the measurement job too, so that both roles point
            // to one and the same object.
            ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDesign.get(), ODM::JobInfoC(),
                                                    ODM::DEV_LocalMemory);
        }
        // Held until the end of the round: the map must be able to use the DTM job for as long as
        // the application runs.
        const std::unique_ptr<ODM::DbDatabaseC> poDtm =
            oCase.nDtmUse != 0 ? OpenJob(L"Dtm", ABL::AppSystemInfoC::JM_DtmJob) : nullptr;
        // Both settings have to be in the model before Start(), as the layers are checked straight
        // after it.
        m_poModel->SetValue(StringC(L"MapPtSel"), oCase.bPointSelection);
        m_poModel->SetValue(StringC(L"DtmUse"), oCase.nDtmUse);
        // The terrain model chosen in the DTM job is the one the map shows.
        ABL::SetCurrentDtmObjectId(oCase.nDtmUse != 0 ? 42 : 0);
        Start();
        // Put back at once so that the id does not leak into the next case or test. The filter
        // checked below must still say 42, which shows that the layer took the id over during
        // Start() and does not look it up later.
        ABL::SetCurrentDtmObjectId(0);
        EXPECT_EQ(oCase.vlLayers, LayerIds());
        // Without a DTM the cast gives null and the filter is not checked; whether the layer ought
        // to be there has already been settled by the list of ids.
        if (auto* poDtmLayer = dynamic_cast<ABL::DbDtmLayerC*>(Map().GetLayer(MapViewControllerC::LID_Dtm)))
        {
            EXPECT_EQ(std::vector<unsigned long>{42}, poDtmLayer->GetFeatureFilter()->GetIds());
            EXPECT_EQ(0, poDtmLayer->GetFeatureFilter()->GetSetting1());
            EXPECT_EQ(6, poDtmLayer->GetFeatureFilter()->GetSetting2());
        }
        EXPECT_EQ(oCase.bPointsSelectable, Selectable(MapViewControllerC::LID_Points));
        EXPECT_FALSE(Selectable(MapViewControllerC::LID_Lines));
        EXPECT_EQ(oCase.bDistance, DistCut().GetItem(MapViewControllerC::ITEM_Distance) != nullptr);
        EXPECT_NE(nullptr, DistCut().GetItem(MapViewControllerC::ITEM_CutFill)) << "cut and fill always";
        EXPECT_EQ(0u, UTL::GetAssertionCount());
        // Ended inside the round because poDtm closes at its end and the map must not outlive that
        // job. The two members are reset so that the next TearDown() does not take the deleted
        // application for a running one.
        Manager().DeleteApplications();
        m_bStarted = false;
        m_poApplication = nullptr;
    }
}

// A data job handed over by name is the one whose points the map shows and picks; the
// map's distance line can be taken away.
TEST_F(MapViewTest, AHandedOverDataJobIsShownAndTheDistanceLineCanGo)
{
    {
        // The inner scope lets go of the database at once. Together with ClearJob() below, this
        // leaves the job in storage only, so the controller has to open it by the name and device
        // given in the model.
        const std::unique_ptr<ODM::DbDatabaseC> poOther = OpenJob(L"Other", ABL::AppSystemInfoC::JM_RoadJob);
    }
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_RoadJob);
    m_poModel->SetValue(StringC(L"DataJob"), StringC(L"Other"));
    m_poModel->SetValue(StringC(L"DataDevice"), static_cast<short>(ODM::DEV_LocalMemory));
    Start();
    ODM::DbDatabaseC* poShown = dynamic_cast<ABL::DbPointLayerC*>(Map().GetLayer(MapViewControllerC::LID_Points))->GetDatabase();
    ASSERT_NE(nullptr, poShown);
    // Compares addresses: map and controller must share one database object, not hold two on the
    // same job.
    EXPECT_EQ(poShown, m_poSensor->GetDataJob());
    EXPECT_NE(m_poDesign.get(), poShown);
    EXPECT_NE(std::string::npos, poShown->GetJobPath().find("Other"));
    m_poSensor->RemoveDistCutCtrl();
    EXPECT_EQ(nullptr, Map().GetCtrl(MapViewControllerC::CTRL_DistCut));
    // A new height difference gives UpdateMap() something to write to the cut/fill item, which is
    // gone by now; this is the path that must cope with the missing control.
    m_poModel->SetDeltaHeight(DeltaValueC(true, 0.5));
    m_poSensor->UpdateMap();
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "the map goes on without its distance line";
}

TEST_F(MapViewTest, TheCutOrFillCaptionCarriesTheSignAndBothValuesAreShownWithoutIt)
{
    struct CaseS
    {
        std::optional<double> odHeight;
        unsigned long ulCaption;
        std::optional<double> odPlan;
        const char* pszShown;
    };
    // Zero counts as fill. The row with -0.201 expects the cut caption and 0.201, the sign being
    // carried by the caption alone; it also has no plan difference, so its distance must show no
    // number.
    const CaseS aCases[] = {
        {0.25, MapViewControllerC::P_SO_FILL_SHORT_TOK, 1.5, "0.250"},
        {0.0, MapViewControllerC::P_SO_FILL_SHORT_TOK, -1.5, "0.000"},
        {-0.201, MapViewControllerC::P_SO_CUT_SHORT_TOK, {}, "0.201"},
    };
    Start();
    At(100.0, 199.0);
    for (const CaseS& oCase : aCases)
    {
        m_poModel->SetDeltaHeight(DeltaValueC(oCase.odHeight.has_value(), oCase.odHeight.value_or(0.0)));
        // North stays 0, so the distance is the absolute east difference: east -1.5 gives √(1.5² +
        // 0²) = 1.5. An empty odPlan makes both differences invalid instead of zero.
        m_poModel->SetDeltaEast(DeltaValueC(oCase.odPlan.has_value(), oCase.odPlan.value_or(0.0)));
        m_poModel->SetDeltaNorth(DeltaValueC(oCase.odPlan.has_value(), 0.0));
        m_poSensor->UpdateMap();
        const GUI::MultiTextValueCtrlC::ItemS& oCutFill = *DistCut().GetItem(MapViewControllerC::ITEM_CutFill);
        EXPECT_EQ(StringC(10005, oCase.ulCaption), oCutFill.strText);
        // The height can be read without a check because each row gives one; the case without a
        // height follows after the loop.
        EXPECT_DOUBLE_EQ(std::abs(*oCase.odHeight), oCutFill.dValue);
        EXPECT_EQ(oCase.pszShown, GUI::MultiTextValueCtrlC::GetValueText(oCutFill).ToUtf8())
            << "\"Cut 0.201\", neither \"Cut -0.201\" nor \"Cut +0.201\"";
        const GUI::MultiTextValueCtrlC::ItemS& oDistance = *DistCut().GetItem(MapViewControllerC::ITEM_Distance);
        EXPECT_EQ(oCase.odPlan.has_value(), oDistance.bNumber);
        if (oCase.odPlan)
        {
            EXPECT_DOUBLE_EQ(std::abs(*oCase.odPlan), oDistance.dValue) << "a distance, never negative";
        }
    }
    m_poModel->SetDeltaHeight(DeltaValueC(false, 0.0));
    m_poSensor->UpdateMap();
    EXPECT_FALSE(DistCut().GetItem(MapViewControllerC::ITEM_CutFill)->bNumber) << "no height difference, no value";
}

TEST_F(MapViewTest, ALostPositionTakesTargetAndArrowOffOnceAndAGoodOneBringsThemBack)
{
    Start();
    ASSERT_TRUE(Page()->SelectPointId(StringC(L"D1"), false));
    struct StepS
    {
        bool bPosition;
        int nRemoved;
        bool bTarget;
    };
    // A loss costs two calls, one for the target and one for the arrow. The total goes 0, then 2,
    // stays 2 when the position is still missing, stays 2 when it comes back, and reaches 4 at the
    // next loss. A third step that asked again for objects already gone would show 4 too early.
    const StepS aSteps[] = {{true, 0, true}, {false, 2, false}, {false, 2, false}, {true, 2, true}, {false, 4, false}};
    for (const StepS& oStep : aSteps)
    {
        // A PositionC made without arguments stands for the lost position.
        m_poModel->SetPositionRecord(oStep.bPosition ? PositionC(101.0, 203.0, 10.0, 3, PositionC::CK_Grid) : PositionC());
        m_poSensor->UpdateMap();
        EXPECT_EQ(oStep.nRemoved, m_poSensor->m_nRemoved);
        EXPECT_EQ(oStep.bTarget, Track().HasTrackingObject(MapViewControllerC::TRACK_Target));
        EXPECT_EQ(oStep.bTarget, Track().HasTrackingObject(MapViewControllerC::TRACK_Arrow));
    }
    // The arrow runs a third of the way from the target towards the design point.
    m_poModel->SetPositionRecord(PositionC(103.0, 203.0, 10.0, 3, PositionC::CK_Grid));
    m_poSensor->UpdateMap();
    const auto* poArrow = dynamic_cast<const GMP::LineC*>(Track().GetTrackingGeometry(MapViewControllerC::TRACK_Arrow).Get());
    ASSERT_NE(nullptr, poArrow);
    // The rover is at 103/203 and D1 at 100/200, 3 m apart on each axis; a third of that is 1 m,
    // so the arrow ends at 102/202.
    EXPECT_NEAR(102.0, poArrow->GetEndPoint().GetX(), 1e-9);
    EXPECT_NEAR(202.0, poArrow->GetEndPoint().GetY(), 1e-9);
}

// Each map view keeps its own mark of a removed target: another view that lost its position
// too takes its own target off.
TEST_F(MapViewTest, EachMapViewTakesItsOwnTargetOffWhenItLosesThePosition)
{
    Start();
    StakeoutTest::HeldC<StakeoutTest::TestConfigModelC> oOtherConfig(new StakeoutTest::TestConfigModelC());
    auto* poOtherModel = new StakeoutTest::TestStakeoutModelC(oOtherConfig.Get());
    auto* poOther = new CountingSensorControllerC(poOtherModel);
    m_poApplication->AddController(101, poOther);
    // This controller joins after Start(), so it is readied by hand to have its map before the
    // first UpdateMap().
    poOther->PrepareActivation();
    for (auto* poView : {m_poSensor, poOther})
    {
        dynamic_cast<StakeoutTest::TestStakeoutModelC*>(poView->GetStakeoutModel())
            ->SetPositionRecord(PositionC(1.0, 2.0, 3.0, 3, PositionC::CK_Grid));
        poView->UpdateMap();
    }
    // Both views show a target by now and lose it one after the other. If they shared one mark,
    // the first would set it and the second would believe its target gone already and leave it on
    // the map.
    for (auto* poView : {m_poSensor, poOther})
    {
        dynamic_cast<StakeoutTest::TestStakeoutModelC*>(poView->GetStakeoutModel())->SetPositionRecord(PositionC());
        poView->UpdateMap();
        auto* poTrack = dynamic_cast<ABL::TrackLayerC*>(poView->GetMapDialog()->GetLayer(MapViewControllerC::LID_Track));
        EXPECT_FALSE(poTrack->HasTrackingObject(MapViewControllerC::TRACK_Target));
    }
    // The second model was made on oOtherConfig, which ends with this test, while the application
    // lives on until TearDown(); so its controller has to go first.
    m_poApplication->RemoveController(101);
}

// The surveyor walks to the peg from wherever he stands: the picture holds both.
TEST_F(MapViewTest, ThePictureHoldsThePegAndTheRoverFarApart)
{
    Start();
    ASSERT_TRUE(Page()->SelectPointId(StringC(L"D1"), false));
    m_poModel->SetPositionRecord(PositionC(160.0, 240.0, 10.0, 3, PositionC::CK_Grid));
    m_poSensor->UpdateMap();
    const GUI::MapExtentC oPicture = Map().GetPictureWindow();
    for (const auto& [dX, dY] : {std::pair{100.0, 200.0}, std::pair{160.0, 240.0}})
    {
        // Strict comparisons: a point lying exactly on the edge of the picture does not count as
        // held.
        EXPECT_TRUE(dX > oPicture.GetMinX() && dX < oPicture.GetMaxX() && dY > oPicture.GetMinY() &&
                    dY < oPicture.GetMaxY())
            << dX << " " << dY;
    }
}

TEST_F(MapViewTest, ThePegMovesOnlyForANewDesignPositionAndCarriesTheStakedPointsId)
{
    Start();
    EXPECT_TRUE(Peg()->IsEmpty()) << "no design point, no peg";
    ASSERT_TRUE(Page()->SelectPointId(StringC(L"D1"), false));
    // The address serves as the mark of an untouched peg: the same object means that no new
    // geometry was set.
    const GMP::Point3DC* poFirst = Peg().Get();
    EXPECT_DOUBLE_EQ(100.0, poFirst->GetX());
    std::vector<GUI::MapPrimitiveS> vDrawn;
    Map().GetLayer(MapViewControllerC::LID_Design)->Draw(1, vDrawn);
    ASSERT_EQ(1u, vDrawn.size());
    EXPECT_EQ("D1", vDrawn.front().strLabel);
    EXPECT_EQ(GUI::MB_DesignPeg, vDrawn.front().unBitmap);
    // None of the following steps calls UpdateMap(); the peg follows the model's design position
    // by itself. East moves by 0.00005, which is below 0.0001, so the object stays; the step to
    // 100.01 is well above and brings a new one.
    m_poModel->SetDesignPos(PositionC(100.00005, 200.0, 10.0, 3, PositionC::CK_Grid));
    EXPECT_EQ(poFirst, Peg().Get()) << "within 0.0001 the peg is not touched";
    m_poModel->SetDesignPos(PositionC(100.01, 200.0, 10.0, 3, PositionC::CK_Grid));
    EXPECT_NE(poFirst, Peg().Get());
    m_poModel->SetDesignPos(PositionC());
    EXPECT_TRUE(Peg()->IsEmpty()) << "a design point without plan hides the peg";
}

// A map made while the model holds its design point already (the other sensor's stake-out
// handed over on it) shows the peg at once, not only after the next point is chosen.
TEST_F(MapViewTest, AMapMadeOnAChosenPointShowsItsPegAtOnce)
{
    // Set before Start(), so no change is announced once the map exists; the peg can come only
    // from reading the model while the map is made.
    m_poModel->SetDesignPos(PositionC(110.0, 200.0, 10.0, 3, PositionC::CK_Grid));
    Start();
    ASSERT_FALSE(Peg()->IsEmpty());
    EXPECT_DOUBLE_EQ(110.0, Peg()->GetX());
    EXPECT_DOUBLE_EQ(200.0, Peg()->GetY());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(MapViewTest, APointPickedOnTheMapIsStakedNextAndOtherAnnouncementsChangeNothing)
{
    Start();
    ASSERT_TRUE(m_poSensor->ActivatePage(STO::StakeoutControllerC::PAGE_Map));
    // Brings the design points into the picture, so that the tap below, given in ground
    // coordinates, can land on D2.
    Map().ZoomToFullExtent();
    // An announcement with these values must not choose a point, hence the stake point is still
    // empty before the tap.
    m_poSensor->SelectStakePointOnMap(0, 2);
    EXPECT_TRUE(m_poModel->GetStakePtId().IsEmpty());
    ASSERT_TRUE(Map().Tap(110.0, 200.0));
    // One tap has to reach three places: the model's stake point, the page's point control and the
    // design position.
    EXPECT_EQ(StringC(L"D2"), m_poModel->GetStakePtId());
    EXPECT_EQ(m_poDesign->FindPoint(StringC(L"D2")), Page()->GetPointCtrl()->GetSelectedPoint());
    EXPECT_DOUBLE_EQ(110.0, m_poModel->GetDesignPos().GetEast());
    // Showing the map again marks the stake page's point on it.
    ASSERT_TRUE(Page()->SelectPointId(StringC(L"D1"), false));
    ASSERT_TRUE(m_poSensor->ActivatePage(STO::StakeoutControllerC::PAGE_Stake));
    ASSERT_TRUE(m_poSensor->ActivatePage(STO::StakeoutControllerC::PAGE_Map));
    const GUI::MapItemCollectionC& oMarked = Map().GetLayer(MapViewControllerC::LID_Points)->GetSelection();
    // Exactly one item: the mark of D2 left by the tap must have given way to D1.
    ASSERT_EQ(1u, oMarked.GetItemCount());
    EXPECT_EQ(m_poDesign->FindPoint(StringC(L"D1")).GetId(), oMarked.GetItem(0)->GetObjectId());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(MapViewTest, TheMapPageOffersTheFrameworksPointCommands)
{
    Start();
    std::vector<std::pair<long, StringC>> vEntries;
    for (size_t n = 0; n < Map().GetContextMenuItemCount(); ++n)
    {
        vEntries.emplace_back(Map().GetContextMenuItem(n)->lId, Map().GetContextMenuItem(n)->strText);
    }
    // Compared in order. The third entry has id -1 and no text; the others take their text from
    // table 0, with a number that is the id plus 9024, as 1006 and 10030.
    const std::vector<std::pair<long, StringC>> vExpected = {{1006, StringC(0, 10030)},
                                                             {1003, StringC(0, 10027)},
                                                             {-1, StringC()},
                                                             {1013, StringC(0, 10037)},
                                                             {1014, StringC(0, 10038)}};
    EXPECT_EQ(vExpected, vEntries);
}
} // namespace

namespace
{
using NextPointTest = MapViewTest;

// The next point after a store: the list's next, or the nearest unstaked design point seen
// from the last stored position; none left says so with false.
TEST_F(NextPointTest, TheNextPointIsTheListsNextOrTheNearestUnstakedOne)
{
    // Lies between D1 at 100 and D2 at 110. Seen from the last stored position at 109, D2 is 1 m
    // away, D3 4 m and D1 9 m, which gives the order of the nearest search.
    StorePoint(*m_poDesign, L"D3", 105.0, 200.0);
    Start();
    ASSERT_TRUE(Page()->SelectPointId(StringC(L"D1"), false));
    m_poModel->SetLastPos(PositionC(109.0, 200.0, 10.0, 3, PositionC::CK_Grid));
    struct CaseS
    {
        long lNearest;
        const wchar_t* pszStake;
        bool bMoved;
        const wchar_t* pszNext;
    };
    // The rows build on each other, since a point staked in one stays staked in the next; do not
    // reorder them. In the second row D2 is already chosen and is found again, so true means that
    // a point was found, not that the choice changed. With all three staked the result is false
    // and D1 stays chosen.
    const CaseS aCases[] = {
        {STO::NO, nullptr, true, L"D2"},
        {STO::YES, nullptr, true, L"D2"},
        {STO::YES, L"D2", true, L"D3"},
        {STO::YES, L"D3", true, L"D1"},
        {STO::YES, L"D1", false, L"D1"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszNext).ToUtf8());
        if (oCase.pszStake != nullptr)
        {
            const ODM::DbObjectC oRef = m_poDesign->FindPoint(StringC(oCase.pszStake));
            m_poDesign->SetPointFlags(oRef, 0x08);
        }
        m_oConfig->SetNextPointById(oCase.lNearest);
        // Only the list's order starts from the chosen point, so D1 is chosen anew here; the
        // nearest search starts from the last stored position.
        if (oCase.lNearest == STO::NO)
        {
            ASSERT_TRUE(Page()->SelectPointId(StringC(L"D1"), false));
        }
        EXPECT_EQ(oCase.bMoved, m_poSensor->SelectNextPoint());
        EXPECT_EQ(StringC(oCase.pszNext), m_poModel->GetStakePtId());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

/*
 * Exercises the map dialog against a small job in local memory: what its layers draw, what a tap
 * selects or announces, how the window and picture are fitted, and what JSON, SVG, map keys, the
 * context menu and the map commands make of that state. Each test gets a fresh job from the
 * fixture, builds a map over it, changes the mode, layers or selection, then reads the result back
 * through primitives, text output, recorded events or the stored points. Some tests also change
 * process-wide state, such as the simulated instrument, the measuring sensor or the modal answer,
 * and have to put it back before they end.
 */
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABL/DeletePointCommandC.h"
#include "ABL/DMPointEditControllerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SelectionInfoC.h"
#include "ABL/SystemStateC.h"
#include "ABLMap/TrackLayerC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/StandardDialogC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GMP/LineC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace
{
// Attached to the map's subject, it keeps each notification as a pair in order of arrival, so a
// test can check both how often the map announced something and with which two values.
class MapEventsC : public OBS::CommandC
{
public:
    // Nothing is merged or dropped here, so two identical announcements show up as two entries.
    // Tests that care about a single step empty the vector first.
    void Execute(long lFlag, long lKind) override { m_vecEvents.emplace_back(lFlag, lKind); }
    std::vector<std::pair<long, long>> m_vecEvents;
};

// Reports its runs through an int that belongs to the test, because the command itself is handed
// over to a table or menu and can't be asked afterwards. The int, and the flag if one is given,
// have to live as long as the command may still be run or queried.
class CountingCommandC : public UTL::CommandI
{
public:
    explicit CountingCommandC(int& nRuns, const bool* pbCanRun = nullptr) : m_nRuns(nRuns), m_pbCanRun(pbCanRun) {}
    void Execute() override { ++m_nRuns; }
    // Without a flag the command can always run. With one, the flag is read anew on each call, so
    // a test can turn a bound command on or off without binding it again.
    bool IsExecutable() override { return m_pbCanRun == nullptr || *m_pbCanRun; }

private:
    int& m_nRuns;
    const bool* m_pbCanRun;
};

// A command that can be refused.
class RefusedCommandC : public CountingCommandC
{
public:
    using CountingCommandC::CountingCommandC;
    // Hides any flag given to the constructor. Execute is inherited and still counts, so a caller
    // that ran the command despite this answer would leave a count other than 0.
    bool IsExecutable() override { return false; }
};

// A point chosen on a point layer, as the layer's pick gives it.
class PointItemC : public GUI::MapItemC
{
public:
    explicit PointItemC(unsigned long ulUniqueId) : m_ulUniqueId(ulUniqueId) {}
    // The id is the stored point's object id in the job, the number the point commands need to
    // find it again, not the point's name.
    unsigned long GetObjectId() const override { return m_ulUniqueId; }

private:
    unsigned long m_ulUniqueId;
};

// A job with a point and two lines: "North" along y = 100 and "East" along x = 100, both
// from 0 to 100, in the way other programs store lines: vertices, the last with a height.
class MapDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Removing the folder first clears what an aborted run with the same process id
        // may have left, so that the job "Map" can be created anew.
        m_oDir = std::filesystem::temp_directory_path() / ("abl-map-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // The data root is set for the whole process through a static call, so it comes before the
        // connection is opened and the job is created under it.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Map"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Map"));
        // No height is given, so this is a plan point; the edit test relies on that when it
        // expects an empty height line. The angle brackets in the id make it a string that is easy
        // to look for in the map's output.
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"P<1>";
        oPoint.m_dEast = 50.0;
        oPoint.m_dNorth = 50.0;
        m_oJob.StorePoint(oPoint);
        // North is stored before East, and the start test counts on that order when it expects
        // North as the first line drawn after the point.
        m_ulNorth = AddLine(L"North", {{0.0, 100.0}, {100.0, 100.0}});
        m_ulEast = AddLine(L"East", {{100.0, 0.0}, {100.0, 100.0}});
    }
    // The job is closed before the connection it is attached to, and the folder goes last, when
    // neither uses it any more. Maps held by a unique_ptr in a test body are already destroyed at
    // this point.
    void TearDown() override
    {
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // Needs at least one coordinate pair, since the last vertex is changed through back(). With
    // two pairs the first vertex keeps the undefined height and the second gets 12.5. Returns the
    // id of the stored feature, which tests later compare with tags and selected items.
    unsigned long AddLine(const wchar_t* pszName, std::vector<std::pair<double, double>> vecCoords)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        std::vector<ODM::DbVertexS> vecVertices;
        for (const auto& oCoord : vecCoords)
            vecVertices.push_back({oCoord.first, oCoord.second, ODM::DB_UNDEFINED_DOUBLE});
        vecVertices.back().m_dHeight = 12.5;
        oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, vecVertices);
        return m_oJob.InsertFeature(oFeature).GetId();
    }
    // A map selecting single lines, with the job's lines as layer 2.
    ABL::MapDialogC* MakeMap()
    {
        // The caller has to take charge of the returned map. It already has a point layer with id
        // 1, which is why the lines are added under id 2.
        auto* poMap = new ABL::MapDialogC(ABL::MapDialogC::MS_Single, &m_oJob);
        m_poLines = new ABL::DbLineLayerC(2, &m_oJob);
        EXPECT_TRUE(poMap->AddLayer(m_poLines));
        return poMap;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    // 0 stands for no line: the tap cases use it for "nothing new selected" and the filter's id
    // list ends with it, so the real ids have to differ from 0.
    unsigned long m_ulNorth = 0;
    unsigned long m_ulEast = 0;
    // Points at the layer inside the map made last by MakeMap, so it may be used just as long as
    // that map exists.
    ABL::DbLineLayerC* m_poLines = nullptr;
};

TEST_F(MapDialogTest, StartsInPlanWithEveryLayerShownAtTheirFullExtent)
{
    // The three primitives are the point of layer 1, then the two lines of layer 2, so the order
    // follows the layers and, within the line layer, the order of storing.
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    EXPECT_EQ(poMap->GetMapMode(), 1);
    EXPECT_FALSE(poMap->IsPlotMode());
    std::vector<GUI::MapPrimitiveS> vecDrawn = poMap->CollectPrimitives();
    ASSERT_EQ(vecDrawn.size(), 3u);
    EXPECT_EQ(vecDrawn[0].lLayerId, 1);
    EXPECT_EQ(vecDrawn[0].strLabel, "P<1>");
    EXPECT_EQ(vecDrawn[1].eKind, GUI::MapPrimitiveS::PK_Curve);
    EXPECT_EQ(vecDrawn[1].lTag, static_cast<long>(m_ulNorth));
    const GUI::MapExtentC& oWindow = poMap->GetWindow();
    // The data reach exactly from 0 to 100 both ways. The strict comparisons demand some margin on
    // each of the four sides, so that nothing lies on the window's edge.
    EXPECT_LT(oWindow.GetMinX(), 0.0);
    EXPECT_LT(oWindow.GetMinY(), 0.0);
    EXPECT_GT(oWindow.GetMaxX(), 100.0);
    EXPECT_GT(oWindow.GetMaxY(), 100.0);
    // A duplicate id is refused and stays the caller's.
    ABL::DbLineLayerC oSecond(2, &m_oJob);
    EXPECT_FALSE(poMap->AddLayer(&oSecond));
}

TEST_F(MapDialogTest, TapInPlanSelectsTheNearestLineWithinThePickDistance)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    MapEventsC oEvents;
    poMap->GetSubject().Attach(&oEvents);
    struct CaseS
    {
        double dX, dY;
        unsigned long ulSelected; // 0: the selection stays as it was
    };
    // The distances decide: (99.0, 99.5) is 0.5 from the north line and 1.0 from the east one, so
    // North wins. (50.0, 60.0) is 40 and 50 away, which is beyond the pick distance.
    const CaseS aCases[] = {
        {50.0, 100.2, m_ulNorth}, // on the north line
        {100.3, 40.0, m_ulEast},  // on the east line
        {99.0, 99.5, m_ulNorth},  // both near: the north one is nearer
        {50.0, 60.0, 0},          // far from both
    };
    // Both values carry over from case to case. A miss changes neither, so the checks below then
    // prove that the earlier selection stayed and that no event was added.
    unsigned long ulExpected = 0;
    size_t nEvents = 0;
    for (const CaseS& oCase : aCases)
    {
        // Tap returns true for a miss as well, so its result tells nothing about whether a line
        // was picked.
        EXPECT_TRUE(poMap->Tap(oCase.dX, oCase.dY));
        if (oCase.ulSelected != 0)
        {
            ulExpected = oCase.ulSelected;
            ++nEvents;
        }
        // The count stays at 1 though three cases hit a line: in single mode a new pick replaces
        // the item before it instead of joining it.
        ASSERT_EQ(m_poLines->GetSelection().GetItemCount(), 1u) << oCase.dX << "," << oCase.dY;
        EXPECT_EQ(m_poLines->GetSelection().GetItem(0)->GetObjectId(), ulExpected);
        ASSERT_EQ(oEvents.m_vecEvents.size(), nEvents);
        EXPECT_EQ(oEvents.m_vecEvents.back(), std::make_pair(0L, 2L));
    }
    // A layer that cannot be selected is not picked from.
    m_poLines->GetSelection().Clear();
    // The event count is compared with its old value afterwards, so neither the direct clearing of
    // the selection nor the tap on the now unselectable layer may announce anything.
    poMap->EnableLayerSelection(2, false);
    poMap->Tap(50.0, 100.0);
    EXPECT_EQ(m_poLines->GetSelection().GetItemCount(), 0u);
    EXPECT_EQ(oEvents.m_vecEvents.size(), nEvents);
}

TEST_F(MapDialogTest, TapInAPlotAnnouncesTheTappedPositionInViewAndPlotCoordinates)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    MapEventsC oEvents;
    poMap->GetSubject().Attach(&oEvents);
    poMap->SetPlotMode(true);
    poMap->SetMapMode(2);
    ASSERT_TRUE(poMap->ShowExtent(GUI::MapExtentC(-10.0, -10.0, 10.0, 10.0)));
    // The second pass turns the sign of the x scale, which mirrors the plot. fabs takes the size
    // of the scale found on the map, so the sign of each pass doesn't depend on the pass before
    // it.
    for (double dScaleSign : {1.0, -1.0})
    {
        double dX, dY, dZ;
        poMap->GetScale(dX, dY, dZ);
        ASSERT_TRUE(poMap->SetScale(dScaleSign * std::fabs(dX), dY, dZ));
        // Changing the mode, window or scale may have left entries behind; from here on the vector
        // holds what the tap alone causes.
        oEvents.m_vecEvents.clear();
        EXPECT_TRUE(poMap->Tap(-4.0, 2.5));
        ASSERT_EQ(oEvents.m_vecEvents.size(), 1u);
        EXPECT_EQ(oEvents.m_vecEvents[0], std::make_pair(0L, 0L));
        float fX, fY;
        poMap->GetTappedPosition(fX, fY);
        // Mirrored, the left of the plot is on the right of the view.
        EXPECT_EQ(fX < GUI::MapDialogC::VIEW_WIDTH / 2, dScaleSign > 0.0);
        // Takes the announced view position back to plot coordinates and must arrive at the tapped
        // (-4.0, 2.5), mirrored or not. The tolerance of 1e-3 leaves room for the position being
        // kept as float.
        GMP::Point3DC oPoint(fX, fY, 0.0);
        ASSERT_TRUE(poMap->TransformCoordinates(oPoint, 1L, 4L));
        EXPECT_NEAR(oPoint.GetX(), -4.0, 1e-3);
        EXPECT_NEAR(oPoint.GetY(), 2.5, 1e-3);
    }
    // A scale of zero couldn't be turned back into coordinates and an empty extent has no size to
    // fit, so both are refused with false.
    EXPECT_FALSE(poMap->SetScale(0.0, 1.0, 1.0));
    EXPECT_FALSE(poMap->ShowExtent(GUI::MapExtentC()));
}

TEST_F(MapDialogTest, ATapInAPlotSwitchesThePointsOfALayerSelectableThereAndTheClearCommandEmptiesIt)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    auto* poPattern = new ABL::GraphicsLayerC(7);
    ASSERT_TRUE(poMap->AddLayer(poPattern));
    // The two points lie at (-2, 1) and (2, 1), far enough apart that a tap close to one of them
    // can't mean the other.
    for (const auto& [lId, dX] : {std::pair{71L, -2.0}, std::pair{72L, 2.0}})
        ASSERT_TRUE(poPattern->AddPoint(lId, GUI::MapDialogC::MC_Fix, GMP::Point3DC(dX, 1.0), GUI::BitmapDrawingInfoC(140)));
    MapEventsC oEvents;
    poMap->GetSubject().Attach(&oEvents);
    poMap->SetPlotMode(true);
    poMap->SetMapMode(2);
    ASSERT_TRUE(poMap->ShowExtent(GUI::MapExtentC(-10.0, -10.0, 10.0, 10.0)));
    // Gives the ids in the order of the selection, not sorted, so the comparisons below also fix
    // the order in which points were added.
    const auto Selected = [&] {
        std::vector<unsigned long> v;
        for (unsigned long n = 0; n < poPattern->GetSelection().GetItemCount(); ++n)
            v.push_back(poPattern->GetSelection().GetItem(n)->GetObjectId());
        return v;
    };
    // Without the option a tap in a plot picks nothing.
    EXPECT_TRUE(poMap->Tap(-2.0, 1.0));
    EXPECT_TRUE(Selected().empty());
    poPattern->SetSelectableInPlot(true);
    // Each tap builds on the selection left by the one before. The first adds 71, the second adds
    // 72 beside it, the third hits 71 again and takes it out, and the last hits no point and
    // leaves 72 selected.
    const struct
    {
        double dX, dY;
        std::vector<unsigned long> vSelected;
    } aCases[] = {{-2.1, 1.1, {71}}, {2.0, 0.9, {71, 72}}, {-1.9, 1.0, {72}}, {0.0, 5.0, {72}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.dX << "," << oCase.dY);
        oEvents.m_vecEvents.clear();
        EXPECT_TRUE(poMap->Tap(oCase.dX, oCase.dY));
        EXPECT_EQ(oCase.vSelected, Selected());
        // The announcement is the same (0, 0) whether the tap added a point, removed one or hit
        // nothing, so a listener has to read the selection to learn what changed.
        EXPECT_EQ((std::vector<std::pair<long, long>>{{0, 0}}), oEvents.m_vecEvents);
    }
    // The command sees the map through a SelectionInfoC built on a plain pointer, while the
    // unique_ptr goes on owning the map. The command must therefore not be used once the map is
    // gone.
    const boost::shared_ptr<UTL::CommandI> spClear = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
        ABL::CMD_CLEAR_SELECTED_OBJECTS, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(poMap.get())));
    ASSERT_TRUE(spClear);
    EXPECT_TRUE(spClear->IsExecutable());
    // Emptied so that the single (0, 0) expected below can come from nothing but the clear
    // command, which announces its change as a tap in a plot does.
    oEvents.m_vecEvents.clear();
    spClear->Execute();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ((std::vector<std::pair<long, long>>{{0, 0}}), oEvents.m_vecEvents);
    poMap->GetSubject().Detach(&oEvents);
}

// An object is known by its id, here 0. Adding demands that the id is free, updating and removing
// that it is taken, and each reports a breach by returning false.
TEST_F(MapDialogTest, TrackingObjectsAreUpdatedOnlyWhenPresent)
{
    ABL::TrackLayerC oTrack(4);
    ABL::TrackLayerC::GeometryPtrT spFirst(new GMP::Point3DC(1.0, 2.0, 3.0));
    ABL::TrackLayerC::GeometryPtrT spSecond(new GMP::Point3DC(5.0, 6.0, 7.0));
    EXPECT_FALSE(oTrack.UpdateTrackingObject(0, spFirst));
    EXPECT_TRUE(oTrack.AddTrackingObject(spFirst, ABL::MapGraphicsDataC(), 0, 127, GUI::BAP_BottomCentre));
    EXPECT_FALSE(oTrack.AddTrackingObject(spSecond, ABL::MapGraphicsDataC(), 0, 127, GUI::BAP_BottomCentre));
    // Only the geometry is exchanged: the drawing below has the second point's place and height,
    // but still bitmap 127 from the call that added the object.
    EXPECT_TRUE(oTrack.UpdateTrackingObject(0, spSecond));
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    oTrack.Draw(2, vecDrawn);
    ASSERT_EQ(vecDrawn.size(), 1u);
    EXPECT_EQ(vecDrawn[0].vecCoords[0], std::make_pair(5.0, 6.0));
    // Its height shows it in the view onto a plane too.
    EXPECT_EQ(vecDrawn[0].vecHeights, std::vector<double>{7.0});
    EXPECT_EQ(vecDrawn[0].unBitmap, 127u);
    EXPECT_TRUE(oTrack.RemoveTrackingObject(0));
    EXPECT_FALSE(oTrack.RemoveTrackingObject(0));
}

// A tracked line drawn with an arrow pen ends in an arrowhead (the way to the peg); a
// point with that pen is still a point.
TEST_F(MapDialogTest, ATrackedLineWithAnArrowPenEndsInAnArrowhead)
{
    ABL::TrackLayerC oTrack(4);
    // The pen is shared by the first line and the point, while the second line has a default one.
    // This separates the two conditions for an arrowhead: the pen and the kind of geometry.
    const ABL::MapGraphicsDataC oArrow(2, 1, 1, true);
    ASSERT_TRUE(oTrack.AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(3.0, 4.0))),
                                         oArrow, 0, 0xFFFF, GUI::BAP_BottomCentre));
    ASSERT_TRUE(oTrack.AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, 1.0))),
                                         ABL::MapGraphicsDataC(), 1, 0xFFFF, GUI::BAP_BottomCentre));
    ASSERT_TRUE(oTrack.AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::Point3DC(5.0, 6.0, 7.0)), oArrow, 2, 127,
                                         GUI::BAP_BottomCentre));
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    oTrack.Draw(1, vecDrawn);
    ASSERT_EQ(vecDrawn.size(), 3u);
    // The tag is the tracking id, so of the three objects just number 0, the line with the arrow
    // pen, may carry the arrow.
    for (const GUI::MapPrimitiveS& oDrawn : vecDrawn)
        EXPECT_EQ(oDrawn.bArrow, oDrawn.lTag == 0) << oDrawn.lTag;
}

// A followed antenna and its peg at a plot window's edge, as on the section's outermost line,
// get room in the picture for their symbols; what lies well inside leaves the window as it is.
TEST_F(MapDialogTest, APlotPictureGivesAFollowedPositionAtItsEdgeRoom)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    auto* poTrack = new ABL::TrackLayerC(4);
    ASSERT_TRUE(poMap->AddLayer(poTrack));
    poMap->SetPlotMode(true);
    poMap->ShowExtent(GUI::MapExtentC(-5.0, 98.0, 5.0, 105.5));
    // Read back rather than taken from the numbers passed in, since the map may widen an extent to
    // fit the shape of its view.
    const GUI::MapExtentC oWindow = poMap->GetWindow();
    // SP_Yes makes this the followed position. At (-1.0, 102.0) it is at least 3.5 from each edge
    // of the extent, so the picture needs no extra room and equals the window.
    ASSERT_TRUE(poTrack->AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::Point3DC(-1.0, 102.0, 0.0)),
                                           ABL::MapGraphicsDataC(), 0, 128, GUI::BAP_BottomCentre,
                                           ABL::TrackLayerC::SP_Yes));
    EXPECT_EQ(poMap->GetPictureWindow().GetWidth(), oWindow.GetWidth()) << "well inside";
    // The peg is not followed itself (SP_No), yet it counts for the picture as soon as a followed
    // object is present. At 0.05 inside the right edge its symbol would be cut off.
    ASSERT_TRUE(poTrack->AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::Point3DC(oWindow.GetMaxX() - 0.05, 101.0, 0.0)),
                                           ABL::MapGraphicsDataC(), 4, 241, GUI::BAP_BottomCentre,
                                           ABL::TrackLayerC::SP_No));
    const GUI::MapExtentC oPicture = poMap->GetPictureWindow();
    // FOLLOWED_ROOM is a length in view units, turned into plot units here. The width of the
    // enlarged picture has to be used, because enlarging it also changes what one view unit
    // covers.
    const double dRoom = GUI::MapDialogC::FOLLOWED_ROOM * oPicture.GetWidth() / GUI::MapDialogC::VIEW_WIDTH;
    EXPECT_NEAR(oPicture.GetMaxX() - (oWindow.GetMaxX() - 0.05), dRoom, 1e-9);
    // The room is needed on the right, but the picture grows evenly to both sides and keeps its
    // proportions, so centre and side ratio match those of the window.
    EXPECT_NEAR(oPicture.GetCentreX(), oWindow.GetCentreX(), 1e-9);
    EXPECT_NEAR(oPicture.GetWidth() / oPicture.GetHeight(), oWindow.GetWidth() / oWindow.GetHeight(), 1e-9);
}

// While the prism asks the map to follow it, the plan's picture is fitted round the prism
// and its peg, not round the whole design; the map's own window stays. A plot keeps its
// window and names its chainage.
TEST_F(MapDialogTest, APictureOfAFollowingMapShowsThePrismAndItsPeg)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    auto* poGraphics = new ABL::GraphicsLayerC(3);
    auto* poTrack = new ABL::TrackLayerC(4);
    ASSERT_TRUE(poMap->AddLayer(poGraphics));
    ASSERT_TRUE(poMap->AddLayer(poTrack));
    // A long road makes the full extent some two thousand units wide, so a picture fitted to the
    // prism can't be mistaken for one of the whole design.
    GMP::LineC oRoad(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(2000.0, 1500.0));
    ASSERT_TRUE(poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, &oRoad, GUI::CurveDrawingInfoC()));
    ASSERT_TRUE(poTrack->AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::Point3DC(1004.0, 753.0, 0.0)),
                                           ABL::MapGraphicsDataC(), 4, 241, GUI::BAP_BottomCentre,
                                           ABL::TrackLayerC::SP_No));
    poMap->ZoomToFullExtent();
    const GUI::MapExtentC oWindow = poMap->GetWindow();
    EXPECT_EQ(poMap->GetPictureWindow().GetWidth(), oWindow.GetWidth()) << "the peg alone is not followed";

    // From here on there is a followed object, and the peg added earlier counts too. The picture's
    // centre is the middle of both: (1000 + 1004) / 2 = 1002 and (750 + 753) / 2 = 751.5.
    ASSERT_TRUE(poTrack->AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::Point3DC(1000.0, 750.0, 0.0)),
                                           ABL::MapGraphicsDataC(), 0, 127, GUI::BAP_BottomCentre,
                                           ABL::TrackLayerC::SP_Yes));
    const GUI::MapExtentC oPicture = poMap->GetPictureWindow();
    EXPECT_NEAR(oPicture.GetCentreX(), 1002.0, 1e-9);
    EXPECT_NEAR(oPicture.GetCentreY(), 751.5, 1e-9);
    // The larger spread is 4 across, doubled 8, which is below the least side, so the height
    // becomes 12. The width follows from the view's proportions.
    EXPECT_NEAR(oPicture.GetHeight(), 12.0, 1e-9) << "at least the least side, twice the spread";
    EXPECT_NEAR(oPicture.GetWidth() / oPicture.GetHeight(), GUI::MapDialogC::VIEW_WIDTH / GUI::MapDialogC::VIEW_HEIGHT,
                1e-9);
    const std::string strSvg = poMap->ToSvg();
    // The picture is 16 by 12 shown on 320 by 240, so 20 pixels to the unit. The prism is 2 left
    // of the centre and 1.5 below it: 160 - 40 = 120 and 120 + 30 = 150, with y counted downwards.
    EXPECT_NE(strSvg.find("href=\"#sym-prism\" x=\"120\" y=\"150\""), std::string::npos) << strSvg;
    EXPECT_NE(strSvg.find("href=\"#sym-peg\""), std::string::npos);
    EXPECT_NE(strSvg.find(">2 m</text>"), std::string::npos) << "the scale of the fitted picture";
    EXPECT_EQ(poMap->GetWindow().GetWidth(), oWindow.GetWidth()) << "the screen's window is the map's own";

    // The value is kept though a plan doesn't show it; the plot further down prints the same
    // 1234.5 as 1+234.500 without its being set again.
    poMap->SetPlotChainage(1234.5);
    EXPECT_EQ(poMap->ToSvg().find("chainage"), std::string::npos) << "a plan has no chainage";
    poMap->SetPlotMode(true);
    // The followed prism at (1000, 750) is far outside this window, and still the plot doesn't
    // move to it. Following changes the picture's place in plan alone.
    poMap->ShowExtent(GUI::MapExtentC(-10.0, 90.0, 10.0, 105.0));
    EXPECT_EQ(poMap->GetPictureWindow().GetMinY(), 90.0) << "a plot keeps its window";
    const std::string strPlot = poMap->ToSvg();
    EXPECT_NE(strPlot.find("chainage 1+234.500</title>"),
              std::string::npos)
        << strPlot;
    EXPECT_NE(strPlot.find(">chainage 1+234.500</text>"), std::string::npos) << strPlot;
    EXPECT_NE(strPlot.find(">offset [m]</text>"), std::string::npos) << "across the road";
    // An undefined chainage takes the cross-section wording away again, and the horizontal axis
    // then reads as a distance. Axis names set afterwards take the place of these defaults.
    poMap->SetPlotChainage(GMP::UNDEFINED_DOUBLE);
    EXPECT_NE(poMap->ToSvg().find(">distance [m]</text>"), std::string::npos) << "along a profile";
    poMap->SetPlotAxisNames(StringC(L"across"), StringC(L"up"));
    const std::string strNamed = poMap->ToSvg();
    EXPECT_NE(strNamed.find(">across [m]</text>"), std::string::npos) << "a plot of its own axes";
    EXPECT_NE(strNamed.find(">up [m]</text>"), std::string::npos) << strNamed;
}

// A profile of a few metres of height along some hundred metres is shown with its heights
// stretched; its axes still read true heights, and chainages where it has a start chainage.
TEST_F(MapDialogTest, AnExaggeratedProfileShowsItsHeightsStretchedAndReadsTrueValues)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    // A factor has to be finite and above zero. The undefined value is an ordinary double to the
    // compiler, so it needs its own refusal.
    for (double dRefused : {0.0, -2.0, GMP::UNDEFINED_DOUBLE, std::numeric_limits<double>::infinity()})
    {
        EXPECT_FALSE(poMap->SetPlotExaggeration(dRefused)) << dRefused;
    }
    ASSERT_TRUE(poMap->SetPlotExaggeration(10.0));
    // A plan is never exaggerated: 320 m across shows 240 m up.
    ASSERT_TRUE(poMap->ShowExtent(GUI::MapExtentC(0.0, 100.0, 320.0, 124.0)));
    EXPECT_DOUBLE_EQ(240.0, poMap->GetWindow().GetHeight());
    poMap->SetPlotMode(true);
    // The same extent as in plan now keeps its 24 of height: stretched ten times it fills 240
    // against 320 across, which already has the shape of the view.
    ASSERT_TRUE(poMap->ShowExtent(GUI::MapExtentC(0.0, 100.0, 320.0, 124.0)));
    EXPECT_DOUBLE_EQ(320.0, poMap->GetWindow().GetWidth());
    EXPECT_DOUBLE_EQ(24.0, poMap->GetWindow().GetHeight());
    double dScaleX = 0.0;
    double dScaleY = 0.0;
    double dScaleZ = 0.0;
    poMap->GetScale(dScaleX, dScaleY, dScaleZ);
    // The scale gives plot units per view unit, so the stretched axis has the smaller value: 1
    // across against 0.1 upwards.
    EXPECT_DOUBLE_EQ(10.0, dScaleX / dScaleY);
    // A metre up is ten times the pixels of a metre across.
    GMP::Point3DC oLow(100.0, 110.0, 0.0);
    GMP::Point3DC oHigh(101.0, 111.0, 0.0);
    ASSERT_TRUE(poMap->TransformCoordinates(oLow, GUI::MapDialogC::CS_Plot, GUI::MapDialogC::CS_View));
    ASSERT_TRUE(poMap->TransformCoordinates(oHigh, GUI::MapDialogC::CS_Plot, GUI::MapDialogC::CS_View));
    // The y difference is taken as low minus high because view coordinates grow downwards. Both
    // points differ by 1 in each direction, so the quotient is the exaggeration itself.
    EXPECT_NEAR(10.0, (oLow.GetY() - oHigh.GetY()) / (oHigh.GetX() - oLow.GetX()), 1e-9);
    // The start chainage is added to the distance for the labels, 500 + 200 = 700, while the
    // window goes on counting distances from 0.
    poMap->SetPlotStartChainage(500.0);
    const std::string strSvg = poMap->ToSvg();
    EXPECT_NE(strSvg.find(">chainage [m]</text>"), std::string::npos) << strSvg;
    EXPECT_NE(strSvg.find(">700</text>"), std::string::npos) << "distance 200 at chainage 700";
    EXPECT_NE(strSvg.find(">110</text>"), std::string::npos) << "true heights";
    // 1100 is what the label for 110 would read if the factor of 10 had slipped into the text as
    // well as into the drawing.
    EXPECT_EQ(strSvg.find(">1100</text>"), std::string::npos) << strSvg;
}

// A followed graphics layer keeps all it draws in the picture beside the followed antenna;
// unfollowed or empty, the picture stays round the antenna.
TEST_F(MapDialogTest, APictureKeepsAFollowedGraphicsLayerWhole)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    auto* poZone = new ABL::GraphicsLayerC(3);
    auto* poTrack = new ABL::TrackLayerC(4);
    ASSERT_TRUE(poMap->AddLayer(poZone));
    ASSERT_TRUE(poMap->AddLayer(poTrack));
    ASSERT_TRUE(poTrack->AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::Point3DC(1000.0, 750.0, 0.0)),
                                           ABL::MapGraphicsDataC(), 0, 128, GUI::BAP_BottomCentre,
                                           ABL::TrackLayerC::SP_Yes));
    // Following a layer that draws nothing must not upset the fit: the picture is still the least
    // one round the antenna.
    poZone->SetFollowed(true);
    EXPECT_NEAR(poMap->GetPictureWindow().GetHeight(), GUI::MapDialogC::FOLLOWED_SIDE, 1e-9) << "nothing drawn";
    // The side spans 970 to 1010 and 740 to 760, and the antenna at (1000, 750) lies within that.
    // The centre is therefore (990, 750), and the larger spread of 40, doubled, gives the height
    // of 80.
    GMP::LineC oSide(GMP::Point3DC(970.0, 740.0), GMP::Point3DC(1010.0, 760.0));
    ASSERT_TRUE(poZone->AddCurve(0, GUI::MapDialogC::MC_Fix, &oSide, GUI::CurveDrawingInfoC()));
    const GUI::MapExtentC oPicture = poMap->GetPictureWindow();
    EXPECT_NEAR(oPicture.GetCentreX(), 990.0, 1e-9);
    EXPECT_NEAR(oPicture.GetCentreY(), 750.0, 1e-9);
    EXPECT_NEAR(oPicture.GetHeight(), 80.0, 1e-9) << "twice the spread of the side and the antenna";
    // The curve stays in the layer and is still drawn; it merely stops counting for the fit.
    poZone->SetFollowed(false);
    EXPECT_NEAR(poMap->GetPictureWindow().GetCentreX(), 1000.0, 1e-9);
    EXPECT_NEAR(poMap->GetPictureWindow().GetHeight(), GUI::MapDialogC::FOLLOWED_SIDE, 1e-9);
}

TEST_F(MapDialogTest, TheFilterAndTheSelectionDecideWhatTheLineLayerDraws)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    // The list has no length of its own: the 0 at the end marks where it stops, so it can't be
    // left out.
    const unsigned long aulOnlyEast[] = {m_ulEast, 0};
    m_poLines->GetFilter()->SetIdList(aulOnlyEast);
    m_poLines->GetFilter()->SetSettings(0, 6);
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    m_poLines->Draw(1, vecDrawn);
    ASSERT_EQ(vecDrawn.size(), 1u);
    EXPECT_EQ(vecDrawn[0].lTag, static_cast<long>(m_ulEast));
    EXPECT_FALSE(vecDrawn[0].bSelected);
    // The layer matches the selection by id: this item is a new object that refers to the same
    // feature, and that is enough for the line to be drawn as selected.
    m_poLines->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(
        new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(ODM::DbObjectC(&m_oJob, ODM::OK_Feature, m_ulEast)))));
    // Emptied before each drawing, so that index 0 and the size speak of the last call and not of
    // primitives gathered earlier.
    vecDrawn.clear();
    m_poLines->Draw(1, vecDrawn);
    EXPECT_TRUE(vecDrawn[0].bSelected);
    m_poLines->SetDrawSelection(false);
    vecDrawn.clear();
    m_poLines->Draw(1, vecDrawn);
    EXPECT_FALSE(vecDrawn[0].bSelected);
    // Lines are drawn in plan only; a reset filter lets both through.
    vecDrawn.clear();
    m_poLines->Draw(2, vecDrawn);
    EXPECT_TRUE(vecDrawn.empty());
    m_poLines->Reset();
    // The count of 2 relies on the vector still being empty after the drawing in mode 2 just
    // above.
    m_poLines->Draw(1, vecDrawn);
    EXPECT_EQ(vecDrawn.size(), 2u);
}

TEST_F(MapDialogTest, TheJsonAndTheSvgShowWhatTheVisibleLayersDraw)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    auto* poGraphics = new ABL::GraphicsLayerC(3);
    ASSERT_TRUE(poMap->AddLayer(poGraphics));
    GMP::LineC oLine(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0));
    EXPECT_TRUE(poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, &oLine,
                                     GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, 0xf800, 3)));
    // A curve without geometry is refused, and so is a second drawing under the id 1 further down.
    // Neither may leave a trace in the layer, whose content the JSON check reads.
    EXPECT_FALSE(poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, nullptr, GUI::CurveDrawingInfoC()));
    EXPECT_TRUE(poGraphics->AddPoint(1, GUI::MapDialogC::MC_Fix, GMP::Point3DC(50.0, 50.0),
                                     GUI::BitmapDrawingInfoC(186, GUI::BAP_BottomCentre), StringC(L"A&B")));
    EXPECT_FALSE(poGraphics->AddPoint(1, GUI::MapDialogC::MC_Fix, GMP::Point3DC(), GUI::BitmapDrawingInfoC(186)));
    // Hiding the point layer keeps it in the JSON with visible set to false, but takes out its
    // primitives, so the label of its point must not turn up.
    poMap->ShowLayer(1, false);
    m_poLines->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(
        new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(ODM::DbObjectC(&m_oJob, ODM::OK_Feature, m_ulNorth)))));

    const std::string strJson = poMap->DescribeJson();
    EXPECT_NE(strJson.find("\"view\":\"plan\",\"mode\":1"), std::string::npos) << strJson;
    EXPECT_NE(strJson.find("{\"id\":1,\"kind\":\"points\",\"visible\":false"), std::string::npos) << strJson;
    EXPECT_NE(strJson.find("\"selection\":[" + std::to_string(m_ulNorth) + "]"), std::string::npos) << strJson;
    // 63488 is 0xf800 in decimal: the JSON gives the 16-bit colour as it was passed in. The SVG
    // expands it, with the five red bits full and the others zero, to #ff0000.
    EXPECT_NE(strJson.find("\"coords\":[[0,0],[10,0]],\"bitmap\":65535,\"colour\":63488,\"width\":3"),
              std::string::npos)
        << strJson;
    EXPECT_NE(strJson.find("\"coords\":[[50,50]],\"bitmap\":186"), std::string::npos) << strJson;
    EXPECT_EQ(strJson.find("P<1>"), std::string::npos) << "a hidden layer is not drawn";

    const std::string strSvg = poMap->ToSvg();
    // Searching backwards from position 0 can match just at the very start, so this checks the
    // beginning of the text and not merely that the declaration occurs.
    EXPECT_EQ(strSvg.rfind("<?xml", 0), 0u);
    EXPECT_NE(strSvg.find("class=\"lines selected\""), std::string::npos);
    // The label's ampersand has to be escaped, or the SVG would no longer be well-formed XML.
    EXPECT_NE(strSvg.find(">A&amp;B</text>"), std::string::npos) << strSvg;
    EXPECT_NE(strSvg.find("<polyline class=\"halo\""), std::string::npos) << "the selection over a light halo";
    EXPECT_NE(strSvg.find("stroke=\"#ff0000\" stroke-width=\"2\""), std::string::npos) << strSvg;
    EXPECT_NE(strSvg.find("class=\"scalebar\""), std::string::npos);
    EXPECT_NE(strSvg.find("class=\"north\""), std::string::npos);
    poMap->SetPlotMode(true);
    EXPECT_EQ(poMap->ToSvg().find("class=\"north\""), std::string::npos) << "no north arrow in a plot";
    poGraphics->RemoveAll();
    EXPECT_EQ(poGraphics->GetDrawingCount(), 0u);
}

TEST_F(MapDialogTest, MapKeysRunOnlyWhileBoundAndEnabled)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    // Counts over the whole test. Up to the first check it is raised twice, by the key while bound
    // and enabled and by Execute on the table; the attempts while unbound or disabled add nothing.
    int nRuns = 0;
    GUI::MapCommandTableC* poTable = poMap->GetCommandTable();
    EXPECT_FALSE(poMap->RunMapKey(204));
    // Enabling doesn't create a binding: without a command under this pair it returns false.
    EXPECT_FALSE(poTable->EnableCommand(10, 204, true));
    ASSERT_TRUE(poTable->BindCommand(10, 204, new CountingCommandC(nRuns)));
    EXPECT_TRUE(poMap->RunMapKey(204));
    EXPECT_TRUE(poTable->EnableCommand(10, 204, false));
    EXPECT_FALSE(poMap->RunMapKey(204));
    EXPECT_TRUE(poTable->EnableCommand(10, 204, true));
    EXPECT_TRUE(poTable->Execute(10, 204));
    EXPECT_TRUE(poTable->UnbindCommand(10, 204));
    EXPECT_FALSE(poMap->RunMapKey(204));
    EXPECT_EQ(nRuns, 2);
    // A toolbar command that has nothing to act on does not run.
    bool bCanRun = false;
    // Being enabled in the table is not enough: the command itself is asked as well, at the moment
    // of the key press. Changing the flag is therefore sufficient to make the same binding run.
    ASSERT_TRUE(poTable->BindCommand(10, 100, new CountingCommandC(nRuns, &bCanRun)));
    EXPECT_FALSE(poMap->RunMapKey(100));
    bCanRun = true;
    EXPECT_TRUE(poMap->RunMapKey(100));
    EXPECT_EQ(nRuns, 3);
}

TEST_F(MapDialogTest, ContextMenuEntriesRunTheirCommandsWhenChosen)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    int nRuns = 0;
    int nRefused = 0;
    const boost::shared_ptr<UTL::CommandI> spCount(new CountingCommandC(nRuns));
    ASSERT_TRUE(poMap->AddContextMenuItem(spCount, StringC(L"Count"), 7));
    // An entry without a command is a separator. Its id -1 is exempt from the rule that ids are
    // unique, which the entry with the taken id 7 runs into.
    ASSERT_TRUE(poMap->AddContextMenuItem({}, StringC(), -1));
    ASSERT_TRUE(poMap->AddContextMenuItem({}, StringC(), -1)) << "separators may repeat";
    // The last argument is the position, and 0 puts the entry in front of those already there. The
    // menu then reads 8, 7, separator, separator, and the indexes below refer to that order.
    ASSERT_TRUE(poMap->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new RefusedCommandC(nRefused)),
                                          StringC(L"Never"), 8, 0));
    EXPECT_FALSE(poMap->AddContextMenuItem(spCount, StringC(L"Again"), 7)) << "a taken id";
    // The menu has four entries, so 4 would be its end and position 5 lies beyond it.
    EXPECT_FALSE(poMap->AddContextMenuItem(spCount, StringC(L"Far"), 9, 5)) << "past the end";
    ASSERT_EQ(poMap->GetContextMenuItemCount(), 4u);
    EXPECT_EQ(poMap->GetContextMenuItem(0)->lId, 8) << "put before the first";
    EXPECT_EQ(poMap->GetContextMenuItem(4), nullptr);

    struct CaseS
    {
        size_t nIndex;
        bool bChosen;
    };
    // Index 1 is "Count" and runs. Index 0 is refused by its command, index 2 is a separator and
    // index 4 is past the end; all three return false instead of failing.
    for (const CaseS& oCase : {CaseS{1, true}, CaseS{0, false}, CaseS{2, false}, CaseS{4, false}})
    {
        EXPECT_EQ(poMap->ChooseContextMenuItem(oCase.nIndex), oCase.bChosen) << oCase.nIndex;
    }
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(nRefused, 0) << "a command that cannot run now is not run";
    const std::string strJson = poMap->DescribeJson();
    // The enabled value comes from the command's own answer, and a separator, having no command,
    // counts as not enabled.
    EXPECT_NE(strJson.find("\"menu\":[{\"id\":8,\"text\":\"Never\",\"enabled\":false},{\"id\":7,\"text\":\"Count\","
                           "\"enabled\":true},{\"id\":-1,\"text\":\"\",\"enabled\":false}"),
              std::string::npos)
        << strJson;
}

// The turn commands aim the total station at the place tapped in plan or at the point
// selected on the map: Hz reading + orientation = bearing, the zenith angle towards the
// point's height.
TEST_F(MapDialogTest, TheTurnCommandsAimTheInstrumentAtTheTappedPlaceOrTheSelectedPoint)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    // Lies 10 due north of the set-up used below, at a height chosen so that the line of sight
    // rises by 10 as well, which gives round angles to compare with.
    ODM::DbPointS oHigh;
    oHigh.m_strId = L"H";
    oHigh.m_dEast = 0.0;
    oHigh.m_dNorth = 10.0;
    oHigh.m_dHeight = 21.5;
    const unsigned long ulHigh = m_oJob.StorePoint(oHigh).GetId();
    const auto Make = [&poMap](long lId) {
        return ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
            lId, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(poMap.get())));
    };
    const boost::shared_ptr<UTL::CommandI> spHere = Make(ABL::CMD_TURN_TO_HERE);
    const boost::shared_ptr<UTL::CommandI> spPoint = Make(ABL::CMD_TURN_TO_POINT);
    ASSERT_TRUE(spHere && spPoint);
    // An id the factory doesn't know gives an empty pointer, and so does a known id without a
    // selection, so callers have to check the result before using it.
    EXPECT_FALSE(Make(1015)) << "no such map command";
    EXPECT_FALSE(ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(ABL::CMD_TURN_TO_HERE, {}));

    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // The simulated instrument is a single object for the process, so it may still point where
    // another test left it.
    oInstrument.Reset();
    const double dV = oInstrument.GetV();
    ASSERT_TRUE(poMap->Tap(100.0, 100.0));
    EXPECT_FALSE(spHere->IsExecutable()) << "no set-up";
    // Sets the station at (0, 0) with height 10, an instrument height of 1.5 and an orientation of
    // 0.5. The command made earlier becomes executable through this alone, since it asks for the
    // set-up at each call.
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0.0, 0.0, 10.0, 3, 0), 1.5, 0.5);
    ASSERT_TRUE(spHere->IsExecutable());
    spHere->Execute();
    // The bearing to (100, 100) is atan(1), about 0.785, less the orientation 0.5 gives about
    // 0.285. The tolerance is coarser than for the stored point because the place comes from a
    // tap.
    EXPECT_NEAR(oInstrument.GetHz(), std::atan(1.0) - 0.5, 1e-3);
    EXPECT_EQ(oInstrument.GetV(), dV) << "a place in plan has no height";

    EXPECT_FALSE(spPoint->IsExecutable()) << "no point selected";
    poMap->GetLayer(1)->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new PointItemC(ulHigh)));
    ASSERT_TRUE(spPoint->IsExecutable());
    spPoint->Execute();
    // The bearing due north is 0, and 0 - 0.5 is brought into the full circle as 2 pi - 0.5.
    EXPECT_NEAR(oInstrument.GetHz(), 2.0 * M_PI - 0.5, 1e-9);
    // The sight starts at 10 + 1.5 = 11.5 and the point is at 21.5: 10 up over 10 across is a
    // zenith angle of 45 degrees.
    EXPECT_NEAR(oInstrument.GetV(), M_PI / 4.0, 1e-9);

    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    EXPECT_FALSE(spPoint->IsExecutable()) << "a GNSS receiver does not turn";
    // Set back before the next check, so that the refusal there is due to plot mode and not to the
    // sensor. It also leaves the shared state as later tests expect it.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    poMap->SetPlotMode(true);
    EXPECT_FALSE(spHere->IsExecutable()) << "a plot's position is no place on the ground";
    TPI::InstrumentSetupC::ClearCurrent();
    oInstrument.Reset();
}
} // namespace

namespace
{
// Creating a point at the tapped place stores it in the map's job under the id after the
// job's newest point; deleting the selected point asks first and goes only on YES.
TEST_F(MapDialogTest, ThePointCommandsCreateAtTheTappedPlaceAndDeleteTheSelectedPointAfterTheQuestion)
{
    std::unique_ptr<ABL::MapDialogC> poMap(MakeMap());
    const boost::shared_ptr<ABL::SelectionInfoI> spSelection(new ABL::SelectionInfoC(poMap.get()));
    const auto spCreate = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(ABL::CMD_CREATE_POINT_HERE, spSelection);
    const auto spDelete = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(ABL::CMD_DELETE_POINT, spSelection);
    ASSERT_TRUE(spCreate && spDelete);
    // Stored after the fixture's point, so this is the newest one. The next id counts up its
    // number and keeps the leading zeros: A009 leads to A010.
    ODM::DbPointS oNumbered;
    oNumbered.m_strId = L"A009";
    oNumbered.m_dEast = 80.0;
    oNumbered.m_dNorth = 20.0;
    m_oJob.StorePoint(oNumbered);

    EXPECT_FALSE(spCreate->IsExecutable()) << "nothing tapped yet";
    ASSERT_TRUE(poMap->Tap(30.0, 70.0));
    ASSERT_TRUE(spCreate->IsExecutable());
    spCreate->Execute();
    ODM::DbPointS oCreated;
    ASSERT_TRUE(m_oJob.LoadPoint(m_oJob.FindPoint(StringC(L"A010")), oCreated));
    // The tap is kept in view pixels of single precision.
    EXPECT_NEAR(30.0, oCreated.m_dEast, 1e-4);
    EXPECT_NEAR(70.0, oCreated.m_dNorth, 1e-4);
    EXPECT_EQ(2, oCreated.m_nDimension) << "a place on the map has no height";
    // The tapped place is still known at this point, so plot mode alone is what makes the command
    // refuse.
    poMap->SetPlotMode(true);
    EXPECT_FALSE(spCreate->IsExecutable()) << "a plot's position is no place on the ground";
    poMap->SetPlotMode(false);

    EXPECT_FALSE(spDelete->IsExecutable()) << "no point selected";
    const ODM::DbObjectC oRef = m_oJob.FindPoint(StringC(L"A010"));
    // Makes the new point the sole item, whatever the tap or the creation may have left selected
    // in the layer.
    poMap->GetLayer(1)->GetSelection().Clear();
    poMap->GetLayer(1)->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new PointItemC(oRef.GetId())));
    ASSERT_TRUE(spDelete->IsExecutable());
    struct AnswerS
    {
        unsigned short unKey;
        bool bDeleted;
    };
    std::vector<long> vlAsked;
    // The order matters: key 0 has to leave the point in place, or the second round with key 5,
    // the YES, would have nothing to delete.
    for (const AnswerS& oAnswer : {AnswerS{0, false}, AnswerS{5, true}})
    {
        // Installed before Execute, because the question is asked and answered within that call.
        // The function notes the message number and returns a key in place of a user.
        GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
            vlAsked.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(oAnswer.unKey));
        });
        spDelete->Execute();
        EXPECT_EQ(oAnswer.bDeleted, m_oJob.FindPoint(StringC(L"A010")).IsNull()) << "key " << oAnswer.unKey;
    }
    // The answer function refers to local variables of this test, while the manager outlives it,
    // so it has to be taken out before they go.
    GUI::AppManagerC::Instance().SetModalAnswer({});
    EXPECT_EQ((std::vector<long>{ABL::DeletePointCommandC::MSG_DeletePoint, ABL::DeletePointCommandC::MSG_DeletePoint}),
              vlAsked);
    // Deleting also takes the item out of the layer's selection, so the command isn't left with
    // the id of a point that no longer exists.
    EXPECT_EQ(0u, poMap->GetLayer(1)->GetSelection().GetItemCount());
    EXPECT_FALSE(spDelete->IsExecutable()) << "the deleted point is no longer selected";
}
} // namespace

namespace
{
// The edit opens over the screen shown for the selected point: F1 stores what was typed and
// the screen comes back; an empty id is refused and the edit stays.
TEST_F(MapDialogTest, TheEditOfTheSelectedPointStoresWhatWasTypedAndRefusesAPointWithoutId)
{
    // Supplies the text behind the success message, whose %s takes the point's id; the last check
    // compares with the finished sentence.
    TextDatabaseC::Instance().Add(0, ABL::DMPointEditControllerC::TOK_PointChanged, L"Point %s changed.");
    auto* poScreen = new GUI::ControllerC();
    // Held by a plain pointer, unlike in the other tests, because the map becomes a dialog of the
    // screen and goes when the applications are deleted.
    auto* poMap = new ABL::MapDialogC(ABL::MapDialogC::MS_Single, &m_oJob);
    poScreen->AddDialog(1, poMap, true);
    auto* poApplication = new GUI::ApplicationC();
    poApplication->AddController(1, poScreen, true);
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    oManager.StartApplication(poApplication, 4711);
    const auto spEdit = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
        ABL::CMD_EDIT_POINT, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(poMap)));
    ASSERT_TRUE(spEdit);
    EXPECT_FALSE(spEdit->IsExecutable()) << "no point selected";
    // The reference names the stored object and not its id text, so it still finds the point after
    // the edit has renamed it to P2.
    const ODM::DbObjectC oRef = m_oJob.FindPoint(StringC(L"P<1>"));
    poMap->GetLayer(1)->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new PointItemC(oRef.GetId())));
    ASSERT_TRUE(spEdit->IsExecutable());
    spEdit->Execute();
    auto* poEdit = dynamic_cast<ABL::DMPointEditControllerC*>(GUI::AppC::GetActiveController());
    ASSERT_NE(nullptr, poEdit);
    // The selection hasn't changed, so it is the open edit that makes the command refuse a second
    // one.
    EXPECT_FALSE(spEdit->IsExecutable()) << "one edit at a time";
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poEdit->GetActiveDialog());
    // Looks a line up by its id in the edit's active dialog, which stays the same throughout, also
    // after the refused attempt to store.
    const auto Line = [poDialog](long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(lId)); };
    EXPECT_EQ(StringC(L"P<1>"), Line(ABL::DMPointEditControllerC::LINE_Id)->GetStringInputCtrl()->GetString());
    EXPECT_DOUBLE_EQ(50.0, Line(ABL::DMPointEditControllerC::LINE_East)->GetDistanceInputCtrl()->GetValue());
    EXPECT_TRUE(Line(ABL::DMPointEditControllerC::LINE_Height)->GetDistanceInputCtrl()->IsEmpty()) << "a plan point";

    Line(ABL::DMPointEditControllerC::LINE_Id)->GetStringInputCtrl()->SetString(StringC());
    // Key 0 is F1. The events are dispatched before the checks, so that whatever the key set off
    // has been dealt with by then.
    poEdit->DispatchFunctionKey(0);
    oManager.DispatchEvents();
    EXPECT_EQ(poEdit, GUI::AppC::GetActiveController()) << "no point without an id";
    EXPECT_EQ(StringC(0, 10093), GUI::GetInfoMessage());

    // The same edit goes on after the refusal. East is deliberately not touched and must come back
    // as 50, while the height entered turns the plan point into one of dimension 3.
    Line(ABL::DMPointEditControllerC::LINE_Id)->GetStringInputCtrl()->SetString(StringC(L"P2"));
    Line(ABL::DMPointEditControllerC::LINE_North)->GetDistanceInputCtrl()->SetValue(55.5);
    Line(ABL::DMPointEditControllerC::LINE_Height)->GetDistanceInputCtrl()->SetValue(101.25);
    poEdit->DispatchFunctionKey(0);
    oManager.DispatchEvents();
    EXPECT_EQ(poScreen, GUI::AppC::GetActiveController()) << "the screen comes back";
    ODM::DbPointS oEdited;
    ASSERT_TRUE(m_oJob.LoadPoint(oRef, oEdited));
    EXPECT_EQ(StringC(L"P2"), oEdited.m_strId);
    EXPECT_DOUBLE_EQ(50.0, oEdited.m_dEast);
    EXPECT_DOUBLE_EQ(55.5, oEdited.m_dNorth);
    EXPECT_DOUBLE_EQ(101.25, oEdited.m_dHeight);
    EXPECT_EQ(3, oEdited.m_nDimension);
    EXPECT_EQ(StringC(L"Point P2 changed."), GUI::GetInfoMessage());
    // Done inside the test body, so the map is gone before TearDown closes the job it was given a
    // pointer to.
    oManager.DeleteApplications();
}
} // namespace

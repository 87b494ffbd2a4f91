/*
 * Stores a small job for each test, shows it through a map of point, line and area layers, and
 * checks what is drawn, picked, fitted and written as SVG, JSON or text. SetUp keeps the ids the
 * job hands out, MakeMap lays the three layers over that job, and Tags reads the ids back from a
 * layer's drawings, so stored and drawn objects are compared by id. A tap runs from the map into a
 * layer's selection and on to an attached event recorder. Maps live inside the test bodies and are
 * gone before TearDown closes the job they read.
 */
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/MapSymbols.h"
#include "GMP/LineC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbSurveyTables.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace
{
// Records the notices of a map's subject in order of arrival, so a test can tell silence from a
// notice of kind 0. The tests expect kind 1 for a point, 2 for a line, 4 for an area, 8 for an
// item of a graphics layer picked by id, and 0 for a tap in the plane view.
class MapEventsC : public OBS::CommandC
{
public:
    void Execute(long lFlag, long lKind) override { m_vecEvents.emplace_back(lFlag, lKind); }
    std::vector<std::pair<long, long>> m_vecEvents;
};

// A job as other programs leave it: an area stored first, then points and lines mixed, a
// straight line of two vertices, an arc of three, a line and an area too short to draw, and a
// removed point.
class MapLayersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder;
        // the removal below clears what an earlier run with the same id may have left.
        m_oDir = std::filesystem::temp_directory_path() / ("abl-layers-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // The data root is set before the connection opens and the job is created, so that the
        // job's data goes under the temporary folder.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Layers"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Layers"));
        // The tests expect drawings in the order of storing, so moving these calls changes the
        // expected lists. Where the objects lie matters as well: point 4 at (30, 22) is 2 m from
        // the kerb at y = 20, close enough for both to compete for one tap.
        m_ulPond = AddFeature(L"Pond", ODM::DbFeatureC::GK_Area, {{40, 40}, {60, 40}, {60, 60}, {40, 60}});
        m_ulP1 = AddPoint(L"1", 0, 0);
        m_ulKerb = AddFeature(L"Kerb", ODM::DbFeatureC::GK_Line, {{0, 20}, {100, 20}});
        m_ulP2 = AddPoint(L"2", 100, 0);
        m_ulBend = AddFeature(L"Bend", ODM::DbFeatureC::GK_Arc, {{0, 80}, {50, 90}, {100, 80}});
        // One vertex makes no line and two corners make no area. The ids of these two are not
        // kept, because the tests only expect them to be missing from the drawn lists.
        AddFeature(L"Stub", ODM::DbFeatureC::GK_Polyline, {{5, 5}});
        AddFeature(L"Sliver", ODM::DbFeatureC::GK_Area, {{70, 70}, {80, 80}});
        m_ulP4 = AddPoint(L"4", 30, 22);
        // The point is stored like the others and then flagged as removed, so the layers have to
        // leave it out by its flag.
        const unsigned long ulGone = AddPoint(L"3", 50, 0);
        m_oJob.SetPointFlags(ODM::DbObjectC(&m_oJob, ODM::OK_Point, ulGone), ODM::PF_Removed);
    }
    void TearDown() override
    {
        // The job goes before the connection it is attached to, and the folder is deleted last,
        // once both are closed.
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // The height is left at its default, so these points do not show in the plane view; the test
    // of that view stores its own point with a height.
    unsigned long AddPoint(const wchar_t* pszId, double dEast, double dNorth)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        return m_oJob.StorePoint(oPoint).GetId();
    }
    unsigned long AddFeature(const wchar_t* pszName, short nKind, std::vector<std::pair<double, double>> vecCoords)
    {
        // The number of vertices is not checked against the kind, which lets SetUp store the
        // features that are too short to draw. Each vertex gets an undefined height.
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        std::vector<ODM::DbVertexS> vecVertices;
        for (const auto& oCoord : vecCoords)
            vecVertices.push_back({oCoord.first, oCoord.second, ODM::DB_UNDEFINED_DOUBLE});
        oFeature.SetGeometry(nKind, vecVertices);
        return m_oJob.InsertFeature(oFeature).GetId();
    }
    // A map page as the surfaces and toolkit maps build it: points (1), lines (2) and
    // areas (3) of the job, each selectable, the window 0..100 wide.
    std::unique_ptr<ABL::MapDialogC> MakeMap()
    {
        auto poMap = std::make_unique<ABL::MapDialogC>(ABL::MapDialogC::MS_Single, nullptr);
        poMap->SetDatabase(&m_oJob);
        // Each call overwrites these three pointers, so they name the layers of the map made last.
        // A test that holds two maps at once has to ask the map for its layer instead.
        m_poPoints = new ABL::DbPointLayerC(1, &m_oJob);
        m_poLines = new ABL::DbLineLayerC(2, &m_oJob);
        m_poAreas = new ABL::DbAreaLayerC(3, &m_oJob);
        EXPECT_TRUE(poMap->AddLayer(m_poPoints));
        EXPECT_TRUE(poMap->AddLayer(m_poLines));
        EXPECT_TRUE(poMap->AddLayer(m_poAreas));
        // The window is 100 by 75, the 4:3 of the picture, so it is taken as it is. Over a picture
        // 320 pixels wide that makes 100 / 320 = 0.3125 m a pixel, the scale behind the tap
        // distances and SVG coordinates below.
        EXPECT_TRUE(poMap->ShowExtent(GUI::MapExtentC(0, -25, 100, 50)));
        return poMap;
    }
    // Returns the tags in drawing order, so a comparison checks the order and any repeats as well
    // as which objects are drawn. Mode 1 is the plan.
    static std::vector<long> Tags(GUI::LayerC& oLayer, int nMode = 1)
    {
        std::vector<GUI::MapPrimitiveS> vecDrawn;
        oLayer.Draw(nMode, vecDrawn);
        std::vector<long> vecTags;
        for (const GUI::MapPrimitiveS& oDrawn : vecDrawn)
            vecTags.push_back(oDrawn.lTag);
        return vecTags;
    }
    // Ids are unsigned and tags are signed; converting in one place keeps the comparisons within
    // one type.
    static long Tag(unsigned long ulId) { return static_cast<long>(ulId); }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    // The ids come from the job when SetUp stores the objects, and the tests use them instead of
    // assuming how the job numbers its records.
    unsigned long m_ulPond = 0, m_ulP1 = 0, m_ulKerb = 0, m_ulP2 = 0, m_ulBend = 0, m_ulP4 = 0;
    // The layer pointers stay null until MakeMap has run, so a test that builds its own layers
    // must not use them.
    ABL::DbPointLayerC* m_poPoints = nullptr;
    ABL::DbLineLayerC* m_poLines = nullptr;
    ABL::DbAreaLayerC* m_poAreas = nullptr;
};

TEST_F(MapLayersTest, EachFeatureLayerDrawsItsKindThroughItsFilter)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    struct CaseS
    {
        const char* pszWhat;
        ABL::DbFeatureLayerC* poLayer;
        std::vector<unsigned long> vecFilter; // ended by 0 when set
        // Tells having no filter from a filter that names nothing: without one the layer draws its
        // whole kind, while the list {0} draws nothing.
        bool bFilter;
        std::vector<long> vecDrawn;
    };
    // A filter may name an object of another kind, and it then has no effect: the line filter
    // {Pond, Bend} draws just the bend, and an area filter naming the kerb draws nothing.
    const CaseS aCases[] = {
        {"all points but the removed one", m_poPoints, {}, false, {Tag(m_ulP1), Tag(m_ulP2), Tag(m_ulP4)}},
        {"points by unique id", m_poPoints, {m_ulP2, 0}, true, {Tag(m_ulP2)}},
        {"an empty point list", m_poPoints, {0}, true, {}},
        {"lines of two and more vertices", m_poLines, {}, false, {Tag(m_ulKerb), Tag(m_ulBend)}},
        {"a line filter naming an area", m_poLines, {m_ulPond, m_ulBend, 0}, true, {Tag(m_ulBend)}},
        {"areas of three and more corners", m_poAreas, {}, false, {Tag(m_ulPond)}},
        {"an area filter naming a line", m_poAreas, {m_ulKerb, 0}, true, {}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        // Several rows share a layer, so the filter of the row before has to go first.
        oCase.poLayer->Reset();
        // The list is passed without a length and ends at its 0. The vector behind it belongs to
        // aCases and so outlives the drawing below.
        if (oCase.bFilter)
            oCase.poLayer->GetFilter()->SetIdList(oCase.vecFilter.data());
        EXPECT_EQ(Tags(*oCase.poLayer), oCase.vecDrawn);
        EXPECT_TRUE(Tags(*oCase.poLayer, 2).empty()) << "job layers draw in plan only";
    }
    // The last row left a filter on the area layer that names the kerb; without this reset the
    // pond would not be drawn.
    m_poAreas->Reset();
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    m_poAreas->Draw(1, vecDrawn);
    ASSERT_EQ(vecDrawn.size(), 1u);
    EXPECT_EQ(vecDrawn[0].eKind, GUI::MapPrimitiveS::PK_Area);
    // The outline holds the four stored corners and does not repeat the first one at its end.
    EXPECT_EQ(vecDrawn[0].vecCoords.size(), 4u);
    EXPECT_EQ(vecDrawn[0].strLabel, "Pond");
    EXPECT_EQ(vecDrawn[0].ulColour, ABL::DbAreaLayerC::AREA_COLOUR);
    // A layer without a job draws nothing until it is given one.
    ABL::DbAreaLayerC oLater(9, nullptr);
    EXPECT_TRUE(Tags(oLater).empty());
    oLater.SetDatabase(&m_oJob);
    EXPECT_EQ(Tags(oLater), std::vector<long>{Tag(m_ulPond)});
}

// A design point staked out is drawn ringed, apart from the points still to stake.
TEST_F(MapLayersTest, AStakedPointIsDrawnApart)
{
    const unsigned long ulStaked = AddPoint(L"S1", 10.0, 10.0);
    m_oJob.SetPointFlags(m_oJob.FindPoint(StringC(L"S1")), ABL::DbPointLayerC::FLAG_Staked);
    ABL::DbPointLayerC oLayer(1, &m_oJob);
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    oLayer.Draw(1, vecDrawn);
    // Without this check the loop below would pass on an empty drawing.
    ASSERT_FALSE(vecDrawn.empty());
    for (const GUI::MapPrimitiveS& oDrawn : vecDrawn)
    {
        // Checks both directions in one comparison: the staked point must have the ringed bitmap,
        // and the other points must still have the layer's usual one.
        EXPECT_EQ(oDrawn.lTag == Tag(ulStaked) ? GUI::MB_StakedPoint : ABL::DbPointLayerC::POINT_BITMAP,
                  oLayer.GetPictureBitmap(oDrawn))
            << oDrawn.strLabel;
    }
}

TEST_F(MapLayersTest, ATapSelectsTheNearestPointLineOrAreaOutlineAndAnnouncesItsKind)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    MapEventsC oEvents;
    poMap->GetSubject().Attach(&oEvents);
    // 0.3125 m a pixel: a tap reaches 2.5 m.
    struct CaseS
    {
        double dX, dY;
        GUI::LayerC* poLayer; // null: nothing is picked
        unsigned long ulPicked;
        long lDetail;
    };
    // Some rows turn on small distances. At (30, 21.2) point 4 is 0.8 m away and the kerb 1.2 m,
    // so the point wins; at (30, 20.6) it is 1.4 m against 0.6 m and the kerb wins. The middle of
    // the pond is 10 m from its outline and picks nothing. (50, 0.5) lies half a metre from the
    // removed point, which must not answer, and (0, 3) is 3 m from point 1, just out of reach.
    const CaseS aCases[] = {
        {0.5, 0.5, m_poPoints, m_ulP1, 1},   {100, 2, m_poPoints, m_ulP2, 1},
        {50, 21, m_poLines, m_ulKerb, 2},    {30, 21.2, m_poPoints, m_ulP4, 1},
        {30, 20.6, m_poLines, m_ulKerb, 2},  {61, 50, m_poAreas, m_ulPond, 4},
        {50, 59, m_poAreas, m_ulPond, 4},    {50, 50, nullptr, 0, 0},
        {50, 0.5, nullptr, 0, 0},            {0, 3, nullptr, 0, 0},
        {50, 91.5, m_poLines, m_ulBend, 2},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.dX) + "," + std::to_string(oCase.dY));
        // Selections and notices of the row before are cleared, so the one item and one notice
        // expected below have to come from this tap.
        for (GUI::LayerC* poLayer : {static_cast<GUI::LayerC*>(m_poPoints), static_cast<GUI::LayerC*>(m_poLines),
                                     static_cast<GUI::LayerC*>(m_poAreas)})
            poLayer->GetSelection().Clear();
        oEvents.m_vecEvents.clear();
        // A tap that hits nothing still returns true; a miss shows only in the missing notice.
        EXPECT_TRUE(poMap->Tap(oCase.dX, oCase.dY));
        if (oCase.poLayer == nullptr)
        {
            EXPECT_TRUE(oEvents.m_vecEvents.empty());
            continue;
        }
        ASSERT_EQ(oEvents.m_vecEvents.size(), 1u);
        EXPECT_EQ(oEvents.m_vecEvents[0], std::make_pair(0L, oCase.lDetail));
        ASSERT_EQ(oCase.poLayer->GetSelection().GetItemCount(), 1u);
        EXPECT_EQ(oCase.poLayer->GetSelection().GetItem(0)->GetObjectId(), oCase.ulPicked);
    }
    // The items are the job's: a point by its reference, a feature by its name.
    poMap->Tap(0.5, 0.5);
    auto spPoint = boost::dynamic_pointer_cast<ABL::DbPointMapItemC>(m_poPoints->GetSelection().GetItem(0));
    ASSERT_TRUE(spPoint);
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(spPoint->GetPointRef(), oPoint));
    EXPECT_EQ(oPoint.m_strId.ToUtf8(), "1");
    // The last row of the loop left the bend selected in this layer. Finding the kerb at index 0
    // shows that a new pick takes the place of the old one.
    poMap->Tap(50, 21);
    auto spLine = boost::dynamic_pointer_cast<ABL::DbFeatureMapItemC>(m_poLines->GetSelection().GetItem(0));
    ASSERT_TRUE(spLine);
    EXPECT_EQ(spLine->GetName().ToUtf8(), "Kerb");
    // An item made from an empty reference answers with an empty name.
    EXPECT_EQ(ABL::DbFeatureMapItemC(ODM::DbFeatureRefC()).GetName().ToUtf8(), "");

    // Hidden layers and layers that cannot be picked from are passed over.
    oEvents.m_vecEvents.clear();
    // Point 1 is still selected from the tap above, which would spoil the count of 0 at the end.
    // The two taps that follow are the ones that just picked point 1 and the kerb, so their
    // silence comes from the settings changed here.
    m_poPoints->GetSelection().Clear();
    poMap->EnableLayerSelection(1, false);
    poMap->ShowLayer(2, false);
    poMap->Tap(0.5, 0.5);
    poMap->Tap(50, 21);
    EXPECT_TRUE(oEvents.m_vecEvents.empty());
    EXPECT_EQ(m_poPoints->GetSelection().GetItemCount(), 0u);
}

TEST_F(MapLayersTest, APageTakesTheIdOfTheDialogsOwnPointLayerAndAMapOfNoSelectionPicksNothing)
{
    // The plain map: single selection, no job yet; its own point layer follows the job given.
    ABL::MapDialogC oPlain;
    EXPECT_EQ(oPlain.GetSelectionMode(), ABL::MapDialogC::MS_Single);
    oPlain.SetDatabase(&m_oJob);
    ASSERT_NE(oPlain.GetLayer(ABL::MapDialogC::LID_Points), nullptr);
    // The three tags are points 1, 2 and 4, so the layer the dialog made for itself took over a
    // job that was set after it was built.
    EXPECT_EQ(Tags(*oPlain.GetLayer(ABL::MapDialogC::LID_Points)).size(), 3u);
    // A line layer under id 1 takes its place; a second layer of that id is refused.
    auto* poLines = new ABL::DbLineLayerC(1, &m_oJob);
    ASSERT_TRUE(oPlain.AddLayer(poLines));
    // The count staying at 1 shows that the line layer replaced the dialog's own layer and was not
    // put beside it.
    EXPECT_EQ(oPlain.GetLayerCount(), 1u);
    EXPECT_EQ(oPlain.GetLayer(1), poLines);
    // Adding a layer to a map of single selection leaves it open to picking; the map of no
    // selection below leaves its layer closed.
    EXPECT_TRUE(poLines->IsSelectionEnabled());
    // This layer lives on the stack, which works because the map refuses it and does not keep it.
    ABL::DbPointLayerC oAgain(1, &m_oJob);
    EXPECT_FALSE(oPlain.AddLayer(&oAgain));

    ABL::MapDialogC oNone(0L);
    EXPECT_EQ(oNone.GetSelectionMode(), ABL::MapDialogC::MS_None);
    auto* poPoints = new ABL::DbPointLayerC(5, &m_oJob);
    ASSERT_TRUE(oNone.AddLayer(poPoints));
    EXPECT_FALSE(poPoints->IsSelectionEnabled());
    MapEventsC oEvents;
    oNone.GetSubject().Attach(&oEvents);
    oNone.Tap(0, 0);
    EXPECT_TRUE(oEvents.m_vecEvents.empty());
    // Picking is decided by the layer's own switch: once it is on, a tap on point 1 at (0, 0) is
    // announced although the map's mode is still MS_None. Comparing the whole list also shows that
    // the earlier tap left no notice.
    poPoints->EnableSelection(true);
    oNone.Tap(0, 0);
    EXPECT_EQ(oEvents.m_vecEvents, (std::vector<std::pair<long, long>>{{0, 1}}));
    EXPECT_TRUE(oNone.RemoveLayer(poPoints));
    // No map ever accepted this layer, so there is nothing to remove and the answer is false.
    EXPECT_FALSE(oNone.RemoveLayer(&oAgain));
}

// A page that clears the map on each activation removes the dialog's own point layer too;
// the job given afterwards must reach only the layers still there.
TEST_F(MapLayersTest, AJobGivenAfterThePageClearedTheMapReachesOnlyTheLayersStillThere)
{
    ABL::MapDialogC oMap;
    // Each removal moves the next layer to index 0, so the loop takes the first one until none is
    // left. The assertion also ends the test if a removal fails, where the loop would otherwise go
    // on without end.
    while (oMap.GetLayerCount() > 0)
        ASSERT_TRUE(oMap.RemoveLayer(oMap.GetLayerAt(0)));
    // With no layer left, handing over a job must neither reach for the removed point layer nor
    // bring it back.
    oMap.SetDatabase(&m_oJob);
    EXPECT_EQ(oMap.GetLayerCount(), 0u);
    auto* poPoints = new ABL::DbPointLayerC(ABL::MapDialogC::LID_Points, &m_oJob);
    ASSERT_TRUE(oMap.AddLayer(poPoints));
    // The page's layer now stands under the id of the dialog's own one. Setting the job once more
    // must leave it in place and still drawing its three points.
    oMap.SetDatabase(&m_oJob);
    EXPECT_EQ(oMap.GetLayer(ABL::MapDialogC::LID_Points), poPoints);
    EXPECT_EQ(Tags(*poPoints).size(), 3u);
}

TEST_F(MapLayersTest, LayerSettingsDecideWhatIsMarkedNamedAndFitted)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    // The items are built by hand from the job and an id, without a tap. The drawings still come
    // out as selected, so the match goes by the object an item refers to and not by the item
    // instance.
    m_poLines->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(
        new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(ODM::DbObjectC(&m_oJob, ODM::OK_Feature, m_ulKerb)))));
    m_poPoints->GetSelection().AddItem(
        GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(ODM::DbObjectC(&m_oJob, ODM::OK_Point, m_ulP2))));
    // Collects the drawings anew on each call, so a check sees the settings changed just before
    // it. If nothing matches, the test is marked as failed but goes on with an empty primitive.
    auto Drawn = [&](long lLayer, long lTag) {
        for (const GUI::MapPrimitiveS& oDrawn : poMap->CollectPrimitives())
            if (oDrawn.lLayerId == lLayer && oDrawn.lTag == lTag)
                return oDrawn;
        ADD_FAILURE() << "not drawn: " << lLayer << "/" << lTag;
        return GUI::MapPrimitiveS();
    };
    EXPECT_TRUE(Drawn(2, Tag(m_ulKerb)).bSelected);
    EXPECT_TRUE(Drawn(1, Tag(m_ulP2)).bSelected);
    EXPECT_FALSE(Drawn(1, Tag(m_ulP1)).bSelected);
    // The two settings are independent and belong to one layer each: the points lose their
    // selection mark but keep their names, while the kerb loses its name.
    m_poPoints->SetDrawSelection(false);
    m_poLines->SetShowLabels(false);
    EXPECT_FALSE(Drawn(1, Tag(m_ulP2)).bSelected);
    EXPECT_EQ(m_poPoints->GetSelection().GetItemCount(), 1u) << "the selection itself stays";
    EXPECT_EQ(Drawn(2, Tag(m_ulKerb)).strLabel, "");
    EXPECT_EQ(Drawn(1, Tag(m_ulP2)).strLabel, "2");

    // The framework's map configuration switches the names of every layer together.
    poMap->OnShiftF2Pressed();
    EXPECT_FALSE(m_poPoints->GetShowLabels());
    EXPECT_FALSE(m_poAreas->GetShowLabels());
    // Before the first press the names of the lines were off and the others on. Flipping each
    // layer by itself would leave the lines off again after two presses; that they are on shows
    // that one common state is set for all layers.
    poMap->OnShiftF2Pressed();
    EXPECT_TRUE(m_poLines->GetShowLabels());
    EXPECT_EQ(Drawn(2, Tag(m_ulKerb)).strLabel, "Kerb");

    // Fitting takes in only the layers that take part: the points span 0..100 x 0..22.
    for (long lId : {2L, 3L})
        poMap->GetLayer(lId)->SetUsedForExtent(false);
    const GUI::MapExtentC oPoints = poMap->GetFullExtent();
    // Point 4 at y = 22 is the highest point, so neither the kerb's layer nor the pond has been
    // counted.
    EXPECT_EQ(oPoints.GetMaxY(), 22.0);
    poMap->GetLayer(2)->SetUsedForExtent(true);
    // With the lines back in, the top is the middle of the bend at y = 90. The pond's layer is
    // still left out.
    EXPECT_EQ(poMap->GetFullExtent().GetMaxY(), 90.0);
}

TEST_F(MapLayersTest, TheFitShowsTheFilterExtentOrElseEverythingDrawn)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    EXPECT_TRUE(poMap->GetFilterExtent().IsEmpty());
    EXPECT_FALSE(poMap->SetFilterExtent(GMP::EnvelopeC()));
    // Without a filter extent the fit shows the whole job (0..100 x 0..90) with a margin.
    ASSERT_TRUE(poMap->RunMapKey(ABL::MapDialogC::KEY_FIT));
    // The margin must show on both sides: below x = 0, where the job begins, and above y = 90,
    // where it ends.
    GUI::MapExtentC oWindow = poMap->GetWindow();
    EXPECT_LT(oWindow.GetMinX(), 0.0);
    EXPECT_GT(oWindow.GetMaxY(), 90.0);
    // A box 10 wide and 30 high: the window keeps the picture's 4:3 and holds all of it.
    ASSERT_TRUE(poMap->SetFilterExtent(GMP::EnvelopeC(50, 0, 60, 30)));
    poMap->OnFitCommand();
    oWindow = poMap->GetWindow();
    // At 4:3 a height of 30 needs a width of 30 * 4 / 3 = 40, so the window is widened around the
    // centre of the box and runs from x = 35 to 75. Unlike the fit to the whole job, a filter
    // extent gets no margin: the height is exactly 30.
    EXPECT_DOUBLE_EQ(oWindow.GetCentreX(), 55.0);
    EXPECT_DOUBLE_EQ(oWindow.GetCentreY(), 15.0);
    EXPECT_DOUBLE_EQ(oWindow.GetHeight(), 30.0);
    EXPECT_DOUBLE_EQ(oWindow.GetWidth(), 40.0);
    EXPECT_FALSE(poMap->SetFilterExtent(GMP::EnvelopeC()));
    EXPECT_EQ(poMap->GetFilterExtent().GetXMax(), 60.0) << "a refused extent keeps the one before";
    // An empty extent is refused here too, and the window keeps the width of 40 from the fit
    // before.
    EXPECT_FALSE(poMap->ZoomToExtent(GMP::EnvelopeC()));
    EXPECT_DOUBLE_EQ(poMap->GetWindow().GetWidth(), 40.0);
}

TEST_F(MapLayersTest, TheGraphicsLayersPointsArePickedOnlyWhenTheyMayBeSelected)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    auto* poFlags = new ABL::GraphicsLayerC(8);
    ASSERT_TRUE(poMap->AddLayer(poFlags));
    ASSERT_TRUE(poFlags->AddPoint(1, GUI::MapDialogC::MC_Fix, GMP::Point3DC(80, 40), GUI::BitmapDrawingInfoC(GUI::MB_Flag)));
    ASSERT_TRUE(poFlags->AddPoint(2, GUI::MapDialogC::MC_Fix, GMP::Point3DC(90, 40), GUI::BitmapDrawingInfoC(GUI::MB_Flag)));
    MapEventsC oEvents;
    poMap->GetSubject().Attach(&oEvents);
    // The tap lies exactly on the second flag, so the empty selection comes from the layer's
    // setting and not from the distance.
    ASSERT_TRUE(poMap->Tap(90, 40));
    EXPECT_EQ(0u, poFlags->GetSelection().GetItemCount()) << "drawings only";
    poFlags->SetPointsSelectable(true);
    // The tap is 1 m from flag 2 and 9 m from flag 1, so with a reach of 2.5 m just one flag can
    // answer.
    ASSERT_TRUE(poMap->Tap(89, 40));
    ASSERT_EQ(1u, poFlags->GetSelection().GetItemCount());
    EXPECT_EQ(2u, poFlags->GetSelection().GetItem(0)->GetObjectId());
    // A flag is announced with the same kind as a point of the job, so a listener has to look at
    // the selections to tell them apart.
    EXPECT_EQ(std::make_pair(0L, 1L), oEvents.m_vecEvents.back());
    poFlags->GetSelection().Clear();
    // An id without a point is refused. Id 1 below is selected without a tap, and the drawing
    // flags then follow the selection by id: the first flag is marked and the second is not.
    EXPECT_FALSE(poFlags->SelectPoint(3));
    ASSERT_TRUE(poFlags->SelectPoint(1));
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    poFlags->Draw(1, vecDrawn);
    ASSERT_EQ(2u, vecDrawn.size());
    EXPECT_TRUE(vecDrawn[0].bSelected);
    EXPECT_FALSE(vecDrawn[1].bSelected);
    poMap->GetSubject().Detach(&oEvents);
}

TEST_F(MapLayersTest, TheGraphicsLayersItemsArePickedByTheirIdCurvesAsWellAsPoints)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    auto* poElements = new ABL::GraphicsLayerC(4);
    ASSERT_TRUE(poMap->AddLayer(poElements));
    poElements->EnableSelection(true);
    poElements->SetItemsSelectable(true);
    // The two lines meet at (100, 0), where the point with id 0 is drawn as well. The tap below
    // stays 40 m away from that corner, so the second line is the one thing in reach.
    const GMP::LineC oFirst(GMP::Point3DC(0, 0), GMP::Point3DC(100, 0));
    const GMP::LineC oSecond(GMP::Point3DC(100, 0), GMP::Point3DC(100, 80));
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, 0xFFFFFFFFUL, 0, 2);
    ASSERT_TRUE(poElements->AddCurve(1, GUI::MapDialogC::MC_Fix, &oFirst, oPen));
    ASSERT_TRUE(poElements->AddCurve(2, GUI::MapDialogC::MC_Fix, &oSecond, oPen));
    // An end point drawn with id 0 is never picked.
    ASSERT_TRUE(poElements->AddPoint(0, GUI::MapDialogC::MC_Fix, GMP::Point3DC(100, 0), GUI::BitmapDrawingInfoC(186)));
    MapEventsC oEvents;
    poMap->GetSubject().Attach(&oEvents);
    // Beside the middle of the second line, away from every point drawn.
    ASSERT_TRUE(poMap->Tap(100.5, 40));
    ASSERT_EQ(1u, poElements->GetSelection().GetItemCount());
    EXPECT_EQ(2u, poElements->GetSelection().GetItem(0)->GetObjectId());
    // Kind 8 sets items picked by their id apart from the flags of the previous test, which are
    // announced as points with kind 1.
    EXPECT_EQ(std::make_pair(0L, 8L), oEvents.m_vecEvents.back());
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    poElements->Draw(1, vecDrawn);
    // The drawings come in the order they were added: first line, second line, end point. Just the
    // picked line may carry the mark.
    ASSERT_EQ(3u, vecDrawn.size());
    EXPECT_FALSE(vecDrawn[0].bSelected);
    EXPECT_TRUE(vecDrawn[1].bSelected);
    EXPECT_FALSE(vecDrawn[2].bSelected);
    ASSERT_TRUE(poElements->GetElementById(1));
    EXPECT_EQ(1u, poElements->GetElementById(1)->GetObjectId());
    // No drawing was added with id 3, so the lookup gives back an empty pointer.
    EXPECT_FALSE(poElements->GetElementById(3));
    poMap->GetSubject().Detach(&oEvents);
}

TEST_F(MapLayersTest, TheGraphicsLayerDrawsCurvesWithTheirPenAndAnswersItsExtent)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    auto* poGraphics = new ABL::GraphicsLayerC(4);
    ASSERT_TRUE(poMap->AddLayer(poGraphics));
    // The extent starts with recognisable values, so that a call on an empty layer can be seen to
    // leave it alone. Callers have to look at bEmpty before they use the box.
    GMP::EnvelopeC oExtent(1, 2, 3, 4);
    bool bEmpty = false;
    poGraphics->GetExtent(oExtent, GUI::MapDialogC::CS_Plot, bEmpty);
    EXPECT_TRUE(bEmpty);
    EXPECT_EQ(oExtent.GetXMin(), 1.0) << "an empty layer leaves the extent as it was";

    EXPECT_EQ(poGraphics->GetColour(), ABL::GraphicsLayerC::DEFAULT_COLOUR);
    poGraphics->SetColour(GUI::BLACK);
    GMP::RefCountPtrC<GMP::CurveC> spEdge(new GMP::LineC(GMP::Point3DC(10, 10), GMP::Point3DC(30, 10)));
    ASSERT_TRUE(poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, spEdge.Get(),
                                     GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, poGraphics->GetColour(), 2)));
    GMP::LineC oDashed(GMP::Point3DC(10, 10), GMP::Point3DC(10, 40));
    ASSERT_TRUE(poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, &oDashed,
                                     GUI::CurveDrawingInfoC(GUI::CAP_No, 0x00ff00ffUL, GUI::DARK_GREY, 1)));
    poGraphics->GetExtent(oExtent, 4, bEmpty);
    ASSERT_FALSE(bEmpty);
    // The box joins both lines: the edge runs from x = 10 to 30 at y = 10, and the dashed line
    // from y = 10 to 40 at x = 10.
    EXPECT_EQ(std::make_pair(oExtent.GetXMin(), oExtent.GetYMin()), std::make_pair(10.0, 10.0));
    EXPECT_EQ(std::make_pair(oExtent.GetXMax(), oExtent.GetYMax()), std::make_pair(30.0, 40.0));
    ASSERT_EQ(poGraphics->GetDrawingCount(), 2u);
    EXPECT_EQ(poGraphics->GetDrawing(1).ulPattern, 0x00ff00ffUL);
    EXPECT_EQ(poGraphics->GetDrawing(1).ulColour, static_cast<unsigned long>(GUI::DARK_GREY));
    // In view pixels the box turns with the picture's axes: y grows downwards.
    poGraphics->GetExtent(oExtent, GUI::MapDialogC::CS_View, bEmpty);
    ASSERT_FALSE(bEmpty);
    // At 0.3125 m a pixel x = 10 becomes 32 and x = 30 becomes 96; the height of 30 m becomes 96
    // pixels.
    EXPECT_NEAR(oExtent.GetXMin(), 32.0, 1e-9);
    EXPECT_NEAR(oExtent.GetXMax(), 96.0, 1e-9);
    EXPECT_NEAR(oExtent.GetHeight(), 96.0, 1e-9);
    // Cleared and drawn again, the graphics are drawn in every mode.
    poGraphics->RemoveAll();
    // RemoveAll has to empty the extent along with the drawings, or a fit would still take in
    // graphics that are gone.
    poGraphics->GetExtent(oExtent, 4, bEmpty);
    EXPECT_TRUE(bEmpty);
    ASSERT_TRUE(poGraphics->AddCurve(1, GUI::MapDialogC::MC_Fix, &oDashed, GUI::CurveDrawingInfoC()));
    poMap->SetMapMode(2);
    poMap->SetPlotMode(true);
    // The same layer call that gives nothing for the job's layers in mode 2 gives the curve here,
    // because graphics do not depend on the mode.
    EXPECT_EQ(Tags(*poGraphics, 2), std::vector<long>{1});
    EXPECT_EQ(poMap->CollectPrimitives().size(), 1u) << "the job's layers have no profile";
}

TEST_F(MapLayersTest, TheSvgShowsEachLayerAndTheSelectionInTheirColours)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    auto* poGraphics = new ABL::GraphicsLayerC(4);
    ASSERT_TRUE(poMap->AddLayer(poGraphics));
    GMP::LineC oDashed(GMP::Point3DC(0, -10), GMP::Point3DC(100, -10));
    ASSERT_TRUE(poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, &oDashed,
                                     GUI::CurveDrawingInfoC(GUI::CAP_No, 0x0000ff0fUL, GUI::MAGENTA, 1)));
    // The tap lies 1 m outside the pond's right edge and selects it, so the SVG below has one
    // selected area to show.
    poMap->Tap(61, 50);
    const std::string strSvg = poMap->ToSvg();
    // The pond, picked, is outlined and filled in the selection's red; the other layers in
    // their own colours.
    EXPECT_NE(strSvg.find("<g class=\"areas selected\" data-layer=\"3\" data-tag=\"" + std::to_string(m_ulPond) +
                          "\"><polygon points=\"128,32 192,32 192,-32 128,-32\" fill=\"#ff0000\" fill-opacity=\"0.2\" "
                          "stroke=\"#ff0000\" stroke-width=\"2\" stroke-linejoin=\"round\"/>"),
              std::string::npos)
        << strSvg;
    // The kerb at y = 20 lies (50 - 20) / 0.3125 = 96 pixels down and spans the full 320 pixels.
    // Point 1 at y = 0 comes out at 160 in the same way.
    EXPECT_NE(strSvg.find("<g class=\"lines\" data-layer=\"2\" data-tag=\"" + std::to_string(m_ulKerb) +
                          "\"><polyline points=\"0,96 320,96\" fill=\"none\" stroke=\"#0000ff\""),
              std::string::npos)
        << strSvg;
    EXPECT_NE(strSvg.find("<g class=\"points\" data-layer=\"1\" data-tag=\"" + std::to_string(m_ulP1) +
                          "\"><use xlink:href=\"#sym-point\" x=\"0\" y=\"160\" data-bitmap=\"1\"/>"),
              std::string::npos)
        << strSvg;
    // The pen's pattern is read from its lowest bit upwards as runs of set and clear bits:
    // 0x0000ff0f gives 4 on, 4 off, 8 on and 16 off.
    EXPECT_NE(strSvg.find("stroke=\"#ff00ff\" stroke-width=\"1\" stroke-linejoin=\"round\" stroke-dasharray=\"4 4 8 16\"/>"), std::string::npos)
        << strSvg;
    const std::string strJson = poMap->DescribeJson();
    EXPECT_NE(strJson.find("{\"id\":3,\"kind\":\"areas\",\"visible\":true,\"active\":true,\"selectable\":true,\"selection\":[" +
                           std::to_string(m_ulPond) + "]}"),
              std::string::npos)
        << strJson;
    // The JSON gives the pattern as a plain decimal number: 0xff0f is 65295.
    EXPECT_NE(strJson.find("\"pattern\":65295"), std::string::npos) << strJson;
}

// The map keeps what it read of the job between screens: each screen still shows the job
// as it is, whether this host or another connection to the job file changed it.
TEST_F(MapLayersTest, EachScreenShowsTheJobAsItIsNowWhoeverChangedIt)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    const std::string strFirst = poMap->DescribeJson();
    // Describing an unchanged job twice must give the same text, whether it was read again or
    // kept.
    EXPECT_EQ(strFirst, poMap->DescribeJson());
    EXPECT_NE(strFirst.find("\"label\":\"Kerb\""), std::string::npos) << strFirst;

    const unsigned long ulHere = AddPoint(L"Here", 10, 10);
    EXPECT_EQ((std::vector<long>{Tag(m_ulP1), Tag(m_ulP2), Tag(m_ulP4), Tag(ulHere)}), Tags(*m_poPoints));
    EXPECT_NE(poMap->DescribeJson().find("\"tag\":" + std::to_string(ulHere) + ",\"coords\":[[10,10]]"), std::string::npos);

    // A second database object opens the same job and changes it. The test tells the map nothing
    // about this, so the layers have to notice it themselves the next time they draw.
    ODM::DbDatabaseC oOther(&m_oConnection);
    oOther.OpenJob(StringC(L"Layers"));
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"There";
    oPoint.m_dEast = 20;
    oPoint.m_dNorth = 30;
    const unsigned long ulThere = oOther.StorePoint(oPoint).GetId();
    // The reference is built on oOther with the id that SetUp got through m_oJob; both objects
    // know the kerb by the same id.
    oOther.DeleteFeature(ODM::DbObjectC(&oOther, ODM::OK_Feature, m_ulKerb));
    EXPECT_EQ((std::vector<long>{Tag(m_ulP1), Tag(m_ulP2), Tag(m_ulP4), Tag(ulHere), Tag(ulThere)}), Tags(*m_poPoints));
    EXPECT_EQ(std::vector<long>{Tag(m_ulBend)}, Tags(*m_poLines));
    const std::string strLast = poMap->DescribeJson();
    EXPECT_NE(strLast.find("\"tag\":" + std::to_string(ulThere) + ",\"coords\":[[20,30]]"), std::string::npos) << strLast;
    EXPECT_EQ(strLast.find("\"label\":\"Kerb\""), std::string::npos) << strLast;
    // The seven are five points, the bend and the pond, now that the kerb is deleted.
    EXPECT_NE(poMap->DescribeText().find(", 3 layers, 7 drawn"), std::string::npos) << poMap->DescribeText();
    // The second job is closed here because TearDown closes just m_oJob before it closes the
    // connection they share.
    oOther.Close();
}

// A screen written again from what the map kept is the screen a map drawn afresh writes,
// after every change of what the points layer draws or how the map shows it.
TEST_F(MapLayersTest, AScreenOfAKeptDrawingIsTheScreenOfAFreshOne)
{
    // This map lives through all the steps and may reuse what it kept, while a new one is built
    // for comparison at each step. A setting that fails to refresh a kept drawing shows up as a
    // difference between the two.
    std::unique_ptr<ABL::MapDialogC> poKept = MakeMap();
    const unsigned long aulFilter[] = {m_ulP1, m_ulP4, 0};
    struct StepS
    {
        const char* pszWhat;
        std::function<void(ABL::MapDialogC&)> fnMap; // done to both maps
        std::function<void()> fnJob;                 // done once, to the job
    };
    // Finds the layer by its id on the map it is given. m_poPoints would be wrong here, since each
    // MakeMap in the loop points it at the newest map's layer.
    const auto points = [](ABL::MapDialogC& oMap) { return oMap.GetLayer(1); };
    // The steps add up: no step starts from a clean map, so a later one also runs with the names
    // off and the layer inactive. The tap at (1, 1) is about 1.4 m from point 1 and selects it.
    const StepS aSteps[] = {
        {"nothing changed", nullptr, nullptr},
        {"a point tapped", [](ABL::MapDialogC& oMap) { oMap.Tap(1, 1); }, nullptr},
        {"the selection not drawn", [&](ABL::MapDialogC& oMap) { points(oMap)->SetDrawSelection(false); }, nullptr},
        {"drawn again", [&](ABL::MapDialogC& oMap) { points(oMap)->SetDrawSelection(true); }, nullptr},
        {"the names off", [&](ABL::MapDialogC& oMap) { points(oMap)->SetShowLabels(false); }, nullptr},
        {"the layer inactive", [&](ABL::MapDialogC& oMap) { points(oMap)->SetActive(false); }, nullptr},
        {"a filter of ids",
         [&](ABL::MapDialogC& oMap) { static_cast<ABL::DbPointLayerC*>(points(oMap))->GetFilter()->SetIdList(aulFilter); },
         nullptr},
        {"the filter reset", [&](ABL::MapDialogC& oMap) { static_cast<ABL::DbPointLayerC*>(points(oMap))->Reset(); },
         nullptr},
        {"a point moved", nullptr,
         [this] {
             // The stored point is loaded first and written back with a new east value, so its
             // other values stay as they were.
             const ODM::DbObjectC oRef(&m_oJob, ODM::OK_Point, m_ulP2);
             ODM::DbPointS oPoint;
             ASSERT_TRUE(m_oJob.LoadPoint(oRef, oPoint));
             oPoint.m_dEast = 77;
             m_oJob.UpdatePoint(oRef, oPoint);
         }},
        {"a point staked", nullptr,
         [this] { m_oJob.SetPointFlags(ODM::DbObjectC(&m_oJob, ODM::OK_Point, m_ulP4), ABL::DbPointLayerC::FLAG_Staked); }},
        {"hidden", [&](ABL::MapDialogC& oMap) { points(oMap)->SetVisible(false); }, nullptr},
        {"shown", [&](ABL::MapDialogC& oMap) { points(oMap)->SetVisible(true); }, nullptr},
        {"in a plot", [](ABL::MapDialogC& oMap) { oMap.SetPlotMode(true); }, nullptr},
    };
    std::vector<const StepS*> vecDone;
    for (const StepS& oStep : aSteps)
    {
        SCOPED_TRACE(oStep.pszWhat);
        // The job is shared by both maps, so its change is made once and is not replayed. It comes
        // before the map's step, and the fresh map built below reads the job with the change
        // already in it.
        if (oStep.fnJob)
            oStep.fnJob();
        if (oStep.fnMap)
        {
            oStep.fnMap(*poKept);
            vecDone.push_back(&oStep);
        }
        std::unique_ptr<ABL::MapDialogC> poFresh = MakeMap();
        // The fresh map starts from the defaults and has to repeat the earlier map steps in order.
        // The replayed tap meets a job that has changed since, but it still hits point 1, because
        // the job steps touch points 2 and 4 alone.
        for (const StepS* poDone : vecDone)
            poDone->fnMap(*poFresh);
        EXPECT_EQ(poFresh->DescribeText(), poKept->DescribeText());
        EXPECT_EQ(poFresh->DescribeJson(), poKept->DescribeJson());
    }
}

// In the picture a station point and a measured point each have their symbol, told by the
// records they own; the screen keeps the layer's bitmap for every point.
TEST_F(MapLayersTest, ThePictureTellsStationsAndMeasuredPointsFromJobPoints)
{
    // What a point is follows from the records stored for it, not from a field of the point: 1
    // gets a station record, 2 a measurement, and 4 has none.
    m_oJob.CreateRecord(ODM::DbObjectC(&m_oJob, ODM::OK_Point, m_ulP1), ODM::TABLE_TpsStation);
    m_oJob.CreateRecord(ODM::DbObjectC(&m_oJob, ODM::OK_Point, m_ulP2), ODM::TABLE_TpsMeasurement);
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    // The wider window moves the points at x = 0 and x = 100 away from the picture's edges.
    poMap->ShowExtent(GUI::MapExtentC(-10, -25, 110, 50));
    const std::string strSvg = poMap->ToSvg();
    struct CaseS
    {
        unsigned long ulPoint;
        const char* pszSymbol;
    };
    for (const CaseS& oCase : {CaseS{m_ulP1, "sym-station"}, CaseS{m_ulP2, "sym-measured"}, CaseS{m_ulP4, "sym-point"}})
    {
        SCOPED_TRACE(oCase.pszSymbol);
        // The searched text runs from the tag straight to the symbol, so a symbol drawn for some
        // other point cannot satisfy the check.
        EXPECT_NE(strSvg.find("data-tag=\"" + std::to_string(oCase.ulPoint) + "\"><use xlink:href=\"#" +
                              oCase.pszSymbol + "\""),
                  std::string::npos)
            << strSvg;
    }
    EXPECT_NE(strSvg.find(">station</text>"), std::string::npos) << "named in the legend";
    EXPECT_NE(strSvg.find(">measured point</text>"), std::string::npos);
    const std::string strJson = poMap->DescribeJson();
    // The comma ends the number, so a longer one such as 20 would not be taken for a match.
    EXPECT_EQ(strJson.find("\"bitmap\":2,"), std::string::npos) << strJson;
    EXPECT_EQ(strJson.find("\"bitmap\":3,"), std::string::npos) << strJson;
}

// The picture reads the points' records once for all of them, yet each picture anew: a
// station set up after one picture shows in the next, and a station that was measured
// too stays a station.
TEST_F(MapLayersTest, EachPictureTellsThePointsByTheRecordsTheyOwnThen)
{
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    poMap->ShowExtent(GUI::MapExtentC(-10, -25, 110, 50));
    // Builds the stretch of SVG that ties a point to its symbol. The quotes close both the id and
    // the symbol's name, so neither can match as the beginning of a longer one.
    const auto Symbol = [&](unsigned long ulPoint, const char* pszSymbol) {
        return "data-tag=\"" + std::to_string(ulPoint) + "\"><use xlink:href=\"#" + pszSymbol + "\"";
    };
    std::string strSvg = poMap->ToSvg();
    EXPECT_NE(strSvg.find(Symbol(m_ulP4, "sym-point")), std::string::npos);
    const ODM::DbObjectC oP4(&m_oJob, ODM::OK_Point, m_ulP4);
    // One map draws point 4 three times as its records grow. Here it gains a measurement between
    // two pictures, which a map that kept the first answer would miss.
    m_oJob.CreateRecord(oP4, ODM::TABLE_TpsMeasurement);
    strSvg = poMap->ToSvg();
    EXPECT_NE(strSvg.find(Symbol(m_ulP4, "sym-measured")), std::string::npos);
    // The point now owns both kinds of record, and the station has to win over the measurement.
    m_oJob.CreateRecord(oP4, ODM::TABLE_TpsStation);
    strSvg = poMap->ToSvg();
    EXPECT_NE(strSvg.find(Symbol(m_ulP4, "sym-station")), std::string::npos);
    // Point 1 owns no record; it shows that the records of point 4 do not spill over onto its
    // neighbours.
    EXPECT_NE(strSvg.find(Symbol(m_ulP1, "sym-point")), std::string::npos);
}
} // namespace

// Onto a plane a point is drawn at its offsets along up x viewing direction and along up;
// what has no height is left out, and a tap picks nothing but is announced. An inactive
// layer is drawn grey and is never picked.
TEST_F(MapLayersTest, TheViewOntoAPlaneAndInactiveLayers)
{
    // This point has a height, unlike those of SetUp, and lies 2 m east, 2 m north and 3 m above
    // the origin chosen for the plane below.
    ODM::DbPointS oHigh;
    oHigh.m_strId = L"H";
    oHigh.m_dEast = 12.0;
    oHigh.m_dNorth = 7.0;
    oHigh.m_dHeight = 103.0;
    oHigh.m_nDimension = 3;
    const unsigned long ulHigh = m_oJob.StorePoint(oHigh).GetId();
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap();
    // Looking north onto the vertical plane y = 5 from its south, up is up.
    EXPECT_FALSE(poMap->ApplyPlaneView({10, 5, 100}, {0, 0, 0}, {0, 0, 1})) << "no viewing direction";
    EXPECT_FALSE(poMap->ApplyPlaneView({10, 5, 100}, {0, 0, 2}, {0, 0, 1})) << "up along the view";
    // The viewing direction has length 2, yet the offsets come out in metres, so its length does
    // not scale the picture. The point's 2 m to the north run along the view and drop out, which
    // leaves 2 to the right and 3 up.
    ASSERT_TRUE(poMap->ApplyPlaneView({10, 5, 100}, {0, 2, 0}, {0, 0, 1}));
    poMap->SetMapMode(GUI::MapDialogC::MODE_PlaneView);
    std::vector<GUI::MapPrimitiveS> vecDrawn = poMap->CollectPrimitives();
    ASSERT_EQ(1u, vecDrawn.size()) << "only the point with a height";
    EXPECT_EQ(Tag(ulHigh), vecDrawn[0].lTag);
    // Seen from the south the point 2 m east of the origin is 2 m right of it, not mirrored.
    EXPECT_DOUBLE_EQ(2.0, vecDrawn[0].vecCoords[0].first) << "to the right of someone looking north is east";
    EXPECT_DOUBLE_EQ(3.0, vecDrawn[0].vecCoords[0].second);
    MapEventsC oEvents;
    poMap->GetSubject().Attach(&oEvents);
    // The tap is exactly on the drawn point, so that nothing is selected is due to the view and
    // not to the distance. The notice still comes, with kind 0.
    EXPECT_TRUE(poMap->Tap(2.0, 3.0));
    ASSERT_EQ(1u, oEvents.m_vecEvents.size());
    EXPECT_EQ(std::make_pair(0L, 0L), oEvents.m_vecEvents[0]);
    EXPECT_EQ(0u, m_poPoints->GetSelection().GetItemCount());
    EXPECT_NE(std::string::npos, poMap->DescribeJson().find("\"view\":\"plane\""));

    poMap->SetMapMode(1);
    m_poPoints->SetActive(false);
    oEvents.m_vecEvents.clear();
    // This tap would pick point 1 on an active layer. Unlike in the plane view there is no notice
    // at all.
    EXPECT_TRUE(poMap->Tap(0.5, 0.5));
    EXPECT_EQ(0u, m_poPoints->GetSelection().GetItemCount()) << "an inactive layer is not picked";
    EXPECT_TRUE(oEvents.m_vecEvents.empty());
    // Comparing two conditions for equality checks both directions: drawings of layer 1 must be
    // grey and marked inactive, and those of other layers must not be both.
    for (const GUI::MapPrimitiveS& oDrawn : poMap->CollectPrimitives())
        EXPECT_EQ(oDrawn.lLayerId == 1, oDrawn.ulColour == GUI::GREY && oDrawn.bInactive) << oDrawn.lTag;
    const std::string strSvg = poMap->ToSvg();
    // In the SVG the inactive state shows as a class and as reduced opacity on the group, so the
    // point is still drawn and not left out.
    EXPECT_NE(std::string::npos, strSvg.find("class=\"points inactive\" data-layer=\"1\" data-tag=\"" +
                                             std::to_string(m_ulP1) + "\" opacity=\"0.35\">"));
    EXPECT_NE(std::string::npos, poMap->DescribeJson().find("{\"id\":1,\"kind\":\"points\",\"visible\":true,\"active\":false"));
}

// The surfaces map beside the boundary, points and result pages: its layers by kind of map,
// the boundary polygon and the triangulation edges it draws, the fit on first showing, and
// F4 and F5 on the point of the points list's current row.
#include "PagesFixture.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/MapInput.h"
#include "ODM/DbTransactionC.h"
#include "SUV_Map.h"
#include "SUV_PointListIterator.h"
#include "SUV_TriBoundTabbedController.h"
#include "SUV_TriResTabbedController.h"
#include "SUV_TriangulateController.h"
#include "SUV_VolResTabbedController.h"

#include <functional>
#include <map>

namespace
{
using SUV::SuvMapControllerC;

// Puts a surface of five points on the page fixture's model and opens the screens that carry a
// map. A test calls one of the Open methods, pages to the map with ToMap, and then reads the
// result through helpers that boil layers and lines down to short strings and counts.
class SurfaceMapTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // A square of 10 m round a top of 6 m: the four corners are the boundary.
        const double aCorners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        // The ids 11 to 14 go round the square in order: 11 at (0, 0), 12 at (10, 0), 13 at (10,
        // 10), 14 at (0, 10). Boundary points are joined in sequence, so another order would give
        // crossing sides.
        for (int n = 0; n < 4; ++n)
        {
            int nStatus = 0;
            Surface().AddPoint(&nStatus, StorePoint(std::to_wstring(11 + n).c_str(), aCorners[n][0], aCorners[n][1], 100.0),
                               SUV::SuvPointC::PK_Boundary, nullptr);
        }
        int nStatus = 0;
        Surface().AddPoint(&nStatus, StorePoint(L"15", 5.0, 5.0, 106.0), SUV::SuvPointC::PK_Surface, nullptr);
    }

public:
    // The Open methods are public because the case tables call them through a SurfaceMapTest
    // reference, and a class derived from it cannot reach protected members that way.
    void OpenBoundary() { Show(App::CTL_Boundary, new SUV::TriBoundTabbedControllerC(&Model())); }

    void OpenSurface()
    {
        Model().m_bOpenPointsPage = true;
        Show(App::CTL_Triangulate, new SUV::TriangulateControllerC(&Model()));
    }

    void OpenResults()
    {
        // The result screens draw the triangle edges, so the triangulation has to exist before the
        // screen is shown.
        Triangulate();
        Show(App::CTL_Results, new SUV::TriResTabbedControllerC(&Model()));
    }

    void OpenVolumeResults()
    {
        Triangulate();
        Show(App::CTL_ComputeVolume, new SUV::VolResTabbedControllerC(&Model()));
    }

    static void Triangulate()
    {
        int nCoincident = 0;
        int nRemoved = 0;
        // The assertion leaves only this function when it fails; the caller goes on, with the test
        // already marked as failed.
        ASSERT_TRUE(Model().m_oTrigEngine.Triangulate(Surface(), nCoincident, nRemoved));
    }

protected:
    // Pages to the right until the map is shown.
    static ABL::MapDialogC* ToMap()
    {
        // Sends no key if the map is already in front, and gives up after three pages. The result
        // is then null, which is why callers test it before use.
        for (int n = 0; n < 3 && dynamic_cast<ABL::MapDialogC*>(Shown()) == nullptr; ++n)
        {
            Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        }
        return dynamic_cast<ABL::MapDialogC*>(Shown());
    }

    // Writes each layer as id:kind, separated by blanks, with a star if its items can be selected.
    // "5:points*" is layer 5 of kind points with selection on.
    static std::string LayerKinds(const ABL::MapDialogC& oMap)
    {
        std::string strKinds;
        for (size_t n = 0; n < oMap.GetLayerCount(); ++n)
        {
            const GUI::LayerC* poLayer = oMap.GetLayerAt(n);
            strKinds += (n == 0 ? "" : " ") + std::to_string(poLayer->GetId()) + ":" + poLayer->GetKind() +
                        (poLayer->IsSelectionEnabled() ? "*" : "");
        }
        return strKinds;
    }

    // Lines of the lines layer by width.
    static std::map<unsigned short, size_t> LinesByWidth(const ABL::MapDialogC& oMap)
    {
        std::map<unsigned short, size_t> mapCounts;
        // A map without this layer, or with a layer of another class, yields an empty result
        // instead of a failure.
        const auto* poLines = dynamic_cast<const ABL::GraphicsLayerC*>(oMap.GetLayer(SuvMapControllerC::LID_Lines));
        for (size_t n = 0; poLines != nullptr && n < poLines->GetDrawingCount(); ++n)
        {
            ++mapCounts[poLines->GetDrawing(n).unWidth];
        }
        return mapCounts;
    }

    static SUV::PointListIteratorC& List() { return *Model().m_poPointListIterator; }
    // Searches the surface anew on each call and returns null if the id is not on it. Tests call
    // it again after each change of kind, because the change replaces the point object and an
    // older pointer would be stale.
    static SUV::SuvPointC* PointOf(const char* pszId)
    {
        for (SUV::SuvPointC* poPoint : Surface().GetPoints())
        {
            if (poPoint->GetPointId().ToUtf8() == pszId)
            {
                return poPoint;
            }
        }
        return nullptr;
    }
};

TEST_F(SurfaceMapTest, LayersAndLinesByKindOfMap)
{
    struct CaseS
    {
        const char* pszScreen;
        std::function<void(SurfaceMapTest&)> fnOpen;
        // Index of the map's tab, which is also the number of Right presses needed from the first
        // page.
        short nMapPage;
        const char* pszLayers;
        std::map<unsigned short, size_t> mapLines;
    };
    // The boundary is drawn closed with width 2; only the result maps add the 8 edges of the
    // four triangles with width 1, the volume's map the four triangles filled without an outline.
    const CaseS aCases[] = {
        {"boundary", [](SurfaceMapTest& o) { o.OpenBoundary(); }, 1,
         "1:points 2:lines 3:areas 4:graphics 5:points 6:points*", {{2, 4}}},
        {"surface", [](SurfaceMapTest& o) { o.OpenSurface(); }, 2, "1:points 2:lines 3:areas 4:graphics 5:points*",
         {{2, 4}}},
        {"results", [](SurfaceMapTest& o) { o.OpenResults(); }, 2, "1:points 2:lines 3:areas 4:graphics 5:points",
         {{1, 8}, {2, 4}}},
        {"volume results", [](SurfaceMapTest& o) { o.OpenVolumeResults(); }, 2,
         "1:points 2:lines 3:areas 4:graphics 5:points", {{0, 4}, {1, 8}, {2, 4}}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszScreen);
        oCase.fnOpen(*this);
        ABL::MapDialogC* poMap = ToMap();
        ASSERT_NE(nullptr, poMap);
        EXPECT_EQ(oCase.nMapPage, Tabs()->GetActivePageIndex());
        EXPECT_EQ("Map", Tabs()->GetPageTitle(oCase.nMapPage).ToUtf8());
        EXPECT_EQ(oCase.pszLayers, LayerKinds(*poMap));
        // The 8 thin edges are the square's four sides and the four lines from the corners to
        // point 15. The sides are therefore drawn twice on the result maps, once with each width.
        EXPECT_EQ(oCase.mapLines, LinesByWidth(*poMap));
        std::string strMenu;
        for (size_t n = 0; n < poMap->GetContextMenuItemCount(); ++n)
        {
            const GUI::MapDialogC::ContextMenuItemS* poItem = poMap->GetContextMenuItem(n);
            // A trailing "-" marks an item without a command. The last item, "-1:-", has neither
            // text nor command.
            strMenu += std::to_string(poItem->lId) + ":" + poItem->strText.ToUtf8() + (poItem->spCommand ? "" : "-") + " ";
        }
        EXPECT_EQ("1006:Turn to point 1004:Turn to here -1:- ", strMenu);
        EXPECT_EQ(0U, UTL::GetAssertionCount());
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        GUI::AppManagerC::Instance().DispatchEvents();
        // Takes the case's screen away so that the next one opens on its own.
        Running()->RemoveController(ActiveId());
    }
}

TEST_F(SurfaceMapTest, ShortBoundariesAndNoneAtAll)
{
    // Two points: the same side drawn there and back; one point closes on itself, which
    // draws nothing; no boundary draws no polygon.
    for (const auto& [nKeep, nLines] : {std::pair<int, size_t>{2, 2}, {1, 0}, {0, 0}})
    {
        // The cases run downwards, 2, 1 and 0 points, so each can go on deleting from what the one
        // before left.
        while (Surface().GetNoBoundaryPoints() > nKeep)
        {
            ASSERT_TRUE(Surface().DeletePoint(Surface().GetBoundary().GetPoints().back()));
        }
        OpenBoundary();
        ABL::MapDialogC* poMap = ToMap();
        ASSERT_NE(nullptr, poMap);
        // Indexing the returned map adds a 0 for a width that was not drawn, so the cases without
        // lines compare cleanly.
        EXPECT_EQ(nLines, LinesByWidth(*poMap)[2]) << nKeep;
        EXPECT_EQ(0U, UTL::GetAssertionCount()) << nKeep;
        Running()->RemoveController(App::CTL_Boundary);
    }
}

TEST_F(SurfaceMapTest, TheViewFitsOnceToTheDrawnResults)
{
    // Asks for a fit on the first showing. The map clears the flag once it has used it, and this
    // is what keeps later visits from fitting again.
    Model().m_bFitMap = true;
    OpenResults();
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    EXPECT_FALSE(Model().m_bFitMap);
    const GUI::MapExtentC oFitted = poMap->GetWindow();
    EXPECT_LT(oFitted.GetWidth(), 30.0) << "the square and a margin, not the job's far points";
    EXPECT_LE(oFitted.GetMinX(), 0.0);
    EXPECT_GE(oFitted.GetMaxX(), 10.0);
    // Stands for a user who zooms out by hand, to a view clearly wider than the fitted one.
    ASSERT_TRUE(poMap->ShowExtent(GUI::MapExtentC(-100.0, -100.0, 100.0, 100.0)));
    const double dUserWidth = poMap->GetWindow().GetWidth();
    // Leaves the map page and returns to it, so that the page's showing code runs a second time.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    ToMap();
    EXPECT_EQ(dUserWidth, poMap->GetWindow().GetWidth()) << "a later visit keeps the user's view";
    EXPECT_TRUE(GUI::PressMapKey(100));
    EXPECT_EQ(oFitted.GetWidth(), poMap->GetWindow().GetWidth()) << "the toolbar's key fits to the results again";
    // The fit to the results passes over the job's points, but their layer must still count for
    // extents afterwards.
    EXPECT_TRUE(poMap->GetLayer(SuvMapControllerC::LID_DbPoint)->IsUsedForExtent()) << "the other fits still see it";
}

TEST_F(SurfaceMapTest, F4TurnsTheListsPointIntoABoundaryPointAndBack)
{
    OpenSurface();
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    SuvMapControllerC* poMapCtrl = dynamic_cast<SuvMapControllerC*>(poMap->GetController());
    ASSERT_NE(nullptr, poMapCtrl);
    // The point is chosen through the list and not by a tap, since the key handler works on the
    // list's current row.
    ASSERT_TRUE(List().SearchById(StringC::FromUtf8("15"), false));
    poMapCtrl->OnF4Pressed();
    EXPECT_EQ(SUV::SuvPointC::PK_Boundary, PointOf("15")->GetKind());
    // A change of kind puts a new point object in place of the old one, so the row's pointer has
    // to be moved along with it.
    EXPECT_EQ(PointOf("15"), List().GetCurrentPointRow()->m_poPoint) << "the row follows the new point";
    EXPECT_EQ(5, LinesByWidth(*poMap)[2]) << "the boundary has five sides now";
    poMapCtrl->OnF4Pressed();
    EXPECT_EQ(SUV::SuvPointC::PK_Surface, PointOf("15")->GetKind());
    // Turning the point back takes it out of the polygon, which returns to the square's four
    // sides.
    EXPECT_EQ(4, LinesByWidth(*poMap)[2]);
}

TEST_F(SurfaceMapTest, F5RemovesASurfacePointAndAsksForABoundaryPoint)
{
    struct CaseS
    {
        const char* pszPoint;
        // Function keys are counted from 0 here: 3 is F4, which makes the point a surface point,
        // and 5 is F6, which deletes it. With 0 nothing changes.
        unsigned short unAnswer;
        std::vector<long> vlBoxes;
        int nKind;  // 0: gone from the surface
        size_t nRows;
    };
    // The cases share one surface, so their order matters. Five rows become 4 when 15 goes without
    // a question, stay 4 while 11 is kept and then changed in kind, and become 3 when 12 is
    // deleted.
    const CaseS aCases[] = {
        {"15", 0, {}, 0, 4},
        {"11", 0, {6414}, SUV::SuvPointC::PK_Boundary, 4},
        {"11", 3, {6414}, SUV::SuvPointC::PK_Surface, 4},
        {"12", 5, {6414}, 0, 3},
    };
    OpenSurface();
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    auto* poMapCtrl = dynamic_cast<SuvMapControllerC*>(poMap->GetController());
    ASSERT_NE(nullptr, poMapCtrl);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::string(oCase.pszPoint) + " answered with key " + std::to_string(oCase.unAnswer));
        m_vBoxes.clear();
        // Set before the key is pressed, because the box is answered while the handler is still
        // running.
        m_oAnswer = GUI::KeyC::Function(oCase.unAnswer);
        ASSERT_TRUE(List().SearchById(StringC::FromUtf8(oCase.pszPoint), false));
        poMapCtrl->OnF5Pressed();
        EXPECT_EQ(oCase.vlBoxes, Numbers());
        SUV::SuvPointC* poPoint = PointOf(oCase.pszPoint);
        EXPECT_EQ(oCase.nKind, poPoint == nullptr ? 0 : poPoint->GetKind());
        EXPECT_EQ(oCase.nRows, List().GetNoRows());
    }
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace

namespace
{
// Adds the view from the picking side: which row the list stands on, which point keys the map
// offers, and how many items a layer really draws.
class SurfaceMapPickTest : public SurfaceMapTest
{
protected:
    static std::string CurrentRow()
    {
        SUV::PointRowDataC* poRow = List().GetCurrentPointRow();
        return poRow == nullptr ? "" : poRow->m_poPoint->GetPointId().ToUtf8();
    }

    // The point keys the map offers: "F4 F5", "F5" or "".
    static std::string PointKeys(const ABL::MapDialogC& oMap)
    {
        std::string strKeys = oMap.HasFunctionKey(GUI::FKEY_F4) ? "F4" : "";
        return oMap.HasFunctionKey(GUI::FKEY_F5) ? strKeys + (strKeys.empty() ? "F5" : " F5") : strKeys;
    }

    // Counts what the map would paint and not what the layer contains, so a layer's filter shows
    // in the number.
    static size_t Drawn(ABL::MapDialogC& oMap, long lLayer)
    {
        size_t nDrawn = 0;
        for (const GUI::MapPrimitiveS& oDrawn : oMap.CollectPrimitives())
        {
            nDrawn += oDrawn.lLayerId == lLayer ? 1 : 0;
        }
        return nDrawn;
    }
};

TEST_F(SurfaceMapPickTest, ATapMovesTheListToThePointAndOffersTheKeys)
{
    struct TapS
    {
        double dX, dY;
        const char* pszRow;
        const char* pszKeys;
    };
    struct CaseS
    {
        const char* pszScreen;
        std::function<void(SurfaceMapTest&)> fnOpen;
        std::vector<TapS> vecTaps;
    };
    // Job point 1 at (10, 5) is no point of the surface and cannot be picked; on the
    // boundary map only boundary points can, and F4 is never offered there.
    const CaseS aCases[] = {
        {"surface", [](SurfaceMapTest& o) { o.OpenSurface(); },
         {{5.0, 5.0, "15", "F4 F5"}, {0.0, 0.0, "11", "F4 F5"}, {10.0, 5.0, "11", "F4 F5"}}},
        {"boundary", [](SurfaceMapTest& o) { o.OpenBoundary(); },
         {{10.0, 10.0, "13", "F5"}, {5.0, 5.0, "13", "F5"}, {0.0, 10.0, "14", "F5"}}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszScreen);
        oCase.fnOpen(*this);
        ABL::MapDialogC* poMap = ToMap();
        ASSERT_NE(nullptr, poMap);
        EXPECT_EQ(5u, Drawn(*poMap, SuvMapControllerC::LID_SurfacePoints)) << "the surface's points only";
        // The five points stored by the set-up above and four that the page fixture brings along.
        EXPECT_EQ(9u, Drawn(*poMap, SuvMapControllerC::LID_DbPoint)) << "all of the job's";
        // The taps build on each other. On the surface map the tap at (10, 5) hits nothing, so the
        // row stays on 11 from the tap before it. On the boundary map the tap on 15 leaves the row
        // on 13 in the same way.
        for (const TapS& oTap : oCase.vecTaps)
        {
            EXPECT_TRUE(GUI::TapShownMap(oTap.dX, oTap.dY));
            // The list follows the tap through queued events, so they have to be handled before
            // the row is read.
            GUI::AppManagerC::Instance().DispatchEvents();
            EXPECT_EQ(oTap.pszRow, CurrentRow()) << oTap.dX << " " << oTap.dY;
            EXPECT_EQ(oTap.pszKeys, PointKeys(*poMap)) << oTap.dX << " " << oTap.dY;
        }
        EXPECT_EQ(0U, UTL::GetAssertionCount());
        Running()->RemoveController(ActiveId());
    }
}

TEST_F(SurfaceMapPickTest, TheKeysActOnThePickedPoint)
{
    OpenSurface();
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    GUI::TapShownMap(5.0, 5.0);
    // Key codes start at 0, so 3 presses F4 and the 4 further down presses F5.
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(SUV::SuvPointC::PK_Boundary, PointOf("15")->GetKind());
    EXPECT_EQ("F4 F5", PointKeys(*poMap)) << "the point stays picked";
    // Point 15 is a boundary point by now, so F5 asks first; the answer 5 is the one that deletes.
    m_oAnswer = GUI::KeyC::Function(5);
    Press(GUI::KeyC::Function(4));
    EXPECT_EQ(std::vector<long>({6414}), Numbers());
    EXPECT_EQ(nullptr, PointOf("15"));
    EXPECT_EQ(4u, Drawn(*poMap, SuvMapControllerC::LID_SurfacePoints));
}

TEST_F(SurfaceMapPickTest, TheListsRowIsPickedOnTheMapWhileItsJobPointIsThere)
{
    OpenSurface();
    // The row is set before the map is opened, so the pick has to be made by the map as it is
    // shown.
    ASSERT_TRUE(List().SearchById(StringC::FromUtf8("13"), false));
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    const GUI::MapItemCollectionC& oPicked = poMap->GetLayer(SuvMapControllerC::LID_SurfacePoints)->GetSelection();
    ASSERT_EQ(1u, oPicked.GetItemCount());
    // Items on this layer carry the point's unique id, which links a pick on the map to the list's
    // row.
    EXPECT_EQ(static_cast<unsigned long>(PointOf("13")->GetPointUniqueId()), oPicked.GetItem(0)->GetObjectId());
    EXPECT_EQ("F4 F5", PointKeys(*poMap));

    // Any other announcement of the map takes the keys away.
    poMap->GetSubject().Notify(0, 2);
    EXPECT_EQ("", PointKeys(*poMap));

    // The row's job point was deleted meanwhile: nothing is picked.
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = L"13";
    // Deletes only the job's point. The surface keeps its own point 13, so the search below still
    // finds the row.
    m_poDb->DeletePoint(m_poDb->FindPoints(oFilter).front());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    ASSERT_TRUE(List().SearchById(StringC::FromUtf8("13"), false));
    ToMap();
    EXPECT_EQ("", PointKeys(*poMap));
    // The missing job point is reported once as an assertion, and the screen carries on without a
    // pick.
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}
} // namespace

namespace
{
TEST_F(SurfaceMapPickTest, OnTheBoundaryMapAPointMadeSurfacePointLeavesTheList)
{
    OpenBoundary();
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    GUI::TapShownMap(0.0, 0.0);
    // The answer F4 turns the boundary point into a surface point instead of deleting it.
    m_oAnswer = GUI::KeyC::Function(3);
    // A job that refuses the change keeps the boundary point, and its row.
    ODM::DbFaultC::FailAt("SetField", 1);
    Press(GUI::KeyC::Function(4));
    ODM::DbFaultC::Clear();
    EXPECT_EQ(SUV::SuvPointC::PK_Boundary, PointOf("11")->GetKind());
    EXPECT_EQ(4u, List().GetNoRows());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // Drops the boxes of the refused attempt, so that the comparison below sees only the second
    // one.
    m_vBoxes.clear();
    Press(GUI::KeyC::Function(4));
    EXPECT_EQ(std::vector<long>({6414}), Numbers());
    EXPECT_EQ(SUV::SuvPointC::PK_Surface, PointOf("11")->GetKind());
    // This list holds boundary points only. Point 11 is still on the surface, but as a surface
    // point it loses its row, and four rows become three.
    EXPECT_EQ(3u, List().GetNoRows()) << "the boundary list drops the row";
    EXPECT_EQ(3u, LinesByWidth(*poMap)[2]);
}

TEST_F(SurfaceMapPickTest, AJobErrorWhilePickingIsShownAndPicksNothing)
{
    OpenSurface();
    ASSERT_TRUE(List().SearchById(StringC::FromUtf8("13"), false));
    // Armed after the list search, so that the fault meets the look-up the map makes when it is
    // shown.
    ODM::DbFaultC::FailAt("FindPoint", 1, 900, "the job cannot be read");
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(1, m_vBoxes[0].lKind);
    EXPECT_EQ(7777, m_vBoxes[0].lNumber);
    EXPECT_EQ("the job cannot be read", m_vBoxes[0].strText);
    EXPECT_EQ("", PointKeys(*poMap));
    // The error must not leave a transaction open, or later work on the job would run inside it.
    EXPECT_EQ(nullptr, ODM::DbTransactionC::Current());
}
} // namespace

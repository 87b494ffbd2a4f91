// The surfaces map beside the boundary, points and result pages: its layers by kind of map,
// the boundary polygon and the triangulation edges it draws, the fit on first showing, and
// F4 and F5 on the point of the points list's current row.
#include "PagesFixture.h"

#include "ABL/GraphicsLayerC.h"
#include "ABL/MapDialogC.h"
#include "SUV_Map.h"
#include "SUV_PointListIterator.h"
#include "SUV_TriBoundTabbedController.h"
#include "SUV_TriResTabbedController.h"
#include "SUV_TriangulateController.h"

#include <functional>
#include <map>

namespace
{
using SUV::SuvMapControllerC;

class SurfaceMapTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // A square of 10 m round a top of 6 m: the four corners are the boundary.
        const double aCorners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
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
    void OpenBoundary() { Show(App::CTL_Boundary, new SUV::TriBoundTabbedControllerC(&Model())); }

    void OpenSurface()
    {
        Model().m_bOpenPointsPage = true;
        Show(App::CTL_Triangulate, new SUV::TriangulateControllerC(&Model()));
    }

    void OpenResults()
    {
        int nCoincident = 0;
        int nRemoved = 0;
        ASSERT_TRUE(Model().m_oTrigEngine.Triangulate(Surface(), nCoincident, nRemoved));
        Show(App::CTL_Results, new SUV::TriResTabbedControllerC(&Model()));
    }

protected:
    // Pages to the right until the map is shown.
    static ABL::MapDialogC* ToMap()
    {
        for (int n = 0; n < 3 && dynamic_cast<ABL::MapDialogC*>(Shown()) == nullptr; ++n)
        {
            Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
        }
        return dynamic_cast<ABL::MapDialogC*>(Shown());
    }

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
        const auto* poLines = dynamic_cast<const ABL::GraphicsLayerC*>(oMap.GetLayer(SuvMapControllerC::LID_Lines));
        for (size_t n = 0; poLines != nullptr && n < poLines->GetDrawingCount(); ++n)
        {
            ++mapCounts[poLines->GetDrawing(n).unWidth];
        }
        return mapCounts;
    }

    static SUV::PointListIteratorC& List() { return *Model().m_poPointListIterator; }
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
        short nMapPage;
        const char* pszLayers;
        std::map<unsigned short, size_t> mapLines;
    };
    // The boundary is drawn closed with width 2; only the result map adds the 8 edges of the
    // four triangles with width 1.
    const CaseS aCases[] = {
        {"boundary", [](SurfaceMapTest& o) { o.OpenBoundary(); }, 1, "1:points 2:lines 4:graphics 5:points 6:points*", {{2, 4}}},
        {"surface", [](SurfaceMapTest& o) { o.OpenSurface(); }, 2, "1:points 2:lines 4:graphics 5:points*", {{2, 4}}},
        {"results", [](SurfaceMapTest& o) { o.OpenResults(); }, 2, "1:points 2:lines 4:graphics 5:points", {{1, 8}, {2, 4}}},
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
        EXPECT_EQ(oCase.mapLines, LinesByWidth(*poMap));
        EXPECT_EQ(0U, UTL::GetAssertionCount());
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        GUI::AppManagerC::Instance().DispatchEvents();
        Running()->RemoveController(ActiveId());
    }
}

TEST_F(SurfaceMapTest, ShortBoundariesAndNoneAtAll)
{
    // Two points: the same side drawn there and back; one point closes on itself, which
    // draws nothing; no boundary draws no polygon.
    for (const auto& [nKeep, nLines] : {std::pair<int, size_t>{2, 2}, {1, 0}, {0, 0}})
    {
        while (Surface().GetNoBoundaryPoints() > nKeep)
        {
            ASSERT_TRUE(Surface().DeletePoint(Surface().GetBoundary().GetPoints().back()));
        }
        OpenBoundary();
        ABL::MapDialogC* poMap = ToMap();
        ASSERT_NE(nullptr, poMap);
        EXPECT_EQ(nLines, LinesByWidth(*poMap)[2]) << nKeep;
        EXPECT_EQ(0U, UTL::GetAssertionCount()) << nKeep;
        Running()->RemoveController(App::CTL_Boundary);
    }
}

TEST_F(SurfaceMapTest, TheViewFitsOnceToTheDrawnResults)
{
    Model().m_bFitMap = true;
    OpenResults();
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    EXPECT_FALSE(Model().m_bFitMap);
    const GUI::MapExtentC oFitted = poMap->GetWindow();
    EXPECT_LT(oFitted.GetWidth(), 30.0) << "the square and a margin, not the job's far points";
    EXPECT_LE(oFitted.GetMinX(), 0.0);
    EXPECT_GE(oFitted.GetMaxX(), 10.0);
    ASSERT_TRUE(poMap->ShowExtent(GUI::MapExtentC(-100.0, -100.0, 100.0, 100.0)));
    const double dUserWidth = poMap->GetWindow().GetWidth();
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    ToMap();
    EXPECT_EQ(dUserWidth, poMap->GetWindow().GetWidth()) << "a later visit keeps the user's view";
}

TEST_F(SurfaceMapTest, F4TurnsTheListsPointIntoABoundaryPointAndBack)
{
    OpenSurface();
    ABL::MapDialogC* poMap = ToMap();
    ASSERT_NE(nullptr, poMap);
    SuvMapControllerC* poMapCtrl = dynamic_cast<SuvMapControllerC*>(poMap->GetController());
    ASSERT_NE(nullptr, poMapCtrl);
    ASSERT_TRUE(List().SearchById(StringC::FromUtf8("15"), false));
    poMapCtrl->OnF4Pressed();
    EXPECT_EQ(SUV::SuvPointC::PK_Boundary, PointOf("15")->GetKind());
    EXPECT_EQ(PointOf("15"), List().GetCurrentPointRow()->m_poPoint) << "the row follows the new point";
    EXPECT_EQ(5, LinesByWidth(*poMap)[2]) << "the boundary has five sides now";
    poMapCtrl->OnF4Pressed();
    EXPECT_EQ(SUV::SuvPointC::PK_Surface, PointOf("15")->GetKind());
    EXPECT_EQ(4, LinesByWidth(*poMap)[2]);
}

TEST_F(SurfaceMapTest, F5RemovesASurfacePointAndAsksForABoundaryPoint)
{
    struct CaseS
    {
        const char* pszPoint;
        unsigned short unAnswer;
        std::vector<long> vlBoxes;
        int nKind;  // 0: gone from the surface
        size_t nRows;
    };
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

// The map page of a plane's points: the job drawn inactive around the defining points in
// use, the view onto the plane they fit and its memory, and the fit to those points.
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/TabbedDialogC.h"
#include "ModelFixture.h"
#include "REP_ManagePointsMapController.h"
#include "REP_ManagePointsTabbedController.h"
#include "UTL/Report.h"

#include <cmath>

namespace
{
using Map = REP::ManagePointsMapControllerC;
using Tabs = REP::ManagePointsTabbedControllerC;
constexpr long APP_ID = 4714;

class MapApplicationC : public GUI::ApplicationC
{
public:
    explicit MapApplicationC(GUI::ControllerC* poController) { AddController(1, poController, true); }
};

class PlanePointMapTest : public ModelFixture
{
protected:
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
        ModelFixture::TearDown();
    }

    // A wall in the plane y = 0, its points 10 m apart, and a point 2 m in front of it.
    Tabs* ShowMap()
    {
        m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_METHOD,
                              static_cast<short>(REP::DefineReferencePlaneModelC::METHOD_JobPoints));
        m_vecPoints = AddPoints({{1000, 2000, 100}, {1010, 2000, 100}, {1010, 2000, 105}, {1000, 2000, 105}});
        StorePoint(L"Front", 1005, 1998, 102);
        auto* poTabs = new Tabs(m_poModel);
        GUI::AppManagerC::Instance().StartApplication(new MapApplicationC(poTabs), APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        poTabs->SelectPage(Tabs::PAGE_Map);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poTabs;
    }
    static Map& MapPage(Tabs& oTabs) { return *dynamic_cast<Map*>(oTabs.GetPageController(Tabs::PAGE_Map)); }
    static ABL::MapDialogC& Dialog(Tabs& oTabs) { return *MapPage(oTabs).GetMapDialog(); }
    // What a layer draws, by label, as the map shows it.
    static std::map<std::string, GUI::MapPrimitiveS> Drawn(Tabs& oTabs, long lLayer)
    {
        std::map<std::string, GUI::MapPrimitiveS> mapDrawn;
        for (const GUI::MapPrimitiveS& oDrawn : Dialog(oTabs).CollectPrimitives())
        {
            if (oDrawn.lLayerId == lLayer)
            {
                mapDrawn[oDrawn.strLabel] = oDrawn;
            }
        }
        return mapDrawn;
    }

    std::vector<ODM::DbObjectC> m_vecPoints;
};
} // namespace

// Only the defining points are active, none of the layers can be picked, and the layer of
// the defining points shows those in use as the page is shown again.
TEST_F(PlanePointMapTest, LayersAndTheDefiningPointsInUse)
{
    Tabs* poTabs = ShowMap();
    ABL::MapDialogC& oMap = Dialog(*poTabs);
    for (const auto& [lId, bActive] : std::vector<std::pair<long, bool>>{
             {Map::LID_Lines, false}, {Map::LID_Areas, false}, {Map::LID_SurveyPoints, true}, {Map::LID_AllPoints, false}})
    {
        ASSERT_NE(nullptr, oMap.GetLayer(lId)) << lId;
        EXPECT_EQ(bActive, oMap.GetLayer(lId)->IsActive()) << lId;
        EXPECT_FALSE(oMap.GetLayer(lId)->IsSelectionEnabled()) << lId;
    }
    EXPECT_NE(nullptr, oMap.GetLayer(Map::LID_Cad));
    EXPECT_EQ(4u, Drawn(*poTabs, Map::LID_SurveyPoints).size());
    EXPECT_EQ(GUI::GREY, Drawn(*poTabs, Map::LID_AllPoints).at("Front").ulColour) << "an inactive layer is grey";
    EXPECT_EQ(608, oMap.GetHelpId()) << "a new plane";

    poTabs->SelectPage(Tabs::PAGE_Points);
    m_poModel->GetMultipointIterator()->GoToEntry(1);
    m_poModel->ToggleCurrentPoint();
    poTabs->SelectPage(Tabs::PAGE_Map);
    const auto mapInUse = Drawn(*poTabs, Map::LID_SurveyPoints);
    EXPECT_EQ(3u, mapInUse.size());
    EXPECT_EQ(0u, mapInUse.count("P2"));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Onto the plane the points lie at their offsets along and up the wall; the point in front
// of it is seen where it stands before it. The view is kept for the next map, and a plane
// the points no longer define gives the plan again.
TEST_F(PlanePointMapTest, TheViewOntoThePlaneAndItsMemory)
{
    Tabs* poTabs = ShowMap();
    ABL::MapDialogC& oMap = Dialog(*poTabs);
    EXPECT_EQ(1, oMap.GetMapMode());
    ASSERT_TRUE(oMap.RunMapKey(Map::KEY_SwitchView));
    EXPECT_EQ(GUI::MapDialogC::MODE_PlaneView, oMap.GetMapMode());
    EXPECT_TRUE(MapPage(*poTabs).IsPlaneView());
    const auto mapPoints = Drawn(*poTabs, Map::LID_SurveyPoints);
    ASSERT_EQ(4u, mapPoints.size());
    const auto Offsets = [&](const char* pszId) { return mapPoints.at(pszId).vecCoords.at(0); };
    EXPECT_NEAR(10.0, std::fabs(Offsets("P2").first - Offsets("P1").first), 1e-9) << "along the wall";
    EXPECT_NEAR(0.0, Offsets("P2").second - Offsets("P1").second, 1e-9);
    EXPECT_NEAR(5.0, Offsets("P4").second - Offsets("P1").second, 1e-9) << "up the wall";
    const auto oFront = Drawn(*poTabs, Map::LID_AllPoints).at("Front").vecCoords.at(0);
    EXPECT_NEAR(0.5 * (Offsets("P1").first + Offsets("P2").first), oFront.first, 1e-9);
    EXPECT_NEAR(Offsets("P1").second + 2.0, oFront.second, 1e-9);

    // Fitted to the defining points: the window holds them, not the point in front.
    ASSERT_TRUE(oMap.RunMapKey(Map::KEY_FitResults));
    EXPECT_NEAR(0.5 * (Offsets("P1").second + Offsets("P4").second), oMap.GetWindow().GetCentreY(), 1e-9);
    for (size_t n = 0; n < oMap.GetLayerCount(); ++n)
    {
        EXPECT_TRUE(oMap.GetLayerAt(n)->IsUsedForExtent()) << "every layer counts again";
    }

    GUI::AppManagerC::Instance().DeleteApplications();
    GUI::AppManagerC::Instance().DispatchEvents();
    Tabs* poAgain = new Tabs(NewModel());
    m_poModel = dynamic_cast<REP::DefineReferencePlaneModelC*>(poAgain->GetModel());
    m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_METHOD,
                          static_cast<short>(REP::DefineReferencePlaneModelC::METHOD_JobPoints));
    for (const ODM::DbObjectC& oPoint : m_vecPoints)
    {
        m_poModel->AddPoint(oPoint);
    }
    GUI::AppManagerC::Instance().StartApplication(new MapApplicationC(poAgain), APP_ID);
    poAgain->SelectPage(Tabs::PAGE_Map);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GUI::MapDialogC::MODE_PlaneView, Dialog(*poAgain).GetMapMode()) << "remembered";

    poAgain->SelectPage(Tabs::PAGE_Points);
    for (int n = 0; n < 3; ++n)
    {
        m_poModel->GetMultipointIterator()->GoToEntry(0);
        m_poModel->DeleteCurrentPoint();
    }
    poAgain->SelectPage(Tabs::PAGE_Map);
    EXPECT_EQ(1, Dialog(*poAgain).GetMapMode()) << "one point defines no plane";
    EXPECT_FALSE(Dialog(*poAgain).RunMapKey(Map::KEY_SwitchView));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

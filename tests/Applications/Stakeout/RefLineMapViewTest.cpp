// The map page of a reference being entered: the points picked there in the method's
// order with their prompts, the reference drawn and its circle completed, the point editor
// on F3, an existing reference offering nothing to pick, and F1 taking what was picked.
#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "STO_RefLineMapViewController.h"
#include "STO_RefLineMapViewControllerData.h"

#include <map>
#include <vector>

#include "ReferenceEntryFixture.h"

namespace
{
using Map = STO::RefLineMapViewControllerC;
using Model = STO::ManageReferenceNewEditModelC;

class RefLineMapViewTest : public ReferenceEntryTest
{
protected:
    void SetUp() override
    {
        ReferenceEntryTest::SetUp();
        m_oA = Point(L"A", 0.0, 0.0);
        m_oB = Point(L"B", 10.0, 10.0);
        m_oC = Point(L"C", 20.0, 0.0);
    }
    // The entry with its method chosen, on the map page.
    Map* ShowMap(long lKind, long lMethod)
    {
        Start(true, lKind);
        Method(lMethod);
        EXPECT_TRUE(m_poEntry->SelectPage(1));
        return m_poEntry->GetMapViewController();
    }
    void Tap(const Map& oMap, double dEast, double dNorth) const { ASSERT_TRUE(oMap.GetMapDialog()->Tap(dEast, dNorth)); }
    static StringC Prompt(unsigned long ulToken) { return StringC(10005, ulToken); }

    ODM::DbObjectC m_oA;
    ODM::DbObjectC m_oB;
    ODM::DbObjectC m_oC;
};

struct PickCaseS
{
    const char* pszName;
    long lKind;
    long lMethod;
    // The points tapped, by their easting, and after each the point to pick next.
    std::vector<double> vecTaps;
    std::vector<long> vecNext;
    // Which tapped point (index into the taps) each reference point became; -1 none.
    int nStart;
    int nSecond;
    int nEnd;
};

TEST_F(RefLineMapViewTest, PointsArePickedInTheOrderTheMethodNeeds)
{
    const PickCaseS aoCases[] = {
        {"arc through three points starts over", 1, Arcs::RAM_ThreePoints, {20.0, 0.0, 10.0, 0.0},
         {Model::AP_Second, Model::AP_End, Model::AP_Start, Model::AP_Second}, 3, 1, 2},
        {"arc by radius", 1, Arcs::RAM_Radius, {20.0, 0.0}, {Model::AP_End, Model::AP_Start}, 0, -1, 1},
        {"line by two points", 0, Lines::RLM_TwoPoints, {10.0, 0.0}, {Model::AP_End, Model::AP_Start}, 0, -1, 1},
        {"line by azimuth replaces its start", 0, Lines::RLM_AzimuthGrade, {10.0, 20.0},
         {Model::AP_Start, Model::AP_Start}, 1, -1, -1},
    };
    const std::map<long, unsigned long> mapPrompts = {
        {Model::AP_Start, Map::TOK_SelectStart}, {Model::AP_Second, Map::TOK_SelectSecond}, {Model::AP_End, Map::TOK_SelectEnd}};
    for (const PickCaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        Map* poMap = ShowMap(oCase.lKind, oCase.lMethod);
        ASSERT_NE(nullptr, poMap);
        EXPECT_EQ(Model::AP_Start, m_poModel->GetActivePoint()) << "the start point is asked for first";
        EXPECT_EQ(Prompt(Map::TOK_SelectStart), GUI::GetInfoMessage());
        // Tap the points in turn (all lie on the x axis or at B).
        std::vector<ODM::DbObjectC> vecTapped;
        for (size_t n = 0; n < oCase.vecTaps.size(); ++n)
        {
            const double dEast = oCase.vecTaps[n];
            Tap(*poMap, dEast, dEast == 10.0 ? 10.0 : 0.0);
            vecTapped.push_back(dEast == 0.0 ? m_oA : dEast == 10.0 ? m_oB : m_oC);
            EXPECT_EQ(oCase.vecNext[n], m_poModel->GetActivePoint()) << "after tap " << n;
            EXPECT_EQ(Prompt(mapPrompts.at(oCase.vecNext[n])), GUI::GetInfoMessage()) << "after tap " << n;
        }
        const auto Id = [&](int nIndex) { return nIndex < 0 ? 0UL : vecTapped[static_cast<size_t>(nIndex)].GetId(); };
        EXPECT_EQ(Id(oCase.nStart), m_poModel->GetStartPointRef().GetId());
        if (oCase.nSecond >= 0)
        {
            EXPECT_EQ(Id(oCase.nSecond), m_poModel->GetSecondPointRef().GetId());
        }
        if (oCase.nEnd >= 0)
        {
            EXPECT_EQ(Id(oCase.nEnd), m_poModel->GetEndPointRef().GetId());
        }
        // A tap beside every point picks nothing and keeps the point asked for.
        const long lBefore = m_poModel->GetActivePoint();
        Tap(*poMap, 500.0, 500.0);
        EXPECT_EQ(lBefore, m_poModel->GetActivePoint());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// Back on the input page, and on F1 from the map page, the picked points are the input.
TEST_F(RefLineMapViewTest, F1OnTheMapPageStoresThePointsPickedThere)
{
    Map* poMap = ShowMap(1, Arcs::RAM_ThreePoints);
    Tap(*poMap, 20.0, 0.0);
    Tap(*poMap, 10.0, 10.0);
    Tap(*poMap, 0.0, 0.0);
    Line(Dlg::LINE_RefId)->OnTextEntered(StringC(L"MapArc"));
    PressF1();
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
    GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
    const GMP::SegmentC* poArc = Segment(Stored(L"MapArc"), spShape);
    ASSERT_NE(nullptr, poArc);
    EXPECT_NEAR(20.0, poArc->GetFromPoint().GetX(), 1e-9) << "from C, the first point tapped";
    EXPECT_NEAR(0.0, poArc->GetToPoint().GetX(), 1e-9);
    EXPECT_NEAR(10.0 * std::numbers::pi, poArc->GetLength(), 1e-9) << "the half circle through B";

    GUI::AppManagerC::Instance().DeleteApplications();
    poMap = ShowMap(0, Lines::RLM_TwoPoints);
    Tap(*poMap, 10.0, 10.0);
    Tap(*poMap, 20.0, 0.0);
    ASSERT_TRUE(m_poEntry->SelectPage(0));
    EXPECT_EQ(m_oB.GetId(), Chooser(Dlg::LINE_StartPt)->GetSelectedPointRef().GetId());
    EXPECT_EQ(m_oC.GetId(), Chooser(Dlg::LINE_EndPt)->GetSelectedPointRef().GetId());
    EXPECT_NEAR(std::sqrt(200.0), Line(Dlg::LINE_Length)->GetDistanceInputCtrl()->GetValue(), 1e-9) << "the length anew";
}

// A line by direction is drawn level over its horizontal distance whatever its grade; a
// radius arc bends by its sign and the rest of its circle completes it.
TEST_F(RefLineMapViewTest, TheReferenceIsDrawnAndItsCircleCompleted)
{
    Start(true, 0);
    Method(Lines::RLM_AzimuthGrade);
    Choose(Dlg::LINE_StartPt, m_oA);
    SetValue(Dlg::LINE_Azimuth, std::numbers::pi / 2.0);
    SetValue(Dlg::LINE_HDistGrid, 40.0);
    SetValue(Dlg::LINE_Grade, 1.0);
    ASSERT_TRUE(m_poEntry->SelectPage(1));
    const STO::RefLineMapViewControllerDataC* poData = m_poEntry->GetMapViewController()->GetData();
    ASSERT_TRUE(poData->m_spLine);
    EXPECT_NEAR(40.0, poData->m_spLine->GetToPoint().GetX(), 1e-9) << "east for 100 gon";
    EXPECT_NEAR(0.0, poData->m_spLine->GetToPoint().GetY(), 1e-9);
    EXPECT_DOUBLE_EQ(poData->m_spLine->GetFromPoint().GetZ(), poData->m_spLine->GetToPoint().GetZ()) << "level";
    EXPECT_EQ(1u, m_poEntry->GetMapViewController()->GetGraphicsLayer()->GetDrawingCount());
    GUI::AppManagerC::Instance().DeleteApplications();

    for (const double dRadius : {15.0, -15.0})
    {
        SCOPED_TRACE(dRadius);
        Start(true, 1);
        Method(Arcs::RAM_Radius);
        Choose(Dlg::LINE_StartPt, m_oA);
        Choose(Dlg::LINE_EndPt, m_oC);
        SetValue(Dlg::LINE_Radius, dRadius);
        ASSERT_TRUE(m_poEntry->SelectPage(1));
        poData = m_poEntry->GetMapViewController()->GetData();
        const GMP::CircularArcC& oArc = *poData->m_spArc;
        const GMP::CircularArcC& oRest = *poData->m_spComplementaryArc;
        ASSERT_FALSE(oArc.IsEmpty());
        ASSERT_FALSE(oRest.IsEmpty());
        EXPECT_EQ(dRadius > 0.0, oArc.IsClockwise());
        EXPECT_EQ(dRadius > 0.0, oArc.GetCenter().GetY() < 0.0) << "a clockwise arc's centre on the right";
        EXPECT_NEAR(2.0 * std::numbers::pi * 15.0, oArc.GetLength() + oRest.GetLength(), 1e-6);
        EXPECT_NEAR(oArc.GetCenter().GetY(), oRest.GetCenter().GetY(), 1e-6);
        EXPECT_NEAR(20.0, oRest.GetFromPoint().GetX(), 1e-9) << "from the arc's end";
        EXPECT_NEAR(0.0, oRest.GetToPoint().GetX(), 1e-9) << "back to its start";
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// An existing reference keeps its points: the map offers none and asks for none.
TEST_F(RefLineMapViewTest, AnEditedReferenceOffersNoPointsToPick)
{
    Start(true, 0);
    PressF1();
    GUI::AppManagerC::Instance().DeleteApplications();
    Start(false, 0, ODM::DbFeatureRefC(m_poDb->FindFeature(StringC(L"R1"))));
    GUI::ClearInfoMessage();
    ASSERT_TRUE(m_poEntry->SelectPage(1));
    Map* poMap = m_poEntry->GetMapViewController();
    EXPECT_TRUE(poMap->IsPointLayerOff());
    EXPECT_FALSE(poMap->GetDbPointLayer()->IsSelectionEnabled());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    const ODM::DbObjectC oStart = m_poModel->GetStartPointRef();
    Tap(*poMap, 20.0, 0.0);
    EXPECT_EQ(oStart.GetId(), m_poModel->GetStartPointRef().GetId());
    EXPECT_EQ(1u, poMap->GetGraphicsLayer()->GetDrawingCount()) << "the reference is still drawn";
}

// F3 edits the point selected on the map; without one it does nothing. The reference
// follows the edited point.
TEST_F(RefLineMapViewTest, F3EditsTheSelectedPoint)
{
    Map* poMap = ShowMap(0, Lines::RLM_TwoPoints);
    poMap->GetDbPointLayer()->GetSelection().Clear();
    poMap->DispatchFunctionKey(GUI::FKEY_F3);
    EXPECT_EQ(nullptr, poMap->GetController(Map::CID_DataManagementPointEditController));

    Tap(*poMap, 10.0, 10.0);
    poMap->DispatchFunctionKey(GUI::FKEY_F3);
    auto* poEditor = dynamic_cast<ABL::DMPointEditControllerC*>(poMap->GetController(Map::CID_DataManagementPointEditController));
    ASSERT_NE(nullptr, poEditor);
    EXPECT_EQ(poEditor, poMap->GetData()->m_poDMPointEditController);
    EXPECT_EQ(m_oB.GetId(), poEditor->GetEditModel()->GetPoint().GetId());
    poMap->OnActiveControllerClosed(Map::CID_DataManagementPointEditController, GUI::EC_KEY_CONT);
    EXPECT_EQ(nullptr, poMap->GetController(Map::CID_DataManagementPointEditController));
    EXPECT_EQ(nullptr, poMap->GetData()->m_poDMPointEditController);
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}
} // namespace

// The map of the plan's editors: each element drawn with its id, its ends marked, the
// element under edit on top, the map fitted to the drawing with a margin across, and the
// map's selection and the list's following each other.
#include "PlanEditorFixture.h"

#include "ABL/GraphicsLayerC.h"
#include "ABL/MapDialogC.h"
#include "CVE_AlignmentController.h"
#include "CVE_HzElementController.h"
#include "CVE_MapViewController.h"
#include "CVE_XMLManager.h"

namespace AlidorTest
{
namespace
{
class MapViewTest : public PlanEditorTest
{
protected:
    // Three straights: east 100 m, north-east and east again.
    void OpenThreeElements()
    {
        NewDesign();
        const GMP::LineC oFirst(GMP::Point3DC(0, 0), GMP::Point3DC(100, 0));
        const GMP::LineC oSecond(GMP::Point3DC(100, 0), GMP::Point3DC(130, 40));
        const GMP::LineC oThird(GMP::Point3DC(130, 40), GMP::Point3DC(200, 40));
        for (const GMP::LineC* poLine : {&oFirst, &oSecond, &oThird})
        {
            ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(poLine));
        }
        OpenPlanList();
    }
    CVE::MapViewControllerC& Shown() const
    {
        GUI::ControllerC* poEditor = Editor();
        return *dynamic_cast<CVE::MapViewControllerC*>(poEditor != nullptr ? poEditor
                                                                            : m_poApp->GetController(App::CTL_Alignment));
    }
    ABL::GraphicsLayerC& Graphics() const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(Shown().GetMapDialog()->GetLayer(CVE::MapViewControllerC::LID_Graphics));
    }
    std::vector<GUI::MapPrimitiveS> Drawings(GUI::MapPrimitiveS::KindE eKind) const
    {
        std::vector<GUI::MapPrimitiveS> vecDrawn;
        for (size_t i = 0; i < Graphics().GetDrawingCount(); ++i)
        {
            if (Graphics().GetDrawing(i).eKind == eKind)
            {
                vecDrawn.push_back(Graphics().GetDrawing(i));
            }
        }
        return vecDrawn;
    }
    void ShowMap() { Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)); }
    const GMP::EnvelopeC& Filter() const { return Shown().GetMapDialog()->GetFilterExtent(); }
};

TEST_F(MapViewTest, ThePlanIsDrawnElementByElementAndFittedWithATenthAcross)
{
    OpenThreeElements();
    ShowMap();
    const std::vector<GUI::MapPrimitiveS> vecCurves = Drawings(GUI::MapPrimitiveS::PK_Curve);
    ASSERT_EQ(3U, vecCurves.size());
    for (long lId = 1; lId <= 3; ++lId)
    {
        EXPECT_EQ(lId, vecCurves[lId - 1].lTag);
        EXPECT_EQ(0UL, vecCurves[lId - 1].ulColour);
        EXPECT_EQ(2, vecCurves[lId - 1].unWidth);
    }
    const std::vector<GUI::MapPrimitiveS> vecPoints = Drawings(GUI::MapPrimitiveS::PK_Point);
    ASSERT_EQ(4U, vecPoints.size()) << "the first start and every end";
    for (const GUI::MapPrimitiveS& oPoint : vecPoints)
    {
        EXPECT_EQ(0, oPoint.lTag);
        EXPECT_EQ(186U, oPoint.unBitmap);
    }
    EXPECT_TRUE(Graphics().IsSelectionEnabled());
    EXPECT_DOUBLE_EQ(-20.0, Filter().GetXMin());
    EXPECT_DOUBLE_EQ(220.0, Filter().GetXMax());
    EXPECT_DOUBLE_EQ(0.0, Filter().GetYMin());
    EXPECT_DOUBLE_EQ(40.0, Filter().GetYMax());
}

// As every map names its lines, the plan carries the design's name, once: on its middle
// element.
TEST_F(MapViewTest, ThePlanCarriesTheDesignsNameOnItsMiddleElement)
{
    OpenThreeElements();
    CVE::XMLManagerC::Instance()->SetProjectName(L"Plan1");
    ShowMap();
    std::vector<std::string> vecLabels;
    for (const GUI::MapPrimitiveS& oCurve : Drawings(GUI::MapPrimitiveS::PK_Curve))
    {
        vecLabels.push_back(oCurve.strLabel);
    }
    EXPECT_EQ((std::vector<std::string>{"", "Plan1", ""}), vecLabels);
    for (const GUI::MapPrimitiveS& oPoint : Drawings(GUI::MapPrimitiveS::PK_Point))
    {
        EXPECT_EQ("", oPoint.strLabel);
    }
}

TEST_F(MapViewTest, WhileAnElementIsEditedItIsDrawnOnTopAndTheRestGreyed)
{
    OpenThreeElements();
    EditElement(2, 1);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    ShowMap();
    const std::vector<GUI::MapPrimitiveS> vecCurves = Drawings(GUI::MapPrimitiveS::PK_Curve);
    ASSERT_EQ(4U, vecCurves.size());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(CVE::MapViewControllerC::COLOUR_Behind, vecCurves[i].ulColour);
        EXPECT_EQ(2, vecCurves[i].unWidth);
    }
    EXPECT_EQ(0, vecCurves[3].lTag);
    EXPECT_EQ(static_cast<unsigned long>(GUI::RED), vecCurves[3].ulColour);
    EXPECT_EQ(4, vecCurves[3].unWidth);
    EXPECT_FALSE(Graphics().IsSelectionEnabled());
    // The edited straight with the map's centre, a fifth of the width on either side.
    const double dWidth = Filter().GetXMax() - Filter().GetXMin();
    EXPECT_GT(dWidth, 30.0 * 1.4 - 1e-9);
    EXPECT_LE(Filter().GetYMin(), 0.0);
    EXPECT_GE(Filter().GetYMax(), 40.0);
}

TEST_F(MapViewTest, AStraightAlongAnAxisIsShownInASquare)
{
    NewDesign();
    const GMP::LineC oLine(GMP::Point3DC(0, 50), GMP::Point3DC(80, 50));
    ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oLine));
    OpenPlanList();
    ShowMap();
    // A square of side 80 about the line, widened by a tenth across.
    EXPECT_DOUBLE_EQ(10.0, Filter().GetYMin());
    EXPECT_DOUBLE_EQ(90.0, Filter().GetYMax());
    EXPECT_DOUBLE_EQ(-8.0, Filter().GetXMin());
    EXPECT_DOUBLE_EQ(88.0, Filter().GetXMax());
}

TEST_F(MapViewTest, TheMapsSelectionAndTheListsFollowEachOther)
{
    OpenThreeElements();
    List().SetSelectedId(2);
    ShowMap();
    ASSERT_EQ(1U, Graphics().GetSelection().GetItemCount());
    EXPECT_EQ(2U, Graphics().GetSelection().GetItem(0)->GetObjectId());
    // A tap on the third straight selects its row.
    ASSERT_TRUE(Shown().GetMapDialog()->Tap(170, 40.2));
    EXPECT_EQ(3, List().GetSelectedId());
    // Any other announcement changes nothing.
    Shown().OnMapEvent(0, 2);
    Shown().OnMapEvent(1, 8);
    EXPECT_EQ(3, List().GetSelectedId());
}

TEST_F(MapViewTest, AnEmptyPlanSelectsNothingOnTheMap)
{
    NewDesign();
    OpenPlanList();
    ShowMap();
    EXPECT_FALSE(Shown().SelectSegmentOnMap()) << "two rows only";
    EXPECT_EQ(0U, Graphics().GetDrawingCount());
}
} // namespace
} // namespace AlidorTest

// The map pages' tools: a graphics layer's points as items by their index, the toolbar, the
// centre-to-selected-point command and the framework's job line 64.
#include "ABL/AppSystemInfoC.h"
#include "ABL/CentreToSelectedPointCommandC.h"
#include "ABL/DTMJobComboLineC.h"
#include "ODM/DbDatabaseC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"
#include "ABLMap/MapDialogC.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The map with a graphics layer of three points, indices 1 to 3.
struct PlotS
{
    // The points lie on one line, point l at (100 * l, 50 * l), so index 2 is drawn at (200, 100)
    // and a tap at (300, 150) meets index 3. The tests below rely on these numbers.
    PlotS()
    {
        // Only a plain pointer is kept here and the fixture never deletes the layer; it is handed
        // to oMap below, and the tests use it only while oMap lives.
        poLayer = new ABL::GraphicsLayerC(1);
        poLayer->SetPointsSelectable(true);
        for (long l = 1; l <= 3; ++l)
        {
            EXPECT_TRUE(poLayer->AddPoint(l, 0, GMP::Point3DC(100.0 * l, 50.0 * l), GUI::BitmapDrawingInfoC(163)));
        }
        EXPECT_TRUE(oMap.AddLayer(poLayer));
        // Zooming comes after the points are in the layer, because the extent depends on them.
        // They span 100 to 300 and 50 to 150, so point 1 is at a corner of that span and centring
        // on it has to move the window.
        oMap.ZoomToFullExtent();
    }
    ABL::MapDialogC oMap;
    ABL::GraphicsLayerC* poLayer;
};

TEST(GraphicsLayerItemsTest, ItemsByIndexCarryWhereThePointIsDrawn)
{
    PlotS oPlot;
    // GetItem hands out a shared pointer to a more general item type; the cast has to succeed
    // before index and geometry can be read.
    const auto spItem = boost::dynamic_pointer_cast<ABL::GraphicsMapItemC>(oPlot.poLayer->GetItem(2));
    ASSERT_TRUE(spItem);
    EXPECT_EQ(2, spItem->GetIndex());
    EXPECT_DOUBLE_EQ(200.0, spItem->GetGeometry().GetX());
    EXPECT_DOUBLE_EQ(100.0, spItem->GetGeometry().GetY());
    // Index 4 is one past the highest index added, and the answer is an empty pointer rather than
    // some neighbouring item.
    EXPECT_FALSE(oPlot.poLayer->GetItem(4)) << "no point of that index";
    // A tap selects the same kind of item as the index does.
    ASSERT_TRUE(oPlot.oMap.Tap(300.0, 150.0));
    ASSERT_EQ(1u, oPlot.poLayer->GetSelection().GetItemCount());
    // The raw pointer is borrowed from the selection's own item, so it must not be used after the
    // selection changes.
    const auto* poTapped = dynamic_cast<const ABL::GraphicsMapItemC*>(oPlot.poLayer->GetSelection().GetItem(0).get());
    ASSERT_NE(nullptr, poTapped);
    EXPECT_EQ(3, poTapped->GetIndex());
}

TEST(MapToolbarTest, ToolsTakeAPositionOnceAndRunWhileTheyCan)
{
    PlotS oPlot;
    GUI::MapToolbarC* poToolbar = oPlot.oMap.GetToolbarManager();
    ASSERT_NE(nullptr, poToolbar);
    const boost::shared_ptr<UTL::CommandI> spCentre(new ABL::CentreToSelectedPointCommandC(&oPlot.oMap));
    // The second argument is the position and the third the bitmap. Position 10 is then taken, so
    // the next call fails even though its bitmap, 201, differs.
    EXPECT_TRUE(poToolbar->AddTool(spCentre, 10, 200));
    EXPECT_FALSE(poToolbar->AddTool(spCentre, 10, 201)) << "a taken position";
    EXPECT_FALSE(poToolbar->AddTool(nullptr, 11, 200));
    ASSERT_EQ(1u, poToolbar->GetToolCount());
    // Bitmap 200 shows that the refused call did not replace the first tool. GetTool counts from 0
    // over the tools added, not over their positions, so tool 0 is the one at position 10.
    EXPECT_EQ(200u, poToolbar->GetTool(0)->ulBitmap);
    EXPECT_EQ(nullptr, poToolbar->GetTool(1));
    EXPECT_FALSE(poToolbar->RunTool(0)) << "nothing selected";
    // The expected text closes the array straight after one tool, so it also proves that neither
    // refused tool is described. The tool is listed while it cannot run, with enabled set to
    // false.
    EXPECT_NE(std::string::npos, oPlot.oMap.DescribeJson().find("\"toolbar\":[{\"position\":10,\"bitmap\":200,\"enabled\":false}]"));
}

TEST(CentreToSelectedPointTest, CentresOnlyOnExactlyOneSelectedPoint)
{
    PlotS oPlot;
    ABL::CentreToSelectedPointCommandC oCentre(&oPlot.oMap);
    // The window is copied, not referenced, so that centring later cannot change the values
    // compared against.
    const GUI::MapExtentC oBefore = oPlot.oMap.GetWindow();
    EXPECT_FALSE(oCentre.CentreOnSelection()) << "none selected";
    ASSERT_TRUE(oPlot.poLayer->SelectPoint(1));
    // SelectPoint adds to the selection: after these two calls points 1 and 3 are both selected,
    // which is one too many for the command.
    ASSERT_TRUE(oPlot.poLayer->SelectPoint(3));
    EXPECT_FALSE(oCentre.IsExecutable());
    EXPECT_FALSE(oCentre.CentreOnSelection()) << "two selected";
    EXPECT_DOUBLE_EQ(oBefore.GetMinX(), oPlot.oMap.GetWindow().GetMinX());
    // Without clearing, points 1 and 3 would both stay selected and the command would go on
    // refusing.
    oPlot.poLayer->GetSelection().Clear();
    ASSERT_TRUE(oPlot.poLayer->SelectPoint(1));
    EXPECT_TRUE(oCentre.IsExecutable());
    EXPECT_TRUE(oCentre.CentreOnSelection());
    const GUI::MapExtentC& oAfter = oPlot.oMap.GetWindow();
    // The middle of the window is half the sum of its edges, and must be (100, 50), where point 1
    // is drawn.
    EXPECT_NEAR(100.0, 0.5 * (oAfter.GetMinX() + oAfter.GetMaxX()), 1e-9);
    EXPECT_NEAR(50.0, 0.5 * (oAfter.GetMinY() + oAfter.GetMaxY()), 1e-9);
    EXPECT_NEAR(oBefore.GetWidth(), oAfter.GetWidth(), 1e-9) << "the scale stays";
}

TEST(FrameworkJobLineTest, TheFrameworksLine64ChoosesAJobOfTheMeasurementJobsDevice)
{
    // The caller owns the created line, hence the unique_ptr; poJobLine is only a typed view of
    // the same object.
    std::unique_ptr<GUI::ComboLineCtrlC> upLine(
        ABL::AppSystemInfoC::Instance()->CreateComboLine(64, ABL::AppSystemInfoC::FRAMEWORK_APPL));
    auto* poJobLine = dynamic_cast<ABL::JobComboLineC*>(upLine.get());
    ASSERT_NE(nullptr, poJobLine);
    EXPECT_EQ(64, poJobLine->GetId());
    ASSERT_NE(nullptr, poJobLine->GetJobBox());
    EXPECT_EQ(ABL::AppSystemInfoC::JM_MeasJob, poJobLine->GetJobBox()->GetKind());
    // The device is compared with the framework's current answer instead of a fixed value, so the
    // test holds whichever device the measurement job is on.
    EXPECT_EQ(ABL::AppSystemInfoC::Instance()->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob),
              poJobLine->GetJobBox()->GetDevice());
}
} // namespace

namespace
{
TEST(FrameworkJobLineTest, TheDynamicJobLinesByIdAndNoneLeavesTheFrameworkWithoutADtmJob)
{
    ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    // An id without a dynamic line gives null; the two lines created below report ids 60 and 61.
    EXPECT_EQ(nullptr, poFramework->CreateDynCtrl(62));
    std::unique_ptr<GUI::ComboLineCtrlC> upData(poFramework->CreateDynCtrl(ABL::AppSystemInfoC::DYN_DataJob));
    auto* poData = dynamic_cast<ABL::JobComboLineC*>(upData.get());
    ASSERT_NE(nullptr, poData);
    EXPECT_EQ(60, poData->GetId());
    EXPECT_EQ(ABL::AppSystemInfoC::JM_DataJob, poData->GetJobBox()->GetKind());
    std::unique_ptr<GUI::ComboLineCtrlC> upDtm(poFramework->CreateDynCtrl(ABL::AppSystemInfoC::DYN_DtmJob));
    // What marks the DTM line is the type of its combo box, so the cast is made on the input
    // control and not on the line.
    auto* poDtm = dynamic_cast<ABL::DTMJobComboBoxC*>(upDtm->GetComboBoxInputCtrl());
    ASSERT_NE(nullptr, poDtm);
    EXPECT_EQ(61, upDtm->GetId());
    // Some DTM job is current; choosing "none" leaves the framework without one.
    ODM::DbDatabaseC oDtm;
    // The framework is given the address of a local database. Choosing "none" below makes it give
    // up that pointer before oDtm goes out of scope.
    poFramework->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oDtm, ODM::JobInfoC(), 1);
    ASSERT_TRUE(poDtm->SelectText(StringC(0, ABL::DTMJobComboBoxC::P_NONE_TOK)));
    // Selecting the text and committing it are separate steps; the framework's job is checked only
    // after the commit.
    EXPECT_TRUE(poDtm->CommitSelection());
    EXPECT_EQ(nullptr, poFramework->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob));
}
} // namespace

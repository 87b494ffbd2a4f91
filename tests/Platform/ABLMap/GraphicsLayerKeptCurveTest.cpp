// Curves a graphics layer keeps come back by their drawing's index, also after drawings
// before them were removed.
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"

#include <gtest/gtest.h>

namespace
{
// Null stands for two cases here: no item at that index, since a dynamic_cast of null gives null,
// and an item that holds no curve. The shared item is let go on return, so callers compare the
// address and do not take the curve over.
const GMP::CurveC* KeptCurve(const ABL::GraphicsLayerC& oLayer, size_t nIndex)
{
    const auto spItem = oLayer.GetKeptItem(nIndex);
    const auto* poItem = dynamic_cast<const ABL::GraphicsMapItemC*>(spItem.get());
    return poItem == nullptr ? nullptr : poItem->GetCurve().Get();
}

TEST(GraphicsLayerKeptCurveTest, KeptCurvesFollowTheirDrawings)
{
    ABL::GraphicsLayerC oLayer(100);
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTGREEN, 3);
    GMP::RefCountPtrC<GMP::CurveC> spA(new GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(1, 0)));
    GMP::RefCountPtrC<GMP::CurveC> spB(new GMP::LineC(GMP::Point3DC(0, 1), GMP::Point3DC(1, 1)));
    // The point between the two curves makes the drawing's index differ from the count of curves:
    // spB is the second curve but sits at index 2.
    ASSERT_TRUE(oLayer.AddCurve(1, 0, spA, oPen));
    ASSERT_TRUE(oLayer.AddPoint(2, 0, GMP::Point3DC(5, 5), GUI::BitmapDrawingInfoC()));
    ASSERT_TRUE(oLayer.AddCurve(3, 0, spB, oPen));
    // A null curve is refused and takes up no index, which is why index 3 is still empty below.
    EXPECT_FALSE(oLayer.AddCurve(4, 0, GMP::RefCountPtrC<GMP::CurveC>(), oPen));

    EXPECT_EQ(spA.Get(), KeptCurve(oLayer, 0));
    const auto spPoint = oLayer.GetKeptItem(1);
    EXPECT_EQ(ABL::GraphicsMapItemC::ITEM_Point,
              dynamic_cast<const ABL::GraphicsMapItemC&>(*spPoint).GetItemType());
    EXPECT_EQ(spB.Get(), KeptCurve(oLayer, 2));
    EXPECT_FALSE(oLayer.GetKeptItem(3));

    // Removing drawing 1 moves the others down by one: the point goes from index 1 to 0, where no
    // curve is found, and spB from 2 to 1.
    oLayer.RemoveLevel(1);
    EXPECT_EQ(nullptr, KeptCurve(oLayer, 0));
    EXPECT_EQ(spB.Get(), KeptCurve(oLayer, 1));
    // This takes away the drawing with id 3 and leaves the point, so the curve added next lands at
    // index 1.
    ASSERT_TRUE(oLayer.RemoveFrom(3));
    EXPECT_EQ(1u, oLayer.GetDrawingCount());
    ASSERT_TRUE(oLayer.AddCurve(5, 0, spA, oPen));
    EXPECT_EQ(spA.Get(), KeptCurve(oLayer, 1));
    oLayer.RemoveAll();
    EXPECT_FALSE(oLayer.GetKeptItem(0));
}

// A kept curve drawn again on another layer shows the same points with its own level and
// pen, and carries the same curve; what keeps no curve is not drawn again.
TEST(GraphicsLayerKeptCurveTest, AKeptCurveIsDrawnAgainOnAnotherLayerAsItWasDrawn)
{
    ABL::GraphicsLayerC oZones(100);
    ABL::GraphicsLayerC oInside(101);
    const GUI::CurveDrawingInfoC oGreen(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTGREEN, 3);
    const GUI::CurveDrawingInfoC oRed(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTRED, 4);
    // The ring is a half circle of radius 5 from (0, 0) to (10, 0), closed by a straight line
    // back, so its drawing depends on how the arc is sampled.
    GMP::RefCountPtrC<GMP::Polyline2DC> spRing(new GMP::Polyline2DC());
    GMP::CircularArcC oArc;
    oArc.Create(GMP::Point3DC(0, 0), GMP::Point3DC(10, 0), 5.0, true);
    spRing->AddSegment(oArc);
    spRing->AddSegment(GMP::LineC(GMP::Point3DC(10, 0), GMP::Point3DC(0, 0)));
    ASSERT_TRUE(oZones.AddCurve(0, 0, GMP::RefCountPtrC<GMP::CurveC>(spRing.Get()), oGreen));
    // Passed by plain address from the stack, this line is drawn but not kept, as the layer could
    // not hold on to it.
    GMP::LineC oUnkept(GMP::Point3DC(0, 1), GMP::Point3DC(1, 1));
    ASSERT_TRUE(oZones.AddCurve(0, 0, &oUnkept, oGreen));
    ASSERT_TRUE(oZones.AddPoint(0, 0, GMP::Point3DC(5, 5), GUI::BitmapDrawingInfoC()));

    ASSERT_TRUE(oInside.AddKeptCurveOf(7, oZones, 0, oRed, StringC(L"Well")));
    // A layer with the same id, tag, pen and label is given the curve directly and serves as the
    // yardstick for the points of the redrawn one.
    ABL::GraphicsLayerC oSampled(101);
    ASSERT_TRUE(oSampled.AddCurve(7, 0, GMP::RefCountPtrC<GMP::CurveC>(spRing.Get()), oRed, StringC(L"Well")));
    const GUI::MapPrimitiveS& oDrawn = oInside.GetDrawing(0);
    EXPECT_EQ(oSampled.GetDrawing(0).vecCoords, oDrawn.vecCoords) << "the points of a drawing made anew";
    EXPECT_EQ(101, oDrawn.lLayerId);
    EXPECT_EQ(7, oDrawn.lTag);
    EXPECT_EQ(GUI::LIGHTRED, oDrawn.ulColour);
    EXPECT_EQ(4u, oDrawn.unWidth);
    EXPECT_EQ("Well", oDrawn.strLabel);
    EXPECT_EQ(spRing.Get(), oInside.GetKeptCurve(0).Get());
    EXPECT_EQ(GUI::LIGHTGREEN, oZones.GetDrawing(0).ulColour) << "the first layer's drawing stays";

    // Index 1 is the line drawn without being kept, 2 is the point and 3 lies past the last
    // drawing. A refusal must add nothing, so the count stays at 1.
    for (const size_t nIndex : {size_t(1), size_t(2), size_t(3)})
        EXPECT_FALSE(oInside.AddKeptCurveOf(7, oZones, nIndex, oRed)) << nIndex;
    EXPECT_EQ(1u, oInside.GetDrawingCount());
}
} // namespace

// Curves a graphics layer keeps come back by their drawing's index, also after drawings
// before them were removed.
#include "ABL/GraphicsLayerC.h"
#include "ABL/GraphicsMapItemC.h"
#include "GMP/LineC.h"

#include <gtest/gtest.h>

namespace
{
// Adds two curves with a point between them to a layer and checks which drawing each index answers
// as others are removed. KeptCurve gives null both for an index without an item and for an item
// without a curve; the raw pointer it returns stays usable because the test holds the curves in
// spA and spB.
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
    ASSERT_TRUE(oLayer.AddCurve(1, 0, spA, oPen));
    ASSERT_TRUE(oLayer.AddPoint(2, 0, GMP::Point3DC(5, 5), GUI::BitmapDrawingInfoC()));
    ASSERT_TRUE(oLayer.AddCurve(3, 0, spB, oPen));
    // A null curve is refused and takes no index, so index 3 stays empty.
    EXPECT_FALSE(oLayer.AddCurve(4, 0, GMP::RefCountPtrC<GMP::CurveC>(), oPen));

    EXPECT_EQ(spA.Get(), KeptCurve(oLayer, 0));
    const auto spPoint = oLayer.GetKeptItem(1);
    EXPECT_EQ(ABL::GraphicsMapItemC::ITEM_Point,
              dynamic_cast<const ABL::GraphicsMapItemC&>(*spPoint).GetItemType());
    EXPECT_EQ(spB.Get(), KeptCurve(oLayer, 2));
    EXPECT_FALSE(oLayer.GetKeptItem(3));

    oLayer.RemoveLevel(1);
    // The indexes close up after the removal: the point moves from 1 to 0 and spB from 2 to 1.
    EXPECT_EQ(nullptr, KeptCurve(oLayer, 0));
    EXPECT_EQ(spB.Get(), KeptCurve(oLayer, 1));
    ASSERT_TRUE(oLayer.RemoveFrom(3));
    // The point alone is left, so the curve added next gets index 1.
    EXPECT_EQ(1u, oLayer.GetDrawingCount());
    ASSERT_TRUE(oLayer.AddCurve(5, 0, spA, oPen));
    EXPECT_EQ(spA.Get(), KeptCurve(oLayer, 1));
    oLayer.RemoveAll();
    EXPECT_FALSE(oLayer.GetKeptItem(0));
}
} // namespace

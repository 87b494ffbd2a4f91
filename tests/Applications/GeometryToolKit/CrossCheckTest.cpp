// A reference and a road-computation stringline built from the same elements agree.
#include "GtkTestSupport.h"

#include "KRT/StringlineC.h"

using namespace GtkTest;

namespace
{
// Bound for differences in points, distances and offsets between the two computations. The total
// lengths are held to a tighter 1e-9.
constexpr double AGREEMENT = 1e-4;

// Straight, clockwise arc, counter-clockwise arc, straight, each from the end of the one
// before, in survey-sized coordinates.
std::vector<std::unique_ptr<GMP::SegmentC>> MixedElements()
{
    std::vector<std::unique_ptr<GMP::SegmentC>> vecElements;
    GMP::Point3DC oEnd(512000.0, 5230000.0);
    // Create counts directions from east, so the azimuth of 30 degrees is converted once. The
    // later directions come from GetToDir and are already in that form.
    double dDirection = MAT::ConvertAzimuthDirection(PI / 6.0);
    // Takes ownership of the element and moves the shared end point and direction on to its end.
    // It must run after the element's Create and before the next one's, or the chain breaks.
    auto fnAdd = [&](GMP::SegmentC* poElement) {
        oEnd = poElement->GetToPoint();
        dDirection = poElement->GetToDir();
        vecElements.emplace_back(poElement);
    };
    auto* poFirst = new GMP::LineC;
    poFirst->Create(oEnd, dDirection, 100.0);
    fnAdd(poFirst);
    auto* poRight = new GMP::CircularArcC;
    poRight->Create(oEnd, dDirection, 200.0, 150.0, true);
    fnAdd(poRight);
    auto* poLeft = new GMP::CircularArcC;
    poLeft->Create(oEnd, dDirection, 300.0, 120.0, false);
    fnAdd(poLeft);
    auto* poLast = new GMP::LineC;
    poLast->Create(oEnd, dDirection, 80.0);
    fnAdd(poLast);
    return vecElements;
}

TEST(CrossCheckTest, PointsAtChainageAndOffsetAndProjectionsAgreeWithTheStringline)
{
    // Only the reference knows a start chainage; the stringline counts from 0.
    // ComputePointAtChainage therefore gets 2500 added, while the distance that ProjectPoint
    // returns is compared without it.
    const double dStartChainage = 2500.0;
    const auto vecElements = MixedElements();
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    KRT::StringlineC oStringline;
    std::vector<double> vecStarts;
    double dAcc = 0.0;
    for (const auto& poElement : vecElements)
    {
        ASSERT_EQ(GTK::RES_OK, oReference.AppendSegment(poElement.get()));
        ASSERT_TRUE(oStringline.AddHorizontalElement(*poElement));
        // Stored before the length is added, so each entry is the distance to the element's own
        // start: 0, 100, 250 and 370.
        vecStarts.push_back(dAcc);
        dAcc += poElement->GetLength();
    }
    oReference.BuildExtensions();
    oReference.SetStartChainage(dStartChainage);
    ASSERT_NEAR(oStringline.GetLength(), oReference.GetLength(), 1e-9);

    size_t nChecked = 0;
    for (size_t i = 0; i < vecElements.size(); ++i)
    {
        const double dLength = vecElements[i]->GetLength();
        // Both ends are included, so each inner joint is tested twice, as the end of one element
        // and as the start of the next.
        for (const double dWithin : {0.0, dLength / 2.0, dLength})
        {
            // Both sides and the line itself. The offsets stay far below the arc radii of 200 and
            // 300, so each offset point has a clear foot on the line.
            for (const double dOffset : {-5.0, 0.0, 7.5})
            {
                const double dDistance = vecStarts[i] + dWithin;
                SCOPED_TRACE(std::to_string(dDistance) + " " + std::to_string(dOffset));
                GMP::Point3DC oOwn;
                ASSERT_EQ(GTK::RES_OK, oReference.ComputePointAtChainage(dStartChainage + dDistance, dOffset, oOwn));
                GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
                ASSERT_TRUE(oStringline.ComputeAtDistance(dDistance, dOffset, 0.0, spAt));
                EXPECT_LT(oOwn.GetDistance2D(spAt->GetPoint()), AGREEMENT);

                GMP::Point3DC oFoot;
                double dAlong = 0.0, dAcross = 0.0;
                // Projects the point just computed, which should lead back to the distance and
                // offset it was made from.
                ASSERT_EQ(GTK::RES_OK, oReference.ProjectPoint(oOwn, oFoot, dAlong, dAcross, 0.0));
                KRT::InfoCollectionT oInfos;
                KRT::ProjectCollectionT oResults;
                ASSERT_GT(oStringline.ProjectPointToCurve(oOwn, oInfos, oResults), 0);
                GMP::RefCountPtrC<KRT::Project3DResultC> spNearest;
                ASSERT_TRUE(oResults.GetItem(0, spNearest));
                EXPECT_NEAR(spNearest->GetDistance(KRT::ALN_Horizontal).GetDbl(), dAlong, AGREEMENT);
                EXPECT_NEAR(spNearest->GetOffset(KRT::ALN_Horizontal).GetDbl(), dAcross, AGREEMENT);
                // The checks above only compare the two computations with each other. These two
                // compare with the input, so an error common to both is noticed too.
                EXPECT_NEAR(dDistance, dAlong, AGREEMENT);
                EXPECT_NEAR(dOffset, dAcross, AGREEMENT);
                EXPECT_LT(oFoot.GetDistance2D(spNearest->GetBasePt()), AGREEMENT);
                ++nChecked;
            }
        }
    }
    // Four elements, three positions and three offsets make 36. Without this check an empty
    // element list would pass unnoticed.
    EXPECT_EQ(36u, nChecked);
}
} // namespace

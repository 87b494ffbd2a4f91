/*
 * Job point ids travel with the end points of plane elements, and these tests follow them from a
 * single point up to whole elements. JobPoint makes a point that carries an id, and a table of
 * creators turns such points into lines, arcs, transitions and parabolas. A clone of the element
 * is re-derived, moved and rotated before the ids at its ends are read back. A reversed transition
 * comes last, with its ids expected at the opposite ends.
 */
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace
{
GMP::Point3DC JobPoint(double dX, double dY, unsigned long ulId)
{
    // The height of 5.0 fills the third coordinate; no expectation here reads it.
    GMP::Point3DC oPoint(dX, dY, 5.0);
    oPoint.SetJobPointId(ulId);
    return oPoint;
}

struct CreatorCaseS
{
    std::string strName;
    // Returns a new element that the caller owns, or null when the creation was refused, so the
    // loop needs just one check on the pointer.
    std::function<GMP::SegmentC*(const GMP::Point3DC&, const GMP::Point3DC&)> fnCreate;
};
} // namespace

TEST(JobPointIdTest, APlainPointCarriesNoneAndAnEmptiedPointDropsIt)
{
    EXPECT_EQ(0UL, GMP::Point3DC(1.0, 2.0).GetJobPointId());
    GMP::Point3DC oPoint = JobPoint(1.0, 2.0, 17);
    oPoint.Move(3.0, 4.0);
    oPoint.Rotate(1.0, GMP::Point2DC(0.0, 0.0));
    // Reading the id through a fresh copy covers the copy constructor as well as the move and the
    // turn before it.
    EXPECT_EQ(17UL, GMP::Point3DC(oPoint).GetJobPointId());
    oPoint.SetEmpty();
    EXPECT_EQ(0UL, oPoint.GetJobPointId());
}

// Every creator that takes both end points keeps their ids, and so do clones, the
// re-derivation and moving the element.
TEST(JobPointIdTest, CreatorsClonesAndMotionsKeepTheIdsOfTheEnds)
{
    const std::vector<CreatorCaseS> vecCases = {
        {"line", [](const GMP::Point3DC& oA, const GMP::Point3DC& oB) {
             auto* po = new GMP::LineC;
             // On refusal the comma expression deletes the element first and then yields null.
             return po->Create(oA, oB) == GMP::GMP_S_OK ? po : (delete po, nullptr);
         }},
        {"arc by radius", [](const GMP::Point3DC& oA, const GMP::Point3DC& oB) {
             auto* po = new GMP::CircularArcC;
             return po->Create(oA, oB, 80.0, true) == GMP::GMP_S_OK ? po : (delete po, nullptr);
         }},
        {"arc by centre", [](const GMP::Point3DC& oA, const GMP::Point3DC& oB) {
             auto* po = new GMP::CircularArcC;
             return po->Create(oA, oB, GMP::Point3DC(50.0, 0.0), false, 0.001) == GMP::GMP_S_OK ? po
                                                                                        : (delete po, nullptr);
         }},
        {"transition", [](const GMP::Point3DC& oA, const GMP::Point3DC&) -> GMP::SegmentC* {
             // The end of a transition follows from its shape, so the second point of the table
             // can't be used. A trial curve finds the end, which gets id 22 and goes into the
             // creator that takes both ends.
             GMP::ClothoidC oShape;
             if (oShape.Create(oA, 0.0, GMP::UNDEFINED_DOUBLE, 200.0, 60.0, true) != GMP::GMP_S_OK)
             {
                 return nullptr;
             }
             auto* po = new GMP::ClothoidC;
             const GMP::Point3DC oEnd = JobPoint(oShape.GetToPoint().GetX(), oShape.GetToPoint().GetY(), 22);
             return po->Create(oA, oEnd, GMP::UNDEFINED_DOUBLE, 200.0, 60.0, true, 1e-6) == GMP::GMP_S_OK
                        ? po
                        : (delete po, nullptr);
         }},
        {"parabola", [](const GMP::Point3DC& oA, const GMP::Point3DC& oB) {
             auto* po = new GMP::Parabola2C;
             return po->Create(oA, oB, 5000.0) == GMP::GMP_S_OK ? po : (delete po, nullptr);
         }},
    };
    for (const CreatorCaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.strName);
        std::unique_ptr<GMP::SegmentC> poElement(oCase.fnCreate(JobPoint(0.0, 0.0, 21), JobPoint(100.0, 0.0, 22)));
        ASSERT_NE(nullptr, poElement);
        std::unique_ptr<GMP::SegmentC> poClone(poElement->Clone());
        EXPECT_EQ(GMP::GMP_S_OK, poClone->Recompute());
        poClone->Move(10.0, 20.0);
        poClone->Rotate(0.3, GMP::Point2DC(1.0, 1.0));
        EXPECT_EQ(21UL, poClone->GetFromPoint().GetJobPointId());
        EXPECT_EQ(22UL, poClone->GetToPoint().GetJobPointId());
    }
}

TEST(JobPointIdTest, AReversedTransitionSwapsTheIds)
{
    GMP::ClothoidC oCurve;
    ASSERT_EQ(GMP::GMP_S_OK, oCurve.Create(JobPoint(0.0, 0.0, 3), 0.0, GMP::UNDEFINED_DOUBLE, 150.0, 40.0, false));
    // The first creation was given no end point, so the computed end is fetched, tagged with 4 and
    // passed to a second creation of the same shape.
    GMP::Point3DC oEnd = oCurve.GetToPoint();
    oEnd.SetJobPointId(4);
    ASSERT_EQ(GMP::GMP_S_OK, oCurve.Create(JobPoint(0.0, 0.0, 3), oEnd, GMP::UNDEFINED_DOUBLE, 150.0, 40.0, false, 1e-6));
    ASSERT_EQ(GMP::GMP_S_OK, oCurve.Reverse());
    EXPECT_EQ(4UL, oCurve.GetFromPoint().GetJobPointId());
    EXPECT_EQ(3UL, oCurve.GetToPoint().GetJobPointId());
}

/*
 * Covers shared ownership by reference counts, the marker for undefined values and the projection
 * of points between spatial references. Small helper classes derive from the counted bases in
 * several ways and keep a tally of living objects, so a test can see when an object is freed. The
 * counts are read from the object or from the result of Release. The projection test keeps its
 * references in the same kind of pointer.
 */
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/RefCounterC.h"
#include <gtest/gtest.h>

namespace
{
// Number of living CountedC objects, shared by the tests. Each test has to bring it back to 0, as
// the next one compares absolute values.
int g_nAlive = 0;

class CountedC : public virtual GMP::RefCountC
{
public:
    CountedC() { ++g_nAlive; }
    ~CountedC() override { --g_nAlive; }
};

// A class with two counted bases carries one count because the base is virtual.
class TwoBasesC : public CountedC, public virtual GMP::RefCountC
{
};

// Counted under the framework's name, as the models are.
class FrameworkCountedC : public virtual UTL::RefCounterC
{
};

// A geometry object that is also a framework-counted object.
class MixedC : public CountedC, public FrameworkCountedC
{
};

// Being constexpr, this compiles only if the marker is a compile-time constant, so it is set
// before any dynamic initialisation runs.
constexpr double s_dStaticUndefined = GMP::GetUndefinedDouble();
} // namespace

TEST(RefCountTest, LastReferenceFreesAndCopiesShareOneObject)
{
    {
        GMP::RefCountPtrC<CountedC> spA(new CountedC);
        EXPECT_EQ(1, spA->GetRefCount());
        GMP::RefCountPtrC<CountedC> spB = spA;
        EXPECT_EQ(2, spA->GetRefCount());
        // A move hands the reference on: the source becomes null and the count stays at 2.
        GMP::RefCountPtrC<CountedC> spC = std::move(spB);
        EXPECT_FALSE(spB);
        EXPECT_EQ(2, spC->GetRefCount());
        // Release returns the number of references left and clears the pointer, so a second call
        // has nothing to give up and returns 0.
        EXPECT_EQ(1, spC.Release());
        EXPECT_TRUE(spC.IsNull());
        EXPECT_EQ(0, spC.Release());
        spA.Reset(spA.Get()); // resetting to itself keeps the object
        EXPECT_EQ(1, g_nAlive);
        EXPECT_EQ(1, spA->GetRefCount());
    }
    // Checked outside the block, because spA gives up the last reference in its destructor.
    EXPECT_EQ(0, g_nAlive);
}

TEST(RefCountTest, DiamondOfCountedBasesHasOneCount)
{
    GMP::RefCountPtrC<TwoBasesC> sp(new TwoBasesC);
    GMP::RefCountPtrC<CountedC> spBase = sp;
    EXPECT_EQ(2, sp->GetRefCount());
    EXPECT_TRUE(spBase.DynamicCast<TwoBasesC>());
    sp.Release();
    spBase.Release();
    EXPECT_EQ(0, g_nAlive);
}

TEST(RefCountTest, BothNamesCountOneObjectOnce)
{
    GMP::RefCountPtrC<CountedC> spGeometry(new MixedC);
    // CountedC and FrameworkCountedC are siblings, related only through MixedC, so the cast has to
    // be resolved at run time.
    GMP::RefCountPtrC<FrameworkCountedC> spFramework(dynamic_cast<FrameworkCountedC*>(spGeometry.Get()));
    ASSERT_TRUE(spFramework);
    EXPECT_EQ(2, spGeometry->GetRefCount());
    EXPECT_EQ(2, spFramework->GetRefCount());
    EXPECT_EQ(1, spGeometry.Release());
    EXPECT_EQ(1, g_nAlive);
    // The last reference goes through the framework's pointer, yet the whole MixedC must be
    // destroyed, or the tally would stay at 1.
    EXPECT_EQ(0, spFramework.Release());
    EXPECT_EQ(0, g_nAlive);
}

TEST(RefCountTest, CopyOfCountedObjectStartsWithoutReferences)
{
    GMP::RefCountPtrC<GMP::Point3DC> spPoint(new GMP::Point3DC(1.0, 2.0, 3.0));
    // Raises the count to 2 before cloning. The clone's first AddRef then returns 1, which shows
    // that the count is not copied with the coordinates.
    spPoint->AddRef();
    GMP::Point3DC* poClone = spPoint->CloneGeometry();
    EXPECT_EQ(1, poClone->AddRef());
    EXPECT_DOUBLE_EQ(3.0, poClone->GetZ());
    // Dropping to 0 frees the clone, so poClone must not be used after this.
    EXPECT_EQ(0, poClone->Release());
    EXPECT_EQ(1, spPoint->Release());
}

TEST(UndefinedValueTest, MarkerIsFiniteStaticAndComparedExactly)
{
    // The marker is an ordinary finite number. A not-a-number would be unequal even to itself and
    // could not be found by an exact comparison.
    EXPECT_TRUE(std::isfinite(s_dStaticUndefined));
    EXPECT_TRUE(GMP::IsUndefined(s_dStaticUndefined));
    EXPECT_TRUE(GMP::IsUndefinedValue(GMP::UndefinedValue()));
    EXPECT_TRUE(GMP::IsEmptyValue(GMP::EmptyValue()));
    EXPECT_FALSE(GMP::IsUndefined(0.0));
    GMP::Point3DC oPlan(10.0, 20.0);
    EXPECT_FALSE(oPlan.IsEmpty());
    EXPECT_FALSE(oPlan.HasHeight());
    EXPECT_TRUE(GMP::Point3DC().IsEmpty());
}

TEST(SpatialReferenceTest, PointsProjectOnlyWithinOneCoordinateSystem)
{
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spGrid(new GMP::SpatialReferenceC("Grid"));
    // A second object with the same name: the name decides whether projecting is allowed, not the
    // address.
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spSameGrid(new GMP::SpatialReferenceC("Grid"));
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spOther(new GMP::SpatialReferenceC("Other"));
    GMP::Point3DC oPoint(1.0, 2.0, 3.0);
    EXPECT_EQ(GMP::GMP_S_OK, oPoint.Project(spGrid));
    EXPECT_EQ(spGrid, oPoint.GetSpatialReference());
    EXPECT_EQ(GMP::GMP_S_OK, oPoint.Project(spSameGrid));
    EXPECT_NE(GMP::GMP_S_OK, oPoint.Project(spOther));
    // The successful call took over the new reference object, and the refused one left it in
    // place. The coordinates are unchanged throughout.
    EXPECT_EQ(spSameGrid, oPoint.GetSpatialReference());
    EXPECT_DOUBLE_EQ(1.0, oPoint.GetX());
}

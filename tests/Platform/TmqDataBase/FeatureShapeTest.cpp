// Line and area features keep their platform geometry exactly, and are found by geometry type.
#include "JobFixture.h"

#include "GMP/Area2DC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/Parabola2C.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"
#include "GMP/TransitionCurveC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbNewestLine.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Compares the eight bytes, not the values: 0.0 and -0.0 differ, while a NaN equals a NaN of the
// same bits. An ordinary comparison would decide both cases the other way round, and a tolerance
// would hide a rounding on the way through the job.
bool SameBits(double dA, double dB)
{
    return std::memcmp(&dA, &dB, sizeof(double)) == 0;
}

// The job point id belongs to the point as much as its coordinates do, so a point that lost its
// link to the job fails here even when it lies in the same place.
void ExpectSamePoint(const GMP::Point3DC& oA, const GMP::Point3DC& oB)
{
    EXPECT_TRUE(SameBits(oA.GetX(), oB.GetX()) && SameBits(oA.GetY(), oB.GetY()) && SameBits(oA.GetZ(), oB.GetZ()))
        << oA.GetX() << " " << oB.GetX();
    EXPECT_EQ(oA.GetJobPointId(), oB.GetJobPointId());
}

void ExpectSameChain(const GMP::PolycurveC& oA, const GMP::PolycurveC& oB)
{
    // The counts must agree before the loop indexes both chains. A failed ASSERT leaves this
    // helper only; the calling test goes on.
    ASSERT_EQ(oA.GetSegmentCount(), oB.GetSegmentCount());
    for (size_t i = 0; i < oA.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC& oSa = *oA.GetSegment(i);
        const GMP::SegmentC& oSb = *oB.GetSegment(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(oSa.GetGeometryType(), oSb.GetGeometryType());
        ExpectSamePoint(oSa.GetFromPoint(), oSb.GetFromPoint());
        ExpectSamePoint(oSa.GetToPoint(), oSb.GetToPoint());
        EXPECT_TRUE(SameBits(oSa.GetLength(), oSb.GetLength()));
        EXPECT_TRUE(SameBits(oSa.GetFromDir(), oSb.GetFromDir()));
        // Two curves can share ends, length and start direction and still run differently between
        // them, so the point at half length is compared too.
        EXPECT_TRUE(SameBits(oSa.EvaluatePoint(0.5 * oSa.GetLength()).GetX(),
                             oSb.EvaluatePoint(0.5 * oSb.GetLength()).GetX()));
        // Straights and transitions have ends without a finite radius. Comparing bits demands that
        // such an end comes back with the very value it was stored with.
        EXPECT_TRUE(SameBits(oSa.GetFromRadius(), oSb.GetFromRadius()));
        EXPECT_TRUE(SameBits(oSa.GetToRadius(), oSb.GetToRadius()));
    }
}

// A straight, an arc through its two ends and centre, a clothoid and a cubic parabola,
// with a job point at the start.
void FillPlan(GMP::PolycurveC& oChain)
{
    // The start alone carries a job point id and a height, so the comparison covers points with
    // and without them in one chain.
    GMP::Point3DC oStart(1000.1, 2000.3, 12.5);
    oStart.SetJobPointId(7);
    const GMP::LineC oLine(oStart, GMP::Point3DC(1000.1, 2100.7));
    GMP::CircularArcC oArc;
    // Each element starts at the end point and end direction of the one before, which keeps the
    // chain continuous. The values fit as well: the arc and the clothoid share 333.3, and the
    // clothoid ends with the undefined value with which the cubic parabola begins.
    oArc.Create(oLine.GetToPoint(), oLine.GetToDir(), 333.3, 77.7, true);
    GMP::TransitionCurveC oClothoid;
    oClothoid.Create(oArc.GetToPoint(), oArc.GetToDir(), 333.3, GMP::UNDEFINED_DOUBLE, 40.1, true);
    GMP::TransitionCurveC oCubic(GMP::TransitionCurveC::TT_CubicParabola);
    oCubic.Create(oClothoid.GetToPoint(), oClothoid.GetToDir(), GMP::UNDEFINED_DOUBLE, 500.0, 30.0, false);
    for (const GMP::SegmentC* poElement : std::initializer_list<const GMP::SegmentC*>{&oLine, &oArc, &oClothoid, &oCubic})
    {
        // ASSERT needs a function returning void, which is why the chain is filled by reference.
        // When a segment is refused, the rest are not added and the caller continues with a
        // shorter chain.
        ASSERT_EQ(GMP::GMP_S_OK, oChain.AddSegment(*poElement));
    }
}

// Adds two ways of reading back to the job fixture: one compares the bulk load with single loads,
// the other stores a shape and returns what a load makes of it.
class FeatureShapeTest : public JobFixture
{
protected:
    // Loaded at once, the features of a type (-1: all) are those FindFeatures finds, each as
    // LoadFeature loads it.
    void ExpectLoadedAtOnceAsOneByOne(long lType)
    {
        SCOPED_TRACE(lType);
        // Both lists are compared index by index, so LoadFeatures must return the same features in
        // the same order as FindFeatures, not merely the same set.
        const std::vector<ODM::DbObjectC> vecFound = m_poDb->FindFeatures(lType);
        const std::vector<ODM::DbDatabaseC::LoadedFeatureS> vecLoaded = m_poDb->LoadFeatures(lType);
        ASSERT_EQ(vecFound.size(), vecLoaded.size());
        for (size_t n = 0; n < vecFound.size(); ++n)
        {
            SCOPED_TRACE(n);
            ODM::DbFeatureC oOne;
            ASSERT_TRUE(m_poDb->LoadFeature(vecFound[n], oOne));
            const ODM::DbFeatureC& oAll = vecLoaded[n].oFeature;
            EXPECT_EQ(vecFound[n], vecLoaded[n].oRef);
            EXPECT_EQ(oOne.GetName(), oAll.GetName());
            EXPECT_EQ(oOne.GetType(), oAll.GetType());
            EXPECT_EQ(oOne.GetGeometryKind(), oAll.GetGeometryKind());
            EXPECT_EQ(oOne.GetDate(), oAll.GetDate());
            ASSERT_EQ(oOne.GetGeometry().size(), oAll.GetGeometry().size());
            for (size_t i = 0; i < oOne.GetGeometry().size(); ++i)
            {
                // Heights may hold the undefined value of a vertex without one; comparing bits
                // treats it like any other value.
                EXPECT_TRUE(SameBits(oOne.GetGeometry()[i].m_dEast, oAll.GetGeometry()[i].m_dEast));
                EXPECT_TRUE(SameBits(oOne.GetGeometry()[i].m_dNorth, oAll.GetGeometry()[i].m_dNorth));
                EXPECT_TRUE(SameBits(oOne.GetGeometry()[i].m_dHeight, oAll.GetGeometry()[i].m_dHeight));
            }
            EXPECT_EQ(oOne.GetShapeType(), oAll.GetShapeType());
            EXPECT_EQ(oOne.HasExactShape(), oAll.HasExactShape());
            EXPECT_EQ(oOne.GetLineType(), oAll.GetLineType());
            EXPECT_EQ(oOne.GetCreationTime(), oAll.GetCreationTime());
            EXPECT_EQ(oOne.GetModificationTime(), oAll.GetModificationTime());
            EXPECT_EQ(oOne.GetState(), oAll.GetState());
            EXPECT_EQ(oOne.GetCode(), oAll.GetCode());
            // Ids and null states of the records are compared, not their fields.
            EXPECT_EQ(oOne.GetRecord()->GetId(), oAll.GetRecord()->GetId());
            EXPECT_EQ(oOne.GetRecord()->IsNull(), oAll.GetRecord()->IsNull());
            const GMP::RefCountPtrC<GMP::GeometryBaseC> spOne = oOne.GetShape();
            const GMP::RefCountPtrC<GMP::GeometryBaseC> spAll = oAll.GetShape();
            // The casts give null both for a feature without a shape and for a shape that is no
            // chain of segments. The two loads must agree on that before either pointer is used.
            const auto* poOne = dynamic_cast<const GMP::PolycurveC*>(spOne.Get());
            const auto* poAll = dynamic_cast<const GMP::PolycurveC*>(spAll.Get());
            ASSERT_EQ(poOne == nullptr, poAll == nullptr);
            if (poOne != nullptr)
            {
                ExpectSameChain(*poOne, *poAll);
            }
        }
    }

    // The shape makes the whole way through SetShape, InsertFeature, LoadFeature and GetShape. The
    // loaded feature is handed out through oRead so that callers can also look at its drawing form
    // and kind. The load is checked with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; callers check the returned pointer themselves.
    GMP::RefCountPtrC<GMP::GeometryBaseC> StoreAndLoad(const GMP::GeometryBaseC& oShape, ODM::DbFeatureC& oRead)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(L"L1");
        oFeature.SetShape(oShape);
        const ODM::DbObjectC oRef = m_poDb->InsertFeature(oFeature);
        EXPECT_TRUE(m_poDb->LoadFeature(oRef, oRead));
        return oRead.GetShape();
    }
};

// Stores a plan line, a line with a vertical alignment and an area in turn. Each has to come back
// as its own geometry type with its segments unchanged, not as the chords that are kept for
// drawing.
TEST_F(FeatureShapeTest, EveryKindOfGeometryComesBackBitForBit)
{
    GMP::Polyline2DC oPlan;
    FillPlan(oPlan);
    oPlan.SetSpatialReference(new GMP::SpatialReferenceC("UTM 32N"));
    ODM::DbFeatureC oRead;
    GMP::RefCountPtrC<GMP::GeometryBaseC> spRead = StoreAndLoad(oPlan, oRead);
    ASSERT_TRUE(spRead);
    EXPECT_EQ(GMP::GeometryBaseC::GT_Polyline2D, spRead->GetGeometryType());
    ExpectSameChain(oPlan, dynamic_cast<const GMP::PolycurveC&>(*spRead));
    ASSERT_TRUE(spRead->GetSpatialReference());
    EXPECT_EQ("UTM 32N", spRead->GetSpatialReference()->GetName());
    // The vertex list is the drawing form: chords from the first point to the last.
    ASSERT_GT(oRead.GetGeometry().size(), 5U);
    // Four elements have five end points, so the count above five shows that the curves were
    // divided into chords. The last vertex gets a small tolerance because it is computed along the
    // chain.
    EXPECT_DOUBLE_EQ(1000.1, oRead.GetGeometry().front().m_dEast);
    EXPECT_NEAR(oPlan.GetToPoint().GetX(), oRead.GetGeometry().back().m_dEast, 1e-9);

    GMP::Polyline3DC o3D;
    FillPlan(o3D);
    // In the vertical alignment X is the distance along the plan and Y the height. The grade, the
    // sag and the crest join at 100 and 180, each starting at the point where the one before ends.
    GMP::LineC oGrade(GMP::Point3DC(0.0, 12.5), GMP::Point3DC(100.0, 13.5));
    GMP::Parabola2C oSag;
    oSag.Create(GMP::Point3DC(100.0, 13.5), GMP::Point3DC(180.0, 15.0), 2500.0);
    GMP::CircularArcC oCrest;
    oCrest.Create(GMP::Point3DC(180.0, 15.0), GMP::Point3DC(240.0, 15.2), 3000.0, true);
    o3D.GetVerticalAlignment().AddSegment(oGrade);
    o3D.GetVerticalAlignment().AddSegment(oSag);
    o3D.GetVerticalAlignment().AddSegment(oCrest);
    spRead = StoreAndLoad(o3D, oRead);
    ASSERT_TRUE(spRead);
    // The cast to a reference throws when the shape comes back as another type, and so fails the
    // test.
    const auto& oRead3D = dynamic_cast<const GMP::Polyline3DC&>(*spRead);
    ExpectSameChain(o3D, oRead3D);
    // The alignment is a chain of its own and needs its own comparison; the call above sees the
    // segments of the plan.
    ExpectSameChain(o3D.GetVerticalAlignment(), oRead3D.GetVerticalAlignment());

    GMP::Area2DC oArea;
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0)));
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(10.0, 0.0), GMP::Point3DC(0.0, 10.0)));
    // The last side returns to the first corner, so the ring is closed by its own segments.
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 10.0), GMP::Point3DC(0.0, 0.0)));
    spRead = StoreAndLoad(oArea, oRead);
    ASSERT_TRUE(spRead);
    EXPECT_EQ(GMP::GeometryBaseC::GT_Area2D, spRead->GetGeometryType());
    // SetShape alone decided the kind; the helper never calls SetGeometry.
    EXPECT_EQ(ODM::DbFeatureC::GK_Area, oRead.GetGeometryKind());
}

TEST_F(FeatureShapeTest, AMultipointKeepsItsPointsFlagsAndAttributes)
{
    GMP::MultipointC oPoints;
    oPoints.AddPoint(GMP::Point3DC(2500.125, 1200.1, 430.0000001), true, 17);
    // A default point is empty and must still be empty after loading, in its place between the
    // others. Its attribute is the largest 32-bit unsigned number, which a signed 32-bit column or
    // conversion would turn into another value.
    oPoints.AddPoint(GMP::Point3DC(), false, 4294967295ul);
    // One third has no finite binary or short decimal form, so any detour through rounded text
    // would change its bits.
    oPoints.AddPoint(GMP::Point3DC(1.0 / 3.0, 2.0), false, 0);
    oPoints.SetSpatialReference(new GMP::SpatialReferenceC("Local"));
    ODM::DbFeatureC oRead;
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spRead = StoreAndLoad(oPoints, oRead);
    ASSERT_TRUE(spRead);
    const auto& oBack = dynamic_cast<const GMP::MultipointC&>(*spRead);
    ASSERT_EQ(3U, oBack.GetPointCount());
    for (size_t i = 0; i < 3; ++i)
    {
        ExpectSamePoint(oPoints.GetPoint(i), oBack.GetPoint(i));
        EXPECT_EQ(oPoints.IsEnabled(i), oBack.IsEnabled(i));
        EXPECT_EQ(oPoints.GetAttribute(i), oBack.GetAttribute(i));
    }
    EXPECT_TRUE(oBack.GetPoint(1).IsEmpty());
    EXPECT_EQ("Local", oBack.GetSpatialReference()->GetName());
    // Points are no line to draw.
    EXPECT_EQ(ODM::DbFeatureC::GK_None, oRead.GetGeometryKind());
    EXPECT_TRUE(oRead.GetGeometry().empty());
    // An empty set is stored as one.
    ODM::DbFeatureC oEmpty;
    // A stored empty set and a missing shape are different things: the pointer must be set, and
    // the geometry behind it must be empty.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spEmpty = StoreAndLoad(GMP::MultipointC(), oEmpty);
    ASSERT_TRUE(spEmpty);
    EXPECT_TRUE(spEmpty->IsEmpty());
}

TEST_F(FeatureShapeTest, WhatCannotBeStoredWholeIsRefused)
{
    GMP::Polyline2DC oPlan;
    GMP::MultipointCurveC oPoints;
    // A curve of loose points is a segment that a polyline accepts, but a feature cannot store it.
    // One such segment makes the whole chain refused, rather than stored without it.
    oPoints.AddPoints({GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, 1.0), GMP::Point3DC(2.0, 0.0)});
    oPlan.AddSegment(oPoints);
    ODM::DbFeatureC oFeature;
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { oFeature.SetShape(oPlan); }));
    // A bare segment is refused too, although the same line would be accepted as part of a
    // polyline. Neither refusal may leave a shape behind in the feature.
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { oFeature.SetShape(GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(1, 1))); }));
    EXPECT_FALSE(oFeature.HasExactShape());
}

TEST_F(FeatureShapeTest, FeaturesOfVerticesReadAsStraights)
{
    // An expected type of 0 stands for no shape at all; the element count is then not looked at.
    struct CaseS
    {
        const char* pszName;
        short nKind;
        std::vector<ODM::DbVertexS> vecVertices;
        int nType;
        size_t nElements;
    };
    const double U = ODM::DB_UNDEFINED_DOUBLE;
    // Heights count only when every vertex has one: a single 3.0 among undefined heights still
    // gives type 4, while two defined heights give type 5. The repeated vertex adds no element, so
    // three vertices make one straight. The area gets a closing side, so its three vertices make
    // three. One vertex makes no shape.
    const CaseS aCases[] = {
        {"plan line", ODM::DbFeatureC::GK_Polyline, {{0, 0, U}, {0, 10, U}, {5, 10, 3.0}}, 4, 2},
        {"line with heights", ODM::DbFeatureC::GK_Line, {{0, 0, 1.0}, {0, 10, 2.0}}, 5, 1},
        {"repeated vertex", ODM::DbFeatureC::GK_Polyline, {{0, 0, U}, {0, 0, U}, {3, 4, U}}, 4, 1},
        {"open area closes", ODM::DbFeatureC::GK_Area, {{0, 0, U}, {10, 0, U}, {0, 10, U}}, 6, 3},
        {"one vertex", ODM::DbFeatureC::GK_Polyline, {{0, 0, U}}, 0, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ODM::DbFeatureC oFeature;
        oFeature.SetGeometry(oCase.nKind, oCase.vecVertices);
        EXPECT_EQ(oCase.nType, oFeature.GetShapeType());
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
        // The pointer is set exactly when a type is expected, and this is settled before the shape
        // is used.
        ASSERT_EQ(oCase.nType != 0, static_cast<bool>(spShape));
        if (spShape)
        {
            const auto& oChain = dynamic_cast<const GMP::PolycurveC&>(*spShape);
            EXPECT_EQ(oCase.nElements, oChain.GetSegmentCount());
        }
    }
    ODM::DbFeatureC oWithHeights;
    // Two plan sides of 10 give the stations 0, 10 and 20, with heights 1, 2 and 4. The alignment
    // therefore has two segments and ends at (20, 4).
    oWithHeights.SetGeometry(ODM::DbFeatureC::GK_Line, {{0, 0, 1.0}, {0, 10, 2.0}, {10, 10, 4.0}});
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oWithHeights.GetShape();
    const auto& o3D = dynamic_cast<const GMP::Polyline3DC&>(*spShape);
    ASSERT_EQ(2U, o3D.GetVerticalAlignment().GetSegmentCount());
    EXPECT_DOUBLE_EQ(20.0, o3D.GetVerticalAlignment().GetToPoint().GetX());
    EXPECT_DOUBLE_EQ(4.0, o3D.GetVerticalAlignment().GetToPoint().GetY());
    // The plan of a line with heights is one path, measured as the line itself.
    EXPECT_EQ(1U, o3D.GetPathCount());
    // The length is that of the plan. Measured along the slopes, the two sides would add up to
    // about 20.25.
    EXPECT_DOUBLE_EQ(20.0, o3D.GetLength());
}

// Stores four features and looks them up by geometry type, by age and by feature type. The
// features differ in exactly the properties the queries select on.
TEST_F(FeatureShapeTest, AttributesAndLineQueriesByTypeAndAge)
{
    GMP::Polyline2DC oPlan;
    FillPlan(oPlan);
    GMP::Area2DC oArea;
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0)));
    // Out and back along one side is enough to make a closed area; these queries look at the type,
    // not at the size.
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(10.0, 0.0), GMP::Point3DC(0.0, 0.0)));
    std::vector<ODM::DbObjectC> vecRefs;
    // The times are out of insertion order, so the sorted list, features 0, 2, 1, cannot be
    // mistaken for the unsorted one.
    const double adModified[] = {300.0, 100.0, 200.0};
    for (int i = 0; i < 3; ++i)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC::Format(L"F%d", i));
        if (i == 1)
        {
            oFeature.SetShape(oArea);
        }
        else
        {
            oFeature.SetShape(oPlan);
        }
        oFeature.SetLineType(1);
        oFeature.SetState(1);
        oFeature.SetCreationTime(50.0);
        oFeature.SetModificationTime(adModified[i]);
        // This is the feature's own type, not its geometry type. One feature alone gets 4, so
        // loading by that type must pick a part of the job.
        oFeature.SetType(i == 2 ? 4 : 0);
        oFeature.SetCode(i == 0 ? L"KERB \u00e4" : L"");
        // A field in the feature's own record shows later that line type, state and times are
        // stored without disturbing it.
        oFeature.GetRecord()->SetField("_X", ODM::DbVariantC(ODM::VT_Long, 5L, 0));
        vecRefs.push_back(m_poDb->InsertFeature(oFeature));
    }
    // A feature of vertices without attributes is a plan line too.
    ODM::DbFeatureC oOther;
    oOther.SetName(L"V");
    oOther.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0, 0, ODM::DB_UNDEFINED_DOUBLE}, {1, 1, ODM::DB_UNDEFINED_DOUBLE}});
    vecRefs.push_back(m_poDb->InsertFeature(oOther));

    ODM::DbFeatureC oRead;
    ASSERT_TRUE(m_poDb->LoadFeature(vecRefs[0], oRead));
    EXPECT_EQ(1, oRead.GetLineType());
    EXPECT_EQ(1, oRead.GetState());
    EXPECT_DOUBLE_EQ(50.0, oRead.GetCreationTime());
    EXPECT_DOUBLE_EQ(300.0, oRead.GetModificationTime());
    // The feature's own record is still the one it was given.
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRead.GetRecord()->GetField("_X", oValue));
    EXPECT_EQ("Feature", oRead.GetRecord()->GetTableName());
    // Loading into the same object again must replace everything: the line type 1 of the first
    // feature may not remain. From here on oRead holds the last feature, which is changed below.
    ASSERT_TRUE(m_poDb->LoadFeature(vecRefs[3], oRead));
    EXPECT_EQ(0, oRead.GetLineType());

    // Bit n of the mask selects geometry type n: 0x10 is 1 shifted by 4 and finds plan lines, 0x40
    // is 1 shifted by 6 and finds areas. Without a sort order the features come in the order they
    // were inserted.
    EXPECT_EQ((std::vector<ODM::DbObjectC>{vecRefs[0], vecRefs[2], vecRefs[3]}), m_poDb->FindLines(0x10));
    EXPECT_EQ((std::vector<ODM::DbObjectC>{vecRefs[1]}), m_poDb->FindLines(0x40));
    // The times 300, 200 and 100 lead; the feature of vertices has no time set and comes last.
    EXPECT_EQ((std::vector<ODM::DbObjectC>{vecRefs[0], vecRefs[2], vecRefs[1], vecRefs[3]}),
              m_poDb->FindLines(0xFFFF, ODM::DbDatabaseC::SORT_NewestFirst));
    ExpectLoadedAtOnceAsOneByOne(-1);
    ExpectLoadedAtOnceAsOneByOne(4);
    // A geometry replaced keeps one attribute record.
    oRead.SetShape(oArea);
    m_poDb->UpdateFeature(vecRefs[3], oRead);
    // The changed feature is now an area, which makes two areas and two plan lines. A leftover
    // attribute record would list it under both masks or twice, and the sum would exceed 4.
    EXPECT_EQ(4U, m_poDb->FindLines(0x40).size() + m_poDb->FindLines(0x10).size());
    ExpectLoadedAtOnceAsOneByOne(-1);
}

// FindNewestLine is checked against the front of the sorted FindLines for a range of masks, so the
// sorted query defines the right answer, including how equal times are ordered.
TEST_F(FeatureShapeTest, TheNewestLineIsTheFirstOfTheNewestFirstOrderOfEveryMask)
{
    // Features as programs write them: exact shapes with times (two of one time), vertices
    // without attributes (a plan line, a line with heights, one with a height missing, an
    // area, a lone vertex), and a feature whose exact shape was replaced by vertices.
    GMP::Polyline2DC oPlan;
    FillPlan(oPlan);
    GMP::Polyline3DC oSpatial;
    oSpatial.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0, 1.0), GMP::Point3DC(5.0, 0.0, 2.0)));
    GMP::Area2DC oArea;
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0)));
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(10.0, 0.0), GMP::Point3DC(0.0, 0.0)));
    // An area and a plan line share the newest time, 250. With a mask that admits both, such as
    // 0x70, the answer depends on the order of equal times; with 0x10 or 0x40 just one of them
    // qualifies.
    const struct
    {
        const GMP::GeometryBaseC* poShape;
        double dModified;
    } aShaped[] = {{&oPlan, 200.0}, {&oArea, 250.0}, {&oSpatial, 150.0}, {&oPlan, 250.0}, {&oArea, 50.0}};
    int nName = 0;
    for (const auto& oShaped : aShaped)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC::Format(L"S%d", ++nName));
        oFeature.SetShape(*oShaped.poShape);
        oFeature.SetModificationTime(oShaped.dModified);
        m_poDb->InsertFeature(oFeature);
    }
    const double U = ODM::DB_UNDEFINED_DOUBLE;
    // These features get no modification time, so they compete with the shaped ones above as lines
    // of unknown age.
    const struct
    {
        short nKind;
        std::vector<ODM::DbVertexS> vecVertices;
    } aVertices[] = {{ODM::DbFeatureC::GK_Line, {{0, 0, U}, {1, 1, U}}},
                     {ODM::DbFeatureC::GK_Polyline, {{0, 0, 1.0}, {1, 1, 2.0}, {2, 1, 3.0}}},
                     {ODM::DbFeatureC::GK_Line, {{0, 0, 1.0}, {1, 1, U}}},
                     {ODM::DbFeatureC::GK_Area, {{0, 0, 1.0}, {1, 0, 1.0}, {1, 1, 1.0}}},
                     {ODM::DbFeatureC::GK_Line, {{3, 3, U}}},
                     {ODM::DbFeatureC::GK_None, {{0, 0, U}, {0, 5, U}}}};
    for (const auto& oVertices : aVertices)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC::Format(L"V%d", ++nName));
        oFeature.SetGeometry(oVertices.nKind, oVertices.vecVertices);
        m_poDb->InsertFeature(oFeature);
    }
    // The masks take single types, combinations, all types and none. With 0x0 there is nothing to
    // select.
    for (const unsigned long ulMask : {0x10UL, 0x20UL, 0x30UL, 0x40UL, 0x80UL, 0xC0UL, 0x70UL, 0xFFFFUL, 0x0UL})
    {
        const std::vector<ODM::DbObjectC> vecNewestFirst = m_poDb->FindLines(ulMask, ODM::DbDatabaseC::SORT_NewestFirst);
        // An empty list has no front; the expected answer is then a null reference.
        const ODM::DbObjectC oExpected = vecNewestFirst.empty() ? ODM::DbObjectC() : vecNewestFirst.front();
        EXPECT_EQ(oExpected, ODM::FindNewestLine(*m_poDb, ulMask)) << std::hex << ulMask;
    }
    // Newer times and other geometries move the answer as they move the order.
    ODM::DbFeatureC oLatest;
    const ODM::DbObjectC oFirst = m_poDb->FindFeatures().front();
    ASSERT_TRUE(m_poDb->LoadFeature(oFirst, oLatest));
    // 900 is later than every time stored so far, so the feature has to become the newest plan
    // line.
    oLatest.SetModificationTime(900.0);
    m_poDb->UpdateFeature(oFirst, oLatest);
    EXPECT_EQ(oFirst, ODM::FindNewestLine(*m_poDb, 0x10));
    // The feature keeps its time but changes its type. It must now lead the areas and leave the
    // plan lines, whose newest is again compared with the sorted list.
    oLatest.SetShape(oArea);
    m_poDb->UpdateFeature(oFirst, oLatest);
    EXPECT_EQ(oFirst, ODM::FindNewestLine(*m_poDb, 0x40));
    EXPECT_EQ(m_poDb->FindLines(0x10, ODM::DbDatabaseC::SORT_NewestFirst).front(), ODM::FindNewestLine(*m_poDb, 0x10));
}
} // namespace

namespace
{
// The first of FindLines(ulMask) of that name, each feature loaded as the name rules did.
ODM::DbObjectC FirstLoadedLineNamed(const ODM::DbDatabaseC& oJob, const StringC& strName, unsigned long ulMask)
{
    // This is the slow way that FindLineByName must agree with: lines are loaded in the order of
    // FindLines, and the first whose name is equal wins. A line that cannot be loaded is passed
    // over.
    ODM::DbFeatureC oFeature;
    for (const ODM::DbObjectC& oLine : oJob.FindLines(ulMask))
    {
        if (oJob.LoadFeature(oLine, oFeature) && oFeature.GetName() == strName)
        {
            return oLine;
        }
    }
    // Nobody of that name among the lines of the mask gives a null reference.
    return {};
}
} // namespace

// Compares FindLineByName and ListLineNames with what loading the lines one by one gives, first as
// inserted and then after one feature has changed its geometry.
TEST_F(FeatureShapeTest, LinesByNameAndTheirNamesAreThoseOfTheLoadedLinesInEveryMask)
{
    // Names shared by features of every kind, exact shapes and vertices alike, so that the
    // mask decides which of them is the first; a name nobody has, an empty one, a non-ASCII one.
    GMP::Polyline2DC oPlan;
    FillPlan(oPlan);
    GMP::Polyline3DC oSpatial;
    oSpatial.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0, 1.0), GMP::Point3DC(5.0, 0.0, 2.0)));
    GMP::Area2DC oArea;
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0)));
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(10.0, 0.0), GMP::Point3DC(0.0, 0.0)));
    const std::vector<StringC> vecNames = {StringC(L"A"), StringC(L"B"), StringC(L"Grün"), StringC(L"")};
    size_t nName = 0;
    // The counter runs on through both loops, so eleven features share four names. The first,
    // fifth and ninth are called A: an area, a plan line and an area again. Mask 0x40 therefore
    // finds the first of them and mask 0x10 the fifth.
    const auto fnNext = [&] { return vecNames[nName++ % vecNames.size()]; };
    const GMP::GeometryBaseC* const apShapes[] = {&oArea, &oSpatial, &oPlan, &oArea, &oPlan};
    for (const GMP::GeometryBaseC* poShape : apShapes)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(fnNext());
        // The counter has already moved on, so the types run from 1 to 5. Differing types let the
        // comparison of the listed names notice a type taken from another feature.
        oFeature.SetType(static_cast<long>(nName));
        oFeature.SetShape(*poShape);
        m_poDb->InsertFeature(oFeature);
    }
    const double U = ODM::DB_UNDEFINED_DOUBLE;
    const struct
    {
        short nKind;
        std::vector<ODM::DbVertexS> vecVertices;
    } aVertices[] = {{ODM::DbFeatureC::GK_Line, {{3, 3, U}}},
                     {ODM::DbFeatureC::GK_Line, {{0, 0, 1.0}, {1, 1, U}}},
                     {ODM::DbFeatureC::GK_Polyline, {{0, 0, 1.0}, {1, 1, 2.0}, {2, 1, 3.0}}},
                     {ODM::DbFeatureC::GK_Area, {{0, 0, 1.0}, {1, 0, 1.0}, {1, 1, 1.0}}},
                     {ODM::DbFeatureC::GK_None, {{0, 0, U}, {0, 5, U}}},
                     {ODM::DbFeatureC::GK_Line, {{0, 0, U}, {1, 1, U}}}};
    for (const auto& oVertices : aVertices)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(fnNext());
        oFeature.SetGeometry(oVertices.nKind, oVertices.vecVertices);
        m_poDb->InsertFeature(oFeature);
    }
    // The check is a lambda because it runs twice, before and after the update. An ASSERT inside
    // it leaves the lambda, not the test.
    const auto fnExpectAsLoaded = [&] {
        // The last name differs from A in case alone, so a search that is looser than the
        // comparison of StringC would find a line where the loop finds none.
        for (const StringC& strName : {StringC(L"A"), StringC(L"B"), StringC(L"Grün"), StringC(L""), StringC(L"a")})
        {
            for (const unsigned long ulMask : {0x10UL, 0x20UL, 0x30UL, 0x40UL, 0x80UL, 0x70UL, 0xFFFFUL, 0x0UL})
            {
                EXPECT_EQ(FirstLoadedLineNamed(*m_poDb, strName, ulMask), ODM::FindLineByName(*m_poDb, strName, ulMask))
                    << strName.ToUtf8() << " " << std::hex << ulMask;
            }
        }
        for (const unsigned long ulMask : {0x10UL, 0x40UL, 0x70UL, 0xFFFFUL, 0x0UL})
        {
            // Reference, name and feature type are compared as one entry, and the vectors must
            // agree in order and length as well.
            std::vector<std::tuple<ODM::DbObjectC, std::string, long>> vecLoaded, vecListed;
            ODM::DbFeatureC oFeature;
            for (const ODM::DbObjectC& oLine : m_poDb->FindLines(ulMask))
            {
                ASSERT_TRUE(m_poDb->LoadFeature(oLine, oFeature));
                vecLoaded.emplace_back(oLine, oFeature.GetName().ToUtf8(), oFeature.GetType());
            }
            for (const ODM::DbLineNameS& oListed : ODM::ListLineNames(*m_poDb, ulMask))
            {
                vecListed.emplace_back(oListed.oLine, oListed.strName.ToUtf8(), oListed.lFeatureType);
            }
            EXPECT_EQ(vecLoaded, vecListed) << std::hex << ulMask;
        }
    };
    fnExpectAsLoaded();
    // An exact shape replaced by vertices is found by what the vertices make.
    ODM::DbFeatureC oFirst;
    const ODM::DbObjectC oRef = m_poDb->FindFeatures().front();
    ASSERT_TRUE(m_poDb->LoadFeature(oRef, oFirst));
    // Two vertices without heights make a plan line, so the feature leaves the areas.
    oFirst.SetGeometry(ODM::DbFeatureC::GK_Line, {{0, 0, U}, {2, 2, U}});
    m_poDb->UpdateFeature(oRef, oFirst);
    // Before the update, the first plan line called A was the fifth feature. Now the changed one
    // comes earlier, and a search that still used the old exact shape would miss it.
    EXPECT_EQ(oRef, ODM::FindLineByName(*m_poDb, StringC(L"A"), 0x10));
    // The change must not upset the other names and masks either, so the whole comparison is
    // repeated.
    fnExpectAsLoaded();
}

/*
 * Checks that a surface in memory and its record in the job stay in step while points, the
 * boundary or the whole surface are deleted. SetUp writes a complete record with four points,
 * loads a surface from it and hands it the matching point objects. The tests then change the
 * surface and compare its getters with a new accessor on the job and with the number of point
 * records left. Failed deletes must leave both sides as they were. The order and times of the
 * points matter, since they decide which one counts as added last.
 */
#include <memory>
#include <vector>
#include "SUV_BoundaryPointResultsAccessor.h"
#include "SUV_JobLayout.h"
#include "SUV_Surface.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "SUV_SurfaceAppSettingsAccessor.h"
#include "SurfaceJobFixture.h"

namespace
{
using namespace SUV;

// The points a surface's loading would give it, handed over by the test.
class LoadedSurfaceC : public SurfaceC
{
public:
    using SurfaceC::SurfaceC;
    // Puts the point into the surface's list without writing to the job or changing the counts, so
    // the loaded record must already count it.
    void Adopt(SuvPointC* poPoint)
    {
        m_vecPoints.push_back(poPoint);
        // A boundary point is in two lists, the surface's and the boundary's, as the same object.
        // A delete has to take it out of both.
        if (auto* poBoundary = dynamic_cast<BoundaryPointC*>(poPoint))
        {
            GetBoundary().GetPoints().push_back(poBoundary);
        }
    }
};

// A surface whose record holds two surface points and a chain of two boundary points, and
// the surface loaded from it with those points in the order they were added.
class SurfaceStoreTest : public SurfaceJobFixture
{
protected:
    // The record has to be complete before the surface loads from it, and the point objects come
    // last because they are built from the stored records.
    void SetUp() override
    {
        SurfaceJobFixture::SetUp();
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oSurface);
        // The defaults come first; written later, they would overwrite the values set below.
        oResults.InitDefaults();
        oResults.SetSurfaceName(L"Pile");
        oResults.SetNoSurfacePoints(2);
        oResults.SetNoBoundaryPoints(2);
        // Must equal 2 + 2, as loading compares the stored total with the sum of the two kinds.
        oResults.SetNoTotalPoints(4);
        // Id and time are those of S2, whose record below has the latest time of the four.
        oResults.SetLastAddedPointID(L"S2");
        oResults.SetLastAddedPointDateTime(46000.4);
        oResults.TriangulationIsValid(true);
        const ODM::DbGenericResultC oB1 = AddRecord("Boundary", StorePoint(L"B1"), 46000.1);
        const ODM::DbGenericResultC oB2 = AddRecord("Boundary", StorePoint(L"B2"), 46000.2);
        ACS::BoundaryPointResultsAccessorC oLinks;
        oLinks.Attach(oB1);
        // The chain is linked by the ids of the records: B1 points forward to B2, and B2 back to
        // B1. The open ends are left unset.
        oLinks.SetNextPointResultUniqueId(oB2.GetId());
        oLinks.Attach(oB2);
        oLinks.SetPreviousPointResultUniqueId(oB1.GetId());
        // The ends of the chain are kept as references to job points, unlike the links, which hold
        // record ids.
        oResults.SetFirstBoundaryPoint(oB1.GetPointRef());
        oResults.SetLastBoundaryPoint(oB2.GetPointRef());
        const ODM::DbGenericResultC oS1 = AddRecord("Surface", StorePoint(L"S1"), 46000.3);
        const ODM::DbGenericResultC oS2 = AddRecord("Surface", StorePoint(L"S2"), 46000.4);

        m_poSurface = std::make_unique<LoadedSurfaceC>(m_oSurface);
        ASSERT_TRUE(m_poSurface->LoadFromResult());
        // In the order of their times, 46000.1 to 46000.4. The tests rely on the indexes: 0 and 1
        // are boundary points, 2 and 3 surface points.
        m_vecPoints = {new BoundaryPointC(oB1), new BoundaryPointC(oB2), new SurfacePointC(oS1),
                       new SurfacePointC(oS2)};
        for (SuvPointC* poPoint : m_vecPoints)
        {
            m_poSurface->Adopt(poPoint);
        }
        // Each test then counts just the assertions it causes itself.
        UTL::ClearAssertionReports();
    }

    // Counts the records in the job, which shows whether a delete got there and not just into the
    // list in memory.
    size_t PointRecords()
    {
        std::vector<ODM::DbGenericResultC> vecChildren;
        m_poSurface->GetChildResults(vecChildren);
        return vecChildren.size();
    }

    // A new accessor for each check, so that the values come from the job and not from the surface
    // object.
    ACS::SurfaceAppResultsAccessorC Results()
    {
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oSurface);
        return oResults;
    }

    std::unique_ptr<LoadedSurfaceC> m_poSurface;
    std::vector<SuvPointC*> m_vecPoints;
};
TEST_F(SurfaceStoreTest, LoadingReadsTheRecordAndTheApplicationFlags)
{
    EXPECT_EQ(StringC(L"Pile"), m_poSurface->GetName());
    EXPECT_EQ(4, m_poSurface->GetNoTotalPoints());
    EXPECT_EQ(StringC(L"S2"), m_poSurface->GetLastAddedPointId());
    EXPECT_EQ(46000.4, m_poSurface->GetLastAddedPointDateTime());
    EXPECT_TRUE(m_poSurface->IsTriangulationValid());
    EXPECT_EQ(4u, PointRecords());

    ODM::DbApplicationC oFlagged(L"Terravol", 1, SUV::JobLayout::SURFACE_APPLICATION_TYPE);
    oFlagged.SetFlags(7);
    const ODM::DbObjectC oOther = m_poDb->CreateApplication(oFlagged);
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(oOther);
    // Only the total is stored, so the counts by kind are 0 + 0 against 3. Loading asserts the
    // mismatch once but still succeeds.
    oResults.SetNoTotalPoints(3);
    SurfaceC oMismatch(oOther);
    ASSERT_TRUE(oMismatch.LoadFromResult());
    EXPECT_EQ(7, oMismatch.GetRecordAttribute());
    ASSERT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_EQ("GetNoTotalPoints() == oAppResultAccessor.GetNoTotalPoints()",
              UTL::GetAssertionReports().front().strExpression);
}

TEST_F(SurfaceStoreTest, TheLastAddedPointShowsItsDateAndTimeOrDashes)
{
    // 46000.4 seconds into 1970: 12:46 on its first day.
    EXPECT_EQ(StringC(L"01.01.1970"), m_poSurface->GetLastAddedPointDate());
    // After twelve hours 2800 seconds remain, which is 46 minutes and 40 seconds. The seconds are
    // cut off; rounding would show 12:47.
    EXPECT_EQ(StringC(L"12:46"), m_poSurface->GetLastAddedPointTime());
    ASSERT_TRUE(m_poSurface->DeleteAllPoints());
    EXPECT_EQ(StringC(L"-----"), m_poSurface->GetLastAddedPointDate());
    EXPECT_EQ(StringC(L"-----"), m_poSurface->GetLastAddedPointTime());
}

TEST_F(SurfaceStoreTest, DeletingTheLastAddedPointHandsTheBookkeepingToThePointBefore)
{
    // S2 was added last. Of the three points left, S1 has the latest time, 46000.3, and takes its
    // place; the triangulation loses its validity.
    ASSERT_TRUE(m_poSurface->DeletePoint(m_vecPoints[3]));
    EXPECT_EQ(StringC(L"S1"), m_poSurface->GetLastAddedPointId());
    EXPECT_EQ(46000.3, m_poSurface->GetLastAddedPointDateTime());
    EXPECT_EQ(1, m_poSurface->GetNoSurfacePoints());
    EXPECT_FALSE(m_poSurface->IsTriangulationValid());
    ACS::SurfaceAppResultsAccessorC oResults = Results();
    StringC strLast;
    oResults.GetLastAddedPointID(strLast);
    EXPECT_EQ(StringC(L"S1"), strLast);
    EXPECT_EQ(3u, oResults.GetNoTotalPoints());
    EXPECT_FALSE(oResults.IsTriangulationValid());
    EXPECT_EQ(3u, PointRecords());

    // B1 is not the last one added, so that entry stays with S1 while the boundary count drops to
    // 1 and the total to 2.
    ASSERT_TRUE(m_poSurface->DeletePoint(m_vecPoints[0]));
    EXPECT_EQ(StringC(L"S1"), m_poSurface->GetLastAddedPointId());
    EXPECT_EQ(1, m_poSurface->GetNoBoundaryPoints());
    EXPECT_EQ(2u, Results().GetNoTotalPoints());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfaceStoreTest, AFailedDeleteLeavesThePointInTheJobAndInTheSurface)
{
    // The fault hits while the application is being marked as modified. The records and counts
    // must read as before, so nothing of a half-done delete may remain in the job.
    ODM::DbFaultC::FailAt("SetApplicationModified");
    EXPECT_FALSE(m_poSurface->DeletePoint(m_vecPoints[3]));
    EXPECT_EQ(4u, m_poSurface->GetPoints().size());
    EXPECT_EQ(StringC(L"S2"), m_poSurface->GetLastAddedPointId());
    EXPECT_EQ(4u, PointRecords());
    EXPECT_EQ(4u, Results().GetNoTotalPoints());

    // Its record belongs to this surface, but the object is not in the surface's list, and that is
    // enough for a refusal.
    SurfacePointC oStranger(AddRecord("Surface", m_oPoint1));
    EXPECT_FALSE(m_poSurface->DeletePoint(&oStranger));
    EXPECT_EQ(2u, Results().GetNoSurfacePoints());
}

TEST_F(SurfaceStoreTest, DeletingTheBoundaryKeepsTheSurfacePoints)
{
    ASSERT_TRUE(m_poSurface->DeleteBoundaryPoints());
    EXPECT_EQ(0, m_poSurface->GetNoBoundaryPoints());
    EXPECT_TRUE(m_poSurface->GetBoundary().GetPoints().empty());
    EXPECT_EQ(2u, m_poSurface->GetPoints().size());
    ACS::SurfaceAppResultsAccessorC oResults = Results();
    EXPECT_EQ(2u, oResults.GetNoTotalPoints());
    ODM::DbObjectC oEnd;
    // The stored ends of the chain must be cleared too, or they would refer to points that are no
    // longer in the boundary.
    oResults.GetFirstBoundaryPoint(oEnd);
    EXPECT_TRUE(oEnd.IsNull());
    EXPECT_EQ(2u, PointRecords());
    // S2 is a surface point, so the entry for the last added point does not change.
    EXPECT_EQ(StringC(L"S2"), m_poSurface->GetLastAddedPointId());
}

TEST_F(SurfaceStoreTest, DeletingAllPointsKeepsTheSurfaceRecord)
{
    ASSERT_TRUE(m_poSurface->DeleteAllPoints());
    EXPECT_TRUE(m_poSurface->GetPoints().empty());
    EXPECT_EQ(0, m_poSurface->GetNoTotalPoints());
    EXPECT_TRUE(m_poSurface->GetLastAddedPointId().IsEmpty());
    EXPECT_EQ(0.0, m_poSurface->GetLastAddedPointDateTime());
    ACS::SurfaceAppResultsAccessorC oResults = Results();
    EXPECT_EQ(0u, oResults.GetNoTotalPoints());
    EXPECT_EQ(0.0, oResults.GetLastAddedPointDateTime());
    EXPECT_EQ(0u, PointRecords());
    // The name survives: emptying a surface resets its counts and its last point, not its
    // identity.
    StringC strName;
    oResults.GetSurfaceName(strName);
    EXPECT_EQ(StringC(L"Pile"), strName);
}

TEST_F(SurfaceStoreTest, DeletingFromTheJobRemovesTheRecordAndItsChildren)
{
    // Stored before the delete, so the empty code read at the end shows that the settings went
    // with the application.
    m_poSurface->SetSurfacePointCode(L"TOP");
    EXPECT_EQ(StringC(L"TOP"), m_poSurface->GetSurfacePointCode());
    EXPECT_TRUE(m_poSurface->GetBoundaryPointCode().IsEmpty());
    ASSERT_TRUE(m_poSurface->DeleteFromJob());
    ODM::DbApplicationC oGone;
    EXPECT_FALSE(m_poDb->LoadApplication(m_oSurface, oGone));
    EXPECT_TRUE(m_poDb->ListRecords(m_oSurface).empty());
    // A second delete finds nothing in the job and answers false.
    EXPECT_FALSE(m_poSurface->DeleteFromJob());
    EXPECT_TRUE(m_poSurface->GetSurfacePointCode().IsEmpty());
    // With the application gone the new name cannot be stored, and the surface keeps the old one
    // in memory.
    m_poSurface->SetName(L"Other");
    EXPECT_EQ(StringC(L"Pile"), m_poSurface->GetName());
}

TEST_F(SurfaceStoreTest, LookupsFindTheFirstPointOfAJobPoint)
{
    const long lJobPoint = m_vecPoints[2]->GetPointUniqueId();
    EXPECT_EQ(m_vecPoints[2], m_poSurface->FindPointByUniqueId(lJobPoint));
    EXPECT_EQ(nullptr, m_poSurface->FindPointByUniqueId(987654));
    // The second argument limits the search to that many points from the start. The point sits at
    // index 2, so 0 and 2 miss it and 4 reaches it.
    EXPECT_EQ(nullptr, m_poSurface->FindPointByUniqueIdInFirst(lJobPoint, 0));
    EXPECT_EQ(nullptr, m_poSurface->FindPointByUniqueIdInFirst(lJobPoint, 2));
    EXPECT_EQ(m_vecPoints[2], m_poSurface->FindPointByUniqueIdInFirst(lJobPoint, 4));
    // Null is a permitted argument and is never contained.
    EXPECT_FALSE(m_poSurface->ContainsPoint(nullptr));
    EXPECT_TRUE(m_poSurface->ContainsPoint(m_vecPoints[1]));
}
} // namespace

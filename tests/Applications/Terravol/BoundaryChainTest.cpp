/*
 * Checks a boundary's linked chain in three places at once: the vector of points in memory, the
 * links each point holds, and the links, ends and count in the job's records. BuildChain writes
 * the records through the accessors and then wraps them in points, so those tests start from a
 * chain that no method under test has linked; NewPoint supplies unlinked points for appending and
 * inserting. A test then sorts, moves, removes or reorders and reads the outcome back through
 * ChainOrder, StoredLink, StoredEnd or ExpectSoundChain. Points are named by their index in
 * m_vecPoints, which keeps creation order while the chain's vector is rearranged.
 */
#include <memory>
#include <vector>
#include "SUV_Boundary.h"
#include "SUV_BoundaryPointResultsAccessor.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "SurfaceJobFixture.h"

namespace
{
using namespace SUV;

// A boundary chain of job points at the given plan positions, linked in the job in the
// given order, with its ends and count in the results record; building one replaces the
// last.
class BoundaryChainTest : public SurfaceJobFixture
{
protected:
    // Needs at least one position, because the first and last job points are read without a test
    // for an empty list.
    void BuildChain(const std::vector<std::pair<double, double>>& vecPositions)
    {
        // The old boundary goes before the points are cleared, since its vector holds raw pointers
        // to them.
        m_poBoundary = std::make_unique<BoundaryC>(m_oSurface);
        m_vecPoints.clear();
        m_vecJobPoints.clear();
        std::vector<ODM::DbGenericResultC> vecRecords;
        // All records are made in a first pass, because the next link of a record needs the id of
        // one that comes after it.
        for (size_t n = 0; n < vecPositions.size(); ++n)
        {
            const ODM::DbObjectC oPoint =
                StorePoint(StringC::Format(L"B%zu", n).GetWStr(), vecPositions[n].first, vecPositions[n].second);
            vecRecords.push_back(AddRecord("Boundary", oPoint));
            m_vecJobPoints.push_back(oPoint);
        }
        for (size_t n = 0; n < vecRecords.size(); ++n)
        {
            ACS::BoundaryPointResultsAccessorC oLinks;
            oLinks.Attach(vecRecords[n]);
            // Zero stands for no neighbour. With three records, record 0 gets 0 and the id of
            // record 1, record 1 gets the ids of 0 and 2, and record 2 gets the id of 1 and 0.
            oLinks.SetPreviousPointResultUniqueId(n > 0 ? vecRecords[n - 1].GetId() : 0);
            oLinks.SetNextPointResultUniqueId(n + 1 < vecRecords.size() ? vecRecords[n + 1].GetId() : 0);
        }
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oSurface);
        oResults.SetFirstBoundaryPoint(m_vecJobPoints.front());
        oResults.SetLastBoundaryPoint(m_vecJobPoints.back());
        // The points are wrapped only after the links and ends are stored, so whatever a point
        // takes from its record is already complete.
        for (const ODM::DbGenericResultC& oRecord : vecRecords)
        {
            m_vecPoints.push_back(std::make_unique<BoundaryPointC>(oRecord));
            m_poBoundary->GetPoints().push_back(m_vecPoints.back().get());
        }
        // The count is kept apart from the vector's size, so filling the vector directly has to be
        // followed by setting it.
        m_poBoundary->SetNoBoundaryPoints(static_cast<long>(vecRecords.size()));
    }

    // The fixture's points in the order of the chain vector.
    std::vector<long> ChainOrder()
    {
        // Points are matched by address. A vector holding points 2, 0, 1 gives {2, 0, 1}; a
        // pointer that m_vecPoints does not own adds nothing, so the result comes out shorter than
        // the chain.
        std::vector<long> vecOrder;
        for (const BoundaryPointC* poPoint : m_poBoundary->GetPoints())
        {
            for (size_t n = 0; n < m_vecPoints.size(); ++n)
            {
                if (m_vecPoints[n].get() == poPoint)
                {
                    vecOrder.push_back(static_cast<long>(n));
                }
            }
        }
        return vecOrder;
    }

    // Reads the results record through an accessor of its own, so the answer is what the job holds
    // and not what the boundary remembers. The object stays null when the chain has no points
    // left.
    ODM::DbObjectC StoredEnd(bool bFirst)
    {
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oSurface);
        ODM::DbObjectC oEnd;
        bFirst ? oResults.GetFirstBoundaryPoint(oEnd) : oResults.GetLastBoundaryPoint(oEnd);
        return oEnd;
    }

    // Fetches the record again by its id, so a link changed only in the point's memory does not
    // show here. The result is the neighbour's record id, or 0 at an end of the chain.
    unsigned long StoredLink(size_t nPoint, bool bNext)
    {
        ACS::BoundaryPointResultsAccessorC oLinks;
        oLinks.Attach(m_poDb->GetRecord(m_vecPoints[nPoint]->GetResultUniqueId()));
        return bNext ? oLinks.GetNextPointResultUniqueId() : oLinks.GetPreviousPointResultUniqueId();
    }

    // A new boundary point of the job, not yet in the chain; it gets the next index.
    BoundaryPointC* NewPoint(double dEast, double dNorth, double dTime = 46000.5)
    {
        const ODM::DbObjectC oPoint = StorePoint(L"N", dEast, dNorth);
        // Both vectors grow together, so one index names the same point in m_vecJobPoints and in
        // m_vecPoints.
        m_vecJobPoints.push_back(oPoint);
        m_vecPoints.push_back(std::make_unique<BoundaryPointC>(AddRecord("Boundary", oPoint, dTime)));
        return m_vecPoints.back().get();
    }

    // The chain is sound in memory and in the job: links both ways, ends and count.
    void ExpectSoundChain(const std::vector<long>& vecOrder)
    {
        // The order must not be empty, as its front and back are read below. It is compared first,
        // so a wrong sequence is reported as such before the link mismatches that follow from it.
        EXPECT_EQ(vecOrder, ChainOrder());
        EXPECT_TRUE(m_poBoundary->TestSortedVector());
        for (size_t n = 0; n < vecOrder.size(); ++n)
        {
            const size_t nPoint = static_cast<size_t>(vecOrder[n]);
            // The expected neighbours come from the given order and not from the points' own
            // links. For {0, 3, 1, 2}, point 3 must have the id of point 0 stored before it and
            // that of point 1 after it.
            const unsigned long ulPrev =
                n == 0 ? 0 : static_cast<unsigned long>(m_vecPoints[static_cast<size_t>(vecOrder[n - 1])]->GetResultUniqueId());
            const unsigned long ulNext = n + 1 == vecOrder.size()
                                             ? 0
                                             : static_cast<unsigned long>(
                                                   m_vecPoints[static_cast<size_t>(vecOrder[n + 1])]->GetResultUniqueId());
            EXPECT_EQ(ulPrev, StoredLink(nPoint, false)) << "point " << nPoint;
            EXPECT_EQ(ulNext, StoredLink(nPoint, true)) << "point " << nPoint;
        }
        EXPECT_EQ(m_vecJobPoints[static_cast<size_t>(vecOrder.front())], StoredEnd(true));
        EXPECT_EQ(m_vecJobPoints[static_cast<size_t>(vecOrder.back())], StoredEnd(false));
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oSurface);
        EXPECT_EQ(vecOrder.size(), oResults.GetNoBoundaryPoints());
    }

    // Holds raw pointers in its vector and frees none of them, so the points have to be owned
    // elsewhere.
    std::unique_ptr<BoundaryC> m_poBoundary;
    // Runs parallel to m_vecPoints and serves to compare the stored ends, which are job points and
    // not record ids.
    std::vector<ODM::DbObjectC> m_vecJobPoints;
    // Owns the points. A point keeps its address when this vector grows, because only the owning
    // pointers are moved, and it outlives its removal from the chain.
    std::vector<std::unique_ptr<BoundaryPointC>> m_vecPoints;
};

TEST_F(BoundaryChainTest, AChainLoadedInJobOrderIsSortedAndHasNoWrapRound)
{
    BuildChain({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_TRUE(m_poBoundary->TestSortedVector());
    EXPECT_EQ(3, m_poBoundary->GetNoPoints());
    EXPECT_EQ(m_vecPoints[1].get(), m_poBoundary->GetNextPoint(0));
    // The last point has no next one: the edge that closes the polygon is not a link of the chain.
    EXPECT_EQ(nullptr, m_poBoundary->GetNextPoint(2));
    EXPECT_EQ(nullptr, m_poBoundary->GetPreviousPoint(0));
    // Positions outside 0 to 2 give null without an assertion. In particular, -1 does not lead to
    // the point at position 0.
    EXPECT_EQ(nullptr, m_poBoundary->GetNextPoint(-1));
    EXPECT_EQ(nullptr, m_poBoundary->GetPreviousPoint(3));
    long lPosition = -1;
    EXPECT_TRUE(m_poBoundary->FindPoint(m_vecPoints[2].get(), lPosition));
    EXPECT_EQ(2, lPosition);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
TEST_F(BoundaryChainTest, SortingFollowsTheLinksFromTheFirstPointWithoutPredecessor)
{
    BuildChain({{0, 0}, {10, 0}, {10, 10}});
    std::vector<BoundaryPointC*>& vecChain = m_poBoundary->GetPoints();
    // Only the vector is shuffled and the links stay intact, so the sort has to find point 0 by
    // its missing predecessor and follow the next links from there.
    vecChain = {vecChain[2], vecChain[0], vecChain[1]};
    EXPECT_TRUE(m_poBoundary->SortVector());
    EXPECT_EQ((std::vector<long>{0, 1, 2}), ChainOrder());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(BoundaryChainTest, SortingRefusesAChainWithoutStartOrWithABrokenLink)
{
    BuildChain({{0, 0}, {10, 0}, {10, 10}});
    // With point 2 as predecessor of point 0, each of the three points has one and no start is
    // left. The refused sort must leave the vector as it was.
    m_vecPoints[0]->SetPrevPointUniqueId(m_vecPoints[2]->GetResultUniqueId(), false);
    EXPECT_FALSE(m_poBoundary->SortVector());
    EXPECT_EQ((std::vector<long>{0, 1, 2}), ChainOrder());

    BuildChain({{0, 0}, {10, 0}, {10, 10}});
    // The walk gets from point 0 to point 1 and then looks for an id that none of the three points
    // has.
    m_vecPoints[1]->SetNextPointUniqueId(99999, false);
    EXPECT_FALSE(m_poBoundary->SortVector());
}

TEST_F(BoundaryChainTest, ASecondStartThatTheChainDoesNotReachIsLeftOut)
{
    BuildChain({{0, 0}, {10, 0}, {10, 10}});
    // These two cuts leave point 0 without any link and make point 1 a start, so two points now
    // have no predecessor.
    m_vecPoints[1]->SetPrevPointUniqueId(0, false);
    m_vecPoints[0]->SetNextPointUniqueId(0, false);
    std::vector<BoundaryPointC*>& vecChain = m_poBoundary->GetPoints();
    // The order in the vector decides between the two starts: point 1 stands ahead of point 0, so
    // the walk begins there, reaches point 2 and ends.
    vecChain = {vecChain[1], vecChain[2], vecChain[0]};
    EXPECT_TRUE(m_poBoundary->SortVector());
    EXPECT_EQ((std::vector<long>{1, 2}), ChainOrder());
    ASSERT_FALSE(UTL::GetAssertionReports().empty());
    // The sort succeeds yet reports the point left over. The report is recognised by the text of
    // the asserted expression, so rewording that assertion means changing this line too.
    EXPECT_EQ("m_pPointsVector->size() == 0", UTL::GetAssertionReports().front().strExpression);
}

TEST_F(BoundaryChainTest, RemovingRelinksTheNeighboursInMemoryAndInTheJob)
{
    // The four removals take a middle point, then the first, then the last and then the only one
    // left: 0-1-2-3 becomes 0-2-3, 2-3, 2 and empty.
    BuildChain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_TRUE(m_poBoundary->RemovePoint(m_vecPoints[1].get()));
    EXPECT_EQ(m_vecPoints[2]->GetResultUniqueId(), m_vecPoints[0]->GetNextPointUniqueId());
    EXPECT_EQ(static_cast<unsigned long>(m_vecPoints[2]->GetResultUniqueId()), StoredLink(0, true));
    EXPECT_EQ(static_cast<unsigned long>(m_vecPoints[0]->GetResultUniqueId()), StoredLink(2, false));

    ASSERT_TRUE(m_poBoundary->RemovePoint(m_vecPoints[0].get()));
    EXPECT_EQ(0u, StoredLink(2, false));
    // Removing the first point has to move the stored start to its successor as well as clear that
    // successor's previous link.
    EXPECT_EQ(m_vecJobPoints[2], StoredEnd(true));

    ASSERT_TRUE(m_poBoundary->RemovePoint(m_vecPoints[3].get()));
    EXPECT_EQ(0u, StoredLink(2, true));
    EXPECT_EQ(m_vecJobPoints[2], StoredEnd(false));

    ASSERT_TRUE(m_poBoundary->RemovePoint(m_vecPoints[2].get()));
    EXPECT_TRUE(StoredEnd(true).IsNull());
    EXPECT_TRUE(StoredEnd(false).IsNull());
    EXPECT_EQ(0, m_poBoundary->GetNoPoints());
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oSurface);
    EXPECT_EQ(0u, oResults.GetNoBoundaryPoints());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(BoundaryChainTest, OnlyBoundaryPointsOfTheChainCanBeRemoved)
{
    BuildChain({{0, 0}, {10, 0}});
    // This point has a valid record in the job but was never put in the chain's vector, so
    // membership is what the refusal turns on.
    BoundaryPointC oStranger(AddRecord("Boundary", m_oPoint1));
    EXPECT_FALSE(m_poBoundary->RemovePoint(&oStranger));
    EXPECT_FALSE(m_poBoundary->RemovePoint(nullptr));
    EXPECT_EQ(2, m_poBoundary->GetNoPoints());
    // One assertion for the stranger and one for null.
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}

TEST_F(BoundaryChainTest, EndsThatDisagreeWithTheJobMakeTheChainUnsorted)
{
    BuildChain({{0, 0}, {10, 0}, {10, 10}});
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oSurface);
    // The job now names point 1 as the last while the vector ends with point 2. That makes the
    // chain unsorted but raises no assertion, unlike the broken link further down.
    oResults.SetLastBoundaryPoint(m_vecJobPoints[1]);
    EXPECT_FALSE(m_poBoundary->TestSortedVector());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // The right end is put back first, so that the next failure comes from the link alone: point 0
    // points to point 2 while its neighbour in the vector is point 1.
    oResults.SetLastBoundaryPoint(m_vecJobPoints[2]);
    m_vecPoints[0]->SetNextPointUniqueId(m_vecPoints[2]->GetResultUniqueId(), false);
    EXPECT_FALSE(m_poBoundary->TestSortedVector());
    EXPECT_EQ(1u, UTL::GetAssertionCount());

    BuildChain({{5, 5}});
    // Has to follow BuildChain, which stores both ends again. A chain of one point passes even
    // when the job names no first point.
    oResults.SetFirstBoundaryPoint(ODM::DbObjectC());
    EXPECT_TRUE(m_poBoundary->TestSortedVector());
}

TEST_F(BoundaryChainTest, TheLastPointOfAChainNotInMemoryIsReadFromTheJob)
{
    BuildChain({{0, 0}, {10, 0}, {10, 10}});
    // Shares the surface with the chain built above but has no points in its vector.
    BoundaryC oUnloaded(m_oSurface);
    // The point is made for the caller here, who has to free it, as the chain holds no point to
    // hand out.
    std::unique_ptr<BoundaryPointC> poLast(oUnloaded.GetLastPoint());
    ASSERT_NE(nullptr, poLast);
    EXPECT_EQ(m_vecPoints[2]->GetResultUniqueId(), poLast->GetResultUniqueId());
    ODM::DbGenericResultC oRecord;
    EXPECT_TRUE(oUnloaded.FindBoundaryPointResult(m_vecJobPoints[1], oRecord));
    EXPECT_EQ(static_cast<unsigned long>(m_vecPoints[1]->GetResultUniqueId()), oRecord.GetId());
    // The record stays in the job; flagging its point as removed is enough for the search to pass
    // it over.
    m_poDb->SetPointFlags(m_vecJobPoints[1], ODM::PF_Removed);
    EXPECT_FALSE(oUnloaded.FindBoundaryPointResult(m_vecJobPoints[1], oRecord));
    EXPECT_FALSE(oUnloaded.FindBoundaryPointResult(m_oPoint1, oRecord));
}

TEST_F(BoundaryChainTest, CcwTellsTheTurnAndTheOrderOfCollinearPoints)
{
    struct CaseS
    {
        std::pair<double, double> p0, p1, p2;
        int nExpected;
    };
    // The turn is the sign of the cross product of p1 - p0 and p2 - p0: 1*1 - 0*1 = 1 in the first
    // case and 1*(-1) - 0*1 = -1 in the second. It is zero in the other four, where the place of
    // p2 on the line decides: beyond p1 gives 1, between the two gives 0 and behind p0 gives -1.
    const CaseS aCases[] = {
        {{0, 0}, {1, 0}, {1, 1}, 1},   // left turn
        {{0, 0}, {1, 0}, {1, -1}, -1}, // right turn
        {{0, 0}, {1, 0}, {2, 0}, 1},   // p1 between p0 and p2
        {{0, 0}, {2, 0}, {1, 0}, 0},   // p2 between p0 and p1
        {{0, 0}, {1, 0}, {-1, 0}, -1}, // p0 between p1 and p2
        {{0, 0}, {0, 1}, {0, -2}, -1}, // the same along northing
    };
    for (const CaseS& oCase : aCases)
    {
        // The chain serves only to turn the three positions into points; Ccw gets them as
        // arguments and needs no boundary object.
        BuildChain({oCase.p0, oCase.p1, oCase.p2});
        EXPECT_EQ(oCase.nExpected, BoundaryC::Ccw(*m_vecPoints[0], *m_vecPoints[1], *m_vecPoints[2]))
            << oCase.p2.first << "," << oCase.p2.second;
    }
}

TEST_F(BoundaryChainTest, AppendingAndInsertingLinkThePointInMemoryAndInTheJob)
{
    m_poBoundary = std::make_unique<BoundaryC>(m_oSurface);
    // The first point of an empty chain becomes both ends and keeps 0 for both links.
    m_poBoundary->AppendPoint(NewPoint(0, 0));
    ExpectSoundChain({0});
    m_poBoundary->AppendPoint(NewPoint(10, 0));
    m_poBoundary->AppendPoint(NewPoint(10, 10));
    ExpectSoundChain({0, 1, 2});
    // Point 3 goes between 0 and 1, so the links of both neighbours change while the ends stay.
    m_poBoundary->InsertPointAfter(NewPoint(5, -1), m_vecPoints[0].get(), true);
    ExpectSoundChain({0, 3, 1, 2});
    // Inserting after the last point has to move the stored end too, just as appending does.
    m_poBoundary->InsertPointAfter(NewPoint(0, 10), m_vecPoints[2].get(), true);
    ExpectSoundChain({0, 3, 1, 2, 4});
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(BoundaryChainTest, InsertingUncountedLeavesTheCountAndAStrangerIsRefused)
{
    BuildChain({{0, 0}, {10, 0}});
    // With false the point is linked into the vector but the count stays at 2, although three
    // points are now in the chain.
    m_poBoundary->InsertPointAfter(NewPoint(5, 5), m_vecPoints[0].get(), false);
    EXPECT_EQ((std::vector<long>{0, 2, 1}), ChainOrder());
    EXPECT_EQ(2, m_poBoundary->GetNoPoints());
    // Cleared so that the count at the end belongs to the two refused calls alone.
    UTL::ClearAssertionReports();
    BoundaryPointC* poStranger = NewPoint(1, 1);
    // The stranger belongs to the job but not to the chain, so there is no place to insert after.
    // Its pointer stays valid although NewPoint makes m_vecPoints grow in this very call.
    m_poBoundary->InsertPointAfter(NewPoint(2, 2), poStranger, true);
    m_poBoundary->AppendPoint(nullptr);
    EXPECT_EQ(3u, m_poBoundary->GetPoints().size());
    EXPECT_GE(UTL::GetAssertionCount(), 2u);
}

TEST_F(BoundaryChainTest, AppendingToAChainNotInMemoryLinksTheStoredLastPoint)
{
    BuildChain({{0, 0}, {10, 0}});
    BoundaryC oUnloaded(m_oSurface);
    // A count of 2 beside an empty vector is the state of a boundary whose points have not been
    // read in.
    oUnloaded.SetNoBoundaryPoints(2);
    BoundaryPointC* poNew = NewPoint(10, 10);
    oUnloaded.AppendPoint(poNew);
    // Read from the job, because the unloaded boundary knows nothing of the point objects in
    // m_vecPoints and can only have changed the record.
    EXPECT_EQ(static_cast<unsigned long>(poNew->GetResultUniqueId()), StoredLink(1, true));
    EXPECT_EQ(m_vecPoints[1]->GetResultUniqueId(), poNew->GetPrevPointUniqueId());
    EXPECT_EQ(m_vecJobPoints[2], StoredEnd(false));
    EXPECT_EQ(3, oUnloaded.GetNoPoints());
}

TEST_F(BoundaryChainTest, MovesSwapNeighboursAndStopAtTheEnds)
{
    struct CaseS
    {
        bool bBack;
        size_t nPoint;
        std::vector<long> vecOrder;
    };
    // Moving point 1 back swaps it with point 0, giving {1, 0, 2}; moving it forward swaps it with
    // point 2. Moving the first point back or the last one forward changes nothing and is no
    // error, so no assertion is expected.
    const CaseS aCases[] = {
        {true, 1, {1, 0, 2}},  {true, 2, {0, 2, 1}},    {true, 0, {0, 1, 2}},
        {false, 1, {0, 2, 1}}, {false, 0, {1, 0, 2}},   {false, 2, {0, 1, 2}},
    };
    for (const CaseS& oCase : aCases)
    {
        // Built anew for each case, so the indices in the expected order refer to the original
        // sequence.
        BuildChain({{0, 0}, {10, 0}, {10, 10}});
        BoundaryPointC* poPoint = m_vecPoints[oCase.nPoint].get();
        oCase.bBack ? m_poBoundary->MovePointBack(poPoint) : m_poBoundary->MovePointForward(poPoint);
        SCOPED_TRACE(testing::Message() << (oCase.bBack ? "back " : "forward ") << oCase.nPoint);
        // A swap at one end of three points changes links of all three and one stored end, so the
        // whole chain is checked and not just the moved point.
        ExpectSoundChain(oCase.vecOrder);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(BoundaryChainTest, AMoveOnAVectorOutOfLinkOrderRebuildsItFirst)
{
    BuildChain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    std::vector<BoundaryPointC*>& vecChain = m_poBoundary->GetPoints();
    // The vector now reads 0, 2, 1, 3 while the links still say 0, 1, 2, 3. Moving point 2 back by
    // the vector would swap it with point 0 and give {2, 0, 1, 3}; by the links it swaps with
    // point 1.
    std::swap(vecChain[1], vecChain[2]);
    m_poBoundary->MovePointBack(m_vecPoints[2].get());
    ExpectSoundChain({0, 2, 1, 3});
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    // Forward: the point swaps with its next by the links, not with its neighbour in the list.
    BuildChain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    std::swap(m_poBoundary->GetPoints()[1], m_poBoundary->GetPoints()[2]);
    // In the vector point 3 follows point 1, by the links point 2 does. The expected order shows
    // that the links win.
    m_poBoundary->MovePointForward(m_vecPoints[1].get());
    ExpectSoundChain({0, 2, 1, 3});
    // Assertions add up over the test: one rebuild in each half.
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}

TEST_F(BoundaryChainTest, OrderingsRelinkTheWholeChain)
{
    // From point 0 at east 0 the nearest is point 2 at 1, from there point 3 at 5, and point 1 at
    // 10 comes last.
    BuildChain({{0, 0}, {10, 0}, {1, 0}, {5, 0}});
    ASSERT_TRUE(m_poBoundary->SortByNearestNeighbour());
    ExpectSoundChain({0, 2, 3, 1});

    m_poBoundary = std::make_unique<BoundaryC>(m_oSurface);
    m_vecPoints.clear();
    m_vecJobPoints.clear();
    // Points 1 and 3 share the earliest time and must keep the order in which they were appended,
    // so the result is 1, 3, 2, 0.
    for (double dTime : {46000.3, 46000.1, 46000.2, 46000.1})
    {
        m_poBoundary->AppendPoint(NewPoint(dTime, 0, dTime));
    }
    ASSERT_TRUE(m_poBoundary->SortByTime());
    ExpectSoundChain({1, 3, 2, 0});

    // The order survives a reload from the links.
    BoundaryC oReloaded(m_oSurface);
    for (const auto& poPoint : m_vecPoints)
    {
        // Filled in creation order, which is not the sorted one, so SortVector can only get the
        // order from the stored links. These points are freed by the loop that collects their ids.
        oReloaded.GetPoints().push_back(new BoundaryPointC(m_poDb->GetRecord(poPoint->GetResultUniqueId())));
    }
    oReloaded.SetNoBoundaryPoints(4);
    ASSERT_TRUE(oReloaded.SortVector());
    std::vector<long> vecReloaded;
    for (const BoundaryPointC* poPoint : oReloaded.GetPoints())
    {
        vecReloaded.push_back(poPoint->GetResultUniqueId());
        delete poPoint;
    }
    EXPECT_EQ((std::vector<long>{m_vecPoints[1]->GetResultUniqueId(), m_vecPoints[3]->GetResultUniqueId(),
                                 m_vecPoints[2]->GetResultUniqueId(), m_vecPoints[0]->GetResultUniqueId()}),
              vecReloaded);

    // Two points are too few for either ordering. Both refuse by their return value and raise no
    // assertion.
    BuildChain({{0, 0}, {10, 0}});
    EXPECT_FALSE(m_poBoundary->SortByNearestNeighbour());
    EXPECT_FALSE(m_poBoundary->SortByTime());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(BoundaryChainTest, OnlyProperCrossingsMakeAPolygonNotSimple)
{
    struct CaseS
    {
        std::vector<std::pair<double, double>> vecRing;
        bool bSimple;
    };
    // The bow tie's first edge, (0,0) to (10,10), meets its third, (10,0) to (0,10), inside both
    // at (5,5). In the touching ring the point (5,0) lies on the first edge without passing
    // through it. Two points enclose nothing and count as simple.
    const CaseS aCases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},                 // bow tie
        {{{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}}, true},           // concave
        {{{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, true},           // touching, not crossing
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {12, 5}}, false},         // the closing edge crosses
        {{{0, 0}, {10, 0}}, true},
    };
    for (const CaseS& oCase : aCases)
    {
        BuildChain(oCase.vecRing);
        EXPECT_EQ(oCase.bSimple, m_poBoundary->IsSimplePolygon()) << oCase.vecRing.size() << " points";
    }
}
} // namespace

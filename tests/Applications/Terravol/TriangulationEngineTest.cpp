#include <cmath>
#include "ODM/DbFaultC.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "SurfaceEngineFixture.h"

namespace
{
using namespace SUV;

class TriangulationEngineTest : public SurfaceEngineFixture
{
protected:
    std::vector<StringC> ChainIds()
    {
        std::vector<StringC> vecIds;
        for (const BoundaryPointC* poPoint : m_poSurface->GetBoundary().GetPoints())
        {
            vecIds.push_back(poPoint->GetPointId());
        }
        return vecIds;
    }
};

TEST_F(TriangulationEngineTest, ABoundedSurfaceIsTriangulatedAndItsStatisticsStored)
{
    AddBoundary({{{0, 0, 1}}, {{10, 0, 1}}, {{10, 10, 1}}, {{0, 10, 1}}});
    // One inner point, one outside the boundary, one on the same plan place as another.
    AddSurfacePoints({{{5, 5, 3}}, {{20, 5, 1}}, {{5.00001, 5, 4}}});
    ASSERT_TRUE(Triangulate());
    EXPECT_EQ(1, m_nCoincident);
    EXPECT_EQ(1, m_nRemoved);
    EXPECT_TRUE(m_poSurface->IsTriangulationValid());
    EXPECT_EQ(4, m_oEngine.GetNoTriangles());
    EXPECT_EQ(5, m_oEngine.GetNoNodes());
    EXPECT_NEAR(100.0, m_oEngine.GetArea2D(), 1e-9);
    EXPECT_EQ(3.0, m_oEngine.GetMaxElevation());
    EXPECT_EQ(1.0, m_oEngine.GetMinElevation());

    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_poSurface->GetResultRef());
    EXPECT_TRUE(oResults.IsTriangulationValid());
    EXPECT_EQ(4u, oResults.GetNoTriangles());
    EXPECT_NEAR(100.0, oResults.GetArea2D(), 1e-9);
    EXPECT_NEAR(40.0, oResults.GetPerimeter2D(), 1e-9);
    EXPECT_EQ(0.0, oResults.GetEastMin());
    EXPECT_EQ(10.0, oResults.GetNorthMax());
    EXPECT_EQ(3.0, oResults.GetElevationMax());
    EXPECT_NEAR(100.0 + 100.0 * 2.0 / 3.0, oResults.GetVolumeToZeroHeight(), 1e-9);
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(TriangulationEngineTest, ErrorsReachTheSurveyorAsOneMessageAndLeaveTheSurfaceUntriangulated)
{
    struct CaseS
    {
        std::vector<PositionT> vecSurface;
        std::vector<PositionT> vecBoundary;
    };
    const CaseS aCases[] = {
        {{{{0, 0, 1}}, {{10, 0, 1}}}, {}},
        // A boundary that encloses no area leaves no triangle.
        {{{{2, 7, 1}}, {{8, 3, 1}}}, {{{0, 0, 1}}, {{5, 0, 1}}, {{10, 0, 1}}}},
    };
    for (const CaseS& oCase : aCases)
    {
        m_poSurface->DeleteAllPoints();
        AddSurfacePoints(oCase.vecSurface);
        AddBoundary(oCase.vecBoundary);
        m_vecMessages.clear();
        m_vecMessageTexts.clear();
        EXPECT_FALSE(Triangulate());
        EXPECT_FALSE(m_poSurface->IsTriangulationValid());
        EXPECT_EQ((std::vector<long>{6403}), m_vecMessages);
        ASSERT_EQ(1u, m_vecMessageTexts.size());
        EXPECT_NE(std::wstring::npos, m_vecMessageTexts[0].Std().find(L"20009")) << m_vecMessageTexts[0].ToUtf8();
        EXPECT_NE(std::wstring::npos, m_vecMessageTexts[0].Std().find(StringC(16002, 135).Std()));
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_poSurface->GetResultRef());
        EXPECT_FALSE(oResults.IsTriangulationValid());
    }
}

TEST_F(TriangulationEngineTest, AFailedTerrainModelWriteShowsTheStoreErrorByItsKind)
{
    AddSurfacePoints({{{0, 0, 1}}, {{10, 0, 1}}, {{0, 10, 1}}});
    ASSERT_TRUE(Triangulate());
    // A job-database error inside the terrain-model store reaches the surveyor as the
    // engine's write error 30006 with its text.
    ODM::DbFaultC::FailAt("InsertFeature");
    EXPECT_FALSE(m_oEngine.StoreToDtm(L"Pile"));
    ASSERT_EQ((std::vector<long>{6403}), m_vecMessages);
    EXPECT_NE(std::wstring::npos, m_vecMessageTexts[0].Std().find(StringC(16002, 146).Std()));
    EXPECT_NE(std::wstring::npos, m_vecMessageTexts[0].Std().find(L"30006"));
}

TEST_F(TriangulationEngineTest, GettersBeforeAnyTriangulationAssert)
{
    EXPECT_EQ(0, m_oEngine.GetNoTriangles());
    EXPECT_EQ(0.0, m_oEngine.GetArea2D());
    std::vector<GMP::RefCountPtrC<GMP::LineC>> vecLines;
    EXPECT_FALSE(m_oEngine.GetTriangulationLines(vecLines));
    EXPECT_FALSE(m_oEngine.ComputeVolume(*m_poSurface));
    EXPECT_EQ(4u, UTL::GetAssertionCount());
}

TEST_F(TriangulationEngineTest, TheConvexHullBecomesTheBoundaryInHullOrder)
{
    AddBoundary({{{5, 5, 1}}, {{6, 6, 1}}});
    AddSurfacePoints({{{0, 0, 1}}, {{10, 0, 1}}, {{10, 10, 1}}, {{0, 10, 1}}, {{5, 0, 1}}});
    ASSERT_TRUE(m_oEngine.CreateBoundaryFromConvexHull(*m_poSurface));
    EXPECT_EQ(4, m_poSurface->GetNoBoundaryPoints());
    EXPECT_EQ(3, m_poSurface->GetNoSurfacePoints());
    const std::vector<StringC> vecChain = ChainIds();
    ASSERT_EQ(4u, vecChain.size());
    // Hull order: clockwise from the lowest corner (the engine takes the eastern of two).
    EXPECT_EQ((std::vector<StringC>{L"P4", L"P3", L"P6", L"P5"}), vecChain);
    EXPECT_TRUE(m_poSurface->GetBoundary().TestSortedVector());
    ASSERT_TRUE(Triangulate());
    std::vector<GMP::RefCountPtrC<GMP::LineC>> vecLines;
    ASSERT_TRUE(m_oEngine.GetTriangulationLines(vecLines));
    EXPECT_EQ(static_cast<size_t>(m_oEngine.GetNoNodes() + m_oEngine.GetNoTriangles() - 1), vecLines.size());
}

TEST_F(TriangulationEngineTest, TheProgressClimbsOnePerStepEventAndStopsAtAHundred)
{
    ProgressIndicatorC oIndicator;
    struct ObserverS : OBS::ObserverC
    {
        void OnNotify(OBS::SubjectC*, long, long lArgument) override { vecPositions.push_back(lArgument); }
        std::vector<long> vecPositions;
    } oObserver;
    oIndicator.GetSignal().Attach(&oObserver);
    oIndicator.OnEvent(8);
    for (int n = 0; n < 120; ++n)
    {
        oIndicator.OnEvent(9);
    }
    oIndicator.OnEvent(10);
    EXPECT_EQ(100u, oIndicator.GetPosition());
    ASSERT_EQ(120u, oObserver.vecPositions.size());
    EXPECT_EQ(1, oObserver.vecPositions.front());
    EXPECT_EQ(100, oObserver.vecPositions.back());
    oIndicator.OnEvent(11);
    EXPECT_EQ(0u, oIndicator.GetPosition());
    oIndicator.GetSignal().Detach(&oObserver);
}
} // namespace

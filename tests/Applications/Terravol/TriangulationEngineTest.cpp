#include <cmath>
#include "ABL/ReportDbError.h"
#include "JobRefusal.h"
#include "ODM/DbFaultC.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "PlanArea.h"
#include "SurfaceEngineFixture.h"

namespace
{
using namespace SUV;

class TriangulationEngineTest : public SurfaceEngineFixture
{
protected:
    // The job point loses its height after it was added; the surface is read afresh.
    void LoseHeight(const wchar_t* pszId)
    {
        const ODM::DbObjectC oLost = m_poDb->FindPoint(pszId);
        ODM::DbPointS oPoint;
        ASSERT_TRUE(m_poDb->LoadPoint(oLost, oPoint));
        oPoint.m_dHeight = ODM::DB_UNDEFINED_DOUBLE;
        oPoint.m_nDimension = 2;
        m_poDb->UpdatePoint(oLost, oPoint);
        m_oManager.LoadSurfaces();
        m_poSurface = m_oManager.GetCurrentSurface();
        ASSERT_TRUE(m_poSurface->CheckPoints());
    }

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

// A surface point whose job point lost its height after it was added stays in the surface
// and out of its triangulation: no node at the undefined height.
TEST_F(TriangulationEngineTest, ASurfacePointThatLostItsHeightStaysOutOfTheTriangulation)
{
    AddBoundary({{{0, 0, 1}}, {{10, 0, 1}}, {{10, 10, 1}}, {{0, 10, 1}}});
    AddSurfacePoints({{{5, 5, 3}}, {{3, 3, 2}}});
    LoseHeight(L"P6");
    EXPECT_EQ(1, m_poSurface->GetNoPointsWithoutHeight());
    EXPECT_EQ(6u, m_poSurface->GetPoints().size()) << "its record stays";
    EXPECT_EQ(1.0, m_poSurface->GetLowestPointHeight());
    ASSERT_TRUE(Triangulate());
    EXPECT_EQ(5, m_oEngine.GetNoNodes());
    EXPECT_EQ(1.0, m_oEngine.GetMinElevation());
    EXPECT_EQ(3.0, m_oEngine.GetMaxElevation());
    EXPECT_TRUE(m_vecMessages.empty());
}

// A boundary point whose job point lost its height is refused by name: left out, the boundary
// would be another one; kept, a node at the undefined height.
TEST_F(TriangulationEngineTest, ABoundaryPointThatLostItsHeightRefusesTheTriangulation)
{
    AddBoundary({{{0, 0, 1}}, {{10, 0, 1}}, {{10, 10, 1}}, {{0, 10, 1}}});
    AddSurfacePoints({{{5, 5, 3}}});
    LoseHeight(L"P3");
    EXPECT_FALSE(Triangulate());
    EXPECT_FALSE(m_poSurface->IsTriangulationValid());
    EXPECT_EQ((std::vector<long>{6429}), m_vecMessages);
    ASSERT_EQ(1u, m_vecMessageTexts.size());
    EXPECT_EQ("Boundary point P3 has no height. Without it the surface cannot be triangulated inside its boundary.",
              m_vecMessageTexts.front().ToUtf8());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The plan area of the parts, in square metres.
double PartsArea(const std::vector<SUV::TriangulationEngineC::PlanPolygonT>& vecParts)
{
    double dArea = 0.0;
    for (const SUV::TriangulationEngineC::PlanPolygonT& vecCorners : vecParts)
    {
        dArea += PlanArea(vecCorners);
    }
    return dArea;
}

// A pyramid 2 m high on a square of 10 m at height 1, cut at levels: the cut lies below the
// level, the fill above it, together the whole plan; a corner on the level makes no part of
// no area.
TEST_F(TriangulationEngineTest, TheCutAndTheFillAreTheTrianglesPartsBelowAndAboveTheLevel)
{
    AddBoundary({{{0, 0, 1}}, {{10, 0, 1}}, {{10, 10, 1}}, {{0, 10, 1}}});
    AddSurfacePoints({{{5, 5, 3}}});
    ASSERT_TRUE(Triangulate());
    struct CaseS
    {
        double dLevel;
        double dCutArea;
        size_t nCutParts;
        size_t nFillParts;
    };
    for (const CaseS& oCase : {CaseS{0.5, 0.0, 0, 4}, CaseS{1.0, 0.0, 0, 4}, CaseS{2.0, 75.0, 4, 4}, CaseS{3.0, 100.0, 4, 0},
                               CaseS{4.0, 100.0, 4, 0}})
    {
        SCOPED_TRACE(oCase.dLevel);
        std::vector<SUV::TriangulationEngineC::PlanPolygonT> vecCut;
        std::vector<SUV::TriangulationEngineC::PlanPolygonT> vecFill;
        ASSERT_TRUE(m_oEngine.GetCutAndFill(oCase.dLevel, vecCut, vecFill));
        EXPECT_EQ(oCase.nCutParts, vecCut.size());
        EXPECT_EQ(oCase.nFillParts, vecFill.size());
        EXPECT_NEAR(oCase.dCutArea, PartsArea(vecCut), 1e-9);
        EXPECT_NEAR(100.0 - oCase.dCutArea, PartsArea(vecFill), 1e-9);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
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

// A job that refuses the statistics or the mark (a full or write-protected medium) is told
// once, not for every value; the triangulation fails and the surface stays untriangulated.
TEST_F(TriangulationEngineTest, AJobThatRefusesTheResultsIsToldOnceAndLeavesTheSurfaceUntriangulated)
{
    AddBoundary({{{0, 0, 1}}, {{10, 0, 1}}, {{10, 10, 1}}, {{0, 10, 1}}});
    AddSurfacePoints({{{5, 5, 3}}});
    for (const JobRefusalS& oRefusal : {JobRefusalS{"SetField", 1}, JobRefusalS{"SetField", 14},
                                        JobRefusalS{"SetField", 15}, JobRefusalS{"Commit", 1}, JobRefusalS{nullptr, 0}})
    {
        SCOPED_TRACE(oRefusal.Name());
        UTL::ClearAssertionReports();
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        oRefusal.Arm();
        EXPECT_FALSE(Triangulate());
        ODM::DbFaultC::Clear();
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "told once";
        EXPECT_FALSE(m_poSurface->IsTriangulationValid());
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_poSurface->GetResultRef());
        EXPECT_FALSE(oResults.IsTriangulationValid());
        EXPECT_EQ(0u, oResults.GetNoTriangles());
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
    ASSERT_TRUE(Triangulate()) << "once the job writes again";
    EXPECT_TRUE(m_poSurface->IsTriangulationValid());
}

TEST_F(TriangulationEngineTest, AFailedTerrainModelWriteShowsTheStoreErrorByItsKind)
{
    AddSurfacePoints({{{0, 0, 1}}, {{10, 0, 1}}, {{0, 10, 1}}});
    ASSERT_TRUE(Triangulate());
    // A job-database error inside the terrain-model store reaches the surveyor as the
    // engine's write error 30006 with its text; a job or a medium that refuses is told, not
    // asserted.
    for (const bool bFull : {false, true})
    {
        SCOPED_TRACE(bFull);
        m_vecMessages.clear();
        m_vecMessageTexts.clear();
        UTL::ClearAssertionReports();
        if (bFull)
        {
            FullMedium::Fill("InsertFeature");
        }
        else
        {
            ODM::DbFaultC::FailAt("InsertFeature");
        }
        EXPECT_FALSE(m_oEngine.StoreToDtm(L"Pile"));
        ODM::DbFaultC::Clear();
        ASSERT_EQ((std::vector<long>{6403}), m_vecMessages);
        EXPECT_NE(std::wstring::npos, m_vecMessageTexts[0].Std().find(StringC(16002, 146).Std()));
        EXPECT_NE(std::wstring::npos, m_vecMessageTexts[0].Std().find(L"30006"));
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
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

// A surface of one point or none has no hull to follow: no boundary, nothing asserted.
TEST_F(TriangulationEngineTest, ASurfaceOfOnePointOrNoneHasNoHull)
{
    for (const size_t nPoints : {size_t{0}, size_t{1}})
    {
        SCOPED_TRACE(nPoints);
        m_poSurface->DeleteAllPoints();
        if (nPoints == 1)
        {
            AddBoundary({{{5, 5, 1}}});
        }
        UTL::ClearAssertionReports();
        EXPECT_TRUE(m_oEngine.CreateBoundaryFromConvexHull(*m_poSurface));
        EXPECT_EQ(0, m_poSurface->GetNoBoundaryPoints());
        EXPECT_EQ(nPoints, m_poSurface->GetPoints().size());
        EXPECT_EQ(0u, UTL::GetAssertionCount());
    }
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

// Survey points closer than the grid step share one node and are counted as coinciding; points
// a little further apart are nodes of their own. Neither stops the surface, inside the boundary
// or on it, in map coordinates.
TEST_F(TriangulationEngineTest, ClosePointsCoincideOrStayNodesAndTheSurfaceIsTriangulated)
{
    const double dEast = 2600000.0, dNorth = 1200000.0;
    const struct
    {
        const wchar_t* pszName;
        double dApart;
        bool bOnBoundary;
        int nCoincident;
    } aCases[] = {
        {L"Apart inside", 0.00085, false, 0},
        {L"Together inside", 0.00004, false, 1},
        {L"Apart on the boundary", 0.00085, true, 0},
        {L"Together on the boundary", 0.00004, true, 1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(StringC(c.pszName).ToUtf8());
        ASSERT_TRUE(m_oManager.AddSurface(c.pszName, 3, SUV::TriangulationEngineC::GetEngineVersion()));
        m_poSurface = m_oManager.GetCurrentSurface();
        std::vector<PositionT> vecRing;
        for (int k = 0; k < 16; ++k)
        {
            const double a = 0.2 + 2.0 * M_PI * k / 16, r = k % 2 == 0 ? 45.0 : 22.0;
            vecRing.push_back({dEast + 50.0 + r * std::cos(a), dNorth + 50.0 + r * std::sin(a), 100.0});
        }
        // The pair: two inner points, or two boundary corners one after the other; the first
        // a hundredth of a millimetre off the grid, so that the second rounds as it lies.
        const double x = c.bOnBoundary ? std::round(vecRing[5][0] * 1e4) / 1e4 : dEast + 50.1234;
        const double y = c.bOnBoundary ? std::round(vecRing[5][1] * 1e4) / 1e4 : dNorth + 50.6543;
        const PositionT aFirst{x + 0.00001, y + 0.00001, 101.0};
        if (c.bOnBoundary)
        {
            vecRing[5] = aFirst;
        }
        // On the boundary the second lies ahead towards the next corner, which keeps it simple.
        const double dBearing = c.bOnBoundary ? std::atan2(vecRing[6][1] - y, vecRing[6][0] - x) + 0.3 : 0.9273;
        const PositionT aSecond{aFirst[0] + c.dApart * std::cos(dBearing), aFirst[1] + c.dApart * std::sin(dBearing),
                                aFirst[2] + 0.01};
        if (c.bOnBoundary)
        {
            vecRing.insert(vecRing.begin() + 6, aSecond);
        }
        AddBoundary(vecRing);
        std::vector<PositionT> vecPoints;
        for (int i = 0; i < 60; ++i)
        {
            const double a = 2.4 * i, r = 1.0 + 0.3 * i;
            vecPoints.push_back({dEast + 50.0 + r * std::cos(a), dNorth + 50.0 + r * std::sin(a), 100.0 + 0.1 * i});
        }
        if (!c.bOnBoundary)
        {
            vecPoints.push_back(aFirst);
            vecPoints.push_back(aSecond);
        }
        AddSurfacePoints(vecPoints);
        UTL::ClearAssertionReports();
        m_vecMessageTexts.clear();
        EXPECT_TRUE(Triangulate());
        EXPECT_EQ(c.nCoincident, m_nCoincident);
        EXPECT_EQ(0, m_nRemoved);
        EXPECT_TRUE(m_poSurface->IsTriangulationValid());
        EXPECT_EQ(0u, UTL::GetAssertionCount());
        EXPECT_TRUE(m_vecMessageTexts.empty()) << (m_vecMessageTexts.empty() ? "" : m_vecMessageTexts[0].ToUtf8());
    }
}

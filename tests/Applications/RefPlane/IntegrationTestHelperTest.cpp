// The verification report of a grid scan on the plane: its tolerances from the platform
// entry, each point against its neighbours and the plane, the row window, the statistics
// and the verdict, line by line as the log takes them.
#include "GUI/AppManagerC.h"
#include "PlaneFixture.h"
#include "REP_Math.h"
#include "REP_TPS_IntegrationTestHelper.h"
#include "TPI/MeasDataC.h"
#include "UTL/NamedEntry.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using Helper = REP::TPS::IntegrationTestHelperC;
// One milligon in radians: a gon is pi / 200 and a milligon a thousandth of it, so 5 mgon is about
// 7.854e-5 rad.
constexpr double MGON = std::numbers::pi / 200.0 / 1000.0;

// Puts the helper on a plane where a point's distance to the plane is simply its northing, and
// collects what the helper logs as bare text, so that the tests can compare the report column by
// column.
class IntegrationTestHelperTest : public MessageFixture
{
protected:
    void SetUp() override
    {
        MessageFixture::SetUp();
        // The plane y = 0, its normal north.
        ASSERT_EQ(GMP::GMP_S_OK, m_oPlane.GMP::PlaneC::Create(GMP::Point3DC(0.0, 0.0, 0.0), GMP::PlaneC::VectorT{0.0, 1.0, 0.0}));
        m_oPlane.UpdateTransformations();
        // The log's own frame ("LOG [level] ", " (file:line)") taken off.
        UTL::SetReportSink(
            [this](const std::string& strLine)
            {
                // The text starts after the first "] " and ends before the last " (", so
                // parentheses inside a message survive. A message that begins with a newline stays
                // one element with the newline kept, which the search for "\nStatistical Data"
                // relies on.
                const size_t nStart = strLine.find("] ") + 2;
                m_vecLines.push_back(strLine.substr(nStart, strLine.rfind(" (") - nStart));
            });
    }
    void TearDown() override
    {
        // The sink captures this fixture and the named entries are global, so both have to go
        // before the next test: a leftover sink would write into a destroyed vector, a leftover
        // entry would change the next test's tolerances.
        UTL::SetReportSink(nullptr);
        UTL::ClearNamedEntries();
        MessageFixture::TearDown();
    }
    static SensorData::PositionC At(double dEast, double dNorth, double dHeight)
    {
        return SensorData::PositionC(dEast, dNorth, dHeight, 3, SensorData::PositionC::CK_Grid);
    }
    static TPI::MeasDataC Shot(double dDistance)
    {
        TPI::MeasDataC oRecord;
        oRecord.m_dSlopeDistance = dDistance;
        return oRecord;
    }
    // The log lines from the one that contains the text on.
    std::vector<std::string> LinesFrom(const std::string& strText) const
    {
        // Starts at the first match and runs to the end of the log, so a size check on the result
        // also catches lines added after the expected block. No match gives an empty vector, which
        // is what Logged tests for.
        for (size_t n = 0; n < m_vecLines.size(); ++n)
        {
            if (m_vecLines[n].find(strText) != std::string::npos)
            {
                return std::vector<std::string>(m_vecLines.begin() + static_cast<long>(n), m_vecLines.end());
            }
        }
        return {};
    }
    bool Logged(const std::string& strText) const { return !LinesFrom(strText).empty(); }

    REP::REP_PlaneC m_oPlane;
    std::vector<std::string> m_vecLines;
};

TEST_F(IntegrationTestHelperTest, TheEntryGivesTheTolerancesAndWhatItLeavesOutKeepsItsDefault)
{
    const struct
    {
        const wchar_t* pszEntry;
        double dAngleMgon;
        double dDist;
    } aCases[] = {{nullptr, 5.0, 0.02},
                  {L"REP_SCAN_GRID_ON_PLANE_INTEGRATION_TEST", 5.0, 0.02},
                  {L"REP_SCAN_GRID_ON_PLANE_INTEGRATION_TEST 8", 8.0, 0.02},
                  {L"REP_SCAN_GRID_ON_PLANE_INTEGRATION_TEST 8 0.005", 8.0, 0.005}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszEntry == nullptr ? "none" : StringC(oCase.pszEntry).ToUtf8());
        UTL::ClearNamedEntries();
        if (oCase.pszEntry != nullptr)
        {
            UTL::AddNamedEntry(StringC(oCase.pszEntry));
        }
        const Helper oHelper(0.5, 0.5, &m_oPlane);
        // The entry is written in mgon, the helper answers in radians: 8 becomes about 1.2566e-4.
        EXPECT_NEAR(oCase.dAngleMgon * MGON, oHelper.GetAngleTolerance(), 1e-9);
        EXPECT_NEAR(oCase.dDist, oHelper.GetDistTolerance(), 1e-7);
    }
}

TEST_F(IntegrationTestHelperTest, At20MetresAHorizontalDistanceOf0_5016FailsAnd0_5010Passes)
{
    // With the default 5 mgon, a range of 20 m allows 20 * 7.854e-5 = 0.00157 m. A spacing of
    // 0.5010 is off by 0.0010 and passes, 0.5016 is off by 0.0016 and fails.
    for (const auto& [dSecond, bFails] : {std::pair(0.5010, false), std::pair(0.5016, true)})
    {
        SCOPED_TRACE(dSecond);
        Helper oHelper(0.5, 0.5, &m_oPlane);
        oHelper.AddPoint(StringC(L"S1"), Shot(20.0), At(0.0, 0.0, 0.0), 0, 0);
        oHelper.AddPoint(StringC(L"S2"), Shot(20.0), At(dSecond, 0.0, 0.0), 1, 0);
        EXPECT_EQ(bFails, oHelper.HasFailed());
    }
}

TEST_F(IntegrationTestHelperTest, NeighboursComeFromTheRowAndTheRowBeforeOnlyBoundaryPointsHaveNone)
{
    Helper oHelper(1.0, 1.0, &m_oPlane);
    // Rows 0, 1 and 2 of two columns; the third row's column neighbours are in row 1.
    oHelper.AddPoint(StringC(L"A"), Shot(10.0), At(0.0, 0.0, 2.0), 0, 0);
    // Row 1 is walked back from column 1 to column 0. C opens it and has just B above: 2.0 - 1.0 =
    // 1.0 in VDist. D then has C beside it and A above, so both its distances are filled.
    oHelper.AddPoint(StringC(L"B"), Shot(10.0), At(1.0, 0.0, 2.0), 1, 0);
    oHelper.AddPoint(StringC(L"C"), Shot(10.0), At(1.0, 0.0, 1.0), 1, 1);
    // Indices of -1 mark a boundary point. It comes between C and D on purpose: were the previous
    // point simply taken as the neighbour, D would show 0.5 instead of 1.0.
    oHelper.AddPoint(StringC(L"X"), Shot(10.0), At(0.5, 0.03, 1.0), -1, -1);
    oHelper.AddPoint(StringC(L"D"), Shot(10.0), At(0.0, 0.0, 1.0), 0, 1);
    oHelper.AddPoint(StringC(L"E"), Shot(10.0), At(0.0, 0.0, 0.0), 0, 2);
    const std::vector<std::string> vecTable = LinesFrom("   PointId");
    ASSERT_EQ(7u, vecTable.size());
    EXPECT_EQ("   PointId    Easting   Northing     Height     HzDist      VDist Dist2Plane !", vecTable[0]);
    EXPECT_EQ("         A     0.0000     0.0000     2.0000                           0.0000   ", vecTable[1]);
    EXPECT_EQ("         B     1.0000     0.0000     2.0000     1.0000                0.0000   ", vecTable[2]);
    EXPECT_EQ("         C     1.0000     0.0000     1.0000                1.0000     0.0000   ", vecTable[3]);
    // The boundary point is no neighbour and still fails the plane.
    EXPECT_EQ("         X     0.5000     0.0300     1.0000                           0.0300 * BoundaryPoint",
              vecTable[4]);
    EXPECT_EQ("         D     0.0000     0.0000     1.0000     1.0000     1.0000     0.0000   ", vecTable[5]);
    EXPECT_EQ("         E     0.0000     0.0000     0.0000                1.0000     0.0000   ", vecTable[6]);
    EXPECT_TRUE(oHelper.HasFailed());
}

TEST_F(IntegrationTestHelperTest, OneFailedPointFailsTheVerdictAndTheStatisticsAreWrittenInFull)
{
    for (const bool bFail : {false, true})
    {
        SCOPED_TRACE(bFail);
        // LinesFrom takes the first match, so the report of the first pass has to go before the
        // second is written; the box texts are counted per pass too.
        m_vecLines.clear();
        m_vecTexts.clear();
        Helper oHelper(1.0, 1.0, &m_oPlane);
        oHelper.AddPoint(StringC(L"A"), Shot(10.0), At(0.0, 0.0, 1.0), 0, 0);
        // B lies 0.05 or 0.01 m off the plane against a tolerance of 0.02. With A at 0 the
        // averages become 0.025 and 0.005.
        oHelper.AddPoint(StringC(L"B"), Shot(10.0), At(1.0, bFail ? 0.05 : 0.01, 1.0), 1, 0);
        oHelper.WriteReport();
        const std::vector<std::string> vecReport = LinesFrom("\nStatistical Data");
        ASSERT_EQ(16u, vecReport.size());
        EXPECT_EQ("Horizontal Grid Distance:", vecReport[2]);
        EXPECT_EQ("  Points count: 1", vecReport[3]);
        EXPECT_EQ("Distance to plane:", vecReport[10]);
        EXPECT_EQ("  Points count: 2", vecReport[11]);
        EXPECT_EQ(bFail ? "  Average: 0.025000" : "  Average: 0.005000", vecReport[12]);
        const char* pszVerdict = bFail ? "IntegrationTest failed" : "IntegrationTest passed";
        EXPECT_EQ(std::string("\n") + pszVerdict, vecReport[14]);
        ASSERT_EQ(1u, m_vecTexts.size());
        EXPECT_EQ(StringC::FromUtf8(pszVerdict), m_vecTexts.front());
    }
    EXPECT_TRUE(Logged("RefPlane Integration Test started"));
}
} // namespace

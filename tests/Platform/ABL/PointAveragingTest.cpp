// The measurements of one point id and their mean: which points are averaged, the spread,
// and the limits each averaging mode tests.
#include "ABL/PointAveragingC.h"
#include "ABL/PointStoreC.h"
#include "GMP/UndefinedValue.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace
{
using ABL::PointAveragingC;
using ABL::PointStoreC;

class PointAveragingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder name holds only the process id, so tests of one process share it. It is
        // therefore emptied before each test as well as removed after it.
        m_oDir = std::filesystem::temp_directory_path() / ("abl-averaging-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // The order matters: the data root is set before the connection opens, and the job is
        // created on the connection before the database attached to it can open the job by the
        // same name.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Avg"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Avg"));
    }
    void TearDown() override
    {
        // Closing runs in the reverse order of opening, job before connection, and the files are
        // removed only once both are closed.
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // Stores one more point under the id; repeated calls with the same id add measurements and do
    // not replace the earlier one. The class defaults to measured, which is what makes a point
    // count towards the mean.
    void Store(const wchar_t* pszId, double dEast, double dNorth, double dHeight,
               short nClass = PointStoreC::CLASS_Measured)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        // The geometry code and the database each have their own marker for an undefined value, so
        // it is translated here. A point without height is stored with dimension 2.
        oPoint.m_dHeight = GMP::IsUndefined(dHeight) ? ODM::DB_UNDEFINED_DOUBLE : dHeight;
        oPoint.m_nDimension = GMP::IsUndefined(dHeight) ? 2 : 3;
        oPoint.m_nPointClass = nClass;
        m_oJob.StorePoint(oPoint);
    }
    // Reads the job afresh on each call, so points stored after an earlier result only show in a
    // new one.
    PointAveragingC Read(const wchar_t* pszId) const
    {
        PointAveragingC oAveraging;
        oAveraging.Read(m_oJob, StringC(pszId));
        return oAveraging;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

TEST_F(PointAveragingTest, TheMeanTakesTheMeasurementsOfTheIdAndListsEveryPointOfIt)
{
    Store(L"P1", 100.00, 200.00, 50.00);
    Store(L"P1", 100.02, 200.00, 50.04);
    // A known point of the same id, and an id that begins alike.
    Store(L"P1", 90.0, 190.0, 40.0, 0);
    Store(L"P10", 0.0, 0.0, 0.0);
    const PointAveragingC oAveraging = Read(L"P1");
    // The two measured points are averaged; the point of class 0 is listed but left out of the
    // mean. P10 appears in neither count, so ids are matched whole and not by their beginning.
    EXPECT_EQ(2U, oAveraging.GetCount(PointAveragingC::CK_Averaged));
    EXPECT_EQ(3U, oAveraging.GetCount(PointAveragingC::CK_Listed));
    ASSERT_EQ(3, oAveraging.GetMean().GetDimension());
    EXPECT_NEAR(100.01, oAveraging.GetMean().GetEast(), 1e-9);
    EXPECT_NEAR(200.00, oAveraging.GetMean().GetNorth(), 1e-9);
    EXPECT_NEAR(50.02, oAveraging.GetMean().GetHeight(), 1e-9);
    // The spread is taken from the mean, not between the points: the easts 100.00 and 100.02 are
    // 0.02 apart but each 0.01 from 100.01. The heights likewise give 0.02, not 0.04.
    EXPECT_NEAR(0.01, oAveraging.GetPlanSpread(), 1e-9);
    EXPECT_NEAR(0.02, oAveraging.GetHeightSpread(), 1e-9);

    const PointAveragingC oNone = Read(L"P2");
    EXPECT_EQ(0U, oNone.GetCount(PointAveragingC::CK_Listed));
    EXPECT_EQ(0, oNone.GetMean().GetDimension());
    // Even limits of zero are not exceeded when there is nothing to average.
    EXPECT_FALSE(oNone.AreLimitsExceeded(PointStoreC::AVG_Automatic, 0.0, 0.0));
}

TEST_F(PointAveragingTest, APlanMeasurementAddsToThePlanMeanOnly)
{
    Store(L"P1", 10.0, 20.0, 5.0);
    // The undefined height must not enter the height mean, which stays at 5.0 from one value with
    // a spread of 0, while the east becomes (10.0 + 10.2) / 2 = 10.1.
    Store(L"P1", 10.2, 20.0, GMP::UNDEFINED_DOUBLE);
    const PointAveragingC oAveraging = Read(L"P1");
    EXPECT_NEAR(10.1, oAveraging.GetMean().GetEast(), 1e-9);
    EXPECT_NEAR(5.0, oAveraging.GetMean().GetHeight(), 1e-9);
    EXPECT_NEAR(0.0, oAveraging.GetHeightSpread(), 1e-9);
    Store(L"P2", 1.0, 2.0, GMP::UNDEFINED_DOUBLE);
    EXPECT_EQ(2, Read(L"P2").GetMean().GetDimension());
}

// Limits of 0.05 m in plan and height.
TEST_F(PointAveragingTest, EachModeTestsItsLimits)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<std::array<double, 3>> vPoints;
        // Indexed by averaging mode, 0 to 2. Mode 0 tests the spread from the mean, mode 1 also
        // the difference between exactly two measurements, and mode 2 reports nothing in these
        // cases. Two points 0.06 apart lie 0.03 from their mean, so only mode 1 reports them; at
        // 0.12 the spread is 0.06 and mode 0 does too.
        bool abExceeded[3];
    } const aCases[] = {
        {"one measurement", {{0, 0, 0}}, {false, false, false}},
        {"two within", {{0, 0, 0}, {0.04, 0, 0.04}}, {false, false, false}},
        {"two apart in plan", {{0, 0, 0}, {0.06, 0, 0}}, {false, true, false}},
        {"two apart in plan beyond the mean's limit", {{0, 0, 0}, {0.12, 0, 0}}, {true, true, false}},
        {"two apart in height", {{0, 0, 0}, {0, 0, 0.11}}, {true, true, false}},
        {"three apart: the pair test does not apply", {{0, 0, 0}, {0.2, 0, 0}, {0.1, 0, 0}}, {true, false, false}},
    };
    int nCase = 0;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Each case gets its own id, C1 to C6, because all cases store into the same job and
        // points of an earlier case would otherwise join the mean.
        const std::wstring strId = L"C" + std::to_wstring(++nCase);
        for (const auto& adPoint : oCase.vPoints)
        {
            // The cases hold offsets only; the constant base shifts all points alike and leaves
            // their differences unchanged.
            Store(strId.c_str(), 500.0 + adPoint[0], 600.0 + adPoint[1], 10.0 + adPoint[2]);
        }
        const PointAveragingC oAveraging = Read(strId.c_str());
        for (short nMode = 0; nMode < 3; ++nMode)
        {
            EXPECT_EQ(oCase.abExceeded[nMode], oAveraging.AreLimitsExceeded(nMode, 0.05, 0.05)) << "mode " << nMode;
        }
    }
}
} // namespace

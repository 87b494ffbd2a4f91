// The grid converter of the stake-out and survey models.
#include "ABL/GridConverterC.h"
#include "ABL/AppSystemInfoC.h"
#include "CVT/ConverterC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTransactionC.h"

#include <filesystem>
#include <memory>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
using SensorData::PositionC;
using Info = ABL::AppSystemInfoC;

// A data folder of its own, where the tests open measurement jobs.
class GridConverterTest : public testing::Test
{
protected:
    // The folder is emptied before it becomes the data folder. A failed assertion here ends the
    // set-up and keeps the test body from running, so no job is created in another folder.
    void SetUp() override
    {
        std::filesystem::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(Info::eLocalMemory);
    }
    void TearDown() override
    {
        // The application information outlives the test and holds the job's address, so it is
        // cleared before the databases are destroyed. The databases in turn go before the
        // connection they were made on.
        Info::Instance()->ClearJob(Info::JM_MeasJob);
        m_vpoJobs.clear();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // A new job of that name, open in this connection.
    ODM::DbDatabaseC& OpenJob(const StringC& strName)
    {
        m_oConnection.CreateJob(ODM::JobInfoC(strName, Info::eLocalMemory));
        // The vector holds pointers, so a reference returned earlier stays valid when a further
        // job makes the vector grow.
        m_vpoJobs.push_back(std::make_unique<ODM::DbDatabaseC>(&m_oConnection));
        m_vpoJobs.back()->OpenJob(strName);
        return *m_vpoJobs.back();
    }
    // Makes the job the one a GridConverterC reads its system from; the converter is given no job
    // itself.
    static void ChooseMeasJob(ODM::DbDatabaseC& oJob)
    {
        Info::Instance()->SetJob(Info::JM_MeasJob, &oJob, oJob.GetJobInfo(), Info::eLocalMemory);
    }

    const std::filesystem::path m_oDir =
        std::filesystem::temp_directory_path() / ("abl-gridconverter-" + std::to_string(getpid()));
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection, so the databases are destroyed before it even without
    // TearDown.
    std::vector<std::unique_ptr<ODM::DbDatabaseC>> m_vpoJobs;
};

TEST_F(GridConverterTest, AGridPositionPassesAndAnyOtherFailsWithTheConvertersCodeLeftUntouched)
{
    struct CaseS
    {
        short nKind;
        bool bConverts;
    };
    // The grid case comes again at the end to show that a failure does not stick: the error code
    // goes from 47 back to 0.
    const CaseS aCases[] = {{PositionC::CK_Grid, true},       {PositionC::CK_None, false}, {PositionC::CK_Geodetic, false},
                            {PositionC::CK_Cartesian, false}, {PositionC::CK_Local, false}, {PositionC::CK_Grid, true}};
    // The code is static and would reach converters in later tests too, which is why it is set
    // back to 0 after the loop.
    CVT::ConverterC::SetFailureCode(47);
    ABL::GridConverterC oConverter;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nKind);
        PositionC oPosition(10.0, 20.0, 3.0, 3, oCase.nKind);
        oPosition.SetHeightKind(PositionC::HK_Orthometric);
        // No measurement job is chosen here. A grid position passes because it needs no
        // conversion; the other kinds would need a system and fail.
        EXPECT_EQ(oCase.bConverts, oConverter.Convert(oPosition));
        EXPECT_EQ(oCase.bConverts ? 0 : 47, oConverter.GetErrorCode());
        EXPECT_EQ(10.0, oPosition.GetEast());
        EXPECT_EQ(20.0, oPosition.GetNorth());
        EXPECT_EQ(3.0, oPosition.GetHeight());
        EXPECT_EQ(oCase.nKind, oPosition.GetCoordinateKind());
        EXPECT_EQ(PositionC::GD_Local, oPosition.GetGeodeticDatum());
        EXPECT_EQ(PositionC::HK_Orthometric, oPosition.GetHeightKind());
    }
    CVT::ConverterC::SetFailureCode(0);
    EXPECT_FALSE(oConverter.IsMirrored()) << "no measurement job";
    EXPECT_FALSE(oConverter.IsSetUp());
}
// The measurement job's coordinate system sets the converter up.
TEST_F(GridConverterTest, TheMeasurementJobsSystemConvertsWgs84AndSaysWhetherItsAxesAreMirrored)
{
    ODM::DbDatabaseC& oMeas = OpenJob(StringC(L"Meas"));
    ChooseMeasJob(oMeas);
    struct CaseS
    {
        const char* pszDefinition;
        bool bMirrored;
    };
    // Both systems use the 9 degree meridian. The second one's axis order wnu counts its first
    // axis to the west instead of the east, which makes it mirrored.
    for (const CaseS& oCase : {CaseS{"EPSG:32632", false}, CaseS{"+proj=tmerc +lon_0=9 +datum=WGS84 +axis=wnu", true}})
    {
        SCOPED_TRACE(oCase.pszDefinition);
        oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), oCase.pszDefinition);
        ABL::GridConverterC oConverter;
        EXPECT_TRUE(oConverter.IsSetUp());
        EXPECT_EQ(oCase.bMirrored, oConverter.IsMirrored());
        EXPECT_EQ(StringC(L"Site"), oConverter.GetCoordSystemName());
        // Read as radians, 0.15 and 0.87 are about 8.6 and 49.8 degrees, close to the meridian of
        // both systems.
        PositionC oPosition(0.15, 0.87, 300.0, 3, PositionC::CK_Geodetic);
        oPosition.SetGeodeticDatum(PositionC::GD_Global);
        ASSERT_TRUE(oConverter.Convert(oPosition));
        EXPECT_EQ(PositionC::CK_Grid, oPosition.GetCoordinateKind());
        EXPECT_EQ(PositionC::GD_Local, oPosition.GetGeodeticDatum());
        EXPECT_EQ(PositionC::HK_Ellipsoidal, oPosition.GetHeightKind());
        // The systems are horizontal ones, so the ellipsoidal height comes through unchanged but
        // for rounding.
        EXPECT_NEAR(300.0, oPosition.GetHeight(), 1e-6);
    }
    oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_None, StringC());
    // A new converter made after the system was taken away: it is not set up, and a geodetic
    // position fails with ERR_NoSystem.
    ABL::GridConverterC oNone;
    EXPECT_FALSE(oNone.IsSetUp());
    PositionC oPosition(0.15, 0.87, 300.0, 3, PositionC::CK_Geodetic);
    EXPECT_FALSE(oNone.Convert(oPosition));
    EXPECT_EQ(CVT::ConverterC::ERR_NoSystem, oNone.GetErrorCode());
}
// The system is read once and kept: every change to it still reaches the next conversion,
// whether this host sets it (or sets it and rolls back), another job becomes the
// measurement job, or another connection to the job's file edits it.
TEST_F(GridConverterTest, AConversionFollowsEveryChangeOfTheMeasurementJobsSystem)
{
    ODM::DbDatabaseC& oFirst = OpenJob(StringC(L"Meas0"));
    ODM::DbDatabaseC& oSecond = OpenJob(StringC(L"Meas1"));
    // A second connection with its own database object on the file of Meas1. What is set through
    // oOther does not pass through oSecond, so the converter has to notice it from the job's data.
    ODM::DbConnectionC oOtherHost;
    oOtherHost.Open(Info::eLocalMemory);
    ODM::DbDatabaseC oOther(&oOtherHost);
    oOther.OpenJob(StringC(L"Meas1"));
    // Transverse Mercator grids on meridians around the position's.
    const auto Definition = [](int nMeridian) {
        return "+proj=tmerc +lon_0=" + std::to_string(nMeridian) + " +k=0.9996 +x_0=500000 +datum=WGS84";
    };
    const auto SetSystem = [&Definition](ODM::DbDatabaseC& oJob, int nMeridian) {
        oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC::Format(L"Meridian %d", nMeridian),
                                     Definition(nMeridian));
    };
    const PositionC oMeasured(0.15, 0.87, 300.0, 3, PositionC::CK_Geodetic);
    ABL::GridConverterC oConverter;
    // The expected values come from a converter built afresh from the same definition, so exact
    // equality is asked for: the same calculation must give the same doubles. The position is
    // copied because Convert changes it in place. A failing ASSERT_TRUE leaves this lambda but not
    // the test.
    const auto ExpectConvertedOn = [&](int nMeridian) {
        SCOPED_TRACE(nMeridian);
        PositionC oExpected;
        CVT::ConverterC(Definition(nMeridian)).Convert(oMeasured, oExpected);
        PositionC oPosition = oMeasured;
        ASSERT_TRUE(oConverter.Convert(oPosition));
        EXPECT_EQ(oExpected.GetEast(), oPosition.GetEast());
        EXPECT_EQ(oExpected.GetNorth(), oPosition.GetNorth());
        EXPECT_EQ(StringC::Format(L"Meridian %d", nMeridian), oConverter.GetCoordSystemName());
    };
    SetSystem(oFirst, 9);
    SetSystem(oSecond, 3);
    ChooseMeasJob(oFirst);
    ExpectConvertedOn(9);
    // Nothing changed since the call before, so this one goes through the system already read.
    ExpectConvertedOn(9);
    SetSystem(oFirst, 15);
    ExpectConvertedOn(15);
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        SetSystem(oFirst, 7);
        ExpectConvertedOn(7);
        // The conversion above has already taken up meridian 7. After the abort the job is back at
        // 15, and a converter that followed just the setting of a system would stay at 7.
        oTransaction.Abort();
    }
    ExpectConvertedOn(15);
    ChooseMeasJob(oSecond);
    ExpectConvertedOn(3);
    SetSystem(oOther, 11);
    ExpectConvertedOn(11);
    // WGS84 as the job's system gives no grid to convert to. The system kept for meridian 11 must
    // not be used on: the conversion fails.
    oOther.GetJob().SetCoordSystem(ODM::DbJobC::CS_WGS84, StringC());
    PositionC oPosition = oMeasured;
    EXPECT_FALSE(oConverter.Convert(oPosition));
    EXPECT_EQ(CVT::ConverterC::ERR_NoSystem, oConverter.GetErrorCode());
}
} // namespace

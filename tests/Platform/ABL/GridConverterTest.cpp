// The grid converter of the stake-out and survey models.
#include "ABL/GridConverterC.h"
#include "ABL/AppSystemInfoC.h"
#include "CNV/ConverterC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
using SensorData::PositionC;

TEST(GridConverterTest, AGridPositionPassesAndAnyOtherFailsWithTheConvertersCodeLeftUntouched)
{
    struct CaseS
    {
        short nKind;
        bool bConverts;
    };
    const CaseS aCases[] = {{PositionC::CK_Grid, true},       {PositionC::CK_None, false}, {PositionC::CK_Geodetic, false},
                            {PositionC::CK_Cartesian, false}, {PositionC::CK_Local, false}, {PositionC::CK_Grid, true}};
    CNV::ConverterC::SetFailureCode(47);
    ABL::GridConverterC oConverter;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nKind);
        PositionC oPosition(10.0, 20.0, 3.0, 3, oCase.nKind);
        oPosition.SetHeightKind(PositionC::HK_Orthometric);
        EXPECT_EQ(oCase.bConverts, oConverter.Convert(oPosition));
        EXPECT_EQ(oCase.bConverts ? 0 : 47, oConverter.GetErrorCode());
        EXPECT_EQ(10.0, oPosition.GetEast());
        EXPECT_EQ(20.0, oPosition.GetNorth());
        EXPECT_EQ(3.0, oPosition.GetHeight());
        EXPECT_EQ(oCase.nKind, oPosition.GetCoordinateKind());
        EXPECT_EQ(PositionC::GD_Local, oPosition.GetGeodeticDatum());
        EXPECT_EQ(PositionC::HK_Orthometric, oPosition.GetHeightKind());
    }
    CNV::ConverterC::SetFailureCode(0);
    EXPECT_FALSE(oConverter.IsMirrored()) << "no measurement job";
    EXPECT_FALSE(oConverter.IsSetUp());
}
// The measurement job's coordinate system sets the converter up.
TEST(GridConverterTest, TheMeasurementJobsSystemConvertsWgs84AndSaysWhetherItsAxesAreMirrored)
{
    using Info = ABL::AppSystemInfoC;
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / ("abl-gridconverter-" + std::to_string(getpid()));
    std::filesystem::remove_all(oDir);
    ASSERT_TRUE(Info::Instance()->SetDataFolder(oDir.string()));
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        oConnection.CreateJob(ODM::JobInfoC(L"Meas", Info::eLocalMemory));
        ODM::DbDatabaseC oMeas(&oConnection);
        oMeas.OpenJob(StringC(L"Meas"));
        Info::Instance()->SetJob(Info::JM_MeasJob, &oMeas, oMeas.GetJobInfo(), Info::eLocalMemory);
        struct CaseS
        {
            const char* pszDefinition;
            bool bMirrored;
        };
        for (const CaseS& oCase : {CaseS{"EPSG:32632", false}, CaseS{"+proj=tmerc +lon_0=9 +datum=WGS84 +axis=wnu", true}})
        {
            SCOPED_TRACE(oCase.pszDefinition);
            oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), oCase.pszDefinition);
            ABL::GridConverterC oConverter;
            EXPECT_TRUE(oConverter.IsSetUp());
            EXPECT_EQ(oCase.bMirrored, oConverter.IsMirrored());
            EXPECT_EQ(StringC(L"Site"), oConverter.GetCoordSystemName());
            PositionC oPosition(0.15, 0.87, 300.0, 3, PositionC::CK_Geodetic);
            oPosition.SetGeodeticDatum(PositionC::GD_Global);
            ASSERT_TRUE(oConverter.Convert(oPosition));
            EXPECT_EQ(PositionC::CK_Grid, oPosition.GetCoordinateKind());
            EXPECT_EQ(PositionC::GD_Local, oPosition.GetGeodeticDatum());
            EXPECT_EQ(PositionC::HK_Ellipsoidal, oPosition.GetHeightKind());
            EXPECT_NEAR(300.0, oPosition.GetHeight(), 1e-6);
        }
        oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_None, StringC());
        ABL::GridConverterC oNone;
        EXPECT_FALSE(oNone.IsSetUp());
        PositionC oPosition(0.15, 0.87, 300.0, 3, PositionC::CK_Geodetic);
        EXPECT_FALSE(oNone.Convert(oPosition));
        EXPECT_EQ(CNV::ConverterC::ERR_NoSystem, oNone.GetErrorCode());
        Info::Instance()->ClearJob(Info::JM_MeasJob);
    }
    std::filesystem::remove_all(oDir);
}
} // namespace

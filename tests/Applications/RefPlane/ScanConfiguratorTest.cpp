#include "JobFixture.h"
#include "OBS/SubjectC.h"
#include "ODM/DbApplicationC.h"
#include "REP_ConfigModel.h"
#include "REP_TPS_PlaneScanConfigurator.h"
#include "REP_TPS_SurfaceScanConfigurator.h"
#include "ScanWall.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using REP::TPS::PlaneScanConfiguratorC;
using REP::TPS::SurfaceScanConfiguratorC;

namespace
{
constexpr double DEG = std::numbers::pi / 180.0;

class CountingObserverC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vecEvents.push_back(lEventId); }
    std::vector<long> m_vecEvents;
};

class ScanConfiguratorTest : public JobFixture, protected ScanWallS
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        ScanWallS::SetUp();
        m_oConfigHolder.SetModel(new REP::ConfigModelC());
        m_oChangeEvent.Attach(&m_oObserver);
    }
    void TearDown() override
    {
        m_oChangeEvent.Detach(&m_oObserver);
        ScanWallS::TearDown();
        JobFixture::TearDown();
    }

    // The fields of the records of the application object, by record and field name.
    std::vector<std::map<std::string, std::string>> ReadRecords(const ODM::DbObjectC& oApplication, const char* pszTable)
    {
        sqlite3* poSql = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr));
        const std::string strSql = "SELECT r.id, f.key, f.value FROM records r JOIN fields f ON f.record_id = r.id "
                                   "WHERE r.owner_id = " + std::to_string(oApplication.GetId()) +
                                   " AND r.table_name = '" + pszTable + "' ORDER BY r.id";
        sqlite3_stmt* poStmt = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poSql, strSql.c_str(), -1, &poStmt, nullptr)) << sqlite3_errmsg(poSql);
        std::map<long long, std::map<std::string, std::string>> mapRecords;
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            const unsigned char* pszValue = sqlite3_column_text(poStmt, 2);
            mapRecords[sqlite3_column_int64(poStmt, 0)][reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 1))] =
                pszValue == nullptr ? "" : reinterpret_cast<const char*>(pszValue);
        }
        sqlite3_finalize(poStmt);
        sqlite3_close(poSql);
        std::vector<std::map<std::string, std::string>> vecRecords;
        for (const auto& [llId, mapFields] : mapRecords)
        {
            vecRecords.push_back(mapFields);
        }
        return vecRecords;
    }

    ODM::DbObjectC NewApplication() { return m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 2, 10037)); }

    GUI::ModelHandlerC m_oConfigHolder;
    OBS::SubjectC m_oChangeEvent;
    CountingObserverC m_oObserver;
};
} // namespace

TEST_F(ScanConfiguratorTest, ASpacingChangedOrNotAndTheEstimate)
{
    SurfaceScanConfiguratorC oSurface(&m_oChangeEvent);
    ASSERT_TRUE(oSurface.AddAreaPoint(10 * DEG, 80 * DEG));
    ASSERT_TRUE(oSurface.AddAreaPoint(20 * DEG, 90 * DEG));
    oSurface.SetSpacing1(1 * DEG);
    oSurface.SetSpacing2(1 * DEG);
    bool bLimit = true;
    EXPECT_EQ(11 * 11, oSurface.GetEstimatedPointCount(&bLimit));
    EXPECT_FALSE(bLimit);
    // The same value keeps the grid and its count: nothing is computed again (a grid computed
    // says so on a debug line).
    UTL::SetLogLevel(UTL::LOG_Debug);
    const unsigned long ulLogs = UTL::GetLogCount();
    oSurface.SetSpacing1(1 * DEG);
    EXPECT_EQ(11 * 11, oSurface.GetEstimatedPointCount(&bLimit));
    EXPECT_EQ(ulLogs, UTL::GetLogCount());
    oSurface.SetSpacing1(2 * DEG);
    EXPECT_EQ(6 * 11, oSurface.GetEstimatedPointCount(&bLimit));
    EXPECT_LT(ulLogs, UTL::GetLogCount());
    UTL::SetLogLevel(UTL::LOG_Info);
    // Rows by 3 degrees end short of the border, where boundary points join them.
    oSurface.SetSpacing2(3 * DEG);
    EXPECT_EQ(6 * 4, oSurface.GetEstimatedPointCount(&bLimit));
    oSurface.SetBoundaryEnabled(true);
    EXPECT_LT(6 * 4, oSurface.GetEstimatedPointCount(&bLimit));

    // 100 by 200 nodes are counted; one column more reaches the cap.
    PlaneScanConfiguratorC oPlane(&m_oChangeEvent, m_oPlane);
    ASSERT_TRUE(AimAt(oPlane, {{0, 0}, {9.9, 19.9}}));
    oPlane.SetSpacing1(0.1);
    oPlane.SetSpacing2(0.1);
    EXPECT_EQ(20000, oPlane.GetEstimatedPointCount(&bLimit));
    EXPECT_FALSE(bLimit);
    oPlane.RemoveLastAreaPoint();
    ASSERT_TRUE(AimAt(oPlane, {{10, 19.9}}));
    EXPECT_EQ(20001, oPlane.GetEstimatedPointCount(&bLimit));
    EXPECT_TRUE(bLimit);
    EXPECT_NEAR(10 * 19.9, oPlane.GetScanArea(), 1e-6);
    EXPECT_EQ(0.0, oSurface.GetScanArea());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ScanConfiguratorTest, SpacingsUpToTheExtentAndAreasTheInstrumentCanScan)
{
    PlaneScanConfiguratorC oPlane(&m_oChangeEvent, m_oPlane);
    ASSERT_TRUE(AimAt(oPlane, {{1, 2}, {3, 2.5}}));
    EXPECT_TRUE(oPlane.IsSpacing1Valid(2.0));
    EXPECT_FALSE(oPlane.IsSpacing1Valid(2.001));
    EXPECT_TRUE(oPlane.IsSpacing2Valid(0.5));
    EXPECT_FALSE(oPlane.IsSpacing2Valid(0.501));
    GMP::Point3DC oLow;
    GMP::Point3DC oHigh;
    oPlane.GetLimitPoints(oLow, oHigh);
    EXPECT_NEAR(1.0, oLow.GetX(), 1e-9);
    EXPECT_NEAR(2.5, oHigh.GetZ(), 1e-9);
    EXPECT_EQ(&m_oPlane, oPlane.GetPlane());
    struct CaseS
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vecCorners;
        bool bValid;
    };
    for (const CaseS& oCase : {CaseS{"identical corners", {{1, 1}, {1, 1}}, true},
                               CaseS{"9849 m apart", {{0, 0}, {9000, 4000}}, true},
                               CaseS{"10296 m apart", {{0, 0}, {9000, 5000}}, false}})
    {
        SCOPED_TRACE(oCase.pszName);
        PlaneScanConfiguratorC oArea(&m_oChangeEvent, m_oPlane);
        ASSERT_TRUE(AimAt(oArea, oCase.vecCorners));
        EXPECT_EQ(oCase.bValid, oArea.IsScanAreaValid());
    }
    SurfaceScanConfiguratorC oSurface(&m_oChangeEvent);
    EXPECT_TRUE(oSurface.IsScanAreaValid());
    EXPECT_EQ(nullptr, oSurface.GetPlane());
    // No limits without two corners: no spacing fits.
    EXPECT_FALSE(oSurface.IsSpacing1Valid(0.001));
}

TEST_F(ScanConfiguratorTest, AScanWalksItsPointsToTheEndAndCountsThem)
{
    PlaneScanConfiguratorC oPlane(&m_oChangeEvent, m_oPlane);
    ASSERT_TRUE(AimAt(oPlane, {{0, 0}, {1, 1}}));
    oPlane.StartScan();
    size_t nPoints = 0;
    do
    {
        double dHz = 0.0, dV = 0.0, dX = 0.0, dZ = 0.0;
        int nColumn = -2, nRow = -2;
        ASSERT_TRUE(oPlane.GetPointDir(dHz, dV));
        ASSERT_TRUE(oPlane.GetPointInfo(nColumn, nRow));
        ASSERT_TRUE(oPlane.GetPointPlaneCoords(dX, dZ));
        EXPECT_NEAR(Sight(dX, dZ).m_dHz, dHz, 1e-12);
        ++nPoints;
        oPlane.SetScannedCount(static_cast<int32_t>(nPoints));
    } while (oPlane.MoveToNextPoint());
    EXPECT_EQ(9u, nPoints);
    EXPECT_EQ(9, oPlane.GetScannedCount());
    oPlane.SetRejectedCount(1);
    EXPECT_EQ(std::vector<long>(10, 2), m_oObserver.m_vecEvents);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // The walk is gone at its end.
    double dHz = 0.0, dV = 0.0;
    EXPECT_FALSE(oPlane.GetPointDir(dHz, dV));
    EXPECT_FALSE(oPlane.MoveToNextPoint());
    EXPECT_EQ(2u, UTL::GetAssertionCount());
    // A surface has no plane coordinates.
    SurfaceScanConfiguratorC oSurface(&m_oChangeEvent);
    ASSERT_TRUE(oSurface.AddAreaPoint(10 * DEG, 80 * DEG));
    ASSERT_TRUE(oSurface.AddAreaPoint(12 * DEG, 82 * DEG));
    oSurface.StartScan();
    double dX = 0.0, dZ = 0.0;
    EXPECT_FALSE(oSurface.GetPointPlaneCoords(dX, dZ));
}

TEST_F(ScanConfiguratorTest, RestoringTheSettingsBackedUp)
{
    SurfaceScanConfiguratorC oSurface(&m_oChangeEvent);
    EXPECT_FALSE(oSurface.RestoreParams());
    EXPECT_EQ(0.5, oSurface.GetSpacing1());
    oSurface.SetSpacing1(0.01);
    oSurface.SetDistSpacings(0.1, 0.2);
    oSurface.SetDistBasedRange(12.0);
    EXPECT_TRUE(oSurface.BackupParams());
    oSurface.SetSpacing1(0.02);
    oSurface.SetSpacing2(0.03);
    oSurface.SetDistSpacings(0.3, 0.4);
    oSurface.SetDistBasedRange(20.0);
    oSurface.SetScanMeasMode(1);
    oSurface.SetBoundaryEnabled(true);
    for (int nTime = 0; nTime < 2; ++nTime)
    {
        SCOPED_TRACE(nTime);
        EXPECT_TRUE(oSurface.RestoreParams());
        EXPECT_EQ(0.01, oSurface.GetSpacing1());
        EXPECT_EQ(0.5, oSurface.GetSpacing2());
        EXPECT_EQ(0.1, oSurface.GetDistSpacingHz());
        EXPECT_EQ(0.2, oSurface.GetDistSpacingV());
        EXPECT_EQ(12.0, oSurface.GetDistBasedRange());
        EXPECT_EQ(0, oSurface.GetScanMeasMode());
        EXPECT_FALSE(oSurface.IsBoundaryEnabled());
        oSurface.SetSpacing1(0.7);
    }
}

TEST_F(ScanConfiguratorTest, TheScanningInfoOfEveryOutline)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vecCorners;
    };
    for (const CaseS& oCase : {CaseS{"one corner", {{1, 1}}}, CaseS{"two corners", {{1, 1}, {2, 3}}},
                               CaseS{"three corners", {{1, 1}, {2, 3}, {0, 2}}},
                               CaseS{"four corners", {{1, 1}, {2, 1}, {2, 3}, {0, 2}}}})
    {
        SCOPED_TRACE(oCase.pszName);
        PlaneScanConfiguratorC oPlane(&m_oChangeEvent, m_oPlane);
        SurfaceScanConfiguratorC oSurface(&m_oChangeEvent);
        ASSERT_TRUE(AimAt(oPlane, oCase.vecCorners));
        ASSERT_TRUE(AimAt(oSurface, oCase.vecCorners));
        oPlane.SetSpacing1(0.25);
        oPlane.SetScannedCount(7);
        oSurface.SetDistSpacings(0.1, 0.2);
        const ODM::DbObjectC oPlaneScan = NewApplication();
        const ODM::DbObjectC oSurfaceScan = NewApplication();
        oPlane.StoreScanningInfo(oPlaneScan, m_poDb.get());
        oSurface.StoreScanningInfo(oSurfaceScan, m_poDb.get());
        const auto vecPlaneInfo = ReadRecords(oPlaneScan, "REPScanningInfo");
        const auto vecSurfaceInfo = ReadRecords(oSurfaceScan, "REPScanningInfo");
        ASSERT_EQ(1u, vecPlaneInfo.size());
        ASSERT_EQ(1u, vecSurfaceInfo.size());
        EXPECT_EQ(0.25, std::stod(vecPlaneInfo[0].at("_HzXGrid")));
        EXPECT_EQ(0.5, std::stod(vecPlaneInfo[0].at("_UpZGrid")));
        EXPECT_EQ("7", vecPlaneInfo[0].at("_NoPntsScanned"));
        EXPECT_EQ("0", vecPlaneInfo[0].at("_NoPntsSkipped"));
        EXPECT_EQ(0.2, std::stod(vecSurfaceInfo[0].at("_SpacingDistV")));
        EXPECT_EQ(0.5, std::stod(vecSurfaceInfo[0].at("_SpacingHzAngle")));
        const auto vecPlaneCorners = ReadRecords(oPlaneScan, "REPPolygonPerimeterPnt");
        const auto vecSurfaceCorners = ReadRecords(oSurfaceScan, "REPPolygonPerimeterPnt");
        if (oCase.vecCorners.size() == 2)
        {
            EXPECT_TRUE(vecPlaneCorners.empty());
            EXPECT_TRUE(vecSurfaceCorners.empty());
            EXPECT_NEAR(2.0, std::stod(vecPlaneInfo[0].at("_Perimeter2X")), 1e-9);
            EXPECT_NEAR(3.0, std::stod(vecPlaneInfo[0].at("_Perimeter2Z")), 1e-9);
            EXPECT_NEAR(2.0, std::stod(vecPlaneInfo[0].at("_Perimeter2E")), 1e-9);
            EXPECT_NEAR(10.0, std::stod(vecPlaneInfo[0].at("_Perimeter2N")), 1e-9);
            EXPECT_NEAR(Sight(2, 3).m_dHz, std::stod(vecSurfaceInfo[0].at("_PM2HzAngle")), 1e-12);
            EXPECT_NEAR(Sight(1, 1).m_dV, std::stod(vecSurfaceInfo[0].at("_PM1VAngle")), 1e-12);
            continue;
        }
        EXPECT_EQ(0u, vecPlaneInfo[0].count("_Perimeter1X"));
        ASSERT_EQ(oCase.vecCorners.size(), vecPlaneCorners.size());
        ASSERT_EQ(oCase.vecCorners.size(), vecSurfaceCorners.size());
        for (size_t i = 0; i < oCase.vecCorners.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::to_string(i + 1), vecPlaneCorners[i].at("_PeriPntCounter"));
            EXPECT_EQ(std::to_string(i + 1), vecSurfaceCorners[i].at("_PeriPntCounter"));
            EXPECT_NEAR(oCase.vecCorners[i].first, std::stod(vecPlaneCorners[i].at("_PeriPntX")), 1e-9);
            EXPECT_NEAR(oCase.vecCorners[i].second, std::stod(vecPlaneCorners[i].at("_PeriPntH")), 1e-9);
            EXPECT_NEAR(10.0, std::stod(vecPlaneCorners[i].at("_PeriPntN")), 1e-9);
            EXPECT_NEAR(Sight(oCase.vecCorners[i].first, oCase.vecCorners[i].second).m_dHz,
                        std::stod(vecSurfaceCorners[i].at("_PeriPntHzAngle")), 1e-12);
        }
    }
}

TEST_F(ScanConfiguratorTest, TheMeasurementOfAScanPointInEitherMode)
{
    TPI::MeasConfigC::SetCurrent(0.0F);
    SurfaceScanConfiguratorC oSurface(&m_oChangeEvent);
    for (const long lMode : {0L, 1L})
    {
        SCOPED_TRACE(lMode);
        oSurface.SetScanMeasMode(lMode);
        EXPECT_EQ(lMode == 1, oSurface.IsTrackingMode());
        TBL::MeasTargetFlagsC oRequest;
        oSurface.SetupMeasurement(oRequest, 4);
        EXPECT_EQ(4, oRequest.GetValue());
        EXPECT_TRUE(oRequest.Has(TBL::MeasTargetFlagsC::MTF_Position));
        EXPECT_TRUE(oRequest.Has(TBL::MeasTargetFlagsC::MTF_Distance));
        EXPECT_TRUE(oRequest.Has(TBL::MeasTargetFlagsC::MTF_Store));
        EXPECT_EQ(lMode == 1, oRequest.Has(TBL::MeasTargetFlagsC::MTF_Tracking));
        EXPECT_EQ(lMode == 1, oRequest.Has(TBL::MeasTargetFlagsC::MTF_KeepTracking));
        TPI::MeasConfigC oConfig;
        oSurface.GetMeasConfig(oConfig);
        EXPECT_EQ(TPI::MeasDataC::EK_RL, oConfig.GetEDMKind());
        EXPECT_EQ(lMode == 1 ? TPI::MeasDataC::EM_Tracking : TPI::MeasDataC::EM_Standard, oConfig.GetEDMMode());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    TPI::MeasConfigC::ClearCurrent();
}

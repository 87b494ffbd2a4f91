// The model of the total-station build: its scan settings kept between runs, the start id
// tied to its job, a line of sight without distance put onto the plane and the station
// written with a stored measurement.
#include "ModelFixture.h"
#include "ODM/DbApplicationC.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"

#include <cmath>
#include <numbers>

namespace
{
using TpsModel = REP::TPS::RepTpsRefPlaneModelC;
using Model = REP::DefineReferencePlaneModelC;
constexpr double GON = std::numbers::pi / 200.0;

class TpsModelTest : public ModelFixture
{
protected:
    void TearDown() override
    {
        // The current station is global; left in place it would reach the next test, and some
        // tests here rely on there being none.
        TPI::InstrumentSetupC::ClearCurrent();
        ModelFixture::TearDown();
    }

    // A wall facing south through y = 0, its local system from P1, the front its positive side.
    void LoadWall(TpsModel& oModel)
    {
        AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
        // The point lies at y = -5, so the side towards the station at y = -10 is the positive
        // one.
        m_poModel->SetPositiveSidePointRef(StorePoint(L"Front", 5, -5, 5));
        m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall"));
        m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, true);
        ASSERT_TRUE(m_poModel->StorePlane());
        // One model stores the plane and the model under test loads it by its record, so the wall
        // takes the way through the database.
        ASSERT_TRUE(oModel.LoadPlane(m_poModel->GetPlaneRecordRef()));
    }

    // An angle-only sight from the station 10 m in front of the wall.
    static void Sight(TpsModel& oModel, double dHz, double dV)
    {
        TPI::MeasDataC oRecord;
        oRecord.m_dHz = dHz;
        oRecord.m_dV = dV;
        // The record goes in first, as UpdatePosition works from it. The empty position stands for
        // a sight that has no coordinates of its own.
        oModel.OnSensorRecord(oRecord, SensorData::PositionC());
        oModel.UpdatePosition();
    }
};

TEST_F(TpsModelTest, AFreshInstallationHasTheDefaultScanSettings)
{
    TpsModel oModel(m_poDb.get());
    EXPECT_EQ(StringC(L"Scan0001"), oModel.GetStartPtId());
    EXPECT_EQ(1u, oModel.GetPtIdInc());
    // Before a scan task is chosen there is no configurator, so callers have to expect null.
    EXPECT_EQ(nullptr, oModel.GetScanConfigurator());
    oModel.SetTask(REP::TSK_ScanPlane);
    const REP::TPS::ScanConfiguratorC* poPlane = oModel.GetScanConfigurator();
    ASSERT_NE(nullptr, poPlane);
    EXPECT_EQ(0.5, poPlane->GetSpacing1());
    EXPECT_EQ(0.5, poPlane->GetSpacing2());
    EXPECT_EQ(15.0, poPlane->GetDistBasedRange());
    EXPECT_EQ(0, poPlane->GetScanMeasMode());
    EXPECT_FALSE(poPlane->IsBoundaryEnabled());
    oModel.SetTask(REP::TSK_ScanSurface);
    // The surface scan has its spacing as an angle, here 0.5 gon in radians, while the plane scan
    // above has plain 0.5.
    EXPECT_NEAR(0.5 * GON, oModel.GetScanConfigurator()->GetSpacing1(), 1e-15);
    EXPECT_TRUE(oModel.IsTaskAvailable(REP::TSK_ScanSurface));
}

TEST_F(TpsModelTest, ArchivesOfEachVersion)
{
    struct CaseS
    {
        unsigned long ulVersion;
        bool bLoaded;
        double dPlaneSpacing;
        double dRange;
    };
    for (const CaseS& oCase : {CaseS{0, true, 0.5, 15.0}, CaseS{1, true, 0.75, 15.0}, CaseS{2, true, 0.75, 20.0}})
    {
        SCOPED_TRACE(oCase.ulVersion);
        {
            ConfigSetArchiveC oArchive(10035, TpsModel::SCAN_ARCHIVE, ConfigSetArchiveC::MODE_Write);
            // The same fields are written for every version and the number decides which are
            // taken. Version 0 loads but keeps the defaults 0.5, 15 and an increment of 1; version
            // 1 takes 0.75 and 5 but leaves the range at 15 and the boundary off; version 2 takes
            // 20 and the boundary as well.
            oArchive.SetVersionNumber(oCase.ulVersion);
            // Values are stored without names, so the order of these calls is the format and has
            // to match the reading side.
            oArchive.WriteDouble(0.75);
            oArchive.WriteDouble(0.25);
            oArchive.WriteString(StringC(L"A100"));
            oArchive.WriteULong(5);
            oArchive.WriteString(StringC(L"Wall"));
            oArchive.WriteDouble(GON);
            oArchive.WriteDouble(GON);
            oArchive.WriteDouble(20.0);
            oArchive.WriteULong(1);
            oArchive.WriteBool(true);
            ASSERT_TRUE(oArchive.Store());
        }
        TpsModel::ArchiveDataS oData;
        EXPECT_EQ(oCase.bLoaded, TpsModel::LoadArchive(oData));
        EXPECT_EQ(oCase.dPlaneSpacing, oData.dPlaneSpacing1);
        EXPECT_EQ(oCase.dRange, oData.dDistBasedRange);
        EXPECT_EQ(oCase.ulVersion == 2, oData.bBoundaryEnabled);
        EXPECT_EQ(oCase.ulVersion == 0 ? 1u : 5u, oData.ulPtIdInc);
    }
    // None at all: the data stays as it was.
    std::filesystem::remove_all(m_strRoot + "/Settings");
    TpsModel::ArchiveDataS oData;
    // 3.0 is no default, so finding it again shows that a failed load does not even reset the
    // data.
    oData.dPlaneSpacing1 = 3.0;
    EXPECT_FALSE(TpsModel::LoadArchive(oData));
    EXPECT_EQ(3.0, oData.dPlaneSpacing1);
}

TEST_F(TpsModelTest, TaskChangesKeepTheSpacingsOfEachScanAndTheModelKeepsThemForTheNextRun)
{
    {
        TpsModel oModel(m_poDb.get());
        oModel.SetTask(REP::TSK_ScanPlane);
        oModel.GetScanConfigurator()->SetSpacing1(0.8);
        // Leaving the plane scan puts its 0.8 aside; the surface scan starts from its own default
        // and not from that value.
        oModel.SetTask(REP::TSK_ScanSurface);
        EXPECT_NEAR(0.5 * GON, oModel.GetScanConfigurator()->GetSpacing1(), 1e-15);
        oModel.GetScanConfigurator()->SetSpacing1(GON);
        oModel.SetTask(REP::TSK_ScanPlane);
        EXPECT_EQ(0.8, oModel.GetScanConfigurator()->GetSpacing1());
        // The same task again keeps what is not stored yet.
        oModel.GetScanConfigurator()->SetSpacing2(0.3);
        // Choosing the task that is already set must not load the stored spacings again, or the
        // 0.3 just entered would be lost.
        oModel.SetTask(REP::TSK_ScanPlane);
        EXPECT_EQ(0.3, oModel.GetScanConfigurator()->GetSpacing2());
        // An increment of 0 would give all points the same id. It is refused and the old value
        // stays.
        EXPECT_FALSE(oModel.SetPtIdInc(0));
        EXPECT_EQ(1u, oModel.GetPtIdInc());
        EXPECT_TRUE(oModel.SetPtIdInc(2));
        // The model is destroyed at the end of this block, and the next one has to find its
        // settings, so the block must close before oNext is made.
        oModel.SetStartPtId(StringC(L"A100"));
    }
    TpsModel oNext(m_poDb.get());
    EXPECT_EQ(2u, oNext.GetPtIdInc());
    EXPECT_EQ(StringC(L"A100"), oNext.GetStartPtId());
    // Unlike in a fresh installation the configurator is there without a SetTask, so the last scan
    // task was kept too.
    ASSERT_NE(nullptr, oNext.GetScanConfigurator());
    EXPECT_EQ(0.3, oNext.GetScanConfigurator()->GetSpacing2());
    oNext.SetTask(REP::TSK_ScanSurface);
    EXPECT_EQ(GON, oNext.GetScanConfigurator()->GetSpacing1());
    oNext.SetTask(REP::TSK_MeasOnPlane);
    // Measuring on the plane is no scan, so the configurator goes away again.
    EXPECT_EQ(nullptr, oNext.GetScanConfigurator());
}

TEST_F(TpsModelTest, TheStartIdStartsAgainInAnotherJob)
{
    {
        TpsModel oModel(m_poDb.get());
        oModel.SetStartPtId(StringC(L"A100"));
    }
    // A second job over the same connection. The settings still hold A100, but that id belongs to
    // the first job and the default is used instead.
    ODM::DbDatabaseC oOther(&m_oConnection);
    oOther.OpenJob(StringC(L"Other"), ODM::DbDatabaseC::OM_OpenOrCreate);
    TpsModel oModel(&oOther);
    EXPECT_EQ(StringC(L"Scan0001"), oModel.GetStartPtId());
}

TEST_F(TpsModelTest, ASightWithoutDistanceIsPutOntoThePlaneWhereItMeetsIt)
{
    TpsModel oModel(m_poDb.get());
    LoadWall(oModel);
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(5, -10, 0, 3, SensorData::PositionC::CK_Grid), 1.5f);
    struct CaseS
    {
        const char* pszName;
        double dHz;
        double dV;
        bool bMeets;
    };
    // The station is 10 m south of the wall with the eye at 1.5. Level to the north meets it at
    // height 1.5, and rising by 45 degrees at 1.5 + 10 = 11.5. The parallel sight has no meeting
    // point, and for the one to the south it lies behind the instrument.
    for (const CaseS& oCase : {CaseS{"north, level", 0.0, std::numbers::pi / 2, true},
                               CaseS{"parallel", std::numbers::pi / 2, std::numbers::pi / 2, false},
                               CaseS{"behind", std::numbers::pi, std::numbers::pi / 2, false},
                               CaseS{"north, rising", 0.0, std::numbers::pi / 4, true}})
    {
        SCOPED_TRACE(oCase.pszName);
        // Empties the position first; otherwise the hit of the case before could pass for a result
        // of this one.
        oModel.SetPositionRecord(SensorData::PositionC());
        Sight(oModel, oCase.dHz, oCase.dV);
        const SensorData::PositionC oPosition = oModel.GetPositionRecord();
        EXPECT_EQ(oCase.bMeets, oPosition.HasPlan());
        if (oCase.bMeets)
        {
            EXPECT_NEAR(5.0, oPosition.GetEast(), 1e-9);
            EXPECT_NEAR(0.0, oPosition.GetNorth(), 1e-9);
            EXPECT_NEAR(1.5 + 10.0 / std::tan(oCase.dV), oPosition.GetHeight(), 1e-9);
        }
        // Onto the plane, it has no offsets from it.
        EXPECT_FALSE(oModel.GetOffsetResult(1, 0).bValid);
        // Asked for the misses as well, where there is no position to take an offset from.
        EXPECT_FALSE(oModel.GetOffsetResult(0, 0).bValid);
    }
}

TEST_F(TpsModelTest, AStoredMeasurementCarriesTheStationInPlaneCoordinates)
{
    TpsModel oModel(m_poDb.get());
    LoadWall(oModel);
    const ODM::DbObjectC oMeasured = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 2, 10036));
    ODM::DbVariantC oValue;
    // Without a station the plane is described, the station not.
    ASSERT_TRUE(oModel.CreateDbApplSettings(oMeasured));
    // The settings are stored even without a station; its fields are left out rather than written
    // as zero.
    EXPECT_FALSE(m_poDb->FindRecord(oMeasured, "REPApplSettings").GetField("_StationY", oValue));
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(5, -10, 0, 3, SensorData::PositionC::CK_Grid), 1.5f);
    // A second application record, so the station fields cannot be mixed up with those of the
    // first.
    const ODM::DbObjectC oSecond = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 2, 10036));
    ASSERT_TRUE(oModel.CreateDbApplSettings(oSecond));
    const ODM::DbGenericResultC oRecord = m_poDb->FindRecord(oSecond, "REPApplSettings");
    ASSERT_TRUE(oRecord.GetField("_StationY", oValue));
    // The station is 10 m off the wall. Its sign depends on which way the plane's Y axis points,
    // so the size alone is compared.
    EXPECT_NEAR(10.0, std::fabs(oValue.GetDouble()), 1e-9);
    ASSERT_TRUE(oRecord.GetField("_StationX", oValue));
    ASSERT_TRUE(oRecord.GetField("_StationZ", oValue));
    EXPECT_STREQ(L"Wall", oModel.GetPlaneId().GetWStr());
}

// A surface scan has no plane: the wall still loaded from the task before gives its station
// no frame; the record holds it in grid coordinates, as it names no plane.
TEST_F(TpsModelTest, AStoredSurfaceScanCarriesTheStationInGridCoordinates)
{
    TpsModel oModel(m_poDb.get());
    LoadWall(oModel);
    // The task changes after the wall was loaded, so a plane is still in the model while the
    // surface scan is stored.
    oModel.SetTask(REP::TSK_ScanSurface);
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(5, -10, 2, 3, SensorData::PositionC::CK_Grid), 1.5f);
    const ODM::DbObjectC oScan = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 2, 10036));
    ASSERT_TRUE(oModel.CreateDbApplSettings(oScan));
    const ODM::DbGenericResultC oRecord = m_poDb->FindRecord(oScan, "REPApplSettings");
    ODM::DbVariantC oValue;
    // The values are those of the station itself: Z is 2, without the instrument height of 1.5 on
    // top. In the wall's frame Y would be the distance from the plane.
    for (const auto& [pszField, dExpected] : {std::pair{"_StationX", 5.0}, {"_StationY", -10.0}, {"_StationZ", 2.0}})
    {
        SCOPED_TRACE(pszField);
        ASSERT_TRUE(oRecord.GetField(pszField, oValue));
        EXPECT_NEAR(dExpected, oValue.GetDouble(), 1e-9);
    }
    EXPECT_FALSE(oRecord.GetField("_PlaneID", oValue));
}

TEST_F(TpsModelTest, NoStationPointWithoutAStation)
{
    TpsModel oModel(m_poDb.get());
    // With no current set-up the model answers with an empty point and an empty position, which
    // callers can test for.
    EXPECT_TRUE(oModel.GetStationPoint().IsNull());
    EXPECT_FALSE(oModel.GetStationPosition().HasPlan());
    // The model is its own survey model, so both pointers must lead to the same object.
    EXPECT_EQ(&oModel, dynamic_cast<TpsModel*>(oModel.GetSurveyModel()));
}
} // namespace

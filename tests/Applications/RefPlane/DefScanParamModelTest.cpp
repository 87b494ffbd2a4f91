/*
 * Checks the scan settings against a station model that has a stored wall loaded, with no dialog
 * in between. ActivateParams writes the items to the station model and its scan configurator, and
 * LoadParams reads them back, so the tests look at both ends. Corners of the scan area come from
 * aiming: a made-up record of angles goes to the station model, then AddAreaPoint takes the place
 * where that sight meets the wall. Refusals are read from the message numbers the fixture
 * collects, in the order they came.
 */
#include "ModelFixture.h"
#include "REP_TPS_DefScanParamModel.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using REP::TPS::DefScanParamModelC;

namespace
{
// One gon in radians: 200 gon make half a circle, so 0.5 * GON is about 0.00785.
constexpr double GON = std::numbers::pi / 200.0;

// The scan settings of a task on the wall through y = 0, seen from a station 10 m in front.
class DefScanParamModelTest : public ModelFixture
{
protected:
    // The plane must be stored before its record can be loaded into the station model. Front, at y
    // = -5, lies on the same side of the wall as the station at y = -10. When an ASSERT fails
    // here, gtest skips the test body but still runs TearDown.
    void SetUp() override
    {
        ModelFixture::SetUp();
        AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
        m_poModel->SetPositiveSidePointRef(StorePoint(L"Front", 5, -5, 5));
        m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, StringC(L"Wall"));
        ASSERT_TRUE(m_poModel->StorePlane());
        m_poTps = new REP::TPS::RepTpsRefPlaneModelC(m_poDb.get());
        m_oTpsHolder.SetModel(m_poTps);
        ASSERT_TRUE(m_poTps->LoadPlane(m_poModel->GetPlaneRecordRef()));
        // Sights start at (5, -10, 1.5), the instrument height included. Aim repeats these
        // numbers, so both must change together.
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(5, -10, 0, 3, SensorData::PositionC::CK_Grid), 1.5f);
    }
    void TearDown() override
    {
        // The settings were built on m_poTps, so they are let go first, and both go before the
        // base fixture ends.
        m_oScanHolder.SetModel(nullptr);
        m_oTpsHolder.SetModel(nullptr);
        TPI::InstrumentSetupC::ClearCurrent();
        ModelFixture::TearDown();
    }

    // The task is set before the settings are loaded, as it decides whether they describe a scan
    // on the plane. A second call hands the holder another model, so do not go on using the
    // reference from the first.
    DefScanParamModelC& Settings(long lTask)
    {
        m_poTps->SetTask(lTask);
        auto* poSettings = new DefScanParamModelC(m_poTps);
        m_oScanHolder.SetModel(poSettings);
        poSettings->LoadParams();
        return *poSettings;
    }
    // The telescope on a place of the wall (grid easting and height).
    void Aim(double dEast, double dHeight)
    {
        TPI::MeasDataC oRecord;
        // For the place (1, 1) this is atan2(-4, 10), about -0.381, which the next line turns into
        // 5.903 to stay within 0 to 2 pi.
        oRecord.m_dHz = std::atan2(dEast - 5.0, 10.0);
        oRecord.m_dHz += oRecord.m_dHz < 0.0 ? 2.0 * std::numbers::pi : 0.0;
        // Counted from straight up, hence the horizontal distance as first argument: (1, 1) gives
        // atan2(10.770, -0.5), about 1.617, just below the horizon.
        oRecord.m_dV = std::atan2(std::hypot(dEast - 5.0, 10.0), dHeight - 1.5);
        // Angles only: the record brings no distance, so the place has to come from the sight and
        // the plane.
        oRecord.m_unFlags = TPI::MeasDataC::FLAG_Angles;
        m_poTps->OnSensorRecord(oRecord, SensorData::PositionC());
    }
    // A failed ASSERT leaves only this helper; the calling test runs on with an incomplete
    // outline.
    void Outline(DefScanParamModelC& oSettings, const std::vector<std::pair<double, double>>& vecCorners)
    {
        for (unsigned short un = 0; un < vecCorners.size(); ++un)
        {
            Aim(vecCorners[un].first, vecCorners[un].second);
            ASSERT_TRUE(oSettings.AddAreaPoint(un));
        }
    }
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed read
    // shows the item id and yields 0.0.
    static double Real(const DefScanParamModelC& oSettings, long lId)
    {
        double dValue = 0.0;
        EXPECT_TRUE(oSettings.GetItemVal(lId, dValue)) << lId;
        return dValue;
    }
    static StringC Text(const DefScanParamModelC& oSettings, long lId)
    {
        StringC strValue;
        EXPECT_TRUE(oSettings.GetItemVal(lId, strValue)) << lId;
        return strValue;
    }

    REP::TPS::RepTpsRefPlaneModelC* m_poTps = nullptr;
    GUI::ModelHandlerC m_oTpsHolder;
    GUI::ModelHandlerC m_oScanHolder;
};
} // namespace

TEST_F(DefScanParamModelTest, AnglesAndDistancesAtTheReferenceRange)
{
    DefScanParamModelC& oSettings = Settings(REP::TSK_ScanSurface);
    EXPECT_FALSE(oSettings.IsScanOnPlane());
    EXPECT_NEAR(0.5 * GON, Real(oSettings, DefScanParamModelC::MI_ResAngleHz), 1e-12);
    EXPECT_EQ(15.0, Real(oSettings, DefScanParamModelC::MI_ResDefRange));
    // 0.5 gon at the range of 15 gives 15 * tan(0.00785) = 0.1178.
    EXPECT_NEAR(0.1178, Real(oSettings, DefScanParamModelC::MI_ResDistHz), 5e-5);
    EXPECT_NEAR(0.1178, Real(oSettings, DefScanParamModelC::MI_ResDistV), 5e-5);
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDefMethod, static_cast<short>(DefScanParamModelC::RES_DistBased));
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDistHz, 0.1178);
    // Twice the horizontal distance, so that mixed-up directions would show: 0.2356 / 15 = 0.0157,
    // which is 1 gon.
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDistV, 0.2356);
    oSettings.UpdateDependentItems(false);
    // Both tolerances come to a thousandth of a gon, enough for distances rounded to four places.
    EXPECT_NEAR(0.5 * GON, Real(oSettings, DefScanParamModelC::MI_ResAngleHz), 1e-5 * GON * 100);
    EXPECT_NEAR(1.0 * GON, Real(oSettings, DefScanParamModelC::MI_ResAngleV), 1e-4 * GON * 10);
    ASSERT_TRUE(oSettings.ActivateParams());
    const auto* poSurface = m_poTps->GetScanConfigurator();
    // In this task the configurator's spacing is an angle; for a scan on the plane it is the
    // distance itself.
    EXPECT_NEAR(1.0 * GON, poSurface->GetSpacing2(), 1e-3 * GON);
    // The method is chosen anew on every load.
    oSettings.SetItemVal(DefScanParamModelC::MI_Method, static_cast<short>(DefScanParamModelC::ADM_Polygon));
    oSettings.LoadParams();
    short nMethod = -1;
    ASSERT_TRUE(oSettings.GetItemVal(DefScanParamModelC::MI_Method, nMethod));
    EXPECT_EQ(DefScanParamModelC::ADM_Rectangular, nMethod);
    ASSERT_TRUE(oSettings.GetItemVal(DefScanParamModelC::MI_ResDefMethod, nMethod));
    EXPECT_EQ(DefScanParamModelC::RES_AngleBased, nMethod);
}

TEST_F(DefScanParamModelTest, TheEstimateAndItsQuestionPastTheCap)
{
    DefScanParamModelC& oSettings = Settings(REP::TSK_ScanPlane);
    EXPECT_TRUE(oSettings.IsScanOnPlane());
    Outline(oSettings, {{1, 1}, {3, 2}});
    oSettings.UpdateDependentItems(true);
    EXPECT_NEAR(2.0, Real(oSettings, DefScanParamModelC::MI_Area), 1e-6);
    // The area is 2 wide and 1 high. At a spacing of 0.5 that makes 5 columns and 3 rows, the
    // edges included.
    EXPECT_EQ(StringC(L"15"), Text(oSettings, DefScanParamModelC::MI_EstPnts));
    EXPECT_TRUE(oSettings.ConfirmPointCount());
    EXPECT_TRUE(m_vecMessages.empty());
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDistHz, 0.01);
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDistV, 0.01);
    ASSERT_TRUE(oSettings.ActivateParams());
    oSettings.UpdateDependentItems(true);
    // Now 201 columns by 101 rows, 20301 points, so the text shows the cap instead of the number.
    EXPECT_EQ(StringC(L">20000"), Text(oSettings, DefScanParamModelC::MI_EstPnts));
    EXPECT_TRUE(oSettings.ConfirmPointCount());
    m_bRefuse = true;
    EXPECT_FALSE(oSettings.ConfirmPointCount());
    // One entry for the question accepted and one for the question refused: it is asked again on
    // each call.
    EXPECT_EQ((std::vector<long>{6324, 6324}), m_vecMessages);
}

TEST_F(DefScanParamModelTest, ACornerAimedAgainReplacesTheOneBefore)
{
    DefScanParamModelC& oSettings = Settings(REP::TSK_ScanPlane);
    Outline(oSettings, {{1, 1}, {3, 2}});
    Aim(4, 3);
    ASSERT_TRUE(oSettings.AddAreaPoint(1));
    EXPECT_EQ(2, m_poTps->GetScanConfigurator()->GetAreaPointCount());
    oSettings.UpdateDependentItems(true);
    // The corners are now (1, 1) and (4, 3), so 3 * 2.
    EXPECT_NEAR(6.0, Real(oSettings, DefScanParamModelC::MI_Area), 1e-6);
    // Taking the first corner starts the outline over, so the second one is dropped.
    ASSERT_TRUE(oSettings.AddAreaPoint(0));
    EXPECT_EQ(1, m_poTps->GetScanConfigurator()->GetAreaPointCount());
}

TEST_F(DefScanParamModelTest, EachRefusalSaysWhy)
{
    DefScanParamModelC& oSettings = Settings(REP::TSK_ScanPlane);
    // A sight away from the wall meets it nowhere.
    TPI::MeasDataC oAway;
    oAway.m_dHz = std::numbers::pi;
    oAway.m_dV = std::numbers::pi / 2;
    oAway.m_unFlags = TPI::MeasDataC::FLAG_Angles;
    m_poTps->OnSensorRecord(oAway, SensorData::PositionC());
    EXPECT_FALSE(oSettings.AddAreaPoint(0));
    Outline(oSettings, {{1, 1}, {3, 2}});
    EXPECT_TRUE(oSettings.CheckScanArea());
    EXPECT_TRUE(oSettings.CheckSpacings());
    // More than the area's height of 1, so no second row would fit.
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDistV, 1.5);
    EXPECT_FALSE(oSettings.CheckSpacings());
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDistV, 0.5);
    // 15 points, 10 ids from "ABCDEFGHIJKLMN90".
    EXPECT_TRUE(oSettings.CheckPointIds());
    oSettings.SetItemVal(DefScanParamModelC::MI_StartPntId, StringC(L"ABCDEFGHIJKLMN90"));
    EXPECT_FALSE(oSettings.CheckPointIds());
    // Still 16 characters, but with three digits to count in: 890 to 999 gives 110 ids.
    oSettings.SetItemVal(DefScanParamModelC::MI_StartPntId, StringC(L"ABCDEFGHIJKLM890"));
    EXPECT_TRUE(oSettings.CheckPointIds());
    Outline(oSettings, {{-4000, 0}, {6000, 5000}});
    EXPECT_FALSE(oSettings.CheckScanArea());
    // In order: the sight that misses the wall, the spacing, the point ids, and the area of 10000
    // by 5000.
    EXPECT_EQ((std::vector<long>{6322, 6318, 6317, 6323}), m_vecMessages);
    // The model keeps its increment when 0 comes.
    oSettings.SetItemVal(DefScanParamModelC::MI_PntIdInc, 0L);
    UTL::ClearAssertionReports();
    ASSERT_TRUE(oSettings.ActivateParams());
    EXPECT_EQ(1u, m_poTps->GetPtIdInc());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_EQ(StringC(L"ABCDEFGHIJKLM890"), m_poTps->GetStartPtId());
}

TEST_F(DefScanParamModelTest, BackOutRestoresTheSpacingsWrittenThrough)
{
    DefScanParamModelC& oSettings = Settings(REP::TSK_ScanPlane);
    ASSERT_TRUE(oSettings.BackupParams());
    oSettings.SetItemVal(DefScanParamModelC::MI_ResDistHz, 0.2);
    oSettings.SetItemVal(DefScanParamModelC::MI_ScanBoundary, true);
    ASSERT_TRUE(oSettings.ActivateParams());
    EXPECT_EQ(0.2, m_poTps->GetScanConfigurator()->GetSpacing1());
    EXPECT_TRUE(m_poTps->GetScanConfigurator()->IsBoundaryEnabled());
    // This puts back the configurator's values; the settings' own items follow with LoadParams
    // below.
    ASSERT_TRUE(oSettings.RestoreParams());
    EXPECT_EQ(0.5, m_poTps->GetScanConfigurator()->GetSpacing1());
    EXPECT_FALSE(m_poTps->GetScanConfigurator()->IsBoundaryEnabled());
    oSettings.LoadParams();
    EXPECT_EQ(0.5, Real(oSettings, DefScanParamModelC::MI_ResDistHz));
}

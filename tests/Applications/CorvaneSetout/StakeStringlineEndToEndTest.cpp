// Staking a point beside a stringline of the demo road from start to end: the design
// loaded into the object wizard model, stake stringline active, a defined chainage and
// offset, positions from the total station's survey model, the quality check asked both
// ways, and the stored point's records read back from the measurement job.
#include "../CorvaneRoad/JobFixture.h"
#include "DemoRoadGeometry.h"

#include "CV_2ndLinePointsAccessor.h"
#include "CV_StringlineHeaderAccessor.h"
#include "CV_StringlinePointsAccessor.h"
#include "CV_StringlineSetoutMethod.h"

#include <cmath>
#include <numbers>

using namespace RoadTest;

namespace
{
// Application type of a configuration that this test adds and destroys itself, so its methods stay
// apart from those of TEST_APPL_TYPE.
constexpr long LINES_APPL_TYPE = 12050;
using DemoRoad::DEG;
using DemoRoad::OnFirstStraight;
using DemoRoad::R1Height;
// Offset of the stringline R1 from the centreline; offsets from R1 are added to it to get offsets
// from the centreline.
constexpr double R1_OFFSET = DemoRoad::SIDE_OFFSET;

// The fixture builds the whole chain that staking needs: the road job, a configuration with the
// stake and check methods, the layer read from the job and R1 as the reference line. Only then is
// the method activated, so it finds its task complete.
class StakeStringlineEndToEndTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        ODM::DbDatabaseC& oRoad = UseDemoRoadJob();
        // This name is read back from the stored header at the end of the test.
        m_poConfig->m_oJobConfig.SetJobName(StringC(L"DemoRoad"));
        auto* poConfig = new CorvaneTest::FakeConfigC(LINES_APPL_TYPE);
        // The configuration keeps a plain pointer to the road job, which must outlive it.
        poConfig->m_oJobConfig.m_poDatabase = &oRoad;
        poConfig->m_oMethods.AddSetoutMethod(new CV::StakeStringlineSetoutMethodC());
        poConfig->m_oMethods.AddSetoutMethod(new CV::CheckStringlineSetoutMethodC());
        ASSERT_TRUE(Container()->AddConfig(poConfig));
        ASSERT_TRUE(poConfig->m_oMethods.SetActiveSetoutMethod(1));
        ObjectWizard()->Reset(1);
        // The layer is read from the job after the reset, which would otherwise throw the loaded
        // state away again.
        ASSERT_TRUE(ObjectWizard()->GetLayerFromDb());
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        ObjectWizard()->GetSelectedLayer(spLayer);
        for (size_t i = 0; i < spLayer->GetStringlineCount(); ++i)
        {
            // R1 is found by its name, since its unique id is given by the loaded design.
            if (spLayer->GetStringline(i)->GetStringlineName() == "R1")
            {
                ASSERT_TRUE(ObjectWizard()->SetSelectedLine(
                    CV::ElementIdentityC(spLayer->GetStringline(i)->GetUniqueId(), CV::ElementIdentityC::SD_RoadJob),
                    CV::ObjectWizardModelC::LINE_Mid));
            }
        }
        ASSERT_TRUE(Method()->Activate());
        // Reports raised while setting up are dropped, so the zero counted in the test covers the
        // staking alone.
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        // Method() looks in the active configuration, so the method is deactivated before that
        // configuration is destroyed; the usual one is made active before the base fixture ends.
        Method()->Deactivate();
        Container()->DestroyConfig(LINES_APPL_TYPE);
        Container()->SetActiveConfig(TEST_APPL_TYPE);
        JobFixture::TearDown();
    }

    // Gives null when the active method is not a stringline method.
    static CV::StringlineSetoutMethodC* Method()
    {
        return dynamic_cast<CV::StringlineSetoutMethodC*>(Container()->GetActiveSetoutMethod());
    }
    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
};
} // namespace

TEST_F(StakeStringlineEndToEndTest, StakeCheckAndStoreAPointBesideTheStringline)
{
    CV::SetoutModelC* poModel = SetoutModel();
    // 0.5 m right of R1 and 0.05 m above it, at chainage 60.
    poModel->SetChainage(CV::MVI_DefSta, KRT::ChainageC(60.0));
    // Without this switch the two offsets below would be ignored and the point would lie on R1
    // itself.
    poModel->SetBool(CV::MVI_ApplyDefOff, true);
    poModel->SetDouble(CV::MVI_DefHosPntStk, 0.5);
    poModel->SetDouble(CV::MVI_DefVosPntStk, 0.05);
    ASSERT_EQ(0, Method()->OnChainageChanged(true));
    // The expected point is built from the road's geometry and not from the model: 0.5 m from R1
    // is R1_OFFSET + 0.5 from the centreline.
    const GMP::Point3DC oDefined = OnFirstStraight(60.0, R1_OFFSET + 0.5, R1Height(60.0) + 0.05);
    EXPECT_NEAR(oDefined.GetX(), Double(CV::MVI_DefEst), 1e-5);
    EXPECT_NEAR(oDefined.GetY(), Double(CV::MVI_DefNor), 1e-5);
    EXPECT_NEAR(oDefined.GetZ(), Double(CV::MVI_DefHgt), 1e-5);

    // Facing north, the lengthwise and crosswise values of the bull's-eye are plain northing and
    // easting differences, which can be checked without the road's direction.
    ConfigItemScopeC<short> oNorth(RoadConfig(), CV::RoadConfigModelC::MI_nTPSOrientateType,
                                   CV::RoadConfigModelC::ORIENTATE_North);
    // The prism 1 m further on, 0.2 m beyond the point and 0.25 m above it.
    const GMP::Point3DC oPrism = OnFirstStraight(61.0, R1_OFFSET + 0.7, R1Height(60.0) + 0.3);
    FeedPosition(oPrism, false);
    EXPECT_NEAR(61.0, poModel->GetChainage(CV::MVI_ActSta).GetDbl(), 1e-5);
    EXPECT_NEAR(R1_OFFSET, Double(CV::MVI_DesHosStlCtl), 1e-5);
    EXPECT_NEAR(R1_OFFSET + 0.5, Double(CV::MVI_DefHosPntCtl), 1e-5);
    // Target minus measured: 0.5 - 0.7 = -0.2, so a negative value sends the prism back towards
    // the line.
    EXPECT_NEAR(-0.2, Double(CV::MVI_DelHosPntStk), 1e-5);
    EXPECT_NEAR(0.7, Double(CV::MVI_StlActHosPntRef), 1e-5);
    EXPECT_NEAR(R1Height(61.0), Double(CV::MVI_DesHgtStl), 1e-5);
    EXPECT_NEAR(oPrism.GetZ() - R1Height(61.0), Double(CV::MVI_StlActVosPntRef), 1e-5);
    // The height to go is taken at the measured chainage 61 and not at the defined 60, so the
    // grade of R1 over that metre is part of it.
    EXPECT_NEAR(R1Height(61.0) + 0.05 - oPrism.GetZ(), Double(CV::MVI_BulCutFil), 1e-5);
    // The bull's-eye facing north: the way to the defined point in easting and northing.
    const double dEast = oDefined.GetX() - oPrism.GetX();
    const double dNorth = oDefined.GetY() - oPrism.GetY();
    EXPECT_NEAR(std::hypot(dEast, dNorth), Double(CV::MVI_ActDstPntDefPnt), 1e-6);
    // The way back runs against the chainage, at a bearing of about 246 degrees. atan2 gives that
    // as a negative angle, so a full turn is added to match the model's range.
    EXPECT_NEAR(std::atan2(dEast, dNorth) + 2.0 * std::numbers::pi, Double(CV::MVI_ActDirPntDefPnt), 1e-6);
    EXPECT_NEAR(dNorth, Double(CV::MVI_BulDstLng), 1e-6);
    EXPECT_NEAR(dEast, Double(CV::MVI_BulDstTrv), 1e-6);
    // The two Mov values are the same distances with the opposite sign.
    EXPECT_NEAR(-dNorth, Double(CV::MVI_BulMovLng), 1e-6);
    EXPECT_NEAR(-dEast, Double(CV::MVI_BulMovTrv), 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    // 1 m from the point against a position limit of 0.1 m: declined, then stored.
    ConfigItemScopeC<bool> oCheck(RoadConfig(), CV::RoadConfigModelC::MI_bQualityCheck, true);
    ConfigItemScopeC<short> oType(RoadConfig(), CV::RoadConfigModelC::MI_nQualityCheckType, CV::RoadConfigModelC::QUAL_Pos);
    ConfigItemScopeC<double> oLimit(RoadConfig(), CV::RoadConfigModelC::MI_dPositionLimit, 0.1);
    // The answers are used up in order: the first call declines and the second accepts.
    // ConfirmTolerance returns true when the point is not to be stored.
    m_vecAnswers = {0, 5};
    EXPECT_TRUE(poModel->ConfirmTolerance()) << "not stored";
    EXPECT_FALSE(poModel->ConfirmTolerance()) << "stored";
    ASSERT_EQ(2u, m_vecBoxes.size());
    EXPECT_EQ(6617, m_vecBoxes[1].lNumber);

    ODM::DbDatabaseC& oMeas = CreateJob(L"Meas");
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"SL1";
    oPoint.m_dEast = oPrism.GetX();
    oPoint.m_dNorth = oPrism.GetY();
    oPoint.m_dHeight = oPrism.GetZ();
    // The point has to be in the job first, as the results are attached to it as records.
    const ODM::DbObjectC oStored = oMeas.StorePoint(oPoint);
    ASSERT_TRUE(poModel->StorePointResults(oStored));
    const ODM::DbObjectC oApplication =
        oMeas.CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane));
    // StoreApplSettings writes its header to this record, so the handle is set before the call.
    poModel->SetJobRecord(oMeas.CreateRecord(oApplication, "CVJob").GetHandle());
    ASSERT_TRUE(poModel->StoreApplSettings());

    CV::DbStringlinePointsAccessorC oRecord(&oMeas);
    oRecord.Attach(oStored);
    EXPECT_EQ(std::wstring(L"R1"), oRecord.GetStrlineName());
    EXPECT_NEAR(0.7, oRecord.GetOffsetStrline(), 1e-5);
    EXPECT_NEAR(oPrism.GetZ() - R1Height(61.0), oRecord.GetHDiffStrline(), 1e-5);
    // The defined values are stored as entered and compared tightly; those computed from the
    // position get the wider 1e-5.
    EXPECT_NEAR(60.0, oRecord.GetDefinedChainage(), 1e-9);
    EXPECT_NEAR(61.0, oRecord.GetCurrentChainage(), 1e-5);
    EXPECT_NEAR(0.5, oRecord.GetStakeOffset(), 1e-12);
    EXPECT_NEAR(0.05, oRecord.GetStakeHeightDiff(), 1e-12);
    EXPECT_NEAR(-0.2, oRecord.GetDeltaOffset(), 1e-5);
    EXPECT_NEAR(R1_OFFSET + 0.7, oRecord.GetOffsetCLine(), 1e-5);
    EXPECT_NEAR(oDefined.GetX(), oRecord.GetDesignPtEasting(), 1e-5);
    EXPECT_NEAR(oDefined.GetY(), oRecord.GetDesPtNorthing(), 1e-5);
    EXPECT_NEAR(oDefined.GetZ(), oRecord.GetDesPtOrtHeight(), 1e-5);
    // The record keeps measured minus defined, the reverse of the way to the point that dEast and
    // dNorth hold.
    EXPECT_NEAR(-dEast, oRecord.GetStakeDiffEast(), 1e-5);
    EXPECT_NEAR(-dNorth, oRecord.GetStakeDiffNorth(), 1e-5);
    EXPECT_NEAR(std::hypot(dEast, dNorth), oRecord.GetStakeDiff2D(), 1e-5);
    EXPECT_NEAR(Double(CV::MVI_ActDirPntDefPnt), oRecord.GetDirToPoint(), 1e-12);
    EXPECT_NEAR(55.0 * DEG, oRecord.GetCLineTangent(), 1e-6) << "35 degrees from east is the bearing 55";
    // The prism is above the design, so the height to go is negative and the record says Cut.
    EXPECT_STREQ("Cut", oRecord.GetCutFill());
    EXPECT_DOUBLE_EQ(1.0, oRecord.GetRoadScaleFactor());
    EXPECT_EQ(0, oRecord.GetOffDirMethod());
    EXPECT_EQ(1, oRecord.GetCLineType()) << "a straight";
    // This record is written even though the test selects no second line.
    EXPECT_FALSE(oMeas.FindRecord(oStored, "CV2ndLinPoints").IsNull());
    EXPECT_TRUE(oMeas.FindRecord(oStored, "CV2ndDTMPoints").IsNull()) << "no second DTM is used";

    CV::DbStringlineHeaderAccessorC oHeader(&oMeas);
    oHeader.Attach(poModel->GetJobRecord());
    EXPECT_EQ(std::wstring(L"R1"), oHeader.GetStringlineName());
    EXPECT_STREQ("Stake Stringline", oHeader.GetTaskType());
    EXPECT_EQ(std::wstring(L"Finished"), oHeader.GetLayerName());
    EXPECT_EQ(std::wstring(L"DemoRoad"), oHeader.GetTunnelJobName()) << "the test's own configuration";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

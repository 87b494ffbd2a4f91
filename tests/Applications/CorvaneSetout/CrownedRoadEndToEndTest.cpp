// The demo road is crowned: L1 and R1 lie 3.5 m either side of CL and below it. Positions
// from the total station's survey model on its first straight go through the crown task
// on L1, CL and R1, the cross-slope task between CL and R1, the layer method on the layer
// "Finished" and the DTM check on DemoDTM; their values are checked against the plane
// geometry of the LandXML file, and a point stored for each method into a measurement
// job is read back.
#include "../CorvaneRoad/JobFixture.h"
#include "DemoRoadGeometry.h"

#include "CV_CrownSetoutMethod.h"
#include "CV_DTMSetoutMethod.h"
#include "CV_JobSelectionInfo.h"
#include "CV_LayerSetoutMethod.h"
#include "CV_XSlopeSetoutMethod.h"

using namespace RoadTest;
using namespace DemoRoad;

namespace
{
// SetUp registers the configuration under this type and TearDown destroys it by the same number.
constexpr long ROAD_APPL_TYPE = 12050;
constexpr double TOL = 1e-5;
// Where the points are measured: 1 m on from the defined chainage.
constexpr double DEFINED_CHAINAGE = 60.0;
constexpr double CHAINAGE = 61.0;

// Each test selects its lines if the method needs them, calls Use to activate a method, and passes
// a prism position to MeasureAndStore. That feeds the survey model and stores the results, after
// which the live model values and the record are compared with the same expected numbers. Model
// and record must agree, so a fault in computing can be told from one in storing.
class CrownedRoadEndToEndTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        ODM::DbDatabaseC& oRoad = UseDemoRoadJob();
        ODM::DbDatabaseC& oDtm = ImportDemoJob("DemoDTM", "dtm");
        // The DTM job has to be registered and switched on before GetDTMFromDb is called below.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oDtm, oDtm.GetJobInfo(), ODM::DEV_LocalMemory);
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(true);
        auto* poConfig = new CorvaneTest::FakeConfigC(ROAD_APPL_TYPE);
        poConfig->m_oJobConfig.m_poDatabase = &oRoad;
        poConfig->m_oMethods.AddSetoutMethod(new CV::StakeCrownSetoutMethodC());
        poConfig->m_oMethods.AddSetoutMethod(new CV::StakeXSlopeSetoutMethodC());
        poConfig->m_oMethods.AddSetoutMethod(new CV::StakeLayerSetoutMethodC());
        poConfig->m_oMethods.AddSetoutMethod(new CV::CheckDTMSetoutMethodC());
        // Points into the configuration, so it must not be used once TearDown has destroyed that.
        m_poMethods = &poConfig->m_oMethods;
        ASSERT_TRUE(Container()->AddConfig(poConfig));
        ObjectWizard()->Reset(1);
        ASSERT_TRUE(ObjectWizard()->GetLayerFromDb());
        ASSERT_TRUE(ObjectWizard()->GetDTMFromDb());
        // The layer is found by name, so its index in the job does not matter. Line searches
        // whichever layer is selected here.
        for (size_t i = 0; i < ObjectWizard()->GetLayerCount(); ++i)
        {
            StringC strName;
            if (ObjectWizard()->GetLayerName(strName, i) && strName == StringC(L"Finished"))
            {
                ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(static_cast<int>(i)));
            }
        }
        // The terrain model inside the job is called DemoGround, unlike the job itself, which is
        // DemoDTM.
        for (size_t i = 0; i < ObjectWizard()->GetDTMCount(); ++i)
        {
            StringC strName;
            if (ObjectWizard()->GetDTMName(strName, i) && strName == StringC(L"DemoGround"))
            {
                ASSERT_TRUE(ObjectWizard()->SetSelectedDTM(static_cast<int>(i)));
            }
        }
        m_poMeas = &CreateJob(L"Meas");
        // Cleared last, so that the zero assertion counts checked in the tests do not include
        // reports from loading.
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        // The method is deactivated while its configuration still exists. There is none to
        // deactivate if a test stopped before Use.
        if (m_poMethods->GetActiveSetoutMethod() != nullptr)
        {
            m_poMethods->GetActiveSetoutMethod()->Deactivate();
        }
        Container()->DestroyConfig(ROAD_APPL_TYPE);
        // Makes the base fixture's configuration active again before its own TearDown runs.
        Container()->SetActiveConfig(TEST_APPL_TYPE);
        JobFixture::TearDown();
    }

    // The line of the layer of that name.
    static CV::ElementIdentityC Line(const char* pszName)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        ObjectWizard()->GetSelectedLayer(spLayer);
        // A null layer skips the loop and ends in the failure below. The first line with the name
        // is taken.
        for (size_t i = 0; spLayer && i < spLayer->GetStringlineCount(); ++i)
        {
            if (spLayer->GetStringline(i)->GetStringlineName() == pszName)
            {
                return CV::ElementIdentityC(spLayer->GetStringline(i)->GetUniqueId(), CV::ElementIdentityC::SD_RoadJob);
            }
        }
        // Records a failure but returns a default identity, so the test runs on and the missing
        // name is in its output.
        ADD_FAILURE() << pszName;
        return CV::ElementIdentityC();
    }

    // The method at the defined chainage without defined offsets; the DTM check has
    // neither, only its height offset.
    CV::SetoutModelC& Use(long lMethodId)
    {
        // A test may call Use more than once; the method before is deactivated before another
        // takes its place.
        if (m_poMethods->GetActiveSetoutMethod() != nullptr)
        {
            m_poMethods->GetActiveSetoutMethod()->Deactivate();
        }
        EXPECT_TRUE(m_poMethods->SetActiveSetoutMethod(lMethodId));
        EXPECT_TRUE(m_poMethods->GetActiveSetoutMethod()->Activate());
        // Fetched after the switch, because SetoutModel gives the model of the method now active.
        CV::SetoutModelC& oModel = *SetoutModel();
        oModel.SetDouble(CV::MVI_DefVosPntStk, 0.0);
        if (lMethodId != 507)
        {
            oModel.SetDouble(CV::MVI_DefHosPntStk, 0.0);
            // Callers of the methods with a chainage call OnChainageChanged themselves afterwards,
            // once any further settings are made.
            oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(DEFINED_CHAINAGE));
        }
        return oModel;
    }

    // The prism at a point of the straight, stored as a point of the measurement job.
    ODM::DbObjectC MeasureAndStore(const wchar_t* pszId, const GMP::Point3DC& oPrism)
    {
        // The position goes in first, since StorePointResults writes what the model holds at that
        // moment. The point stored has the same coordinates, X as east and Y as north.
        FeedPosition(oPrism, false);
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = oPrism.GetX();
        oPoint.m_dNorth = oPrism.GetY();
        oPoint.m_dHeight = oPrism.GetZ();
        const ODM::DbObjectC oStored = m_poMeas->StorePoint(oPoint);
        EXPECT_TRUE(SetoutModel()->StorePointResults(oStored)) << std::string(StringC(pszId).ToUtf8());
        return oStored;
    }

    // Both helpers read the active method's model, so values of one method must be checked before
    // Use moves to the next.
    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
    static std::string Str(int nId) { return SetoutModel()->GetStr(nId).ToUtf8(); }

    CV::SetoutMethodContainerC* m_poMethods = nullptr;
    ODM::DbDatabaseC* m_poMeas = nullptr;
};

TEST_F(CrownedRoadEndToEndTest, CrownOverTheLeftHalf)
{
    // The three lines are selected before the method is activated, so it starts with a complete
    // crown.
    ObjectWizard()->SetSelectedLine(Line("L1"), CV::ObjectWizardModelC::LINE_LftCrown);
    ObjectWizard()->SetSelectedLine(Line("CL"), CV::ObjectWizardModelC::LINE_MidCrown);
    ObjectWizard()->SetSelectedLine(Line("R1"), CV::ObjectWizardModelC::LINE_RgtCrown);
    Use(5);
    ASSERT_EQ(0, m_poMethods->GetActiveSetoutMethod()->OnChainageChanged(true));
    // 1.5 m left of CL, 0.1 m above it.
    const double dHeight = CLHeight(CHAINAGE) + 0.1;
    const ODM::DbObjectC oStored = MeasureAndStore(L"CRN1", OnFirstStraight(CHAINAGE, -1.5, dHeight));
    // Height of the left half below the prism, between CL and L1: 101.22 + (101.1384 - 101.22) *
    // 1.5 / 3.5 = 101.1850. The prism at 101.32 is thus 0.1350 above it, though just 0.1 above CL.
    const double dOnHalf = CLHeight(CHAINAGE) + (L1Height(CHAINAGE) - CLHeight(CHAINAGE)) * 1.5 / SIDE_OFFSET;
    EXPECT_EQ("Left", Str(CV::MVI_ActLirPntCrn));
    EXPECT_NEAR(SIDE_OFFSET, Double(CV::MVI_ActWidXslLft), TOL);
    EXPECT_NEAR(SIDE_OFFSET, Double(CV::MVI_ActWidXslRht), TOL);
    // Offsets are negative to the left, whereas the widths above are positive on both sides.
    EXPECT_NEAR(-1.5, Double(CV::MVI_ActHosPntCrnStlMid), TOL);
    EXPECT_NEAR(dHeight - CLHeight(CHAINAGE), Double(CV::MVI_ActVosPntCrnStlMid), TOL);
    EXPECT_NEAR(dHeight - L1Height(CHAINAGE), Double(CV::MVI_ActVosPntStlLft), TOL);
    EXPECT_NEAR(dHeight - R1Height(CHAINAGE), Double(CV::MVI_ActVosPntStlRht), TOL);
    EXPECT_NEAR(dHeight - dOnHalf, Double(CV::MVI_ActVosPntXslLft), TOL);

    const ODM::DbGenericResultC oRecord = m_poMeas->FindRecord(oStored, "CVCrownPoints");
    ASSERT_FALSE(oRecord.IsNull());
    EXPECT_EQ("L1", Text(oRecord, "_LStrlineName"));
    EXPECT_EQ("CL", Text(oRecord, "_MStrlineName"));
    EXPECT_EQ("R1", Text(oRecord, "_RStrlineName"));
    // A missing field counts as 0.0, which is too far from the expected 0.1 to pass unnoticed.
    EXPECT_NEAR(dHeight - CLHeight(CHAINAGE), Number(oRecord, "_HDiffMStrline").value_or(0.0), TOL);
    EXPECT_NEAR(dHeight - dOnHalf, Number(oRecord, "_LXSlopeHDiff").value_or(0.0), TOL);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(CrownedRoadEndToEndTest, CrossSlopeAndLayerBetweenCLAndR1)
{
    // 1 m right of CL, 0.05 m below the surface between CL and R1.
    const double dSurface = CLHeight(CHAINAGE) + (R1Height(CHAINAGE) - CLHeight(CHAINAGE)) / SIDE_OFFSET;
    const GMP::Point3DC oPrism = OnFirstStraight(CHAINAGE, 1.0, dSurface - 0.05);

    // For this task the centreline is the left line, so offsets from the left line are offsets
    // from CL.
    ObjectWizard()->SetSelectedLine(Line("CL"), CV::ObjectWizardModelC::LINE_LftXSlope);
    ObjectWizard()->SetSelectedLine(Line("R1"), CV::ObjectWizardModelC::LINE_RgtXSlope);
    Use(3);
    ASSERT_EQ(0, m_poMethods->GetActiveSetoutMethod()->OnChainageChanged(true));
    const ODM::DbObjectC oCrossSlope = MeasureAndStore(L"XSL1", oPrism);
    EXPECT_NEAR(SIDE_OFFSET, Double(CV::MVI_ActWidXsl), TOL);
    EXPECT_NEAR(1.0, Double(CV::MVI_ActHosPntStlLft), TOL);
    // The prism lies 2.5 m to the left of R1, hence 1.0 - 3.5 = -2.5.
    EXPECT_NEAR(1.0 - SIDE_OFFSET, Double(CV::MVI_ActHosPntStlRht), TOL);
    EXPECT_NEAR(oPrism.GetZ() - CLHeight(CHAINAGE), Double(CV::MVI_ActVosPntStlLft), TOL);
    EXPECT_NEAR(oPrism.GetZ() - R1Height(CHAINAGE), Double(CV::MVI_ActVosPntStlRht), TOL);
    EXPECT_NEAR(-0.05, Double(CV::MVI_XslActVosPntXsl), TOL);
    ODM::DbGenericResultC oRecord = m_poMeas->FindRecord(oCrossSlope, "CVXSlopePoints");
    ASSERT_FALSE(oRecord.IsNull());
    EXPECT_EQ("CL", Text(oRecord, "_LStrlineName"));
    // The right line's field is named differently here than in the crown record, which has
    // _RStrlineName.
    EXPECT_EQ("R1", Text(oRecord, "_RtStrlineName"));
    EXPECT_NEAR(-0.05, Number(oRecord, "_HDiffXSlope").value_or(0.0), TOL);
    EXPECT_NEAR(SIDE_OFFSET, Number(oRecord, "_XSlopeWidth").value_or(0.0), TOL);

    // The same prism again, now against the whole layer, so the height difference must once more
    // be -0.05.
    CV::SetoutModelC& oLayer = Use(6);
    oLayer.SetBool(CV::MVI_ApplyDefHosStkRef, false);
    ASSERT_EQ(0, m_poMethods->GetActiveSetoutMethod()->OnChainageChanged(true));
    const ODM::DbObjectC oOnLayer = MeasureAndStore(L"LAY1", oPrism);
    // The slope lines were not selected by this test: the layer method has to find the pair around
    // the prism itself.
    EXPECT_EQ(Line("CL").GetUniqueId(), ObjectWizard()->GetSelectedLineId(CV::ObjectWizardModelC::LINE_LftSlope).GetUniqueId());
    EXPECT_EQ(Line("R1").GetUniqueId(), ObjectWizard()->GetSelectedLineId(CV::ObjectWizardModelC::LINE_RgtSlope).GetUniqueId());
    // The design height is the one at the prism's own offset of 1.0 m, not at the defined offset
    // of 0.0 set in Use.
    EXPECT_NEAR(dSurface, Double(CV::MVI_DesHgt), TOL);
    EXPECT_NEAR(-0.05, Double(CV::MVI_ActVosPntLay), TOL);
    EXPECT_NEAR(SIDE_OFFSET, Double(CV::MVI_ActWidXsl), TOL);
    oRecord = m_poMeas->FindRecord(oOnLayer, "CVLayerPoints");
    ASSERT_FALSE(oRecord.IsNull());
    EXPECT_NEAR(-0.05, Number(oRecord, "_LayerHeightDiff").value_or(0.0), TOL);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(CrownedRoadEndToEndTest, DtmCheckOnTheGroundAtOneOfItsPoints)
{
    // Check mode is switched on before the check method is activated.
    Container()->SetCheckSetoutActive(true);
    Use(507);
    // The ground's point 330 (E 2040, N 5030, 100.403) lies on the road, left of CL.
    const GMP::Point3DC oPrism(2040.0, 5030.0, 100.5);
    const ODM::DbObjectC oStored = MeasureAndStore(L"DTM1", oPrism);
    EXPECT_NEAR(100.403, Double(CV::MVI_ActHgtDtm), TOL);
    // 100.5 - 100.403 = 0.097, positive because the prism is above the ground.
    EXPECT_NEAR(100.5 - 100.403, Double(CV::MVI_ActVosPntDtm), TOL);
    const ODM::DbGenericResultC oRecord = m_poMeas->FindRecord(oStored, "CVDTMPoints");
    ASSERT_FALSE(oRecord.IsNull());
    EXPECT_NEAR(100.403, Number(oRecord, "_DTMHeight").value_or(0.0), TOL);
    EXPECT_EQ("Fill", Text(oRecord, "_CutFill"));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

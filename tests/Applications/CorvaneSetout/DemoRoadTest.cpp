// End to end on the demo design: the road and the terrain model loaded through the
// object wizard model, a method active, positions handed to the total station's survey
// model, and the values against the plane geometry of the design file.
#include "JobFixture.h"
#include "../../Platform/RoadComputation/ElementEndCheck.h"

#include "CV_Crosssection.h"
#include "CV_RoadSetoutMethod.h"
#include "CV_StringlineModel.h"
#include "MAT/Angle.h"

#include <cmath>
#include <numbers>

using namespace RoadTest;

namespace
{
constexpr double DEG = std::numbers::pi / 180.0;

// A method with the check stringline method's id and model and nothing of its own: the
// values here are those of the design computation every method shares.
class DemoMethodC : public CV::RoadSetoutMethodI
{
public:
    DemoMethodC()
    {
        SetModel(new CV::StringlineModelC());
        SetInfoPageConfig(new CV::InfoPageConfigC(501, 348));
    }
};

class DemoRoadTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        UseDemoRoadJob();
        ImportDtmJob();
        m_poConfig->m_oMethods.AddSetoutMethod(new DemoMethodC());
        ASSERT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(501));
        ObjectWizard()->Reset(1);
        ASSERT_TRUE(ObjectWizard()->GetLayerFromDb());
        ASSERT_TRUE(ObjectWizard()->GetDTMFromDb());
        ASSERT_TRUE(m_poConfig->m_oMethods.GetActiveSetoutMethod()->Activate());
    }

    void TearDown() override
    {
        m_poConfig->m_oMethods.GetActiveSetoutMethod()->Deactivate();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
        JobFixture::TearDown();
    }

    void ImportDtmJob()
    {
        ODM::DbDatabaseC& oJob = ImportDemoJob("DemoDTM", "dtm");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oJob, oJob.GetJobInfo(), ODM::DEV_LocalMemory);
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(true);
    }

    // The centreline's first straight: from (E 2000, N 5000) at 35 degrees for 120 m; its
    // last: from (E 2248.618189, N 5283.935696) to (E 2287.170282, N 5428.896850).
    static GMP::Point3DC OnFirstStraight(double dChainage, double dOffset, double dHeight)
    {
        const double dDirection = 35.0 * DEG;
        return {2000.0 + dChainage * std::cos(dDirection) + dOffset * std::sin(dDirection),
                5000.0 + dChainage * std::sin(dDirection) - dOffset * std::cos(dDirection), dHeight};
    }

    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
};

TEST_F(DemoRoadTest, ValuesOfAPositionOnTheFirstStraight)
{
    const double adCases[][2] = {{40.0, 2.0}, {75.5, -3.25}, {110.0, 0.4}};
    for (const auto& adCase : adCases)
    {
        const double dChainage = adCase[0];
        const double dOffset = adCase[1];
        // The profile rises at 2 % from 100.0 to the vertical curve at 200.
        const double dDesignHeight = 100.0 + 0.02 * dChainage;
        FeedPosition(OnFirstStraight(dChainage, dOffset, dDesignHeight + 0.35), false);
        EXPECT_NEAR(dChainage, SetoutModel()->GetChainage(CV::MVI_ActSta).GetDbl(), 1e-6) << dChainage;
        EXPECT_NEAR(dOffset, Double(CV::MVI_ActHosPntCtl), 1e-6) << dChainage;
        EXPECT_NEAR(dDesignHeight, Double(CV::MVI_ActHgtCtl), 1e-6) << dChainage;
        EXPECT_NEAR(0.35, Double(CV::MVI_ActVosPntCtl), 1e-6) << dChainage;
        const GMP::Point3DC oOnCentreline = SetoutModel()->GetPoint(CV::MVI_ActPntCtl);
        const GMP::Point3DC oExpected = OnFirstStraight(dChainage, 0.0, dDesignHeight);
        EXPECT_NEAR(oExpected.GetX(), oOnCentreline.GetX(), 1e-6);
        EXPECT_NEAR(oExpected.GetY(), oOnCentreline.GetY(), 1e-6);
        const GMP::LineC oNormal = SetoutModel()->GetLine(CV::MVI_ActLinNorCtl);
        EXPECT_NEAR(10.0, oNormal.GetLength(), 1e-9);
        EXPECT_NEAR(-55.0 * DEG, MAT::AngleDifference(oNormal.GetDirection(), 0.0), 1e-9) << "to the right";
        EXPECT_NEAR(oExpected.GetX(), oNormal.EvaluatePoint(0.0).GetX(), 1e-6);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoRoadTest, TheCrossSectionHasTheFiveLinesInOffsetOrder)
{
    FeedPosition(OnFirstStraight(60.0, 1.0, 101.5), false);
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
    ASSERT_TRUE(spSection);
    ASSERT_EQ(5u, spSection->GetNodeCount());
    std::vector<std::string> vecNames;
    double dPrevious = -1e9;
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ObjectWizard()->GetSelectedLayer(spLayer);
    for (size_t i = 0; i < 5; ++i)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        ASSERT_TRUE(spSection->GetNode(i, spNode));
        EXPECT_GT(spNode->GetOffset().GetDbl(), dPrevious);
        dPrevious = spNode->GetOffset().GetDbl();
        vecNames.push_back(spLayer->GetStringlineById(spNode->GetStringlineId())->GetStringlineName());
    }
    EXPECT_EQ((std::vector<std::string>{"LE", "L1", "CL", "R1", "RE"}), vecNames);
    GMP::RefCountPtrC<KRT::SectionNodeC> spCentre;
    spSection->GetNode(2, spCentre);
    EXPECT_NEAR(0.0, spCentre->GetOffset().GetDbl(), 1e-6);
    EXPECT_NEAR(101.2, spCentre->GetHeight().GetDbl(), 1e-6);
}

TEST_F(DemoRoadTest, DesignHeightsFromTheTerrainModel)
{
    SetoutModel()->SetUseDtm(true);
    SetoutModel()->SetLong(CV::MVI_IdxManDtm, 0);
    const GMP::Point3DC oPosition = OnFirstStraight(50.0, 4.0, 103.0);
    FeedPosition(oPosition, false);
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    ObjectWizard()->GetDTM(spDtm, 0);
    KRT::DtmHeightResultC oGround;
    ASSERT_TRUE(spDtm->ComputeHeight(oPosition, oGround));
    EXPECT_NEAR(oGround.GetHeight().GetDbl(), Double(CV::MVI_DesHgt), 1e-9);
    EXPECT_NEAR(oGround.GetHeight().GetDbl(), Double(CV::MVI_ActHgtManDtm), 1e-9);
    EXPECT_NEAR(103.0 - oGround.GetHeight().GetDbl(), Double(CV::MVI_ActVosPntManDtm), 1e-9);
    EXPECT_NEAR(oGround.GetHeight().GetDbl() - 103.0, Double(CV::MVI_BulCutFil), 1e-9);
    EXPECT_NEAR(oGround.GetFlowRatio().GetDbl(), Double(CV::MVI_ActRatFlwManDtm), 1e-9);
    EXPECT_EQ(1u, SetoutModel()->GetSelectedCrossSection()->GetAdditionalEdgeCount());
}

TEST_F(DemoRoadTest, BeyondTheRoadsEndTheExtensionIsAskedOncePerLine)
{
    ConfigItemScopeC<bool> oExtend(RoadConfig(), CV::RoadConfigModelC::MI_bExtendLine, true);
    ObjectWizard()->SetExtendLines(true);
    // The task's line is the right edge: the question names it and the centreline.
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ObjectWizard()->GetSelectedLayer(spLayer);
    std::uint32_t ulEdge = 0;
    for (size_t i = 0; i < spLayer->GetStringlineCount(); ++i)
    {
        if (spLayer->GetStringline(i)->GetStringlineName() == "RE")
        {
            ulEdge = spLayer->GetStringline(i)->GetUniqueId();
        }
    }
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulEdge, CV::ElementIdentityC::SD_RoadJob),
                                                CV::ObjectWizardModelC::LINE_Mid));
    // 10 m on along the last straight, beyond chainage 540.
    const double dE = 2287.170282 - 2248.618189;
    const double dN = 5428.896850 - 5283.935696;
    const double dLength = std::hypot(dE, dN);
    const GMP::Point3DC oBeyond(2287.170282 + 10.0 * dE / dLength, 5428.896850 + 10.0 * dN / dLength, 102.0);
    m_vecAnswers = {3, 3};
    FeedPosition(oBeyond, false);
    FeedPosition(GMP::Point3DC(oBeyond.GetX() + 1.0, oBeyond.GetY() + 1.0, 102.0), false);
    std::vector<std::string> vecQuestions;
    for (const BoxS& oBox : m_vecBoxes)
    {
        if (oBox.lNumber == 6601)
        {
            vecQuestions.push_back(oBox.strText);
        }
    }
    ASSERT_EQ(1u, vecQuestions.size());
    EXPECT_NE(std::string::npos, vecQuestions[0].find(" - Centreline"));
    EXPECT_NE(std::string::npos, vecQuestions[0].find(" - Task line"));
}
} // namespace

// The segment view takes each element's end from the evaluation just inside it: on every
// line of the demo road the values are those of the end evaluated on its own.
TEST_F(DemoRoadTest, EveryElementEndTakenFromInsideIsTheEndEvaluated)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ObjectWizard()->GetSelectedLayer(spLayer);
    ASSERT_TRUE(spLayer);
    ASSERT_EQ(5u, spLayer->GetStringlineCount());
    for (size_t i = 0; i < spLayer->GetStringlineCount(); ++i)
    {
        ElementEndCheck::ExpectEveryEndAsEvaluated(*spLayer->GetStringline(i));
    }
}

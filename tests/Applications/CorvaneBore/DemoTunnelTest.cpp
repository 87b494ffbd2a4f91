// The demo tunnel as the import writes it and the tunnel loader reads it: at 112.5 m, on the
// arc between two of its sections, the design section is the horseshoe lining of the file,
// points on it computed from the profile come out where the horseshoe puts them, and so do
// the design points of the profile stake-out, in a vertical profile and in one perpendicular
// to the rising centreline.
#include "CVN_Layer.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelSetoutMethod.h"
#include "TunnelMethods.h"
#include "CVN_TunnelCalc.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelLoader.h"
#include "CVN_TunnelObjectWizardModel.h"

#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "KRT/Compute3DResultC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <unistd.h>

namespace
{
using TC = CVN::TunnelCalcC;
// Converts the demo file into a job, loads its tunnel layer and compares sections, stake-out
// points and measured positions with two closed formulas, PlanPoint for the centreline's plan and
// Horseshoe for the lining. The chainage lies 12.5 m into the arc, where the section has to be
// interpolated. Layer, configuration and active method are reached through shared singletons, so
// each test runs between a SetUp that fills them and a TearDown that empties them. In the set-out
// tests inputs go into the active method's model first, then the method computes, then the results
// are read from the same model.
constexpr double CHAINAGE = 112.5;
// 400 + 0.01 * 112.5 = 401.125, the centreline's height at the chainage.
constexpr double CENTRE_HEIGHT = 400.0 + 0.01 * CHAINAGE;
constexpr double PI = std::numbers::pi;
constexpr double GRADE = 0.01;

// The plan of the demo: 100 m of straight from (3000, 6000) at 20 degrees, then an arc of
// 300 m turning left. The point at a distance along it and an offset to its right.
GMP::Point3DC PlanPoint(double dDistance, double dOffset)
{
    // The angle is counted from the X axis towards Y, so the cosine goes with X and the sine with
    // Y.
    const double d = 20.0 * PI / 180.0;
    const double e1 = 3000.0 + 100.0 * std::cos(d);
    const double n1 = 6000.0 + 100.0 * std::sin(d);
    // The centre of the arc lies 300 m to the left of the direction at the end of the straight,
    // since the arc turns left.
    const double ce = e1 - 300.0 * std::sin(d);
    const double cn = n1 + 300.0 * std::cos(d);
    // The direction at the distance: for 112.5 it is 20 degrees plus 12.5 / 300 = 0.0417 rad. The
    // formula holds only on the arc, from 100 m on.
    const double a = d + (dDistance - 100.0) / 300.0;
    // With the centre on the left, an offset to the right lengthens the radius and a negative one
    // shortens it.
    return GMP::Point3DC(ce + (300.0 + dOffset) * std::sin(a), cn - (300.0 + dOffset) * std::cos(a));
}

// The lining of the demo: walls of 1 m and a half circle of 5 m in 22 chords.
GMP::Point3DC Horseshoe(int nPoint)
{
    // Points 0 and 24 are the feet of the walls; 1 to 23 lie on the half circle from left to
    // right. Point 1 has a = PI and gives (-5, 1), point 12 has a = PI / 2 and gives the crown (0,
    // 6), point 23 has a = 0 and gives (5, 1). Heights count from the centreline.
    if (nPoint == 0)
        return GMP::Point3DC(-5.0, 0.0);
    if (nPoint == 24)
        return GMP::Point3DC(5.0, 0.0);
    const double a = PI - (nPoint - 1) * PI / 22.0;
    return GMP::Point3DC(5.0 * std::cos(a), 1.0 + 5.0 * std::sin(a));
}

class DemoTunnelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        // The configuration outlives the fixture, and a test that chose the perpendicular profile
        // must not pass it on to this one.
        Config()->SetDefaults();
        // Process id and test name keep the directories of tests that run at the same time apart.
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("demotunnel_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot);
        // The storage is pointed at the test's own directory before the connection opens and the
        // job is created in it.
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"DemoTunnel"), ODM::DEV_LocalMemory));
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"DemoTunnel"));
        LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
        const std::string strPath = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-tunnel.xml";
        poConverter->SetInputFile(strPath.c_str());
        poConverter->SetTargetJob(m_poJob.get(), L"DemoTunnel");
        poConverter->SetReplaceDesign(true);
        poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_TunnelJob);
        ASSERT_TRUE(poConverter->Convert());
        // The converter is given back by Release, not by delete, once the design is in the job.
        poConverter->Release();

        CVN::TunnelLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        ASSERT_TRUE(oLoader.LoadLayers(m_poJob.get(), m_poJob->GetJobPath(), oLayers, false));
        ASSERT_EQ(1u, oLayers.GetItemCount());
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        oLayers.GetItem(0, spLayer);
        // The loader delivers the general layer type. The cast gives null for another kind of
        // layer, which the next line turns into a failure.
        m_spLayer = spLayer.DynamicCast<CVN::TunnelLayerC>();
        ASSERT_TRUE(m_spLayer);
        // The task's collection is shared between tests. It is emptied first so that index 0,
        // selected below, is certainly this layer.
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(spLayer);
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
    }
    void TearDown() override
    {
        // The clearing runs against the order of SetUp: the method is deactivated first, then the
        // layer loses its references, then the job goes before the connection it was built on. The
        // directory is removed last, when nothing has the job open any more.
        TunnelMethods::Container()->SetActiveSetoutMethod(0);
        Config()->SetDefaults();
        Task()->GetData()->m_oLayerCollection.Clear();
        m_spLayer.Release();
        m_poJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oRoot);
        UTL::SetReportSink(nullptr);
    }
    // The model belongs to the manager and not to the test; the cast gives null if the manager
    // holds another type under this key.
    static CVN::TunnelConfigModelC* Config()
    {
        return dynamic_cast<CVN::TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
    }
    static CVN::TunnelObjectWizardModelC* Task()
    {
        return dynamic_cast<CVN::TunnelObjectWizardModelC*>(
            CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
    }

    std::filesystem::path m_oRoot;
    // The connection is declared before the job, which keeps its address.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
    GMP::RefCountPtrC<CVN::TunnelLayerC> m_spLayer;
};

TEST_F(DemoTunnelTest, BetweenTwoSectionsTheDesignSectionIsTheHorseshoe)
{
    ASSERT_EQ(10u, m_spLayer->GetStringlineCount()) << "the centreline and nine sections";
    // The normal line at 112.5 m, across the arc.
    const GMP::RefCountPtrC<KRT::StringlineC> spCentre = m_spLayer->GetCentreline();
    GMP::RefCountPtrC<KRT::Compute3DResultC> spLeft, spRight;
    // Negative offsets lie to the left, so the line runs from left to right, as the horseshoe's
    // points do.
    ASSERT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, -5.0, 0.0, spLeft));
    ASSERT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, 5.0, 0.0, spRight));
    const TC::SectionPtrT spSection(new CV::CrossSectionC());
    m_spLayer->ComputeCrossSection(GMP::LineC(spLeft->GetPoint(), spRight->GetPoint()), KRT::ChainageC(CHAINAGE), *spSection);
    ASSERT_EQ(0, Task()->GetProfileError());
    // The lining has 25 points and 24 edges: a wall, 22 chords and a wall. The remaining node is
    // node 0, so point n of the horseshoe is node n + 1, whereas edge n begins at point n.
    ASSERT_EQ(26u, spSection->GetNodeCount());
    ASSERT_EQ(24u, spSection->GetEdgeCount());
    for (int n = 0; n <= 24; ++n)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        ASSERT_TRUE(spSection->GetNode(static_cast<size_t>(n) + 1, spNode));
        EXPECT_NEAR(Horseshoe(n).GetX(), spNode->GetOffset().GetDbl(), 1e-6) << n;
        // Section nodes carry absolute heights; the crown, for one, is at 401.125 + 6 = 407.125.
        EXPECT_NEAR(CENTRE_HEIGHT + Horseshoe(n).GetY(), spNode->GetHeight().GetDbl(), 1e-6) << n;
    }

    // Points from the profile: the crown from the top, a chord's middle by element and
    // percentage, a point along the profile 1 m inside the lining.
    const TC oCalc{KRT::ValueC()};
    double dX = 0.0, dHeight = 0.0;
    // The computed point is relative to the centreline, so the crown comes out as 6.0 and not as
    // 407.125.
    ASSERT_EQ(TC::TC_Ok, oCalc.ComputePointFromTop(spSection, 0.0, 0.0, dX, dHeight));
    EXPECT_NEAR(0.0, dX, 1e-6);
    EXPECT_NEAR(6.0, dHeight, 1e-6);
    // Elements count from 0 here and the place on them is a percentage: element 5 runs from point
    // 5 to point 6, and 50.0 is its middle.
    ASSERT_EQ(TC::TC_Ok, oCalc.ComputePointOnElement(spSection, 5, 50.0, 0.0, dX, dHeight));
    EXPECT_NEAR((Horseshoe(5).GetX() + Horseshoe(6).GetX()) / 2.0, dX, 1e-6);
    EXPECT_NEAR((Horseshoe(5).GetY() + Horseshoe(6).GetY()) / 2.0, dHeight, 1e-6);
    // The distance along the profile starts at the left foot, so 0.5 is halfway up the left wall;
    // the offset of -1.0 then moves the point from -5 to -4.
    ASSERT_EQ(TC::TC_Ok, oCalc.ComputePointAlongProfile(spSection, 0.5, -1.0, dX, dHeight));
    EXPECT_NEAR(-4.0, dX, 1e-6) << "a negative profile offset lies inside";
    EXPECT_NEAR(0.5, dHeight, 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoTunnelTest, TheProfileStakeOutPutsItsDesignPointOnTheHorseshoe)
{
    // A chord spans PI / 22 of the circle of radius 5, so its length is 2 * 5 * sin(PI / 44),
    // about 0.7134 m. Distances along the profile follow the chords and not the true arc.
    const double dChord = 10.0 * std::sin(PI / 44.0);
    const GMP::Point3DC oMiddle((Horseshoe(5).GetX() + Horseshoe(6).GetX()) / 2.0,
                                (Horseshoe(5).GetY() + Horseshoe(6).GetY()) / 2.0);
    const struct
    {
        const char* pszCase;
        // Selects how the point is given: 1 by the distance along the profile, 2 by an element and
        // a place on it, 3 by the distance from the top. The inputs of the other kinds stay at
        // neutral values.
        long lType;
        double dAlong;
        // Elements count from 1 in the set-out model and the place is a fraction, unlike in the
        // direct calculation. Element 6 at 0.5 is thus the middle between points 5 and 6, and
        // element 24 at 0.0 is point 23.
        long lElement;
        double dFraction;
        // Measured along the chords from the crown, negative to the left: one chord back is point
        // 11, three chords ahead point 15.
        double dFromTop;
        double dProfileOffset;
        GMP::Point3DC oExpected;
    } aCases[] = {
        {"half the left wall up", 1, 0.5, 1, 0.0, 0.0, 0.0, GMP::Point3DC(-5.0, 0.5)},
        {"along to the crown", 1, 1.0 + 11.0 * dChord, 1, 0.0, 0.0, 0.0, Horseshoe(12)},
        {"along, half a metre inside", 1, 0.5, 1, 0.0, 0.0, -0.5, GMP::Point3DC(-4.5, 0.5)},
        {"the middle of element 6", 2, 0.0, 6, 0.5, 0.0, 0.0, oMiddle},
        {"the start of the right wall", 2, 0.0, 24, 0.0, 0.0, 0.0, Horseshoe(23)},
        {"the top", 3, 0.0, 1, 0.0, 0.0, 0.0, Horseshoe(12)},
        {"a chord behind the top", 3, 0.0, 1, 0.0, -dChord, 0.0, Horseshoe(11)},
        {"three chords ahead of the top", 3, 0.0, 1, 0.0, 3.0 * dChord, 0.0, Horseshoe(15)},
    };
    ASSERT_TRUE(TunnelMethods::Activate(52));
    CV::SetoutMethodI* poMethod = TunnelMethods::Container()->GetActiveSetoutMethod();
    CV::SetoutModelC& oModel = *poMethod->GetSetoutModel();
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Clears the values of the case before, so that no result left over from it can satisfy a
        // check.
        oModel.ResetData(0);
        oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(CHAINAGE));
        oModel.SetLong(324, oCase.lType);
        oModel.SetDouble(320, KRT::ValueC(oCase.dAlong));
        oModel.SetLong(322, oCase.lElement);
        oModel.SetDouble(323, KRT::ValueC(oCase.dFraction));
        oModel.SetDouble(334, KRT::ValueC(oCase.dFromTop));
        oModel.SetDouble(321, KRT::ValueC(oCase.dProfileOffset));
        // This call does the computing from the inputs above, so they all have to be in the model
        // by now; 0 means success.
        ASSERT_EQ(0, poMethod->OnChainageChanged(true));
        EXPECT_NEAR(oCase.oExpected.GetX(), oModel.GetDouble(CV::MVI_DefHosPntStk).GetDbl(), 1e-6);
        EXPECT_NEAR(oCase.oExpected.GetY(), oModel.GetDouble(CV::MVI_DefVosPntStk).GetDbl(), 1e-6);
        // In a vertical profile the point keeps the chainage of the section, so only its offset
        // moves it in plan.
        const GMP::Point3DC oPlan = PlanPoint(CHAINAGE, oCase.oExpected.GetX());
        EXPECT_NEAR(oPlan.GetX(), oModel.GetDouble(CV::MVI_DefEst).GetDbl(), 1e-6);
        EXPECT_NEAR(oPlan.GetY(), oModel.GetDouble(CV::MVI_DefNor).GetDbl(), 1e-6);
        EXPECT_NEAR(CENTRE_HEIGHT + oCase.oExpected.GetY(), oModel.GetDouble(CV::MVI_DefHgt).GetDbl(), 1e-6);
        EXPECT_FALSE(oModel.GetDouble(CVN::MVI_DesignRotation).IsValid()) << "the demo's profiles stand upright";
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoTunnelTest, APerpendicularProfileLeansBackWithTheRisingCentreline)
{
    // The crown 6 m up, perpendicular to the grade: back along the centreline by 6 sin(a),
    // 6 / cos(a) above the centreline there.
    ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType,
                                     static_cast<short>(CVN::TunnelConfigModelC::TP_Perpendicular)));
    ASSERT_TRUE(TunnelMethods::Activate(52));
    CV::SetoutMethodI* poMethod = TunnelMethods::Container()->GetActiveSetoutMethod();
    CV::SetoutModelC& oModel = *poMethod->GetSetoutModel();
    oModel.ResetData(0);
    oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(CHAINAGE));
    // Kind 3 with a distance of 0.0 from the top asks for the crown.
    oModel.SetLong(324, 3);
    oModel.SetDouble(334, KRT::ValueC(0.0));
    ASSERT_EQ(0, poMethod->OnChainageChanged(true));
    const double a = std::atan(GRADE);
    // a is about 0.01, so the crown lies 0.06 m back, at 112.44. The profile leans back because it
    // stands square to a centreline that rises ahead.
    const double dBack = CHAINAGE - 6.0 * std::sin(a);
    EXPECT_NEAR(6.0, oModel.GetDouble(CV::MVI_DefVosPntStk).GetDbl(), 1e-6) << "the crown above the centreline";
    EXPECT_NEAR(PlanPoint(dBack, 0.0).GetX(), oModel.GetDouble(CV::MVI_DefEst).GetDbl(), 1e-6);
    EXPECT_NEAR(PlanPoint(dBack, 0.0).GetY(), oModel.GetDouble(CV::MVI_DefNor).GetDbl(), 1e-6);
    // The centreline at 112.44 is at 401.1244 and the crown 6.0003 above it, 407.1247 in all.
    // Measured from the foot of the perpendicular it is the same: 401.125 + 6 cos(a).
    EXPECT_NEAR(400.0 + GRADE * dBack + 6.0 / std::cos(a), oModel.GetDouble(CV::MVI_DefHgt).GetDbl(), 1e-6);
    // The centreline's direction where the point lies, turning left along the arc.
    EXPECT_NEAR(20.0 * PI / 180.0 + (dBack - 100.0) / 300.0, oModel.GetDouble(CV::MVI_DefTngCtl).GetDbl(), 1e-9);

    const auto* poFamily = dynamic_cast<CVN::TunnelSetoutMethodI*>(poMethod);
    KRT::ValueC oResult;
    ASSERT_TRUE(poFamily->ComputeChainageShift(KRT::ChainageC(CHAINAGE), KRT::ValueC(-2.0), oResult));
    // The shift has the opposite sign of the height difference on a rising grade: 2 m below gives
    // about 0.02 m ahead.
    EXPECT_NEAR(2.0 * std::sin(a), oResult.GetDbl(), 1e-9) << "below the centreline the point lies ahead";
    ASSERT_TRUE(poFamily->ConvertHgtDiffPerpToHgtDiffVertical(KRT::ChainageC(CHAINAGE), KRT::ValueC(-2.0), oResult));
    // Converting to the vertical lengthens the difference and keeps its sign: -2.0 becomes about
    // -2.0001.
    EXPECT_NEAR(-2.0 / std::cos(a), oResult.GetDbl(), 1e-9);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoTunnelTest, AMeasuredPositionInAPerpendicularProfileTakesTheProjectionsChainageAndHeight)
{
    ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType,
                                     static_cast<short>(CVN::TunnelConfigModelC::TP_Perpendicular)));
    ASSERT_TRUE(TunnelMethods::Activate(551));
    CV::SetoutModelC& oModel = *TunnelMethods::Container()->GetActiveSetoutMethod()->GetSetoutModel();
    oModel.ResetData(0);
    const GMP::RefCountPtrC<KRT::StringlineC> spCentre = m_spLayer->GetCentreline();
    GMP::RefCountPtrC<KRT::Compute3DResultC> spLeft, spRight;
    ASSERT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, -5.0, 0.0, spLeft));
    ASSERT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, 5.0, 0.0, spRight));
    const GMP::LineC oNormal(spLeft->GetPoint(), spRight->GetPoint());
    // Without a projection the section stands at the position's chainage on the centreline.
    CV::CrossSectionC oPlain;
    // The projection items are still empty after the reset, so the section falls back on the
    // centreline at the given chainage and gets no additional node.
    m_spLayer->ComputeCrossSection(oNormal, KRT::ChainageC(CHAINAGE), oPlain);
    EXPECT_EQ(0u, oPlain.GetAdditionalNodeCount());
    KRT::ValueC oReference;
    ASSERT_EQ(0, m_spLayer->GetReferenceHeight(oPlain, oReference));
    EXPECT_NEAR(CENTRE_HEIGHT, oReference.GetDbl(), 1e-6);

    // The centreline projection of a point in the leaning profile, 0.06 m back: the profile
    // there, its heights from the projection's.
    const double dProjectionHeight = 400.0 + GRADE * (CHAINAGE - 0.06);
    // The projection reaches the layer through the set-out model: the call below has the same
    // arguments as the one above and still gives another section.
    oModel.SetChainage(CVN::MVI_ProjectionChainage, KRT::ChainageC(CHAINAGE - 0.06));
    oModel.SetDouble(CVN::MVI_ProjectionHeight, KRT::ValueC(dProjectionHeight));
    CV::CrossSectionC oSection;
    m_spLayer->ComputeCrossSection(oNormal, KRT::ChainageC(CHAINAGE), oSection);
    ASSERT_EQ(0, Task()->GetProfileError());
    // The additional node appears only in a section taken at a projection, and the reference
    // height then comes out as the projection's.
    ASSERT_EQ(1u, oSection.GetAdditionalNodeCount());
    ASSERT_EQ(0, m_spLayer->GetReferenceHeight(oSection, oReference));
    EXPECT_NEAR(dProjectionHeight, oReference.GetDbl(), 1e-9);
    ASSERT_EQ(26u, oSection.GetNodeCount());
    for (int n = 0; n <= 24; ++n)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        ASSERT_TRUE(oSection.GetNode(static_cast<size_t>(n) + 1, spNode));
        EXPECT_NEAR(Horseshoe(n).GetX(), spNode->GetOffset().GetDbl(), 1e-6) << n;
        // The lining keeps its shape and only its base changes; the crown is at 401.1244 + 6 =
        // 407.1244.
        EXPECT_NEAR(dProjectionHeight + Horseshoe(n).GetY(), spNode->GetHeight().GetDbl(), 1e-6) << n;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The measured position's values against the horseshoe at 112.5 m: the section of the
// position in the set-out model, the measured offset and height above the centreline given.
class DemoTunnelActualTest : public DemoTunnelTest
{
protected:
    // Prepares a method for a measured position: it is made active, its model emptied and a fresh
    // section put there. A test calls it before Measure, since the reset would wipe the measured
    // values. It checks with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    CV::SetoutModelC& Activate(long lMethod)
    {
        EXPECT_TRUE(TunnelMethods::Activate(lMethod));
        m_poMethod = dynamic_cast<CVN::TunnelSetoutMethodI*>(TunnelMethods::Container()->GetActiveSetoutMethod());
        CV::SetoutModelC& oModel = *m_poMethod->GetSetoutModel();
        oModel.ResetData(0);
        const GMP::RefCountPtrC<KRT::StringlineC> spCentre = m_spLayer->GetCentreline();
        GMP::RefCountPtrC<KRT::Compute3DResultC> spLeft, spRight;
        // 8 m to either side reaches beyond the walls at 5 m, so points outside the lining are
        // still within the section line.
        EXPECT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, -8.0, 0.0, spLeft));
        EXPECT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, 8.0, 0.0, spRight));
        m_spSection = new CV::CrossSectionC();
        m_spLayer->ComputeCrossSection(GMP::LineC(spLeft->GetPoint(), spRight->GetPoint()), KRT::ChainageC(CHAINAGE),
                                       *m_spSection);
        oModel.GetCrossSections()->Clear();
        // The model and the fixture refer to the same section, so the marks and lines the method
        // adds to it can be read from m_spSection afterwards.
        oModel.GetCrossSections()->AddItem(m_spSection);
        oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC(CHAINAGE));
        return oModel;
    }
    // Gives the height twice, relative to the centreline and absolute. The two must agree, which
    // is why one is derived from the other: 0.5 above is 401.625.
    void Measure(CV::SetoutModelC& oModel, double dOffset, double dAbove)
    {
        oModel.SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(dOffset));
        oModel.SetDouble(CV::MVI_ActVosPntCtl, KRT::ValueC(dAbove));
        oModel.SetDouble(CV::MVI_ActHgt, KRT::ValueC(CENTRE_HEIGHT + dAbove));
    }
    // Set by Activate and not owned: the container of the set-out methods hands it out.
    CVN::TunnelSetoutMethodI* m_poMethod = nullptr;
    GMP::RefCountPtrC<CV::CrossSectionC> m_spSection;
};

TEST_F(DemoTunnelActualTest, AMeasuredPointIsReferredToTheHorseshoe)
{
    const double dChord = 10.0 * std::sin(PI / 44.0);
    const struct
    {
        const char* pszCase;
        long lMethod;
        bool bReflectorRadius;
        double dOffset;
        double dAbove;
        double dProfileOffset;
        // From the left foot on, the whole profile is 2 + 22 * 0.7134 = 17.695 m long. A point
        // 0.25 m above the right foot lies that much before the end, at about 17.445.
        double dAlong;
        long lElement;
    } aCases[] = {
        {"0.15 outside the left wall", 551, false, -5.15, 0.5, 0.15, 0.5, 1},
        {"0.1 inside the right wall", 551, false, 4.9, 0.25, -0.1, 2.0 + 22.0 * dChord - 0.25, 24},
        {"the check adds the reflector radius", 551, true, -5.15, 0.5, 0.40, 0.5, 1},
        {"the stake-out does not", 52, true, -5.15, 0.5, 0.15, 0.5, 1},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // The flag belongs to the shared task and TearDown does not touch it, so it is set for
        // each case and put back after the loop.
        Task()->GetTunnelTask().bApplyReflectorRadius = oCase.bReflectorRadius;
        CV::SetoutModelC& oModel = Activate(oCase.lMethod);
        Measure(oModel, oCase.dOffset, oCase.dAbove);
        ASSERT_EQ(0, m_poMethod->ComputeProfileValues());
        EXPECT_NEAR(oCase.dProfileOffset, oModel.GetDouble(CVN::MVI_ActProfileOffset).GetDbl(), 1e-6);
        EXPECT_NEAR(oCase.dAlong, oModel.GetDouble(CVN::MVI_ActDistAlongProfile).GetDbl(), 1e-6);
        EXPECT_EQ(oCase.lElement, oModel.GetLong(CVN::MVI_ActTunnelElement));
        EXPECT_TRUE(oModel.GetDouble(CVN::MVI_ActDistFromTop).IsValid());
        EXPECT_FALSE(oModel.GetDouble(CVN::MVI_ActHosRotPntCtl).IsValid()) << "the demo's profiles stand upright";
        EXPECT_FALSE(oModel.GetPoint(CVN::MVI_NearestProfilePoint).IsEmpty());
    }
    Task()->GetTunnelTask().bApplyReflectorRadius = false;
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoTunnelActualTest, WithoutAMeasuredHeightTheProfileValuesStayAsTheyWere)
{
    CV::SetoutModelC& oModel = Activate(551);
    Measure(oModel, -5.15, 0.5);
    ASSERT_EQ(0, m_poMethod->ComputeProfileValues());
    oModel.ResetItem(CV::MVI_ActVosPntCtl);
    // A missing height is no error: the call returns 0 and leaves the results of the point before
    // in the model, so the 0.15 below is the old value.
    ASSERT_EQ(0, m_poMethod->ComputeProfileValues());
    EXPECT_NEAR(0.15, oModel.GetDouble(CVN::MVI_ActProfileOffset).GetDbl(), 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoTunnelActualTest, ThePlotMarksTheElementAndDrawsTheLineToTheFootPoint)
{
    CV::SetoutModelC& oModel = Activate(551);
    Measure(oModel, -5.15, 0.5);
    // The plot takes the element and the foot point from the values computed here, so this call
    // has to come before UpdatePlotData.
    m_poMethod->ComputeProfileValues();
    m_poMethod->UpdatePlotData();
    // Edges count from 0 while the model's elements count from 1: element 1, the left wall, is
    // edge 0, and element 24, the right wall, is edge 23.
    const auto Mark = [this](size_t nEdge) {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        EXPECT_TRUE(m_spSection->GetEdge(nEdge, spEdge));
        return dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get())->GetMark();
    };
    EXPECT_EQ(CV::CrossSectionEdgeC::MARK_Selected, Mark(0));
    ASSERT_EQ(1u, m_spSection->GetAdditionalEdgeCount());
    GMP::RefCountPtrC<KRT::SectionEdgeC> spToFoot;
    ASSERT_TRUE(m_spSection->GetAdditionalEdge(0, spToFoot));
    const auto* poToFoot = dynamic_cast<CV::CrossSectionEdgeC*>(spToFoot.Get());
    EXPECT_EQ(0x4210, poToFoot->GetColour());
    // The line runs from the measured point to its foot on the wall. As the wall is vertical, both
    // ends are at the same height and only the offset changes, from -5.15 to -5.0.
    EXPECT_NEAR(-5.15, poToFoot->GetFromOffset().GetDbl(), 1e-9);
    EXPECT_NEAR(CENTRE_HEIGHT + 0.5, poToFoot->GetFromHeight().GetDbl(), 1e-9);
    EXPECT_NEAR(-5.0, poToFoot->GetToOffset().GetDbl(), 1e-6);
    EXPECT_NEAR(CENTRE_HEIGHT + 0.5, poToFoot->GetToHeight().GetDbl(), 1e-6);
    // The next point on the right wall moves the mark there.
    Measure(oModel, 4.9, 0.25);
    m_poMethod->ComputeProfileValues();
    m_poMethod->UpdatePlotData();
    // The update also takes the mark away from the element chosen before, so the two walls are not
    // marked together.
    EXPECT_EQ(CV::CrossSectionEdgeC::MARK_Normal, Mark(0));
    EXPECT_EQ(CV::CrossSectionEdgeC::MARK_Selected, Mark(23));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoTunnelActualTest, WithADesignShiftTheElementIsMarkedOnTheShiftedCopy)
{
    CV::SetoutModelC& oModel = Activate(551);
    // Both the task's switch and the model's value are set: the one turns the horizontal shift on,
    // the other says how far.
    Task()->SetApplyShiftHoriz(true);
    oModel.SetDouble(CV::MVI_DesHosShf, KRT::ValueC(0.2));
    // 0.15 outside the left wall as shifted.
    Measure(oModel, -4.95, 0.5);
    ASSERT_EQ(0, m_poMethod->ComputeProfileValues());
    EXPECT_NEAR(0.15, oModel.GetDouble(CVN::MVI_ActProfileOffset).GetDbl(), 1e-6);
    m_poMethod->UpdatePlotData();
    // Switched off again here because the task is shared and TearDown leaves this setting alone.
    Task()->SetApplyShiftHoriz(false);
    // The 24 shifted edges and one line.
    ASSERT_EQ(25u, m_spSection->GetAdditionalEdgeCount()) << "the shifted profile and the line to the foot point";
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    ASSERT_TRUE(m_spSection->GetEdge(0, spEdge));
    EXPECT_EQ(0x6318, dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get())->GetColour());
    // The design edge stays in the section, but the mark goes to its shifted copy, since the
    // offset was measured against that.
    EXPECT_EQ(CV::CrossSectionEdgeC::MARK_Normal, dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get())->GetMark());
    // The shifted edges come first among the additional ones and in the order of the design, so
    // index 0 is the shifted left wall.
    ASSERT_TRUE(m_spSection->GetAdditionalEdge(0, spEdge));
    const auto* poShifted = dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get());
    EXPECT_EQ(CV::CrossSectionEdgeC::MARK_Selected, poShifted->GetMark());
    EXPECT_NEAR(-4.8, poShifted->GetFromOffset().GetDbl(), 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DemoTunnelActualTest, AStatusErrorOfTheLayerIsToldOnceUntilAProjectionSucceeds)
{
    CV::SetoutModelC& oModel = Activate(551);
    Measure(oModel, -5.15, 0.5);
    ASSERT_EQ(0, m_poMethod->ComputeProfileValues());
    // Puts an error into the shared task, as the layer does when it cannot give a usable profile.
    Task()->SetProfileError(7010);
    // The call still returns 0; the failure shows only in the profile offset, which is made
    // invalid so that the earlier 0.15 does not stand.
    EXPECT_EQ(0, m_poMethod->ComputeProfileValues());
    EXPECT_FALSE(oModel.GetDouble(CVN::MVI_ActProfileOffset).IsValid());
    // Go by the values here: the flag is false after the error has been told and true again once a
    // projection has succeeded.
    EXPECT_FALSE(m_poMethod->IsProfileErrorReported()) << "told, not again";
    // A second call with the error still in place must pass as quietly as the first.
    EXPECT_EQ(0, m_poMethod->ComputeProfileValues());
    Task()->SetProfileError(0);
    // With the error gone the same measured point gives its offset again, without being entered
    // anew.
    ASSERT_EQ(0, m_poMethod->ComputeProfileValues());
    EXPECT_TRUE(m_poMethod->IsProfileErrorReported());
    EXPECT_NEAR(0.15, oModel.GetDouble(CVN::MVI_ActProfileOffset).GetDbl(), 1e-6);
}
} // namespace

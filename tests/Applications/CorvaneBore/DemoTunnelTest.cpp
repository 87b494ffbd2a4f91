// The demo tunnel as the import writes it and the tunnel loader reads it: at 112.5 m, on the
// arc between two of its sections, the design section is the horseshoe lining of the file,
// and points on it computed from the profile come out where the horseshoe puts them.
#include "CVN_Layer.h"
#include "CVN_TunnelCalc.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelLoader.h"
#include "CVN_TunnelObjectWizardModel.h"

#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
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
constexpr double CHAINAGE = 112.5;
constexpr double CENTRE_HEIGHT = 400.0 + 0.01 * CHAINAGE;
constexpr double PI = std::numbers::pi;

// The lining of the demo: walls of 1 m and a half circle of 5 m in 22 chords.
GMP::Point3DC Horseshoe(int nPoint)
{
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
        Config()->SetDefaults();
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("demotunnel_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot);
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
        poConverter->Release();

        CVN::TunnelLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        ASSERT_TRUE(oLoader.LoadLayers(m_poJob.get(), m_poJob->GetJobPath(), oLayers, false));
        ASSERT_EQ(1u, oLayers.GetItemCount());
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        oLayers.GetItem(0, spLayer);
        m_spLayer = spLayer.DynamicCast<CVN::TunnelLayerC>();
        ASSERT_TRUE(m_spLayer);
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(spLayer);
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
    }
    void TearDown() override
    {
        Task()->GetData()->m_oLayerCollection.Clear();
        m_spLayer.Release();
        m_poJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oRoot);
        UTL::SetReportSink(nullptr);
    }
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
    ASSERT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, -5.0, 0.0, spLeft));
    ASSERT_TRUE(spCentre->ComputeAtDistance(CHAINAGE, 5.0, 0.0, spRight));
    const TC::SectionPtrT spSection(new CV::CrossSectionC());
    m_spLayer->ComputeCrossSection(GMP::LineC(spLeft->GetPoint(), spRight->GetPoint()), KRT::ChainageC(CHAINAGE), *spSection);
    ASSERT_EQ(0, Task()->GetProfileError());
    ASSERT_EQ(26u, spSection->GetNodeCount());
    ASSERT_EQ(24u, spSection->GetEdgeCount());
    for (int n = 0; n <= 24; ++n)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        ASSERT_TRUE(spSection->GetNode(static_cast<size_t>(n) + 1, spNode));
        EXPECT_NEAR(Horseshoe(n).GetX(), spNode->GetOffset().GetDbl(), 1e-6) << n;
        EXPECT_NEAR(CENTRE_HEIGHT + Horseshoe(n).GetY(), spNode->GetHeight().GetDbl(), 1e-6) << n;
    }

    // Points from the profile: the crown from the top, a chord's middle by element and
    // percentage, a point along the profile 1 m inside the lining.
    const TC oCalc{KRT::ValueC()};
    double dX = 0.0, dHeight = 0.0;
    ASSERT_EQ(TC::TC_Ok, oCalc.ComputePointFromTop(spSection, 0.0, 0.0, dX, dHeight));
    EXPECT_NEAR(0.0, dX, 1e-6);
    EXPECT_NEAR(6.0, dHeight, 1e-6);
    ASSERT_EQ(TC::TC_Ok, oCalc.ComputePointOnElement(spSection, 5, 50.0, 0.0, dX, dHeight));
    EXPECT_NEAR((Horseshoe(5).GetX() + Horseshoe(6).GetX()) / 2.0, dX, 1e-6);
    EXPECT_NEAR((Horseshoe(5).GetY() + Horseshoe(6).GetY()) / 2.0, dHeight, 1e-6);
    ASSERT_EQ(TC::TC_Ok, oCalc.ComputePointAlongProfile(spSection, 0.5, -1.0, dX, dHeight));
    EXPECT_NEAR(-4.0, dX, 1e-6) << "a negative profile offset lies inside";
    EXPECT_NEAR(0.5, dHeight, 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

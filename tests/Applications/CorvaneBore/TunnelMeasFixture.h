#pragma once
// The tunnel measuring controller on a straight tunnel: a centreline running east along
// y = 0, level at 100 m, one design profile (walls of 4 m, a roof peaking 6 m up) and the
// simulated wall swept from it; the instrument set up on the centreline at chainage 60,
// its axis on the centreline's height, the reflectorless EDM; a measurement job; the
// controller run in an application of its own, message boxes answered from a queue.
#include "CVN_Layer.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelMeasController.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "TunnelMethods.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsRoadModel.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"
#include "TPI/TunnelWallC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace TunnelMeasTest
{
constexpr double CENTRE_HEIGHT = 100.0;
constexpr double STATION_CHAINAGE = 60.0;
constexpr std::uint32_t CENTRE_ID = 1;

inline GMP::LineC Line(double x1, double y1, double x2, double y2)
{
    return GMP::LineC(GMP::Point3DC(x1, y1), GMP::Point3DC(x2, y2));
}

// The profile's corners in the cross section, from the left foot over the roof.
inline const std::vector<std::pair<double, double>>& Corners()
{
    static const std::vector<std::pair<double, double>> s_vCorners = {{-5, 0}, {-5, 4}, {0, 6}, {5, 4}, {5, 0}};
    return s_vCorners;
}

inline GMP::RefCountPtrC<KRT::StringlineC> Profile(std::uint32_t ulId, double dStation)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName("P" + std::to_string(ulId));
    spLine->SetStartChainage(dStation);
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
    for (size_t n = 1; n < Corners().size(); ++n)
    {
        EXPECT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(Line(Corners()[n - 1].first, Corners()[n - 1].second,
                                                           Corners()[n].first, Corners()[n].second)));
    }
    spLine->SetProfileCurve(spCurve);
    return GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get());
}

// The same tunnel as the instrument sees it.
inline std::shared_ptr<TPI::TunnelWallC> Wall()
{
    TPI::TunnelWallC::ProfileS oProfile{0.0, {}};
    for (size_t n = 1; n < Corners().size(); ++n)
    {
        oProfile.voElements.push_back(
            {Corners()[n - 1].first, Corners()[n - 1].second, Corners()[n].first, Corners()[n].second});
    }
    return std::make_shared<TPI::TunnelWallC>(
        [](double dEast, double dNorth) -> std::optional<TPI::TunnelWallC::StationS> {
            if (dEast < 0.0 || dEast > 1000.0)
                return std::nullopt;
            return TPI::TunnelWallC::StationS{dEast, -dNorth, CENTRE_HEIGHT};
        },
        [](double dChainage) -> std::optional<TPI::TunnelWallC::FrameS> {
            if (dChainage < 0.0 || dChainage > 1000.0)
                return std::nullopt;
            return TPI::TunnelWallC::FrameS{{dChainage, 0.0, CENTRE_HEIGHT}, 0.0};
        },
        std::vector<TPI::TunnelWallC::ProfileS>{oProfile});
}

struct BoxS
{
    long lKind;
    long lNumber;
    std::string strText;
};

class TunnelMeasFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        m_oDir = std::filesystem::temp_directory_path() /
                 ("tunnel-meas-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "none").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_poMeasJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poMeasJob->OpenJob(StringC(L"Meas"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poMeasJob.get(),
                                                m_poMeasJob->GetJobInfo(), ODM::DEV_LocalMemory);
        // The tunnel's defaults leave the road's items of the configuration as an earlier
        // test set them.
        Config()->CV::RoadConfigModelC::SetDefaults();
        Config()->SetDefaults();
        // The road's items of the configuration are kept by its defaults: a test's own
        // positioning tolerance goes with it.
        Config()->GetItemVal(CV::RoadConfigModelC::MI_dAutoPositLimit, m_dPositLimit);
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::OrlaCoreFacade::ClearRecords();
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) == nullptr)
        {
            CV::ModelManagerC::Instance()->AddModel(new CV::TpsRoadModelC(), CV::MODEL_Road);
        }
        m_spLayer = new CVN::TunnelLayerC();
        GMP::RefCountPtrC<CV::RoadStringlineC> spCentre(new CV::RoadStringlineC());
        spCentre->SetUniqueId(CENTRE_ID);
        spCentre->SetStringlineName("CL");
        ASSERT_TRUE(spCentre->AddHorizontalElement(Line(0.0, 0.0, 1000.0, 0.0)));
        ASSERT_TRUE(spCentre->AddVerticalElement(Line(0.0, CENTRE_HEIGHT, 1000.0, CENTRE_HEIGHT)));
        ASSERT_TRUE(m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCentre.Get())));
        m_spLayer->SetCentrelineId(CENTRE_ID);
        m_spLayer->SetCentreline(CV::ElementIdentityC(CENTRE_ID, CV::ElementIdentityC::SD_RoadJob));
        ASSERT_TRUE(m_spLayer->AddStringline(Profile(2, 0.0)));
        ASSERT_TRUE(m_spLayer->AddStringline(Profile(3, 500.0)));
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
        TBL::StationSetupC::Apply(StringC(L"ST"),
                                  SensorData::PositionC(STATION_CHAINAGE, 0.0, CENTRE_HEIGHT, 3, SensorData::PositionC::CK_Grid),
                                  0.0F, 0.0);
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMKind(TPI::MeasDataC::EK_RL);
        oConfig.Activate();
        TPI::SimulatedInstrumentC::Instance().SetWall(Wall());
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            const unsigned short unKey = m_vunAnswers.empty() ? 5 : m_vunAnswers.front();
            if (!m_vunAnswers.empty())
            {
                m_vunAnswers.erase(m_vunAnswers.begin());
            }
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        TunnelMethods::Container()->SetActiveSetoutMethod(0);
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(false);
        Task()->GetData()->m_oLayerCollection.Clear();
        Config()->SetDefaults();
        Config()->SetItemVal(CV::RoadConfigModelC::MI_dAutoPositLimit, m_dPositLimit);
        TPI::SimulatedInstrumentC::Instance().Reset();
        GUI::ClockC::Instance().SetVirtual(false);
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        CV::JobSelectionInfoC::DeleteInstance();
        m_poMeasJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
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
    static CV::SetoutModelC& Model() { return *CV::ConfigContainerC::Instance()->GetActiveSetoutModel(); }
    // The method active on a setout model cleared of what an earlier test left in it: the
    // model outlives every test.
    static bool Activate(long lMethod)
    {
        if (!TunnelMethods::Activate(lMethod))
        {
            return false;
        }
        Model().ResetData(0);
        if (auto* poStake = dynamic_cast<CVN::StakeModelC*>(&Model()))
        {
            // Without a data job the pattern is read empty; the reading's complaint about
            // the missing job is no test's concern.
            poStake->GetShotDiagram()->ReadPointsFromJbx();
            UTL::ClearAssertionReports();
            poStake->SetJumboCheckRequested(false);
            poStake->SetDistanceMeasured(false);
        }
        return true;
    }
    // The measuring controller of the method in an application of its own, activated.
    CVN::TunnelMeasControllerC* Start(long lMethod, bool bCheck)
    {
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(bCheck);
        EXPECT_TRUE(Activate(lMethod));
        auto* poApplication = new GUI::ApplicationC();
        m_poController = dynamic_cast<CVN::TunnelMeasControllerC*>(
            CV::ConfigContainerC::Instance()->GetActiveConfig()->CreateMeasController());
        EXPECT_NE(nullptr, m_poController);
        EXPECT_TRUE(poApplication->AddController(2000, m_poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, bCheck ? 10056 : 10055);
        GUI::AppManagerC::Instance().DispatchEvents();
        return m_poController;
    }
    // The design chainage of the point to stake, the point's stake definition computed.
    static void DefineChainage(double dChainage)
    {
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(dChainage));
        TunnelMethods::Container()->GetActiveSetoutMethod()->OnChainageChanged(true);
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    // The caption of a key; empty when it is not there, "-" appended while it is disabled.
    std::optional<std::string> Key(unsigned short unIndex) const
    {
        GUI::FKeyDef oDef;
        if (!m_poController->GetFunctionKey(unIndex, oDef))
        {
            return std::nullopt;
        }
        return oDef.strLable.ToUtf8() + (oDef.bEnabled ? "" : "-");
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poMeasJob;
    GMP::RefCountPtrC<CVN::TunnelLayerC> m_spLayer;
    CVN::TunnelMeasControllerC* m_poController = nullptr;
    std::vector<BoxS> m_vBoxes;
    std::vector<unsigned short> m_vunAnswers;
    double m_dPositLimit = 0.0;
};
} // namespace TunnelMeasTest

/*
 * SetUp converts the demo LandXML file into a fresh job, loads its layers through the tunnel
 * loader and selects the first in the task model. The models live in the model manager and outlast
 * each test, so both SetUp and TearDown put them back to their defaults. A test then calls
 * UseMethod and SetGuidance to choose its state, and reads the message boxes it caused from
 * m_vecBoxes. Framework assertions are collected silently until ExpectNoAssertions or a count asks
 * for them.
 */
#pragma once
// The demo tunnel's layer as the task's selected layer, the tunnel's models, a road model for
// the pages and the message boxes answered and kept, so that a test can build the define
// screen, the shift pages and the measuring pages of a tunnel method.
#include "TunnelMethods.h"

#include "CVN_Layer.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelLoader.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_TpsRoadModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "TBL/SurveyModelC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace TunnelJob
{
// Looked up on each call; the cast gives null when the place is empty or holds a model of another
// class.
inline CVN::TunnelConfigModelC* Config()
{
    return dynamic_cast<CVN::TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
}

inline CVN::TunnelObjectWizardModelC* Task()
{
    return dynamic_cast<CVN::TunnelObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
}

// A message box that came up during the test, its text in UTF-8.
struct BoxS
{
    long lNumber;
    std::string strText;
};

class TunnelJobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink only silences the output; the reports are still counted, and clearing them
        // starts each test at zero.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        Config()->SetDefaults();
        Task()->Reset(CVN::TunnelObjectWizardModelC::RESET_All);
        Task()->GetTunnelTask() = CVN::TunnelTaskDataS();
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("tunneljob_" + std::to_string(::getpid()) + "_" +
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
        // The converter is given back through Release, not deleted.
        poConverter->Release();
        CVN::TunnelLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        ASSERT_TRUE(oLoader.LoadLayers(m_poJob.get(), m_poJob->GetJobPath(), oLayers, false));
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        oLayers.GetItem(0, spLayer);
        // Emptied first, so that the demo layer lands at index 0, the one selected below.
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(spLayer);
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
        // TearDown leaves the road model registered, so only the first test of the process adds
        // it.
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) == nullptr)
        {
            CV::ModelManagerC::Instance()->AddModel(new CV::TpsRoadModelC(), CV::MODEL_Road);
        }
        // Each box is answered with function key 5 and noted. The function holds this fixture's
        // pointer, so TearDown has to take it off again.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
        });
    }
    void TearDown() override
    {
        // The applications go first, while the models, the job and the box answer they may use are
        // still there.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        TunnelMethods::Container()->SetActiveSetoutMethod(0);
        Config()->SetDefaults();
        Task()->Reset(CVN::TunnelObjectWizardModelC::RESET_All);
        Task()->GetTunnelTask() = CVN::TunnelTaskDataS();
        Task()->GetData()->m_oLayerCollection.Clear();
        // The database was opened on the connection and goes before it; the folder is removed once
        // both are closed.
        m_poJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oRoot);
        UTL::SetReportSink(nullptr);
    }
    // The method active and its model's items at their defaults.
    static CV::SetoutModelC& UseMethod(long lMethod)
    {
        // An EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(TunnelMethods::Activate(lMethod));
        CV::SetoutModelC& oModel = *TunnelMethods::Container()->GetActiveSetoutMethod()->GetSetoutModel();
        oModel.ResetData(0);
        return oModel;
    }
    // None of the framework's assertions was reported; each one is named.
    static void ExpectNoAssertions()
    {
        for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
            ADD_FAILURE() << oReport.strExpression << " at " << oReport.strFile << ":" << oReport.nLine;
    }
    static void SetGuidance(short nType)
    {
        // A failure here leaves only this function; the calling test goes on.
        ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nJumboGuidanceType, nType));
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection it points to, so it is also destroyed before it.
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
    std::vector<BoxS> m_vecBoxes;
};
} // namespace TunnelJob

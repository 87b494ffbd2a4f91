#pragma once
// The reference-line applications of a sensor build on settings of a folder of their own,
// every question answered with F1 and its message number kept.
#include "REF_RefLineAppl.h"

#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace RefLineTest
{
class SensorApplFixture : public ::testing::Test
{
protected:
    explicit SensorApplFixture(const char* pszBuild) : m_strBuild(pszBuild) {}

    void SetUp() override
    {
        UTL::ClearAssertionReports();
        m_strFolder = ::testing::TempDir() + "refline-" + m_strBuild + "-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                      std::to_string(::getpid());
        std::filesystem::create_directories(m_strFolder);
        m_strSaved = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strFolder);
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlMessages.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        ConfigSetArchiveC::SetSettingsFolder(m_strSaved);
        std::filesystem::remove_all(m_strFolder);
    }
    static REF::RefLineApplC* Running()
    {
        return dynamic_cast<REF::RefLineApplC*>(GUI::AppManagerC::Instance().GetActiveApplication());
    }
    template <typename ControllerT>
    static std::vector<std::string> PageTitles(const ControllerT& oController)
    {
        std::vector<std::string> vstrTitles;
        const GUI::TabbedDialogC* poTabs = oController.GetTabbedDialog();
        for (short n = 0; n < poTabs->GetPageCount(); ++n)
        {
            vstrTitles.push_back(poTabs->GetPageTitle(n).ToUtf8());
        }
        return vstrTitles;
    }

    std::string m_strBuild;
    std::string m_strFolder;
    std::string m_strSaved;
    std::vector<long> m_vlMessages;
};
} // namespace RefLineTest

/*
 * Runs sensor applications inside a test without a user: a settings folder named after build and
 * test, no preselected task, and a modal answer that keeps the message number before it replies.
 * SetUp has to run before an application starts, since the application finds all of this in place.
 * Running and PageTitles then read back what the started application shows.
 */
#pragma once
// The reference-line applications of a sensor build on settings of a folder of their own,
// every question answered with F1 and its message number kept.
#include "REF_RefLineAppl.h"
#include "RefLineTestSupport.h"

#include "ABL/SystemStateC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace RefLineTest
{
class SensorApplFixture : public ::testing::Test
{
protected:
    explicit SensorApplFixture(const char* pszBuild) : m_strBuild(pszBuild) {}

    void SetUp() override
    {
        // Reports left over from an earlier test would otherwise count against this one.
        UTL::ClearAssertionReports();
        m_oSettings.emplace("refline-" + m_strBuild + "-" +
                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlMessages.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
    }
    void TearDown() override
    {
        // The applications go first, while the answer and the settings folder still exist. The
        // answer captures this fixture, so it must be unset before the fixture ends.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        m_oSettings.reset();
    }
    static REF::RefLineApplC* Running()
    {
        // Null when the active application is of another type.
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
    std::optional<SettingsFolderC> m_oSettings;
    std::vector<long> m_vlMessages;
};
} // namespace RefLineTest

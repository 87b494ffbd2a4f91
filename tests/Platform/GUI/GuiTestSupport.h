/*
 * Gives the GUI tests a shared journal of strings and the objects that write to it: a controller
 * and an application whose overridden hooks append a line when they are called. The fixture
 * empties the journal before a test and deletes the applications after it, since both outlive a
 * single test. A derived fixture that overrides SetUp or TearDown has to call the base version
 * too, or entries and applications reach the next test.
 */
#pragma once
// A small application, controllers that record what reaches them, and a fixture that
// leaves the framework clean.
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace GuiSupport
{
// Everything the test objects saw, in order.
inline std::vector<std::string>& Journal()
{
    // A static local of an inline function is one object for the whole program, so test objects
    // from different source files write to the same list.
    static std::vector<std::string> s_vJournal;
    return s_vJournal;
}

class TestControllerC : public GUI::ControllerC
{
public:
    // The optional flag is set when the controller is destroyed. The caller's bool therefore has
    // to outlive the controller.
    explicit TestControllerC(std::string strName, bool* pbDeleted = nullptr)
        : m_strName(std::move(strName)), m_pbDeleted(pbDeleted)
    {
    }
    ~TestControllerC() override
    {
        if (m_pbDeleted != nullptr)
        {
            *m_pbDeleted = true;
        }
    }
    void Setup() override { Journal().push_back(m_strName + " setup"); }
    void OnControllerActivated() override
    {
        // Written before the base call, so that entries caused by the base come after this one.
        Journal().push_back(m_strName + " activated");
        ControllerC::OnControllerActivated();
    }
    void OnF2Pressed() override { Journal().push_back(m_strName + " F2"); }
    void UpdateView() override { Journal().push_back(m_strName + " updated"); }

    std::string m_strName;
    bool* m_pbDeleted;
};

class TestApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        // For example, controller 100 closing with exit code 2 gives "closed 100 with 2". The
        // entry is written before the base reacts to the closing.
        Journal().push_back("closed " + std::to_string(lCtrlId) + " with " + std::to_string(lExitCode));
        ApplicationC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }
    void OnF3Pressed() override { Journal().push_back("application F3"); }
};

class GuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Journal().clear();
        UTL::ClearAssertionReports();
        GUI::AppManagerC::Instance().ClearFatalError();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        // A modal answer set by one test would otherwise still be there for the next.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().ClearFatalError();
    }
    static GUI::AppManagerC& Manager() { return GUI::AppManagerC::Instance(); }
    // Starts an application with one controller 100 (with a dialog 1) under it.
    TestApplicationC* StartWithController(long lApplicationId = 4711)
    {
        auto* poApplication = new TestApplicationC();
        auto* poController = new TestControllerC("c100");
        poController->AddDialog(1, new GUI::StandardDialogC(), true);
        EXPECT_TRUE(poApplication->AddController(100, poController, true));
        Manager().StartApplication(poApplication, lApplicationId);
        return poApplication;
    }
};

inline GUI::FKeyDef Key(const wchar_t* pszCaption, bool bEnabled = true)
{
    GUI::FKeyDef oDef;
    oDef.strLable = StringC(pszCaption);
    oDef.bEnabled = bEnabled;
    return oDef;
}
} // namespace GuiSupport

/*
 * Replaces modal dialogs by a callback for the length of a test, so that code raising message
 * boxes runs unattended. SetUp installs the callback, which records each box in three parallel
 * vectors and picks the key that answers it. The vectors only grow during a test, so a test that
 * wants the boxes of a single call clears them first.
 */
#pragma once
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

// Message boxes answered at once and remembered by number (questions yes, unless a test
// refuses them); assertions cleared per test.
class MessageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(
            [this](const GUI::MessageDialogC& oBox)
            {
                m_vecMessages.push_back(oBox.GetMessageNumber());
                m_vecKinds.push_back(oBox.GetMessageKind());
                m_vecTexts.push_back(oBox.GetText());
                if (oBox.GetButtons() == BUTTONS_Question)
                {
                    return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_bRefuse ? KEY_No : KEY_Yes));
                }
                return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
            });
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        // The callback captures this fixture, so it has to go before the fixture does.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
    }

    static constexpr long BUTTONS_Question = 12;
    static constexpr unsigned short KEY_No = 0;
    static constexpr unsigned short KEY_Yes = 5;

    bool m_bRefuse = false;
    std::vector<long> m_vecMessages;
    std::vector<long> m_vecKinds;
    std::vector<StringC> m_vecTexts;
};

// The tunnel messages: every number's box kind, text and buttons, the parameters put into
// the texts that take them, the answer of the box, and the numbers without a definition.
#include "CVN_MsgDef.h"

#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Builds tunnel message definitions from their numbers and checks what they hold and what their
// boxes answer. Before a test runs, the fixture loads the texts, silences the report sink and
// clears the assertion reports, so a count read later belongs to that test alone. The expected
// texts come from the same text database, block 10040, or are spelled out where parameters go in.
// The box test plants a key in the application manager's singleton, and TearDown takes it out so
// that it cannot answer a box of the next test.
class MsgDefTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        UTL::SetReportSink(nullptr);
    }
};

TEST_F(MsgDefTest, EveryNumberHasItsKindTextAndButtons)
{
    const struct
    {
        long lNumber;
        long lKind;
        unsigned long ulTok;
        long lButtons;
    } aCases[] = {{6715, 3, 804, 2}, {7000, 1, 775, 12}, {7001, 0, 790, 2}, {7002, 0, 794, 2}, {7003, 1, 792, 2},
                  {7004, 1, 793, 2}, {7005, 3, 795, 2},  {7006, 1, 915, 2}, {7010, 1, 798, 2}, {7011, 0, 799, 2},
                  {7014, 0, 803, 2}, {7015, 1, 808, 12}, {7016, 3, 815, 2}, {7017, 0, 826, 2}, {7018, 0, 838, 2},
                  {7019, 0, 835, 2}, {7021, 1, 918, 2},  {7022, 1, 919, 2}, {7023, 1, 916, 2}, {7024, 1, 917, 2}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lNumber);
        // Two parameters are passed although none of these texts takes one. The comparison with
        // the raw text below would fail if "first" or "second" were appended or put in anywhere.
        const CVN::MsgDefC oMsg(oCase.lNumber, 10040, StringC(L"first"), StringC(L"second"));
        EXPECT_EQ(oCase.lNumber, oMsg.GetNumber());
        EXPECT_EQ(oCase.lKind, oMsg.GetKind());
        EXPECT_EQ(oCase.lButtons, oMsg.GetButtons());
        EXPECT_EQ(StringC(10040, oCase.ulTok), oMsg.GetText()) << "a text without parameters keeps them out";
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(MsgDefTest, TheParametersGoIntoTheTextsThatTakeThemInTheirOrderAndAsText)
{
    EXPECT_EQ(StringC(L"The profile has 24 elements: the element number counts from 1 up to that."),
              CVN::MsgDefC(7009, 10040, StringC(L"24"), StringC(L"1")).GetText());
    EXPECT_EQ(StringC(L"The distance along the profile is at most 31.416."),
              CVN::MsgDefC(7012, 10040, StringC(L"31.416"), StringC(L"ignored")).GetText());
    EXPECT_EQ(StringC(L"The distance along the profile is at least 0.000."),
              CVN::MsgDefC(7026, 10040, StringC(L"0.000"), StringC(L"ignored")).GetText());
    // The parameter looks like a format itself. It has to come out literally, so text once put in
    // must not be run through formatting again.
    EXPECT_EQ(StringC(L"Delete the sector %s%d?"), CVN::MsgDefC(7013, 10040, StringC(L"%s%d"), StringC()).GetText());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(MsgDefTest, TheBoxShowsTheMessageAndAnswersTheKeyThatClosedIt)
{
    long lShownNumber = 0;
    long lShownButtons = 0;
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        lShownNumber = oBox.GetMessageNumber();
        lShownButtons = oBox.GetButtons();
        // F1 is the question's no.
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(0));
    });
    EXPECT_EQ(8, CVN::MsgDefC(7000, 10040, StringC(), StringC()).Show());
    EXPECT_EQ(7000, lShownNumber);
    EXPECT_EQ(12, lShownButtons);
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(5)); });
    // Function keys count from 0, so Function(5) is F6. On a box with buttons 12, F6 answers 4,
    // where F1 answered 8 above.
    EXPECT_EQ(4, CVN::MsgDefC(7015, 10040, StringC(), StringC()).Show());
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)); });
    // A box with buttons 2 is closed by Enter and answers 2.
    EXPECT_EQ(2, CVN::MsgDefC(7014, 10040, StringC(), StringC()).Show());
}

TEST_F(MsgDefTest, ANumberWithoutDefinitionIsReportedAndLeftEmpty)
{
    for (const long lNumber : {7007L, 7008L, 7020L, 0L, 7025L})
    {
        SCOPED_TRACE(lNumber);
        // Cleared for each number, so that the count of 1 means one report for this number and not
        // a sum over the loop.
        UTL::ClearAssertionReports();
        const CVN::MsgDefC oMsg(lNumber, 10040, StringC(L"a"), StringC(L"b"));
        EXPECT_EQ(1u, UTL::GetAssertionCount());
        EXPECT_EQ(0, oMsg.GetKind());
        EXPECT_EQ(0, oMsg.GetButtons());
        EXPECT_TRUE(oMsg.GetText().IsEmpty());
    }
}
} // namespace

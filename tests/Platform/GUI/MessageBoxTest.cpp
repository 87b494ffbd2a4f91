// Modal message boxes, the key commands, the clock and the screen dump.
#include "GuiTestSupport.h"

#include "Common/TextDatabaseC.h"

#include "GUI/BusyIndicatorC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ScreenC.h"

#include <chrono>
#include <sstream>
#include <ctime>

using namespace GuiSupport;

namespace
{
// Run does not block in these tests: the handler given to SetModalAnswer is called while the box
// is open, and the key it returns is looked up among the box's keys to give the result.
// GUI::KeyC::Function counts from zero, so Function(5) is F6, the key the set 2 puts its OK on.
TEST_F(GuiTest, BoxWaitsForTheAnswerAndGivesTheButtonValue)
{
    StartWithController();
    std::string strScreenWhileOpen;
    // Reading the screen inside the handler is the only chance to see the box, because by the time
    // Run returns the manager has no open box any more.
    Manager().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        strScreenWhileOpen = GUI::ScreenC::ToJson();
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
    });
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, 6755);
    oBox.SetText(L"Cannot use the DTM job.");
    oBox.SetButtons(2);
    EXPECT_EQ(GUI::MessageDialogC::BTN_Ok, oBox.Run());
    EXPECT_EQ(GUI::MessageDialogC::BTN_Ok, oBox.GetResult());
    // The search string stops after the text, so the check holds whatever keys or further fields
    // follow in the box object.
    EXPECT_NE(std::string::npos, strScreenWhileOpen.find("\"box\":{\"kind\":0,\"number\":6755,\"text\":\"Cannot use the DTM job.\""));
    EXPECT_EQ(nullptr, Manager().GetOpenMessageBox());
    EXPECT_TRUE(Manager().GetFatalError().empty());
}

// A box text of two lines stays inside the text screen's frame: every line starts with it.
TEST_F(GuiTest, ABoxTextOfTwoLinesKeepsTheTextScreensFrame)
{
    StartWithController();
    std::string strText;
    Manager().SetModalAnswer([&](const GUI::MessageDialogC&) {
        strText = GUI::ScreenC::ToText();
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
    });
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, 6755);
    oBox.SetText(L"Of 1 line chosen, 1 was imported into the job.\nThe importer's log is CVI.txt.");
    oBox.SetButtons(2);
    oBox.Run();
    // An assertion that stops the test: without the box in the text, the frame check below would
    // pass on lines that say nothing about it.
    ASSERT_NE(std::string::npos, strText.find("message box 0/6755: Of 1 line chosen")) << strText;
    std::istringstream oLines(strText);
    // The break inside the box text is the risky place: printed raw, the second line would start
    // with "The" instead of a frame character. Empty lines are let through.
    for (std::string strLine; std::getline(oLines, strLine);)
        EXPECT_TRUE(strLine.empty() || strLine[0] == '|' || strLine[0] == '+') << strText;
    // A continued line gets the frame and an indent of its own, and the list of keys follows the
    // last line of the text, not the first.
    EXPECT_NE(std::string::npos, strText.find("\n|   The importer's log is CVI.txt.  keys:")) << strText;
}

// Whichever set asks, no is on F1 and yes on F6, and each answers its own value.
TEST_F(GuiTest, EverySetOfAQuestionHasNoOnF1AndYesOnF6)
{
    // The captions are compared below, so the texts are loaded first; the tests of default answers
    // look only at results and do without them.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    const struct
    {
        long lButtons;
        const char* pszYes;
        long lYes;
        long lNo;
    } aSets[] = {{12, "YES", 4, 8}, {34, "OK", GUI::MessageDialogC::BTN_Ok, GUI::MessageDialogC::BTN_No},
                 {48, "YES", GUI::MessageDialogC::BTN_Yes, GUI::MessageDialogC::BTN_No}};
    // The answer is the value of the button within the set, not a common yes or no: 12 is 4 + 8
    // and gives 4 on F6 and 8 on F1, while 34 gives BTN_Ok and BTN_No on the same two keys.
    // GetKeys lists F1 before F6.
    for (const auto& oSet : aSets)
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetButtons(oSet.lButtons);
        const std::vector<GUI::MessageDialogC::KeyS> vKeys = oBox.GetKeys();
        ASSERT_EQ(2u, vKeys.size()) << oSet.lButtons;
        EXPECT_EQ(0, vKeys[0].unIndex) << oSet.lButtons;
        EXPECT_EQ("NO", vKeys[0].strCaption.ToUtf8()) << oSet.lButtons;
        EXPECT_EQ(oSet.lNo, vKeys[0].lResult) << oSet.lButtons;
        EXPECT_EQ(5, vKeys[1].unIndex) << oSet.lButtons;
        EXPECT_EQ(oSet.pszYes, vKeys[1].strCaption.ToUtf8()) << oSet.lButtons;
        EXPECT_EQ(oSet.lYes, vKeys[1].lResult) << oSet.lButtons;
        // No default result is set on this box, and with two keys ESC has nothing to stand for.
        EXPECT_FALSE(oBox.FindAnswer(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc))) << "no key of the box";
    }
}

// A question with a default: ESC, which leaves it, answers the default as ENTER does; the
// other key only by itself.
TEST_F(GuiTest, EscAndEnterAnswerTheQuestionsDefault)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok | GUI::MessageDialogC::BTN_No);
    // The default must be set for ESC and ENTER to count here. FindAnswer looks the key up without
    // running the box, so no modal answer is needed.
    oBox.SetDefaultResult(GUI::MessageDialogC::BTN_No);
    for (const auto eKind : {GUI::KeyC::KEY_Esc, GUI::KeyC::KEY_Enter})
    {
        const auto oAnswer = oBox.FindAnswer(GUI::KeyC::Plain(eKind));
        ASSERT_TRUE(oAnswer);
        EXPECT_EQ(GUI::MessageDialogC::BTN_No, oAnswer->lResult);
    }
    const auto oOk = oBox.FindAnswer(GUI::KeyC::Function(5));
    ASSERT_TRUE(oOk);
    EXPECT_EQ(GUI::MessageDialogC::BTN_Ok, oOk->lResult);
}

// ESC never carries a question out: a default in yes's place leaves ESC without an answer
// (the question stays open), while ENTER takes it.
TEST_F(GuiTest, EscNeverAnswersYes)
{
    struct CaseS
    {
        long lButtons;
        long lDefault;
    };
    using MD = GUI::MessageDialogC;
    // In each case the default is the value on F6. The last one uses plain numbers: the set 12 has
    // its yes at 4, so the rule has to follow the key's place and not just BTN_Yes or BTN_Ok.
    const CaseS aCases[] = {{MD::BTN_Yes | MD::BTN_No, MD::BTN_Yes}, {MD::BTN_Ok | MD::BTN_No, MD::BTN_Ok}, {12, 4}};
    for (const CaseS& oCase : aCases)
    {
        MD oBox(0);
        oBox.SetButtons(oCase.lButtons);
        oBox.SetDefaultResult(oCase.lDefault);
        EXPECT_FALSE(oBox.FindAnswer(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc))) << oCase.lButtons;
        const auto oEnter = oBox.FindAnswer(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        ASSERT_TRUE(oEnter) << oCase.lButtons;
        EXPECT_EQ(oCase.lDefault, oEnter->lResult) << oCase.lButtons;
    }
}

// The set 18 asks whether to try again: yes on F6, OK (give up) on F1, never one key for both.
TEST_F(GuiTest, TheSendAgainSetHasOkOnF1AndYesOnF6)
{
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    GUI::MessageDialogC oBox(0);
    // Adding gives the same set as combining with | as long as the two values share no bit.
    oBox.SetButtons(GUI::MessageDialogC::BTN_Yes + GUI::MessageDialogC::BTN_Ok);
    const std::vector<GUI::MessageDialogC::KeyS> vKeys = oBox.GetKeys();
    ASSERT_EQ(2u, vKeys.size());
    EXPECT_EQ(0, vKeys[0].unIndex);
    EXPECT_EQ("OK", vKeys[0].strCaption.ToUtf8());
    EXPECT_EQ(GUI::MessageDialogC::BTN_Ok, vKeys[0].lResult);
    EXPECT_EQ(5, vKeys[1].unIndex);
    EXPECT_EQ(GUI::MessageDialogC::BTN_Yes, vKeys[1].lResult);
}

// Keys set one by one with SetFunctionKey have no button value, so Run gives the zero-based index
// of the key pressed: F4 is index 3 and answers 3.
TEST_F(GuiTest, BoxWithKeysOfItsOwnAnswersTheKeyIndex)
{
    Manager().SetModalAnswer([](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(3)); });
    GUI::MessageDialogC oBox(0);
    oBox.SetFunctionKey(0, Key(L"EDIT"));
    oBox.SetFunctionKey(3, Key(L"SKIP"));
    EXPECT_EQ(3, oBox.Run());
}

// A disabled key is treated like a missing one: pressing it gives NO_RESULT and records a fatal
// error. The enabled F1 answers its index 0, which is a real answer and must not be taken for "no
// result".
TEST_F(GuiTest, AKeyShownOffAnswersNothing)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetFunctionKey(0, Key(L"ALL"));
    oBox.SetFunctionKey(3, Key(L"NEXT", false));
    for (const auto& [unPressed, lResult] : {std::pair<unsigned short, long>{3, GUI::MessageDialogC::NO_RESULT}, {0, 0}})
    {
        // The first pass leaves a fatal error behind on purpose; without clearing it the second
        // pass, which expects none, would fail.
        Manager().ClearFatalError();
        // The key is copied into a capture of its own because C++17 does not let a lambda capture
        // a structured binding by name.
        Manager().SetModalAnswer([unKey = unPressed](const GUI::MessageDialogC&) {
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
        EXPECT_EQ(lResult, oBox.Run()) << unPressed;
        EXPECT_EQ(lResult == GUI::MessageDialogC::NO_RESULT, !Manager().GetFatalError().empty()) << unPressed;
    }
}

// A box with no call of SetButtons has a single OK. With only one possible answer, ESC and ENTER
// both give it without a default being set, unlike in a question with two keys.
TEST_F(GuiTest, SingleKeyBoxAlsoTakesEscAndEnter)
{
    for (const auto eKind : {GUI::KeyC::KEY_Esc, GUI::KeyC::KEY_Enter})
    {
        Manager().SetModalAnswer([eKind](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(eKind)); });
        GUI::MessageDialogC oBox(0);
        EXPECT_EQ(GUI::MessageDialogC::BTN_Ok, oBox.Run());
    }
}

// Three ways to end without a result: no handler set, a handler that returns no key, and a key the
// box does not have. Each gives NO_RESULT and records a fatal error instead of waiting forever.
TEST_F(GuiTest, BoxWithoutAnswerOrWithAWrongKeyIsAFatalError)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetText(L"No way");
    EXPECT_EQ(GUI::MessageDialogC::NO_RESULT, oBox.Run());
    EXPECT_FALSE(Manager().GetFatalError().empty());

    // Cleared before each further case, so that the message found is the one this Run recorded.
    Manager().ClearFatalError();
    Manager().SetModalAnswer([](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(); });
    EXPECT_EQ(GUI::MessageDialogC::NO_RESULT, oBox.Run());
    EXPECT_NE(std::string::npos, Manager().GetFatalError().find("no answer"));

    Manager().ClearFatalError();
    Manager().SetModalAnswer([](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(0)); });
    EXPECT_EQ(GUI::MessageDialogC::NO_RESULT, oBox.Run());
    // The message names the key as the user sees it, counted from one: index 0 is F1.
    EXPECT_NE(std::string::npos, Manager().GetFatalError().find("has no key F1"));
}

// Parse and ToString are checked together: what is accepted must print in one normal form, and
// anything else must give no key.
TEST(KeyTest, CommandsOfTheKeyScript)
{
    struct CaseS
    {
        const char* pszLine;
        const char* pszParsed; // null: no key command
    };
    // Case and extra spaces do not matter for key names, but the rest of a TEXT line is kept as
    // written. SELECT needs a number, function keys end at F6, SHIFT goes only with function keys,
    // and words after a complete command make it invalid.
    const CaseS aCases[] = {{"F1", "F1"},
                            {"  f6 ", "F6"},
                            {"SHIFT F3", "SHIFT F3"},
                            {"shift   f6", "SHIFT F6"},
                            {"ESC", "ESC"},
                            {"ENTER", "ENTER"},
                            {"UP", "UP"},
                            {"DOWN", "DOWN"},
                            {"LEFT", "LEFT"},
                            {"RIGHT", "RIGHT"},
                            {"TEXT 12.5 m", "TEXT 12.5 m"},
                            {"TEXT Weiß", "TEXT Weiß"},
                            {"SELECT 4", "SELECT 4"},
                            {"SELECT x", nullptr},
                            {"SELECT", nullptr},
                            {"F7", nullptr},
                            {"SHIFT ESC", nullptr},
                            {"ESC now", nullptr},
                            {"JUMP", nullptr}};
    for (const CaseS& oCase : aCases)
    {
        const std::optional<GUI::KeyC> oKey = GUI::KeyC::Parse(oCase.pszLine);
        if (oCase.pszParsed == nullptr)
        {
            EXPECT_FALSE(oKey.has_value()) << oCase.pszLine;
        }
        else
        {
            ASSERT_TRUE(oKey.has_value()) << oCase.pszLine;
            EXPECT_EQ(oCase.pszParsed, oKey->ToString());
        }
    }
    // The shifted keys follow the six plain ones: SHIFT F4 is 6 + 3 = 9.
    EXPECT_EQ(9, GUI::KeyC::Parse("SHIFT F4")->GetFunctionIndex());
    EXPECT_EQ(StringC(L"Weiß"), GUI::KeyC::Parse("TEXT Weiß")->GetText());
}

// The clock is one shared instance, so the test switches it back to real time at its end;
// otherwise later tests could find it standing still.
TEST(ClockTest, VirtualClockMovesOnlyOnWaitAndWrapsAtMidnight)
{
    GUI::ClockC& oClock = GUI::ClockC::Instance();
    oClock.SetVirtual(true);
    const int64_t llStart = oClock.GetMilliseconds();
    EXPECT_EQ(llStart, oClock.GetMilliseconds());
    const double dStart = oClock.GetTimeOfDay();
    oClock.Advance(250);
    EXPECT_EQ(llStart + 250, oClock.GetMilliseconds());
    // A negative step is ignored, since the virtual clock must not run backwards.
    oClock.Advance(-5000);
    EXPECT_EQ(llStart + 250, oClock.GetMilliseconds());
    // The clock is now one full day and 250 ms past the start. The day drops out of the time of
    // day and 0.25 seconds remain.
    oClock.Advance(86400LL * 1000);
    EXPECT_DOUBLE_EQ(dStart + 0.25, oClock.GetTimeOfDay());
    oClock.SetVirtual(false);
    EXPECT_GE(oClock.GetTimeOfDay(), 0.0);
    EXPECT_LT(oClock.GetTimeOfDay(), 86400.0);
}

// The real clock's time of day is the standard clock's local time of day to the
// millisecond, read between two readings of it.
TEST_F(GuiTest, TheRealTimeOfDayIsTheStandardClocksLocalTimeOfDay)
{
    const auto LocalTimeOfDay = [] {
        using namespace std::chrono;
        const int64_t llMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        // Integer division cuts to the whole minute before the conversion to local time; the part
        // cut off is added back below with its milliseconds, which time_t cannot hold. For 125500
        // ms this gives 120 s here and 5.5 s there.
        const std::time_t tMinute = static_cast<std::time_t>(llMs / 60000 * 60);
        std::tm oLocal{};
        localtime_r(&tMinute, &oLocal);
        return oLocal.tm_hour * 3600.0 + oLocal.tm_min * 60.0 + oLocal.tm_sec + static_cast<double>(llMs % 60000) / 1000.0;
    };
    GUI::ClockC& oClock = GUI::ClockC::Instance();
    oClock.SetVirtual(false);
    int nCompared = 0;
    for (int n = 0; n < 2000; ++n)
    {
        const double dBefore = LocalTimeOfDay();
        const double dTime = oClock.GetTimeOfDay();
        const double dAfter = LocalTimeOfDay();
        // Midnight between the readings has nothing to compare.
        if (dBefore <= dAfter)
        {
            // Both bounds are inclusive, because readings within the same millisecond are equal.
            EXPECT_LE(dBefore, dTime);
            EXPECT_LE(dTime, dAfter);
            ++nCompared;
        }
    }
    // Guards against a pass in which every round was skipped and nothing was compared.
    EXPECT_GT(nCompared, 0);
}

// Builds a controller below controller 100 with a dialog and two keys, then checks that the screen
// describes the innermost active level while the chain of controllers lists both.
TEST_F(GuiTest, ScreenShowsTheActiveChainDialogLinesAndKeys)
{
    auto* poApplication = StartWithController(10051);
    auto* poParent = poApplication->GetController(100);
    auto* poSub = new TestControllerC("sub");
    auto* poDialog = new GUI::StandardDialogC();
    // The quotes in the title must come out escaped in the JSON, while the umlaut stays plain
    // UTF-8.
    poDialog->SetTitle(L"Höhe \"1\"");
    poDialog->SetMessageLine(L"ready");
    poDialog->AddCtrl(new GUI::BaseCtrlC(7, L"Offset"));
    poSub->AddDialog(3, poDialog, true);
    poSub->SetFunctionKey(0, Key(L"CONT"));
    // Index 11 is the last shifted key, SHIFT F6. A disabled key is still listed, with enabled
    // false.
    poSub->SetFunctionKey(11, Key(L"QUIT", false));
    ASSERT_TRUE(poParent->AddController(2001, poSub, true));
    // Must stay alive until the screen has been read, as the JSON is expected to say busy.
    GUI::BusyIndicatorC oBusy(true);

    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("{\"app\":10051,\"controllers\":[100,2001],\"dialog\":{\"id\":3,"
                                              "\"title\":\"Höhe \\\"1\\\"\"},\"tabs\":[],\"message\":\"ready\""))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"lines\":[{\"id\":7,\"kind\":\"text\",\"label\":\"Offset\",\"value\":\"\","
                                              "\"state\":\"readwrite\",\"focus\":true}]"))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("{\"key\":\"F1\",\"caption\":\"CONT\",\"enabled\":true}")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("{\"key\":\"SHIFT F6\",\"caption\":\"QUIT\",\"enabled\":false}]")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"box\":null,\"busy\":true,\"assertions\":0}")) << strJson;

    const std::string strText = GUI::ScreenC::ToText();
    EXPECT_NE(std::string::npos, strText.find("controllers: 100 2001")) << strText;
    EXPECT_NE(std::string::npos, strText.find("> [7] Offset: ")) << strText;
}
} // namespace

namespace
{
// Closing a box from the program ends its wait: Run returns the value given to Close, and the
// missing key is then no fatal error.
TEST_F(GuiTest, ABoxTheProgramClosesWhileItWaitsAnswersWhatTheProgramGave)
{
    StartWithController();
    // With the virtual clock, time passes only through AdvanceClock, so the moment the box closes
    // is exact and the test does not really wait.
    GUI::ClockC::Instance().SetVirtual(true);
    GUI::MessageDialogC oBox;
    oBox.SetText(StringC(L"Waiting for the next set"));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    int nAnswers = 0;
    // The answer of the script: time passes, and meanwhile the program closes the box.
    Manager().SetModalAnswer([&](const GUI::MessageDialogC& oShown) {
        ++nAnswers;
        EXPECT_EQ(&oBox, &oShown);
        // Due after 1000 ms; the step of 2000 ms below passes that moment, so Close(77) runs
        // inside the handler, before it returns.
        Manager().PostAt(&oBox, GUI::ClockC::Instance().GetMilliseconds() + 1000, [&oBox]() { oBox.Close(77); });
        Manager().AdvanceClock(2000);
        EXPECT_TRUE(oShown.IsClosed());
        return std::optional<GUI::KeyC>();
    });
    EXPECT_EQ(77, oBox.Run());
    EXPECT_EQ(1, nAnswers);
    EXPECT_TRUE(Manager().GetFatalError().empty()) << Manager().GetFatalError();
    // Shown again, it waits for its answer as before.
    Manager().SetModalAnswer([](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Parse("ENTER")); });
    EXPECT_EQ(GUI::MessageDialogC::BTN_Ok, oBox.Run());
    // Run has to reset the closed state, or the second showing would return the old 77 instead of
    // the answer to ENTER.
    EXPECT_FALSE(oBox.IsClosed());
}

// Work queued while a box is open waits for the box's end, in its order, also through a box
// opened inside it; input from outside comes meanwhile and may close the box; work of an
// owner cancelled meanwhile never runs.
TEST_F(GuiTest, WorkQueuedWhileABoxIsOpenWaitsForItsEnd)
{
    StartWithController();
    std::vector<std::string> vstrRan;
    // Both integers serve only as owners: their addresses tell the queue whose work it is, and
    // their values are never read.
    int nOwner = 0;
    int nCancelled = 0;
    GUI::MessageDialogC oInner(0);
    oInner.SetButtons(2);
    // The same handler serves both boxes and tells them apart by address, since it is entered
    // again when the inner box runs from within the outer one's answer.
    Manager().SetModalAnswer([&](const GUI::MessageDialogC& oBox) -> std::optional<GUI::KeyC> {
        if (&oBox == &oInner)
        {
            Manager().Post(&nOwner, [&] { vstrRan.push_back("inner"); });
            // Runs nothing: the work just queued has to wait although it was queued by the inner
            // box itself, and the outer box's work waits as well.
            Manager().DispatchEvents();
            return GUI::KeyC::Function(5);
        }
        Manager().Post(&nOwner, [&] { vstrRan.push_back("first"); });
        Manager().Post(&nCancelled, [&] { vstrRan.push_back("cancelled"); });
        // Posted last but run first, because input is not held back by an open box. It uses the
        // handler's parameter by reference, so it has to run before the handler returns.
        Manager().PostInput(&nOwner, [&] {
            vstrRan.push_back("input");
            // The handler sees the box as const; the cast is allowed because the box itself is
            // declared non-const below.
            const_cast<GUI::MessageDialogC&>(oBox).Close(GUI::MessageDialogC::BTN_No);
        });
        Manager().DispatchEvents();
        EXPECT_TRUE(oBox.IsClosed());
        oInner.Run();
        Manager().Cancel(&nCancelled);
        // The outer box is already closed here, but its Run has not returned, so the queued work
        // is still held.
        Manager().DispatchEvents();
        EXPECT_EQ(vstrRan, std::vector<std::string>{"input"}) << "nothing else while the box is open";
        return std::nullopt;
    });
    GUI::MessageDialogC oBox(0);
    oBox.SetButtons(12);
    EXPECT_EQ(GUI::MessageDialogC::BTN_No, oBox.Run());
    // With no box left the held work runs in the order it was queued: "first" from the outer box,
    // then "inner". The cancelled entry between them is gone.
    Manager().DispatchEvents();
    EXPECT_EQ(vstrRan, (std::vector<std::string>{"input", "first", "inner"}));
    EXPECT_TRUE(Manager().GetFatalError().empty());
}
} // namespace

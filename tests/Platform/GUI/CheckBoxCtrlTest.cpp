// Check box lines: toggling by key, the toggle event, the disabled state, the screen.
#include "GuiTestSupport.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/ScreenC.h"

#include <utility>

namespace
{
// Keeps the events in the order they arrive, so that tests can check their number and their
// content.
class EventRecorderC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_v.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_v;
};

using CheckBoxTest = GuiSupport::GuiTest;

TEST_F(CheckBoxTest, KeysChangeTheBoxAndAnnounceEachChange)
{
    GUI::CheckBoxCtrlC oBox(7, 320, StringC(L"Stringline"));
    EventRecorderC oRecorder;
    oBox.GetSubject().Attach(&oRecorder);
    EXPECT_FALSE(oBox.IsChecked());
    EXPECT_EQ(320, oBox.GetWidth());

    struct StepS
    {
        const char* pszKey;
        bool bTaken;
        bool bChecked;
        size_t nEvents;
    };
    // nEvents is the running total. ENTER flips the state, while "1" and "0" set it. The second
    // "1" is taken but changes nothing, so the total stays at 3; "x" is refused and leaves state
    // and total alone.
    const std::vector<StepS> vSteps = {{"ENTER", true, true, 1}, {"ENTER", true, false, 2}, {"1", true, true, 3},
                                       {"1", true, true, 3},     {"0", true, false, 4},     {"x", false, false, 4}};
    for (const StepS& oStep : vSteps)
    {
        const std::string strKey = oStep.pszKey;
        // The word ENTER picks the key handler; the other steps go in as typed text.
        const bool bTaken = strKey == "ENTER" ? oBox.OnEnter() : oBox.OnTextEntered(StringC::FromUtf8(strKey));
        EXPECT_EQ(oStep.bTaken, bTaken) << strKey;
        EXPECT_EQ(oStep.bChecked, oBox.IsChecked()) << strKey;
        EXPECT_EQ(oStep.nEvents, oRecorder.m_v.size()) << strKey;
    }
    for (const auto& oEvent : oRecorder.m_v)
    {
        // The second number is the id the box was made with.
        EXPECT_EQ(std::make_pair(12L, 7L), oEvent);
    }
    // Showing a model's value is no user change.
    oBox.SetChecked(true);
    // The last step left the box unchecked, so this call did change the state and still sent no
    // event.
    EXPECT_EQ(4u, oRecorder.m_v.size());
}

TEST_F(CheckBoxTest, DisabledBoxShowsItsStateOnly)
{
    GUI::CheckBoxCtrlC oBox(2, 320, StringC(L"Individual"), GUI::BaseCtrlC::CS_Disabled);
    oBox.SetChecked(true);
    // The disabled state stops the user's keys but not SetChecked, so the box stays checked after
    // both attempts.
    EXPECT_FALSE(oBox.OnEnter());
    EXPECT_FALSE(oBox.OnTextEntered(StringC(L"0")));
    EXPECT_TRUE(oBox.IsChecked());
    EXPECT_FALSE(oBox.CanFocus());
}

TEST_F(CheckBoxTest, ScreenShowsKindAndCheckedState)
{
    ::GuiSupport::TestApplicationC* poApplication = StartWithController();
    // The cast gives null if the dialog is of another class, which the next line catches.
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poApplication->GetController(100)->GetDialog(1));
    ASSERT_NE(nullptr, poDialog);
    ASSERT_TRUE(poDialog->AddCtrl(new GUI::CheckBoxCtrlC(5, 320, StringC(L"Crown"))));
    ASSERT_TRUE(poDialog->SetFocus(5));
    // The manager passes the key on to the control in focus, so SetFocus has to come first. ENTER
    // checks the box, and the "0" further down unchecks it again.
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("\"id\":5,\"kind\":\"checkbox\",\"label\":\"Crown\",\"value\":\"[x]\"")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"checked\":true")) << strJson;
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToText().find("[5] Crown: [x]"));
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Text(StringC(L"0"))));
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"checked\":false"));
}
} // namespace

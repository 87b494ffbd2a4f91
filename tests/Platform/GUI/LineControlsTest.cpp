// Labels by text token, ranges in standard units with their note, empty inputs of every
// kind, text lines and check boxes made by place, lines of several values, focus hooks of
// windows and clearing a page.
#include "GuiTestSupport.h"

#include "Common/TextDatabaseC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DialogModifierC.h"
#include "GUI/EditCtrlC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/InfoMessage.h"
#include "GUI/ModelC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/ScreenC.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/TextCtrlC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace GuiSupport;
using GUI::ComboLineCtrlC;

// Adds to the base fixture the texts that labels and notes are read from, and an empty information
// line.
class LineControlsTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // A failure here is fatal in SetUp, so the test body does not run and no check compares
        // against texts that were not loaded.
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The note is kept outside the lines and outlives them, so one left by an earlier test has
        // to go.
        GUI::ClearInfoMessage();
    }
    // Valid only after an application was started, because the chain from application to
    // controller to dialog is followed without checks. The result is null if the active dialog is
    // not a standard dialog.
    GUI::StandardDialogC* Dialog() const
    {
        return dynamic_cast<GUI::StandardDialogC*>(Manager().GetActiveApplication()->GetActiveController()->GetActiveDialog());
    }
};

TEST_F(LineControlsTest, ALabelKnowsItsTokenUntilItIsGivenAsText)
{
    ComboLineCtrlC oLine(ComboLineCtrlC::IC_Distance);
    // Starts with values that are neither a default nor a valid answer, so the zeros below prove
    // that a failed call writes its outputs too.
    long lModule = -1;
    unsigned long ulToken = 99;
    EXPECT_FALSE(oLine.GetLabel(lModule, ulToken));
    EXPECT_EQ(0, lModule);
    EXPECT_EQ(0u, ulToken);

    // A label given as module 0 and token 5464 is looked up in the loaded texts and reads "PAGE",
    // while the line keeps both numbers for the query below.
    oLine.SetLabel(0, 5464);
    EXPECT_TRUE(oLine.GetLabel(lModule, ulToken));
    EXPECT_EQ(0, lModule);
    EXPECT_EQ(5464u, ulToken);
    EXPECT_EQ(StringC(L"PAGE"), oLine.GetLabel());

    // Also through the base: a text has no token.
    static_cast<GUI::BaseCtrlC&>(oLine).SetLabel(StringC(L"Offset"));
    // The text replaced the token, so the line must not go on reporting 5464 for a label that now
    // reads "Offset".
    EXPECT_FALSE(oLine.GetLabel(lModule, ulToken));
    EXPECT_EQ(StringC(L"Offset"), oLine.GetLabel());
}

TEST_F(LineControlsTest, ASwitchedOffLabelIsNotShown)
{
    StartWithController();
    auto* poLine = new ComboLineCtrlC(ComboLineCtrlC::IC_String, 3);
    poLine->SetLabel(StringC(L"Description"));
    ASSERT_TRUE(Dialog()->AddCtrl(poLine));
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"id\":3,\"kind\":\"combo/string\",\"label\":\"Description\""));
    // Hiding the label affects only what the screen shows. The line keeps the text, so GetLabel
    // still returns it.
    poLine->ShowLabel(false);
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"id\":3,\"kind\":\"combo/string\",\"label\":\"\""));
    EXPECT_EQ(StringC(L"Description"), poLine->GetLabel());
}

TEST_F(LineControlsTest, AValueOutsideTheRangeIsRefusedWithANoteAndNotAnnounced)
{
    ComboLineCtrlC oLine(ComboLineCtrlC::IC_Distance, 7);
    GUI::ComboLineNumberInputC* poInput = oLine.GetDistanceInputCtrl();
    ASSERT_TRUE(poInput->SetRangeStd(-1000.0, 1000.0));
    // A range whose lower bound exceeds the upper one is refused as a whole, and the bounds set
    // before stay in force.
    EXPECT_FALSE(poInput->SetRangeStd(1.0, -1.0));
    EXPECT_DOUBLE_EQ(-1000.0, poInput->GetRangeMin());
    int nEvents = 0;
    // Counts notifications whatever their event, so that an announcement of any kind for a refused
    // entry would be noticed.
    struct CounterC : OBS::ObserverC
    {
        explicit CounterC(int& nCount) : m_nCount(nCount) {}
        void OnNotify(OBS::SubjectC*, long, long) override { ++m_nCount; }
        int& m_nCount;
    } oCounter(nEvents);
    oLine.GetSubject().Attach(&oCounter);

    const wchar_t* const pszRange = L"Enter a value from -1000.000 to 1000.000.";
    struct CaseS
    {
        const wchar_t* pszTyped;
        bool bTaken;
        const wchar_t* pszNote;
    };
    // The bounds themselves belong to the range: 1000 is taken, while -1000.001 is refused for
    // being one last decimal too low. A text that is no number gets its own note, not the one
    // about the range.
    const CaseS aCases[] = {{L"1000.5", false, pszRange},
                            {L"-1000.001", false, pszRange},
                            {L"abc", false, L"Enter a number."},
                            {L"1000", true, L""},
                            {L"-12.5", true, L""}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszTyped).ToUtf8());
        // Cleared for each case, because an entry that is taken is expected to leave the line
        // empty and an old note would look like a new one.
        GUI::ClearInfoMessage();
        const int nBefore = nEvents;
        EXPECT_EQ(oCase.bTaken, oLine.OnTextEntered(oCase.pszTyped));
        // A taken entry raises the count by exactly one, and a refused entry leaves it where it
        // was.
        EXPECT_EQ(oCase.bTaken ? nBefore + 1 : nBefore, nEvents);
        EXPECT_EQ(StringC(oCase.pszNote), GUI::GetInfoMessage());
    }
    // The last case that was taken, -12.5, is what the part now holds.
    EXPECT_DOUBLE_EQ(-12.5, poInput->GetValue());
    // The observer comes off while both it and the line still exist.
    oLine.GetSubject().Detach(&oCounter);

    // A bound finer than the decimals: the refusal names the first value shown that is
    // taken, not the nought that is refused.
    ASSERT_TRUE(poInput->SetRangeStd(0.0001, 10.0));
    GUI::ClearInfoMessage();
    EXPECT_FALSE(oLine.OnTextEntered(L"0"));
    EXPECT_EQ(StringC(L"Enter a value from 0.001 to 10.000."), GUI::GetInfoMessage());
    // The value named in the note is itself taken, so whoever follows the note is not refused a
    // second time.
    EXPECT_TRUE(oLine.OnTextEntered(L"0.001"));
}

// Whatever the kind of number line, a text that is no value of it is refused with one note
// on the information line and the value stays; numbers as surveyors type them are taken.
TEST_F(LineControlsTest, TextThatIsNoNumberIsRefusedWithANoteAndTheValueStays)
{
    const std::wstring strNumber = L"Enter a number.";
    struct CaseS
    {
        short nType;
        const wchar_t* pszTyped;
        // Empty: taken.
        std::wstring strNote;
        // What the line shows after the entry: the new value if it was taken, the one from before
        // if it was refused.
        const wchar_t* pszShown;
    };
    // Refused rows show the starting value of 1.0, which for the angle kinds is one radian, or
    // 200/pi = 63.6620 gon. Common library parsers accept 0x10, inf, nan and a leading space, so
    // these rows hold the line to stricter rules. 1e999 is well formed but too large for a double.
    // 1+120.000 is refused although chainages may be displayed in that form.
    const CaseS aCases[] = {
        {ComboLineCtrlC::IC_Chainage, L"abc", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Chainage, L"12abc", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Chainage, L"1+120.000", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Chainage, L"1120.5", L"", L"1120.500"},
        {ComboLineCtrlC::IC_Chainage, L"-12", L"", L"-12.000"},
        {ComboLineCtrlC::IC_Distance, L"12,5", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Distance, L"0x10", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Distance, L" 12", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Distance, L"inf", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Distance, L"nan", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Distance, L"1e999", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Distance, L".5", L"", L"0.500"},
        {ComboLineCtrlC::IC_Distance, L"+2.25", L"", L"2.250"},
        {ComboLineCtrlC::IC_Distance, L"1.5e1", L"", L"15.000"},
        // A height is a length line as well.
        {ComboLineCtrlC::IC_SubDistance, L"1.8m", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Angle, L"100g", strNumber, L"63.6620"},
        {ComboLineCtrlC::IC_Angle, L"100", L"", L"100.0000"},
        {ComboLineCtrlC::IC_AngleHz, L"N12E", strNumber, L"63.6620"},
        {ComboLineCtrlC::IC_Grade, L"3%", strNumber, L""},
        {ComboLineCtrlC::IC_Float, L"x", strNumber, L"1.000"},
        {ComboLineCtrlC::IC_Integer, L"ten", L"Enter a whole number.", L"1"},
        {ComboLineCtrlC::IC_Integer, L"4.5", L"Enter a whole number.", L"1"},
        {ComboLineCtrlC::IC_Integer, L"-4", L"", L"-4"},
        {ComboLineCtrlC::IC_Date, L"31.02.2024", L"Enter the date as dd.mm.yyyy.", L""},
        {ComboLineCtrlC::IC_Time, L"12h30", L"Enter the time as hh:mm:ss.", L""},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.nType) + " " + StringC(oCase.pszTyped).ToUtf8());
        ComboLineCtrlC oLine(oCase.nType);
        auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(oLine.GetInputCtrl());
        // Date and time lines have to pass this too: their input parts are number parts like the
        // others.
        ASSERT_NE(nullptr, poInput);
        const bool bGradient = poInput->GetQuantity() == GUI::ComboLineNumberInputC::Q_Grade;
        const bool bDay = oCase.nType == ComboLineCtrlC::IC_Date || oCase.nType == ComboLineCtrlC::IC_Time;
        // Grade, date and time lines start empty, which is why their refused rows expect an empty
        // shown text. All other kinds start at 1.0, so that a refusal that wrongly cleared or
        // changed the value would be seen.
        if (!bGradient && !bDay)
        {
            ASSERT_TRUE(poInput->SetValue(1.0));
        }
        GUI::ClearInfoMessage();
        // An empty note in the table stands for an entry that is taken, so one column gives both
        // the expected result and the expected message.
        EXPECT_EQ(oCase.strNote.empty(), oLine.OnTextEntered(oCase.pszTyped));
        EXPECT_EQ(StringC(oCase.strNote), GUI::GetInfoMessage());
        EXPECT_EQ(StringC(oCase.pszShown), oLine.GetShownText());
    }
    // An empty entry is refused without a note until the line allows it.
    ComboLineCtrlC oChainage(ComboLineCtrlC::IC_Chainage);
    ASSERT_TRUE(oChainage.GetChainageInputCtrl()->SetValue(5.0));
    GUI::ClearInfoMessage();
    EXPECT_FALSE(oChainage.OnTextEntered(L""));
    EXPECT_EQ(StringC(), GUI::GetInfoMessage());
    // The refusal is silent but still a refusal: the 5.0 held before is neither cleared nor set to
    // zero.
    EXPECT_DOUBLE_EQ(5.0, oChainage.GetChainageInputCtrl()->GetValue());
}

TEST_F(LineControlsTest, LengthsAreShownAndTypedInTheSurveyorsUnit)
{
    // The unit is a global setting. The destructor puts the metre back on every way out of the
    // test, including a fatal check that returns early, and until then feet apply to the whole
    // test.
    struct FeetS
    {
        FeetS() { GUI::SetDistanceUnit(GUI::DU_InternationalFoot); }
        ~FeetS() { GUI::SetDistanceUnit(GUI::DU_Metre); }
    } oFeet;
    for (const short nType : {ComboLineCtrlC::IC_Distance, ComboLineCtrlC::IC_SubDistance, ComboLineCtrlC::IC_Chainage})
    {
        SCOPED_TRACE(nType);
        ComboLineCtrlC oLine(nType);
        auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(oLine.GetInputCtrl());
        // Values are set in metres whatever the unit: 1 m / 0.3048 = 3.2808 ft, shown as 3.281.
        ASSERT_TRUE(poInput->SetValue(1.0));
        EXPECT_EQ(StringC(L"3.281"), oLine.GetShownText());
        // Typed text is read in feet and converted: 10 * 0.3048 = 3.048 m.
        ASSERT_TRUE(oLine.OnTextEntered(L"10"));
        EXPECT_NEAR(3.048, poInput->GetValue(), 1.0e-12) << "held in metres";
        // The range is given in metres like the value and does not change its meaning with the
        // unit on show.
        ASSERT_TRUE(poInput->SetRangeStd(-1000.0, 1000.0));
        GUI::ClearInfoMessage();
        // 3300 ft are 1005.84 m and lie above the bound of 1000 m.
        EXPECT_FALSE(oLine.OnTextEntered(L"3300"));
        // 1000 m are 3280.8399 ft: the range names the last values shown that are taken.
        EXPECT_EQ(StringC(L"Enter a value from -3280.839 to 3280.839."), GUI::GetInfoMessage());
        // 3280.840 ft are 1000.00003 m and just too long, while 3280.839 ft are 999.9997 m and
        // fit. Rounding the bound in the note to the nearest decimal would therefore name a value
        // that is refused.
        EXPECT_FALSE(oLine.OnTextEntered(L"3280.840"));
        EXPECT_TRUE(oLine.OnTextEntered(L"3280.839"));
    }
    // The screen gives the held number beside the shown text, so that readers need no unit.
    StartWithController();
    auto* poLine = new ComboLineCtrlC(ComboLineCtrlC::IC_Distance, 6);
    // Exactly one foot, so the shown 1.000 and the raw 0.3048 cannot be mistaken for each other.
    ASSERT_TRUE(poLine->GetDistanceInputCtrl()->SetValue(0.3048));
    ASSERT_TRUE(Dialog()->AddCtrl(poLine));
    auto* poEmpty = new ComboLineCtrlC(ComboLineCtrlC::IC_Distance, 7);
    ASSERT_TRUE(Dialog()->AddCtrl(poEmpty));
    const std::string strJson = GUI::ScreenC::ToJson();
    const auto LineJson = [&strJson](const char* pszId) {
        const size_t nAt = strJson.find(pszId);
        // Cuts out one line's object, from its id up to the next closing brace. That is enough
        // here because these lines hold no nested objects; without the cut, a match could come
        // from another line.
        return nAt == std::string::npos ? std::string() : strJson.substr(nAt, strJson.find('}', nAt) - nAt);
    };
    EXPECT_NE(std::string::npos, LineJson("\"id\":6,").find("\"value\":\"1.000\"")) << strJson;
    EXPECT_NE(std::string::npos, LineJson("\"id\":6,").find("\"raw\":0.3048")) << strJson;
    EXPECT_EQ(std::string::npos, LineJson("\"id\":7,").find("\"raw\"")) << "an empty line has none";
    // Angles and plain numbers have no length unit; an angle reads in gon.
    ComboLineCtrlC oAngle(ComboLineCtrlC::IC_Angle);
    ComboLineCtrlC oFloat(ComboLineCtrlC::IC_Float);
    // One radian is 200/pi = 63.6620 gon. Feet are still set at this point and change neither this
    // text nor the plain number below, which would read 3.281 if it were a length.
    ASSERT_TRUE(oAngle.GetAngleInputCtrl()->SetValue(1.0));
    ASSERT_TRUE(oFloat.GetFloatInputCtrl()->SetValue(1.0));
    EXPECT_EQ(StringC(L"63.6620"), oAngle.GetShownText());
    EXPECT_EQ(StringC(L"1.000"), oFloat.GetShownText());
}

// A length part set to millimetres shows and takes them while the unit is the metre; in
// feet the flag gives way to the unit, and parts of other kinds ignore it.
TEST_F(LineControlsTest, AMillimetreLengthFollowsTheMetreOnly)
{
    struct CaseS
    {
        GUI::DistanceUnitE eUnit;
        short nType;
        // The value set before the display is checked. It is in metres for the length kinds and a
        // plain number for the float row.
        double dMetres;
        const char* pszShown;
        const char* pszTyped;
        // The value held after the typed text was taken, in metres for the length kinds.
        double dTaken;
    };
    // In the first row 0.0023 m shows as 2.3mm, and a typed -1.5 means millimetres, hence -0.0015
    // m. In the second -0.04 mm rounds to 0.0 without a minus sign, and the suffix may be typed
    // along. In the feet row the flag has no effect: 0.3048 m shows as 1.000, and 2 is taken as 2
    // ft = 0.6096 m.
    const CaseS aCases[] = {
        {GUI::DU_Metre, ComboLineCtrlC::IC_SubDistance, 0.0023, "2.3mm", "-1.5", -0.0015},
        {GUI::DU_Metre, ComboLineCtrlC::IC_SubDistance, -0.00004, "0.0mm", "12.5mm", 0.0125},
        {GUI::DU_Metre, ComboLineCtrlC::IC_Distance, 1.25, "1250.0mm", "40", 0.04},
        {GUI::DU_InternationalFoot, ComboLineCtrlC::IC_SubDistance, 0.3048, "1.000", "2", 0.6096},
        {GUI::DU_Metre, ComboLineCtrlC::IC_Float, 0.0023, "0.002", "7", 7.0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.eUnit << " " << oCase.nType << " " << oCase.pszShown);
        // Set before the line is made and used, since showing and typing both depend on the unit
        // in force.
        GUI::SetDistanceUnit(oCase.eUnit);
        ComboLineCtrlC oLine(oCase.nType);
        auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(oLine.GetInputCtrl());
        poInput->SetMillimetreDisplay(true);
        ASSERT_TRUE(poInput->SetValue(oCase.dMetres));
        EXPECT_EQ(oLine.GetShownText().ToUtf8(), oCase.pszShown);
        ASSERT_TRUE(oLine.OnTextEntered(StringC::FromUtf8(oCase.pszTyped)));
        EXPECT_NEAR(oCase.dTaken, poInput->GetValue(), 1.0e-12);
    }
    // The fixtures do not reset the unit, so it is put back to the metre here, whichever row the
    // table ends with.
    GUI::SetDistanceUnit(GUI::DU_Metre);
    ComboLineCtrlC oPlain(ComboLineCtrlC::IC_SubDistance);
    ASSERT_TRUE(oPlain.GetSubDistanceInputCtrl()->SetValue(0.0023));
    EXPECT_EQ(StringC(L"0.002"), oPlain.GetShownText()) << "without the flag, metres";
    // The suffix belongs to the millimetre display. Without the flag, "2mm" is refused like any
    // other text that is no number.
    EXPECT_FALSE(oPlain.OnTextEntered(L"2mm"));
}

TEST_F(LineControlsTest, EveryInputPartSaysWhetherItIsEmpty)
{
    ComboLineCtrlC oDistance(ComboLineCtrlC::IC_Distance);
    ComboLineCtrlC oText(ComboLineCtrlC::IC_String);
    ComboLineCtrlC oBox(ComboLineCtrlC::IC_ComboBox);
    // The parts are gathered through their common base, so the same question goes to a number, a
    // text and a selection. The pointers stay valid because the three lines live to the end of the
    // test.
    std::vector<GUI::InputValidationC*> vpoInputs = {oDistance.GetInputCtrl(), oText.GetInputCtrl(), oBox.GetInputCtrl()};
    for (GUI::InputValidationC* poInput : vpoInputs)
    {
        EXPECT_TRUE(poInput->IsEmpty());
    }
    // Zero is a value: a distance of 0.0 must not count as empty.
    ASSERT_TRUE(oDistance.GetDistanceInputCtrl()->SetValue(0.0));
    ASSERT_TRUE(oText.GetStringInputCtrl()->SetString(L"x"));
    ASSERT_EQ(0, oBox.GetComboBoxInputCtrl()->AddItem(L"One", 1));
    ASSERT_TRUE(oBox.GetComboBoxInputCtrl()->SetSelectedId(1));
    for (GUI::InputValidationC* poInput : vpoInputs)
    {
        EXPECT_FALSE(poInput->IsEmpty());
    }
    // A number part refuses an empty entry until it is allowed.
    EXPECT_FALSE(oDistance.GetInputCtrl()->IsEmptyAllowed());
    EXPECT_FALSE(oDistance.OnTextEntered(L""));
    oDistance.GetInputCtrl()->SetEmptyAllowed(true);
    // Once allowed, an empty entry is taken and clears the part, which held 0.0 until now.
    EXPECT_TRUE(oDistance.OnTextEntered(L""));
    EXPECT_TRUE(oDistance.GetInputCtrl()->IsEmpty());
}

TEST_F(LineControlsTest, ATextLineShowsItsTextAndTakesNothing)
{
    StartWithController();
    auto* poText = new GUI::TextCtrlC(0, 0, 320, StringC(L"Select a task"));
    // This constructor takes place, width and text but no id, so the id is given before the line
    // joins the dialog.
    poText->SetId(4);
    // A line made at 0,0 counts as not placed. Accordingly, its JSON below ends after the focus
    // and names no x or y.
    EXPECT_FALSE(poText->IsPlaced());
    ASSERT_TRUE(Dialog()->AddCtrl(poText));
    EXPECT_FALSE(poText->CanFocus());
    // The line refuses typed text itself and does not rely on never getting the focus.
    EXPECT_FALSE(poText->OnTextEntered(L"x"));
    EXPECT_EQ(320, poText->GetWidth());
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"id\":4,\"kind\":\"text\",\"label\":\"\",\"value\":"
                                                             "\"Select a task\",\"state\":\"readonly\",\"focus\":false}"));
    const GUI::TextCtrlC oPlaced(10, 20, 100);
    EXPECT_TRUE(oPlaced.IsPlaced());
    EXPECT_EQ(20, oPlaced.GetPosY());
    // A check box is made the same way before its dialog gives it an id.
    const GUI::CheckBoxCtrlC oBox(0, 0, 320, StringC(L"Use manual height"));
    // The id is 0 until one is given, so this box cannot yet be told by its id from others made
    // the same way.
    EXPECT_EQ(0, oBox.GetId());
    EXPECT_EQ(320, oBox.GetWidth());
    EXPECT_EQ(StringC(L"Use manual height"), oBox.GetLabel());
    EXPECT_FALSE(oBox.IsPlaced());
    EXPECT_TRUE(oBox.CanFocus());
    // The same rule as for the text line: made at 4,30 the box counts as placed, made at 0,0 it
    // does not.
    EXPECT_TRUE(GUI::CheckBoxCtrlC(4, 30, 320, StringC()).IsPlaced());
}

// A script chooses a radio button by its value, which its line id does not tell: every
// choice shows its value and the values and texts of its group.
TEST_F(LineControlsTest, AChoiceShowsItsValueAndThoseOfItsGroup)
{
    StartWithController();
    const std::pair<long, long> aEntries[] = {{2, 2}, {8, 4}, {16, 5}};
    for (const auto& [lId, lValue] : aEntries)
    {
        auto* poEntry = new GUI::RadioButtonCtrlC(0, 0, 320, StringC(), lId);
        poEntry->SetValue(lValue);
        poEntry->SetLabel(StringC::Format(L"Task %ld", lValue));
        ASSERT_TRUE(Dialog()->AddCtrl(poEntry));
    }
    auto* poHidden = new GUI::RadioButtonCtrlC(0, 0, 320, StringC(L"Hidden"), 32);
    poHidden->SetValue(6);
    ASSERT_TRUE(Dialog()->AddCtrl(poHidden));
    // Hidden only after it joined the dialog. Its value 6 must be absent from the choices below,
    // although the entry still exists.
    poHidden->SetVisible(false);
    ASSERT_TRUE(Dialog()->GetCtrl(8)->OnSelect(5));

    // The entries appear in the order they were added, and both lines checked below must carry the
    // same list.
    const std::string strChoices = "\"choices\":[{\"value\":2,\"text\":\"Task 2\"},{\"value\":4,\"text\":\"Task 4\"},"
                                   "{\"value\":5,\"text\":\"Task 5\"}]";
    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("\"id\":8,\"kind\":\"radio\",\"label\":\"Task 4\",\"value\":\"( )\","
                                              "\"state\":\"readwrite\",\"focus\":false,\"choice\":4," + strChoices))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"id\":16,\"kind\":\"radio\",\"label\":\"Task 5\",\"value\":\"(*)\","
                                              "\"state\":\"readwrite\",\"focus\":true,\"choice\":5," + strChoices))
        << strJson;
    // In the text form the line id stands in square brackets and the value in round ones, and >
    // marks the line with the focus.
    const std::string strText = GUI::ScreenC::ToText();
    EXPECT_NE(std::string::npos, strText.find("|   [8] (4) Task 4: ( )\n")) << strText;
    EXPECT_NE(std::string::npos, strText.find("| > [16] (5) Task 5: (*)\n")) << strText;
}

TEST_F(LineControlsTest, AChoiceIsAnnouncedByItsGroupAndFollowsTheModelItemOfItsId)
{
    StartWithController();
    std::vector<GUI::RadioButtonCtrlC*> vpoEntries;
    for (long lId = 1; lId <= 3; ++lId)
    {
        auto* poEntry = new GUI::RadioButtonCtrlC(0, 0, 320, StringC(), lId);
        // Ids 1 to 3 get the values 10 to 30, so an id can never be taken for a value in the
        // checks below.
        poEntry->SetValue(lId * 10);
        ASSERT_TRUE(Dialog()->AddCtrl(poEntry));
        vpoEntries.push_back(poEntry);
    }
    std::vector<std::pair<long, long>> vAnnounced;
    struct RecorderC : OBS::CommandC
    {
        std::vector<std::pair<long, long>>* pvEvents;
        void Execute(long lEventId, long lArgument) override { pvEvents->emplace_back(lEventId, lArgument); }
    } oRecorder;
    oRecorder.pvEvents = &vAnnounced;
    // Only the first entry is observed, although the third is chosen next. The event still has to
    // arrive, as the group speaks through its first entry.
    vpoEntries.front()->GetSubject().Attach(&oRecorder);
    ASSERT_TRUE(vpoEntries[2]->OnSelect(30));
    // The argument is 1, the id of the first entry, and neither the id 3 of the chosen entry nor
    // its value 30. An observer has to ask the group for the value.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{GUI::BaseCtrlC::EVT_ChoiceChanged, 1}}), vAnnounced)
        << "the group's first entry tells the choice";

    GUI::ModelC* poModel = new GUI::ModelC();
    // The test holds a reference of its own, so the model stays alive when the entry lets go of
    // it. It is given back at the end.
    poModel->AddRef();
    // The item has the same id as the first entry, and it is declared and filled before the
    // binding so that there is a value to show at once.
    ASSERT_TRUE(poModel->DeclareItem(1, GUI::ModelC::VT_Short));
    ASSERT_TRUE(poModel->SetItemVal(1, static_cast<short>(20)));
    vpoEntries.front()->BindToModel(poModel);
    // Only the first entry was bound, yet the whole group follows: the item's 20 replaces the 30
    // chosen before.
    EXPECT_EQ(20, vpoEntries.front()->GetGroupValue()) << "the item's value shown at once";
    // A later change of the item reaches the group without a new binding: 10 is the value of the
    // first entry, which is then selected.
    ASSERT_TRUE(poModel->SetItemVal(1, static_cast<short>(10)));
    EXPECT_TRUE(vpoEntries.front()->IsSelected());
    // The entry is unbound before the test's reference is released, and the dialog with its
    // entries lives on until TearDown.
    vpoEntries.front()->BindToModel(nullptr);
    poModel->Release();
}

// A choice tells its group's observers which group changed, by the id of its first entry;
// choosing again what is chosen still announces, a refused choice does not.
TEST_F(LineControlsTest, AChoiceAnnouncesItsGroup)
{
    StartWithController();
    std::vector<GUI::RadioButtonCtrlC*> vpoEntries;
    for (long lId : {22L, 122L})
    {
        vpoEntries.push_back(new GUI::RadioButtonCtrlC(0, 0, 320, StringC(), lId));
        // Entry 22 stands for 0 and entry 122 for 1, so the value 0 is an ordinary choice and does
        // not mean that nothing is chosen.
        vpoEntries.back()->SetValue(lId == 22 ? 0 : 1);
        ASSERT_TRUE(Dialog()->AddCtrl(vpoEntries.back()));
    }
    std::vector<std::pair<long, long>> vecEvents;
    struct RecorderC : OBS::ObserverC
    {
        explicit RecorderC(std::vector<std::pair<long, long>>& vecSeen) : m_vecSeen(vecSeen) {}
        void OnNotify(OBS::SubjectC*, long lEvent, long lId) override { m_vecSeen.emplace_back(lEvent, lId); }
        std::vector<std::pair<long, long>>& m_vecSeen;
    } oRecorder(vecEvents);
    for (auto* poEntry : vpoEntries)
    {
        // The recorder listens to both entries, so a second announcement from the chosen entry
        // itself would show up as an extra event.
        poEntry->GetSubject().Attach(&oRecorder);
    }
    // Choosing entry 122 is announced with 22, the id of the group's first entry.
    ASSERT_TRUE(vpoEntries[1]->OnSelect(1));
    ASSERT_TRUE(vpoEntries[0]->OnEnter());
    // An entry that cannot take the focus cannot be chosen with Enter either. The refusal sends no
    // event, and the group keeps the value 0 from the step before.
    vpoEntries[1]->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    EXPECT_FALSE(vpoEntries[1]->OnEnter());
    const std::vector<std::pair<long, long>> vecExpected = {{GUI::BaseCtrlC::EVT_ChoiceChanged, 22},
                                                            {GUI::BaseCtrlC::EVT_ChoiceChanged, 22}};
    EXPECT_EQ(vecExpected, vecEvents);
    EXPECT_EQ(0, vpoEntries[0]->GetGroupValue());
    // The entries live until TearDown but the recorder only until the end of this test, so it is
    // taken off each of them.
    for (auto* poEntry : vpoEntries)
    {
        poEntry->GetSubject().Detach(&oRecorder);
    }
}

TEST_F(LineControlsTest, ALineOfValuesShowsEachItemInItsUnitAndSign)
{
    using GUI::MultiTextValueCtrlC;
    StartWithController();
    auto* poValues = new MultiTextValueCtrlC(8);
    // The third argument is the item's place on the line. It comes back as x in the JSON further
    // down: 0, 40 and 70.
    ASSERT_TRUE(poValues->AddItem(1, MultiTextValueCtrlC::VT_ChainageDistance, 0));
    ASSERT_TRUE(poValues->AddItem(2, MultiTextValueCtrlC::VT_Distance, 40));
    // The final argument switches off the item's alternative top string, which is read back from
    // the item below.
    ASSERT_TRUE(poValues->AddItem(3, MultiTextValueCtrlC::VT_Distance, 70, MultiTextValueCtrlC::AL_LEFT, -1,
                                  MultiTextValueCtrlC::AL_LEFT, false));
    EXPECT_FALSE(poValues->AddItem(2, MultiTextValueCtrlC::VT_Distance, 10)) << "an id names one item";
    // Place 101 is refused while 70 was taken. Id 4 stays unused, so the next refusal is due to
    // the kind and not to a double id.
    EXPECT_FALSE(poValues->AddItem(4, MultiTextValueCtrlC::VT_Distance, 101));
    // No item has the id 9, and setting a value does not create one.
    EXPECT_FALSE(poValues->SetValueStd(9, 1.0));
    EXPECT_FALSE(poValues->AddItem(4, static_cast<MultiTextValueCtrlC::ValueTypeE>(7), 10));
    EXPECT_FALSE(poValues->GetItem(3)->bAlternativeTopString);

    EXPECT_TRUE(poValues->SetText(1, L"Ch"));
    EXPECT_TRUE(poValues->SetValueStd(1, 1234.5));
    EXPECT_TRUE(poValues->SetText(2, L"Right"));
    // The sign follows the item's option, whenever it is set.
    EXPECT_TRUE(poValues->SetValueStd(2, 0.25));
    EXPECT_EQ(StringC(L"0.250"), MultiTextValueCtrlC::GetValueText(*poValues->GetItem(2)));
    // The value was stored before the option was set, and its text still changes from 0.250 to
    // +0.250. The sign is thus worked out when the text is made and is not stored with the value.
    EXPECT_TRUE(poValues->SetSigned(2, true));
    // Item 3 is not signed but shows its minus all the same: the option only adds a plus to
    // positive values.
    EXPECT_TRUE(poValues->SetValueStd(3, -0.5));
    EXPECT_EQ(StringC(L"+0.250"), MultiTextValueCtrlC::GetValueText(*poValues->GetItem(2)));
    EXPECT_TRUE(poValues->SetSigned(2, false));
    EXPECT_EQ(StringC(L"0.250"), MultiTextValueCtrlC::GetValueText(*poValues->GetItem(2)));
    EXPECT_EQ(StringC(L"-0.500"), MultiTextValueCtrlC::GetValueText(*poValues->GetItem(3)));
    // A difference that rounds to nothing reads 0.000, signed or not.
    EXPECT_TRUE(poValues->SetValueStd(3, -0.00003));
    // -0.00003 rounds to zero at three decimals, and the minus goes with it, so -0.000 is never
    // shown here.
    EXPECT_EQ(StringC(L"0.000"), MultiTextValueCtrlC::GetValueText(*poValues->GetItem(3)));
    EXPECT_TRUE(poValues->SetSigned(2, true));
    EXPECT_TRUE(poValues->SetValueStd(2, 0.00003));
    // The same from above: even with the sign switched on, a rounded zero gets no plus.
    EXPECT_EQ(StringC(L"0.000"), MultiTextValueCtrlC::GetValueText(*poValues->GetItem(2)));
    // Option and value go back to what the joined text below expects, an unsigned 0.250.
    EXPECT_TRUE(poValues->SetSigned(2, false));
    EXPECT_TRUE(poValues->SetValueStd(2, 0.25));
    EXPECT_TRUE(poValues->SetValueEmpty(3));
    // Each item gives its text, a space and its value, with two spaces between items. The third
    // item has neither text nor value, so the line ends in the separator before it. The chainage
    // 1234.5 is split at the thousands into 1+234.500.
    EXPECT_EQ(StringC(L"Ch 1+234.500  Right 0.250  "), poValues->GetShownText());

    ASSERT_TRUE(Dialog()->AddCtrl(poValues));
    EXPECT_FALSE(poValues->CanFocus());
    const std::string strJson = GUI::ScreenC::ToJson();
    // The emptied item still appears in the list with its id and place, so a reader can tell an
    // item without a value from one that does not exist.
    EXPECT_NE(std::string::npos,
              strJson.find("\"kind\":\"multivalue\",\"label\":\"\",\"value\":\"Ch 1+234.500  Right 0.250  \",\"state\":"
                           "\"readonly\",\"focus\":false,\"items\":[{\"id\":1,\"text\":\"Ch\",\"value\":\"1+234.500\",\"x\":0},"
                           "{\"id\":2,\"text\":\"Right\",\"value\":\"0.250\",\"x\":40},{\"id\":3,\"text\":\"\",\"value\":\"\","
                           "\"x\":70}]}"))
        << strJson;
    // A kind changed empties the value.
    EXPECT_TRUE(poValues->ChangeValueType(1, MultiTextValueCtrlC::VT_Distance));
    // The 1234.5 held as a chainage is not carried over as a distance; after a change of kind the
    // value has to be set again.
    EXPECT_EQ(StringC(), MultiTextValueCtrlC::GetValueText(*poValues->GetItem(1)));
}

TEST_F(LineControlsTest, ALineOfValuesShowsASlopeAsAGradeAndANameAsItIs)
{
    using GUI::MultiTextValueCtrlC;
    MultiTextValueCtrlC oValues(9);
    ASSERT_TRUE(oValues.AddItem(1, MultiTextValueCtrlC::VT_String, 0));
    ASSERT_TRUE(oValues.AddItem(2, MultiTextValueCtrlC::VT_SlopeAngle, 33));
    EXPECT_TRUE(oValues.SetString(1, StringC(L"L1")));
    // Rising 2 in 100 to the right: 2 % in the default grade form; level: 0 %.
    EXPECT_TRUE(oValues.SetValueStd(2, M_PI / 2.0 - std::atan(0.02)));
    // Text set as a string comes back unchanged, without number formatting.
    EXPECT_EQ(StringC(L"L1"), MultiTextValueCtrlC::GetValueText(*oValues.GetItem(1)));
    // Copied before the next call replaces the value. The angle is measured from the vertical, so
    // pi/2 is level and pi/2 - atan(0.02) rises by 0.02, which reads 2.00 percent.
    const StringC strRising = MultiTextValueCtrlC::GetValueText(*oValues.GetItem(2));
    EXPECT_TRUE(oValues.SetValueStd(2, M_PI / 2.0));
    EXPECT_EQ("2.00", strRising.ToUtf8());
    EXPECT_EQ("0.00", MultiTextValueCtrlC::GetValueText(*oValues.GetItem(2)).ToUtf8());
    EXPECT_TRUE(oValues.SetValueEmpty(2));
    // An emptied slope shows nothing, which keeps it apart from a level one, shown as 0.00.
    EXPECT_EQ(StringC(), MultiTextValueCtrlC::GetValueText(*oValues.GetItem(2)));
}

// A page that writes its activation and focus hooks to the shared journal under its own name, so
// that the order of calls across two pages can be compared as one list.
class FocusPageC : public GUI::StandardDialogC
{
public:
    explicit FocusPageC(std::string strName) : m_strName(std::move(strName)) {}
    void OnDialogActivated() override { Journal().push_back(m_strName + " activated"); }
    void OnDialogDeactivated() override { Journal().push_back(m_strName + " deactivated"); }
    void OnGetFocus() override { Journal().push_back(m_strName + " gets focus"); }
    void OnLoseFocus() override { Journal().push_back(m_strName + " loses focus"); }

private:
    std::string m_strName;
};

TEST_F(LineControlsTest, APageGetsTheFocusAfterItsActivationAndLosesItBeforeItsDeactivation)
{
    auto* poApplication = new TestApplicationC();
    auto* poController = new TestControllerC("c100");
    auto* poTabbed = new GUI::TabbedDialogC();
    ASSERT_TRUE(poTabbed->AddPage(new FocusPageC("general"), L"General"));
    ASSERT_TRUE(poTabbed->AddPage(new FocusPageC("offsets"), L"Offsets"));
    poController->AddDialog(1, poTabbed, true);
    ASSERT_TRUE(poApplication->AddController(100, poController, true));
    Manager().StartApplication(poApplication, 4711);
    // Starting the application already wrote entries, at least the controller's setup and the
    // first page's activation. They are dropped so that only the change of page is compared.
    Journal().clear();

    // Pages count from zero, so 1 is the second page, "offsets".
    ASSERT_TRUE(poTabbed->SetActivePage(1));
    // The old page is finished completely before the new one begins. The whole journal is
    // compared, so an additional or repeated call fails the test as well.
    const std::vector<std::string> vExpected = {"general loses focus", "general deactivated", "offsets activated",
                                                "offsets gets focus"};
    EXPECT_EQ(vExpected, Journal());
}

TEST_F(LineControlsTest, AClearedPageTakesLinesAndSpacersAnew)
{
    StartWithController();
    GUI::StandardDialogC* poDialog = Dialog();
    ASSERT_TRUE(poDialog->AddCtrl(new ComboLineCtrlC(ComboLineCtrlC::IC_Distance, 5)));
    poDialog->InsertEmptyLine(16);
    // Remembered as a number, because the spacer itself is gone after the clearing.
    const long lSpacerId = poDialog->GetCtrlAt(1)->GetId();
    poDialog->RemoveAllCtrls();
    EXPECT_EQ(0u, poDialog->GetCtrlCount());
    // The focus must not go on pointing to a line that was removed.
    EXPECT_EQ(nullptr, poDialog->GetFocusCtrl());
    // Id 5 was in use before the clearing. That it is taken again shows that the dialog forgot its
    // ids along with its lines.
    ASSERT_TRUE(poDialog->AddCtrl(new ComboLineCtrlC(ComboLineCtrlC::IC_Distance, 5)));
    EXPECT_EQ(5, poDialog->GetFocusCtrl()->GetId());
    poDialog->InsertEmptyLine(6);
    // The numbering of spacers starts over too: the first spacer after the clearing gets the same
    // id as the first one before it, although its height differs.
    EXPECT_EQ(lSpacerId, poDialog->GetCtrlAt(1)->GetId());
}
} // namespace

namespace
{
TEST_F(LineControlsTest, AFileNameLineRefusesWhatNoFileNameHolds)
{
    GUI::ComboLineStringInputC oInput;
    // The input part is tested alone, without a line or dialog around it. From here on typed text
    // is checked against the file name characters.
    oInput.SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    // Covers both kinds of slash, the colon, wildcards, quotes, angle brackets, the pipe and two
    // control characters. One such character anywhere refuses the whole text; it is not merely
    // left out.
    for (const wchar_t* pszRefused : {L"a/b", L"..\\up", L"C:", L"*.dxf", L"why?", L"\"q\"", L"<x>", L"a|b", L"tab\there",
                                      L"bell\x07"})
    {
        EXPECT_FALSE(oInput.TakeText(StringC(pszRefused))) << StringC(pszRefused).ToUtf8();
    }
    // A refused text says which character it was refused for, a control character by its code.
    const struct
    {
        const wchar_t* pszTyped;
        // In "x:y*" two characters are not allowed, and the note names the first of them, the
        // colon. The escape character cannot be printed and is therefore given as U+001B.
        const wchar_t* pszSaid;
    } aSaid[] = {{L"a/b", L"A file name cannot hold /."},
                 {L"x:y*", L"A file name cannot hold :."},
                 {L"esc\x1b", L"A file name cannot hold U+001B."}};
    for (const auto& oCase : aSaid)
    {
        GUI::ClearInfoMessage();
        EXPECT_FALSE(oInput.TakeText(StringC(oCase.pszTyped)));
        EXPECT_EQ(StringC(oCase.pszSaid), GUI::GetInfoMessage()) << StringC(oCase.pszTyped).ToUtf8();
    }
    for (const wchar_t* pszTaken : {L"Pile 2", L"Höhe_1.dxf", L"..", L"Wall-(east)"})
    {
        EXPECT_TRUE(oInput.TakeText(StringC(pszTaken))) << StringC(pszTaken).ToUtf8();
    }
    // SetString does not apply the character rule that TakeText applies to typed text, so a name
    // with a slash can be displayed but not typed.
    EXPECT_TRUE(oInput.SetString(StringC(L"made/elsewhere"))) << "the program shows any name";
    EXPECT_TRUE(oInput.SetCharsCountMax(20));
    // The text has 21 characters against a limit of 20. All of them are allowed in a file name, so
    // only the length can be the reason for the refusal.
    EXPECT_FALSE(oInput.TakeText(StringC(L"twenty-one characters"))) << "the length limit holds as well";
}

TEST_F(LineControlsTest, ARemovedOrInvisibleLineGivesUpItsFocus)
{
    GUI::StandardDialogC oDialog;
    auto* poFirst = new ComboLineCtrlC(ComboLineCtrlC::IC_String, 1);
    auto* poSecond = new ComboLineCtrlC(ComboLineCtrlC::IC_String, 2);
    oDialog.AddCtrl(poFirst);
    oDialog.AddCtrl(poSecond);
    GUI::DialogModifierC oModifier(&oDialog);
    // The first line that can take the focus has it as soon as it is added, and adding a second
    // one does not move it.
    ASSERT_EQ(poFirst, oDialog.GetFocusCtrl());
    // Removing the focused line passes the focus on to the next line that can take it.
    EXPECT_TRUE(oModifier.SetCtrlRemoved(poFirst, true));
    EXPECT_EQ(poSecond, oDialog.GetFocusCtrl());
    // Making a line invisible costs it the focus just as removing does. No line is left to take
    // over, so the focus is null, which callers of GetFocusCtrl have to expect.
    EXPECT_TRUE(oModifier.SetCtrlInvisible(poSecond, true));
    EXPECT_EQ(nullptr, oDialog.GetFocusCtrl());
    EXPECT_TRUE(oModifier.SetCtrlRemoved(poFirst, false));
    EXPECT_EQ(poFirst, oDialog.GetFocusCtrl()) << "a line back takes the focus nobody has";
    // The foreign line has the same id as the first one but was never added to the dialog. Its
    // refusal shows that the modifier looks for the object itself and not for its id.
    ComboLineCtrlC oForeign(ComboLineCtrlC::IC_String, 1);
    EXPECT_FALSE(oModifier.SetCtrlRemoved(&oForeign, true));
    // Null is refused with false like a foreign line, so the call can be made without a check
    // before it.
    EXPECT_FALSE(oModifier.SetCtrlInvisible(nullptr, true));
}
} // namespace

// The combo line: input kinds, what each input part takes and refuses, combo-box entries,
// and the keys and the screen of the host.
#include "GuiTestSupport.h"

#include "Common/TextDatabaseC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/TableDialogC.h"
#include "GUI/ScreenC.h"
#include "OBS/SubjectC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace GuiSupport;
using GUI::ComboLineCtrlC;

// Tests compare the whole list, so a missing, surplus or misplaced event fails as surely as a
// wrong one.
class EventRecorderC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vEvents.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_vEvents;
};

TEST(ComboLineCtrlTest, EachKindHasItsOwnInputPart)
{
    // One flag is true in each row, which also proves that the getters of the other parts return
    // null. The two combo box kinds share a getter and therefore a flag.
    struct CaseS
    {
        short nType;
        const char* pszKind;
        bool bString, bInteger, bFloat, bValue, bDistance, bChainage, bAngle, bComboBox;
    };
    const CaseS aCases[] = {
        {ComboLineCtrlC::IC_String, "combo/string", true, false, false, false, false, false, false, false},
        {ComboLineCtrlC::IC_Integer, "combo/integer", false, true, false, false, false, false, false, false},
        {ComboLineCtrlC::IC_Float, "combo/float", false, false, true, false, false, false, false, false},
        {ComboLineCtrlC::IC_Value, "combo/value", false, false, false, true, false, false, false, false},
        {ComboLineCtrlC::IC_Distance, "combo/distance", false, false, false, false, true, false, false, false},
        {ComboLineCtrlC::IC_Chainage, "combo/chainage", false, false, false, false, false, true, false, false},
        {ComboLineCtrlC::IC_Angle, "combo/angle", false, false, false, false, false, false, true, false},
        {ComboLineCtrlC::IC_ComboBox, "combo/box", false, false, false, false, false, false, false, true},
        {ComboLineCtrlC::IC_ComboBoxDyn, "combo/dynbox", false, false, false, false, false, false, false, true},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszKind);
        ComboLineCtrlC oLine(oCase.nType, 3);
        EXPECT_EQ(oCase.nType, oLine.GetInputType());
        EXPECT_STREQ(oCase.pszKind, oLine.GetKind());
        EXPECT_EQ(oCase.bString, oLine.GetStringInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bInteger, oLine.GetIntegerInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bFloat, oLine.GetFloatInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bValue, oLine.GetValueInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bDistance, oLine.GetDistanceInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bChainage, oLine.GetChainageInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bAngle, oLine.GetAngleInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bComboBox, oLine.GetComboBoxInputCtrl() != nullptr);
        EXPECT_EQ(3, oLine.GetId());
    }
    // The 4 is an input type here, not an id. The constructor falls back to a string line for a
    // type it does not know, whereas SetInputInputControlType refuses it.
    ComboLineCtrlC oUnknown(4);
    EXPECT_FALSE(ComboLineCtrlC::IsKnownInputType(4));
    EXPECT_EQ(ComboLineCtrlC::IC_String, oUnknown.GetInputType());
    EXPECT_FALSE(oUnknown.SetInputInputControlType(4));
    // A date and a time are number parts over the framework's day count.
    for (const short nKind : {ComboLineCtrlC::IC_Date, ComboLineCtrlC::IC_Time})
    {
        const ComboLineCtrlC oLine(nKind);
        EXPECT_EQ(nKind, oLine.GetInputType());
        EXPECT_NE(nullptr, nKind == ComboLineCtrlC::IC_Date ? oLine.GetDateInputCtrl() : oLine.GetTimeInputCtrl());
    }
    // A change of kind swaps the input part: the distance part appears and the string part is
    // gone. Code that holds a part has to fetch it anew after such a call.
    EXPECT_TRUE(oUnknown.SetInputInputControlType(ComboLineCtrlC::IC_Distance));
    EXPECT_NE(nullptr, oUnknown.GetDistanceInputCtrl());
    EXPECT_EQ(nullptr, oUnknown.GetStringInputCtrl());
}

TEST(ComboLineCtrlTest, AFractionIsShownAndTypedAsAPercentage)
{
    ComboLineCtrlC oLine(ComboLineCtrlC::IC_Fraction, 3);
    ASSERT_NE(nullptr, oLine.GetFractionInputCtrl());
    EXPECT_EQ(nullptr, oLine.GetDistanceInputCtrl());
    // The part holds the fraction and converts at its edges: 0.5 is shown as 50.00, and a typed
    // 12.5 is stored as 12.5 / 100 = 0.125. SetValue and GetValue therefore work in fractions,
    // typed and shown text in percent.
    ASSERT_TRUE(oLine.GetFractionInputCtrl()->SetValue(0.5));
    EXPECT_EQ("50.00", oLine.GetFractionInputCtrl()->GetShownText().ToUtf8());
    ASSERT_TRUE(oLine.OnTextEntered(StringC(L"12.5")));
    EXPECT_DOUBLE_EQ(0.125, oLine.GetFractionInputCtrl()->GetValue());
}

TEST(ComboLineCtrlTest, TheSubDistanceDirectionAndGradeKindsHaveTheirParts)
{
    // The general grade getter answers for all four grade kinds, so bGrade is true in four rows,
    // while the getters for BGrade, GradeA and GradeB answer for their own kind alone. The
    // distance row proves that none of these getters answers for an unrelated kind.
    struct CaseS
    {
        short nType;
        const char* pszKind;
        bool bSubDistance, bAngleHz, bGrade, bBGrade, bGradeA, bGradeB;
    };
    const CaseS aCases[] = {
        {ComboLineCtrlC::IC_SubDistance, "combo/subdistance", true, false, false, false, false, false},
        {ComboLineCtrlC::IC_AngleHz, "combo/anglehz", false, true, false, false, false, false},
        {ComboLineCtrlC::IC_Grade, "combo/grade", false, false, true, false, false, false},
        {ComboLineCtrlC::IC_BGrade, "combo/slope", false, false, true, true, false, false},
        {ComboLineCtrlC::IC_GradeA, "combo/gradea", false, false, true, false, true, false},
        {ComboLineCtrlC::IC_GradeB, "combo/gradeb", false, false, true, false, false, true},
        {ComboLineCtrlC::IC_Distance, "combo/distance", false, false, false, false, false, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszKind);
        ComboLineCtrlC oLine(oCase.nType);
        EXPECT_STREQ(oCase.pszKind, oLine.GetKind());
        EXPECT_EQ(oCase.bSubDistance, oLine.GetSubDistanceInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bAngleHz, oLine.GetAngleHzInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bGrade, oLine.GetGradeInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bBGrade, oLine.GetBGradeInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bGradeA, oLine.GetGradeAInputCtrl() != nullptr);
        EXPECT_EQ(oCase.bGradeB, oLine.GetGradeBInputCtrl() != nullptr);
        EXPECT_EQ(nullptr, oLine.GetStringInputCtrl());
        // Each takes a typed number.
        EXPECT_TRUE(oLine.OnTextEntered(StringC(L"-0.5")));
        // The whole text has to be a number; a trailing sign is not cut off.
        EXPECT_FALSE(oLine.OnTextEntered(StringC(L"0.5%")));
    }
    // Decimals are refused beyond what a part shows, and on an integer part.
    GUI::ComboLineNumberInputC oNumber(3, false);
    // The part starts with 3 decimals and is raised to 5. The refused call after it must leave
    // those 5 in place.
    EXPECT_TRUE(oNumber.SetDecimalPlaces(5));
    EXPECT_FALSE(oNumber.SetDecimalPlaces(GUI::ComboLineNumberInputC::MAX_DECIMALS + 1));
    EXPECT_EQ(5, oNumber.GetDecimals());
    // Made as a whole-number part, it refuses any decimals and stays at 0.
    GUI::ComboLineNumberInputC oInteger(0, true);
    EXPECT_FALSE(oInteger.SetDecimalPlaces(2));
    EXPECT_EQ(0, oInteger.GetDecimals());
}

TEST(ComboLineCtrlTest, TypedTextIsTakenOnlyWhenTheInputPartAcceptsIt)
{
    // pszShown is what the line shows afterwards. For a refused text it is empty, as nothing was
    // entered before.
    struct CaseS
    {
        short nType;
        const wchar_t* pszText;
        bool bTaken;
        const wchar_t* pszShown;
    };
    // Shown text is rounded to the part's decimals: 12.3456 becomes 12.346, and an angle, with
    // four of them, turns 1.5707963 into 1.5708. A value that rounds to zero loses its sign, so
    // -0.0004 shows 0.000 while -0.0006 shows -0.001. 1e999 is beyond the range of a double. Empty
    // text is refused by a distance but is a valid string.
    const CaseS aCases[] = {
        {ComboLineCtrlC::IC_Distance, L"12.3456", true, L"12.346"},
        {ComboLineCtrlC::IC_Distance, L"-0.5", true, L"-0.500"},
        {ComboLineCtrlC::IC_Distance, L"-0.0004", true, L"0.000"},
        {ComboLineCtrlC::IC_Distance, L"-0.0006", true, L"-0.001"},
        {ComboLineCtrlC::IC_Distance, L"12abc", false, L""},
        {ComboLineCtrlC::IC_Distance, L"1e999", false, L""},
        {ComboLineCtrlC::IC_Distance, L"nan", false, L""},
        {ComboLineCtrlC::IC_Distance, L"", false, L""},
        {ComboLineCtrlC::IC_Chainage, L"1234.5", true, L"1234.500"},
        {ComboLineCtrlC::IC_Angle, L"1.5707963", true, L"1.5708"},
        {ComboLineCtrlC::IC_Float, L"2", true, L"2.000"},
        {ComboLineCtrlC::IC_Integer, L"42", true, L"42"},
        {ComboLineCtrlC::IC_Integer, L"4.5", false, L""},
        {ComboLineCtrlC::IC_String, L"Main Street", true, L"Main Street"},
        {ComboLineCtrlC::IC_String, L"", true, L""},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.nType) + " " + StringC(oCase.pszText).ToUtf8());
        // A new line for each case, so that no value or event is carried over from the row before.
        ComboLineCtrlC oLine(oCase.nType, 5);
        EventRecorderC oRecorder;
        oLine.GetSubject().Attach(&oRecorder);
        EXPECT_EQ(oCase.bTaken, oLine.OnTextEntered(oCase.pszText));
        EXPECT_EQ(StringC(oCase.pszShown), oLine.GetShownText());
        std::vector<std::pair<long, long>> vExpected;
        // A taken text sends one event carrying the line's id, 5, and this holds for the empty
        // string too. A refused text must send none.
        if (oCase.bTaken)
        {
            vExpected.emplace_back(GUI::BaseCtrlC::EVT_ValueEntered, 5);
        }
        EXPECT_EQ(vExpected, oRecorder.m_vEvents);
    }
}

TEST(ComboLineCtrlTest, RangesLimitsEmptyValuesAndStatesGuardTheInput)
{
    ComboLineCtrlC oInteger(ComboLineCtrlC::IC_Integer);
    GUI::ComboLineNumberInputC* poInteger = oInteger.GetIntegerInputCtrl();
    // A lower limit above the upper one is refused.
    EXPECT_FALSE(poInteger->SetRange(5, 1));
    ASSERT_TRUE(poInteger->SetRange(1, 10));
    // The limits bind typed text and SetValue alike: 11 typed and 0 set both fail for the range 1
    // to 10, while 10, the upper limit itself, is accepted.
    EXPECT_FALSE(oInteger.OnTextEntered(L"11"));
    EXPECT_FALSE(poInteger->SetValue(0));
    EXPECT_TRUE(oInteger.OnTextEntered(L"10"));
    EXPECT_DOUBLE_EQ(10.0, poInteger->GetValue());
    // An empty value replaces a value only where it is allowed.
    EXPECT_FALSE(oInteger.OnTextEntered(L""));
    // Number parts refuse an empty value until this is switched on; the same empty text failed
    // just above.
    poInteger->SetEmptyAllowed(true);
    EXPECT_TRUE(oInteger.OnTextEntered(L""));
    EXPECT_TRUE(poInteger->IsEmpty());

    ComboLineCtrlC oName(ComboLineCtrlC::IC_String);
    GUI::ComboLineStringInputC* poName = oName.GetStringInputCtrl();
    ASSERT_TRUE(poName->SetString(L"A long name"));
    // A limit is refused, not enforced by cutting, when the present text is longer: "A long name"
    // has 11 characters. "Road" has exactly 4 and so allows the same limit.
    EXPECT_FALSE(poName->SetCharsCountMax(4)) << "the text shown is longer";
    ASSERT_TRUE(poName->SetString(L"Road"));
    ASSERT_TRUE(poName->SetCharsCountMax(4));
    EXPECT_FALSE(oName.OnTextEntered(L"Roads"));
    // The refused "Roads" must leave the former text standing.
    EXPECT_EQ(StringC(L"Road"), oName.GetShownText());
    // A string part allows empty text by default, unlike a number part, so it has to be switched
    // off here.
    poName->SetEmptyAllowed(false);
    EXPECT_FALSE(oName.OnTextEntered(L""));

    // Neither a read-only line nor a read-only input part takes what is typed.
    oName.SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    EXPECT_FALSE(oName.OnTextEntered(L"Rail"));
    // The line is made writable again first, so that the next refusal can come from the part's own
    // state alone.
    oName.SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    EXPECT_TRUE(poName->SetCtrlState(GUI::BaseCtrlC::CS_Disabled));
    EXPECT_FALSE(oName.OnTextEntered(L"Rail"));
    // The cast forms a value the part does not accept as a state. The call must fail and leave the
    // part disabled.
    EXPECT_FALSE(poName->SetCtrlState(static_cast<GUI::BaseCtrlC::CtrlStateE>(2)));
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, poName->GetCtrlState());
}

TEST(ComboLineCtrlTest, ARefusedTextTellsTheRuleItBroke)
{
    // An empty pszSaid marks a text that is accepted without a message.
    struct CaseS
    {
        GUI::EditCtrlC::AllowedCharsE eAllowed;
        size_t nMax;
        const wchar_t* pszText;
        const wchar_t* pszSaid;
    };
    // The first text has 25 characters against a limit of 16. The two export names have 24 and 25
    // against a limit of 24, so the limit itself still passes. A tab cannot be seen in a message
    // and is therefore named by its code point.
    const CaseS aCases[] = {
        {GUI::EditCtrlC::AC_All, 16, L"A description of 25 chars", L"Enter at most 16 characters."},
        {GUI::EditCtrlC::AC_FileName, 24, L"Export of the road 12345", L""},
        {GUI::EditCtrlC::AC_FileName, 24, L"Export of the road 123456", L"Enter at most 24 characters."},
        {GUI::EditCtrlC::AC_FileName, 24, L"Road/Export", L"A file name cannot hold /."},
        {GUI::EditCtrlC::AC_FileName, 0, L"Road\\Export", L"A file name cannot hold \\."},
        {GUI::EditCtrlC::AC_FileName, 0, L"Tab\tthere", L"A file name cannot hold U+0009."},
        {GUI::EditCtrlC::AC_PointId, 16, L"P*", L"A point id cannot hold *."},
    };
    // Loaded before the loop, which compares the wording of the messages.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszText).ToUtf8());
        // The message outlives the line that caused it, so without this the accepted text could be
        // judged by a message from an earlier row.
        GUI::ClearInfoMessage();
        ComboLineCtrlC oLine(ComboLineCtrlC::IC_String);
        ASSERT_TRUE(oLine.GetStringInputCtrl()->SetCharsCountMax(oCase.nMax));
        oLine.GetStringInputCtrl()->SetAllowedCharsDef(oCase.eAllowed);
        // True is expected exactly where no message is: a refusal and its explanation go together.
        EXPECT_EQ(*oCase.pszSaid == L'\0', oLine.OnTextEntered(oCase.pszText));
        EXPECT_EQ(StringC(oCase.pszSaid), GUI::GetInfoMessage());
    }
    GUI::ClearInfoMessage();
}

TEST(ComboLineCtrlTest, ComboBoxEntriesAreNamedByTheirIds)
{
    ComboLineCtrlC oLine(ComboLineCtrlC::IC_ComboBox, 9);
    GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
    EXPECT_FALSE(poBox->HasSelection());
    EXPECT_EQ(StringC(), oLine.GetShownText());
    // AddItem returns the position of the new entry, counted from 0, or -1 when the id is already
    // in use. The refused entry takes up no position, so "Height" gets 2.
    EXPECT_EQ(0, poBox->AddItem(L"Chainage", 49));
    EXPECT_EQ(1, poBox->AddItem(L"Offset", 53));
    EXPECT_EQ(-1, poBox->AddItem(L"Offset again", 53)) << "an id names one entry";
    EXPECT_EQ(2, poBox->AddItem(L"Height", 98));
    EXPECT_EQ(3u, poBox->GetItemCount());
    // The first entry is shown until another is chosen.
    EXPECT_EQ(49, poBox->GetSelectedId());
    EXPECT_TRUE(poBox->SetSelectedId(98));
    EXPECT_EQ(StringC(L"Height"), oLine.GetShownText());
    // An unknown id is refused and the selection stays on 98, at position 2.
    EXPECT_FALSE(poBox->SetSelectedId(4711));
    EXPECT_EQ(98, poBox->GetSelectedId());
    EXPECT_EQ(2, poBox->GetSelectedPosition());

    EventRecorderC oRecorder;
    // Attached after the calls of SetSelectedId above, so the list below holds the user's choices
    // alone.
    oLine.GetSubject().Attach(&oRecorder);
    // The argument is an entry's id, not its position: 53 is "Offset", at position 1.
    EXPECT_TRUE(oLine.OnSelect(53));
    EXPECT_FALSE(oLine.OnSelect(54));
    EXPECT_FALSE(oLine.OnSelect(70000)) << "no entry id is that large";
    // Typed text chooses an entry by its full text; the beginning "Chain" is not enough.
    EXPECT_TRUE(oLine.OnTextEntered(L"Chainage"));
    EXPECT_FALSE(oLine.OnTextEntered(L"Chain"));
    EXPECT_EQ(49, poBox->GetSelectedId());
    // Two choices were taken, one by id and one by text, and both report a changed choice, not an
    // entered value. The three refused attempts add nothing.
    const std::vector<std::pair<long, long>> vExpected = {{GUI::BaseCtrlC::EVT_ChoiceChanged, 9},
                                                          {GUI::BaseCtrlC::EVT_ChoiceChanged, 9}};
    EXPECT_EQ(vExpected, oRecorder.m_vEvents);

    poBox->RemoveAll();
    EXPECT_FALSE(poBox->HasSelection());
    // With no entries left, the selected id is NO_ENTRY instead of the last one chosen.
    EXPECT_EQ(GUI::ComboBoxDynCtrlC::NO_ENTRY, poBox->GetSelectedId());
    ComboLineCtrlC oText(ComboLineCtrlC::IC_String);
    EXPECT_FALSE(oText.OnSelect(1)) << "only a combo box takes a choice";
}

TEST(ComboLineCtrlTest, AnInstalledInputPartMustFitTheKind)
{
    ComboLineCtrlC oLine(ComboLineCtrlC::IC_ComboBoxDyn);
    // A refused part stays with the caller, so the two refused ones are held by unique_ptr and
    // freed at the end of the test.
    auto poString = std::make_unique<GUI::ComboLineStringInputC>();
    EXPECT_FALSE(oLine.SetInputCtrl(poString.get(), ComboLineCtrlC::IC_ComboBoxDyn));
    EXPECT_FALSE(oLine.SetInputCtrl(nullptr, ComboLineCtrlC::IC_ComboBoxDyn));
    auto poDistance = std::make_unique<GUI::ComboLineNumberInputC>(3, false);
    // The right class alone is not enough: this is a number part, but one with decimals, and the
    // integer kind refuses it.
    EXPECT_FALSE(oLine.SetInputCtrl(poDistance.get(), ComboLineCtrlC::IC_Integer));
    auto* poBox = new GUI::ComboBoxDynCtrlC();
    poBox->AddItem(L"Job 1", 0);
    // Once accepted, the part belongs to the line, which is why the test does not delete it. Its
    // first entry is shown at once, though it was added before the part was installed.
    ASSERT_TRUE(oLine.SetInputCtrl(poBox, ComboLineCtrlC::IC_ComboBoxDyn));
    EXPECT_EQ(poBox, oLine.GetComboBoxInputCtrl());
    EXPECT_EQ(StringC(L"Job 1"), oLine.GetShownText());
}

TEST_F(GuiTest, HostKeysReachTheFocusedComboLineAndTheScreenShowsItsEntries)
{
    auto* poApplication = StartWithController(10051);
    auto* poDialog = static_cast<GUI::StandardDialogC*>(poApplication->GetController(100)->GetDialog(1));
    auto* poMode = new ComboLineCtrlC(ComboLineCtrlC::IC_ComboBox);
    poMode->SetId(4);
    poMode->SetLabel(L"Mode");
    poMode->GetComboBoxInputCtrl()->AddItem(L"Orthogonal", 1);
    poMode->GetComboBoxInputCtrl()->AddItem(L"Polar", 2);
    auto* poOffset = new ComboLineCtrlC(ComboLineCtrlC::IC_Distance, 5);
    poOffset->SetLabel(L"Offset");
    ASSERT_TRUE(poDialog->AddCtrl(poMode));
    ASSERT_TRUE(poDialog->AddCtrl(poOffset));

    ASSERT_TRUE(poDialog->SetFocus(4));
    // Keys go to the control in focus, so the focus is set before each group. The number in SELECT
    // is the entry's id; there is no entry 3.
    EXPECT_TRUE(Manager().PressKey(*GUI::KeyC::Parse("SELECT 2")));
    EXPECT_FALSE(Manager().PressKey(*GUI::KeyC::Parse("SELECT 3")));
    ASSERT_TRUE(poDialog->SetFocus(5));
    EXPECT_TRUE(Manager().PressKey(*GUI::KeyC::Parse("TEXT 1.25")));

    // The expected pieces fix the order of the fields as well as their values. A combo box adds
    // its entries and the selected id; a distance adds the unrounded number, so "1.250" is shown
    // next to a raw 1.25.
    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos,
              strJson.find("{\"id\":4,\"kind\":\"combo/box\",\"label\":\"Mode\",\"value\":\"Polar\",\"state\":\"readwrite\","
                           "\"focus\":false,\"entries\":[{\"id\":1,\"text\":\"Orthogonal\"},{\"id\":2,\"text\":\"Polar\"}],"
                           "\"selected\":2}"))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("{\"id\":5,\"kind\":\"combo/distance\",\"label\":\"Offset\","
                                              "\"value\":\"1.250\",\"state\":\"readwrite\",\"focus\":true,\"raw\":1.25}"))
        << strJson;
    const std::string strText = GUI::ScreenC::ToText();
    // The asterisk marks the selected entry, and ids stand before the equals sign.
    EXPECT_NE(std::string::npos, strText.find("[4] Mode: Polar\n|       entries: 1=Orthogonal *2=Polar\n")) << strText;
}
} // namespace

namespace
{
// A box that runs a chooser of its own, as the file pickers do: a controller with a table
// of the box's entries whose F1 takes the current row and closes.
class ChooserBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    ChooserBoxC()
    {
        AddItem(L"ALN1", 0);
        AddItem(L"ALN2", 1);
    }
    // The chooser holds a reference to this box, so it is deleted here, while the box's own
    // members still exist.
    ~ChooserBoxC() override { DeleteControllers(); }
    // The chooser is built on the first call and activated again on later ones. Its constructor
    // sets m_poTable, so the pointer is valid by the time it is returned.
    GUI::TableDialogC* GetListDialog() override
    {
        if (GetController(0) == nullptr)
        {
            auto* poChooser = new ChooserC(*this);
            AddController(0, poChooser, false);
        }
        SetActiveController(0, true);
        return m_poTable;
    }
    // The chooser's table stays the box's while the box keeps the chooser.
    void OnActiveControllerClosed(long, long lExitCode) override { m_vlExits.push_back(lExitCode); }

    // Null until the chooser is first built. The table is handed to the chooser as its dialog, so
    // the box must not delete it.
    GUI::TableDialogC* m_poTable = nullptr;
    std::vector<long> m_vlExits;

private:
    class ChooserC : public GUI::ControllerC
    {
    public:
        // Reads the entry texts of the box, which must therefore hold its two entries already. Row
        // ids 0 and 1 equal the ids of those entries, and OnF1Pressed relies on this when it
        // passes a row id on as an entry id.
        explicit ChooserC(ChooserBoxC& oBox) : m_oBox(oBox)
        {
            auto* poTable = new GUI::TableDialogC();
            poTable->SetTitle(StringC(L"Files"));
            m_poList = new GUI::ListMultiColCtrlC(9);
            m_poList->AddCol(StringC(L"Name"), 0);
            for (short n = 0; n < 2; ++n)
            {
                m_poList->AddRow(n);
                m_poList->SetCellText(0, n, oBox.GetEntryText(static_cast<size_t>(n)));
            }
            poTable->SetTable(m_poList);
            // Gives the box the pointer that GetListDialog returns.
            m_oBox.m_poTable = poTable;
            AddDialog(1, poTable, true);
            SetFunctionKey(0, Key(L"CONT"));
        }
        void OnF1Pressed() override
        {
            // Chosen before closing, so that the box already holds the new entry when it is told
            // of the exit code.
            m_oBox.SetSelectedId(m_poList->GetSelectedId());
            Close(GUI::EC_KEY_CONT);
        }

    private:
        ChooserBoxC& m_oBox;
        GUI::ListMultiColCtrlC* m_poList;
    };
};

TEST_F(GuiTest, EnterOpensTheChooserOfAFocusedBoxWhoseTableTakesUpAndDown)
{
    auto* poApplication = StartWithController(10051);
    auto* poDialog = static_cast<GUI::StandardDialogC*>(poApplication->GetController(100)->GetDialog(1));
    auto* poPlain = new ComboLineCtrlC(ComboLineCtrlC::IC_ComboBox, 3);
    poPlain->GetComboBoxInputCtrl()->AddItem(L"Only", 1);
    auto* poLine = new ComboLineCtrlC(ComboLineCtrlC::IC_ComboBoxDyn, 4);
    auto* poBox = new ChooserBoxC();
    ASSERT_TRUE(poLine->SetInputCtrl(poBox, ComboLineCtrlC::IC_ComboBoxDyn));
    ASSERT_TRUE(poDialog->AddCtrl(poPlain));
    ASSERT_TRUE(poDialog->AddCtrl(poLine));
    const auto Enter = GUI::KeyC::Plain(GUI::KeyC::KEY_Enter);
    const auto Down = GUI::KeyC::Plain(GUI::KeyC::KEY_Down);
    const auto Up = GUI::KeyC::Plain(GUI::KeyC::KEY_Up);

    // A box without a chooser takes no ENTER; nor does a read-only line with one.
    EXPECT_FALSE(Manager().PressKey(Enter));
    EXPECT_TRUE(Manager().PressKey(Down));
    ASSERT_EQ(4, poDialog->GetFocusCtrl()->GetId());
    // Sets the state of the input part, not of the line around it; that is enough to refuse ENTER.
    // The missing controller below shows that the chooser was not even built.
    poBox->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    EXPECT_FALSE(Manager().PressKey(Enter));
    EXPECT_EQ(nullptr, poBox->GetController(0));
    poBox->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);

    ASSERT_TRUE(Manager().PressKey(Enter));
    Manager().DispatchEvents();
    EXPECT_EQ(poBox->GetController(0), GUI::AppManagerC::GetDeepestController(poApplication));
    std::string strJson = GUI::ScreenC::ToJson();
    // The ids form the path from the application's controller 100 to the box's controller 0.
    EXPECT_NE(std::string::npos, strJson.find("\"controllers\":[100,0]")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"title\":\"Files\"")) << strJson;
    // The table: the keys move its row (none at first: DOWN takes the first), the focus
    // stays, and nothing moves past the last row.
    GUI::ListMultiColCtrlC* poTable = poBox->m_poTable->GetTable();
    EXPECT_EQ(GUI::ListMultiColCtrlC::NO_ROW, poTable->GetSelectedId());
    EXPECT_TRUE(Manager().PressKey(Down));
    EXPECT_EQ(0, poTable->GetSelectedId());
    EXPECT_TRUE(Manager().PressKey(Down));
    // A key that cannot move the row is reported as not taken, and the row stays where it is.
    EXPECT_FALSE(Manager().PressKey(Down));
    EXPECT_EQ(1, poTable->GetSelectedId());
    EXPECT_TRUE(Manager().PressKey(Up));
    EXPECT_FALSE(Manager().PressKey(Up));
    EXPECT_EQ(0, poTable->GetSelectedId());
    // Moves to row 1, so that F1 picks "ALN2", which differs from the first entry shown by
    // default.
    EXPECT_TRUE(Manager().PressKey(Down));
    EXPECT_EQ(poTable, poBox->m_poTable->GetFocusCtrl());

    // F1 of the chooser chooses; the line's screen is shown again with the choice.
    ASSERT_TRUE(Manager().PressKey(*GUI::KeyC::Parse("F1")));
    // The events are dispatched before the checks that the chooser has closed and controller 100
    // is the deepest again.
    Manager().DispatchEvents();
    EXPECT_EQ((std::vector<long>{GUI::EC_KEY_CONT}), poBox->m_vlExits);
    EXPECT_EQ(poApplication->GetController(100), GUI::AppManagerC::GetDeepestController(poApplication));
    EXPECT_EQ(StringC(L"ALN2"), poLine->GetShownText());
    strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("\"controllers\":[100]")) << strJson;
    // Opened again, back leaves the choice as it was.
    ASSERT_TRUE(Manager().PressKey(Enter));
    ASSERT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    Manager().DispatchEvents();
    // The list holds both closings in order. ESC does not pass through OnF1Pressed, so the box's
    // entry is not set again.
    EXPECT_EQ((std::vector<long>{GUI::EC_KEY_CONT, GUI::EC_KEY_ESC}), poBox->m_vlExits);
    EXPECT_EQ(StringC(L"ALN2"), poLine->GetShownText());
    EXPECT_TRUE(poApplication->GetController(100)->IsActive());
}
} // namespace

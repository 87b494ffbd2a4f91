// The offsets page: its lines per method, their indentation, which of them are switched
// on, and what entering a defined offset does.
#include "MeasureTestSupport.h"

#include "CV_RoadOffsetsMeasDialog.h"
#include "CV_SetoutValueItems.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ScreenC.h"

#include <map>
#include <numbers>
#include <set>
#include <vector>

using namespace MeasureTest;

namespace
{
// Tests the page through its line ids and the model items behind them. Lines are built for the
// active method, so a test picks the method before it shows the page, and deletes the application
// before it shows the page for another one.
class OffsetsPageTest : public MeasureFixture
{
protected:
    // This function hides the fixture's template of the same name, hence the qualified call. The
    // page belongs to the application started for it and is gone after DeleteApplications.
    static CV::RoadOffsetsMeasDialogC* ShowPage()
    {
        return MeasureFixture::ShowPage<CV::RoadOffsetsMeasDialogC>(CV::OffsetsMeasDialogC::PAGE_ID);
    }
    // The lines switched off.
    static std::set<long> Off(const GUI::StandardDialogC& oPage)
    {
        // A set, so the comparisons look at which lines are greyed and not at their order on the
        // page.
        std::set<long> setOff;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            if (oPage.GetCtrlAt(n)->IsGreyedOut())
            {
                setOff.insert(oPage.GetCtrlAt(n)->GetId());
            }
        }
        return setOff;
    }
    // Writes to the model only. A page already shown is brought up to date with UpdateCtrls.
    static void Switches(bool bApply, bool bHorizontal, bool bAngle, bool bSecondLine)
    {
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, bApply);
        SetoutModel()->SetBool(CV::MVI_ApplyDefHosStkRef, bHorizontal);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, bAngle);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff2ndLine, bSecondLine);
    }
};

TEST_F(OffsetsPageTest, EachMethodHasItsLines)
{
    // The lists are compared in order, so they fix the sequence on the page too: the layer methods
    // show 6 and 4 before 5. The 1 among the slope methods' lines is their empty line, which the
    // shown page gives the id -2.
    const std::vector<long> vlStringline = {3, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<long> vlSide = {3, 5, 6, 7, 10, 11, 12};
    const std::vector<long> vlManual = {3, 5, 6, 8, 9, 10, 11, 12};
    const std::vector<long> vlLayer = {3, 6, 4, 5};
    const std::vector<long> vlCheckManual = {3, 5, 6, 10, 11, 12};
    const std::vector<long> vlSlope = {3, 5, 6, 1, 10, 11, 12};
    // Covers each method the fixture registers, its own twelve and the five from the road fixture.
    const std::map<long, std::vector<long>> mapLines = {
        {1, vlStringline},    {7, vlStringline},    {3, vlSide},   {5, vlSide},   {501, vlSide},  {503, vlSide},
        {505, vlSide},        {508, vlSide},        {4, vlManual}, {8, vlManual}, {6, vlLayer},   {506, vlLayer},
        {504, vlCheckManual}, {509, vlCheckManual}, {507, {3, 6}}, {2, vlSlope},  {502, vlSlope},
    };
    // This page is never shown. It looks up the lines of the active method at each call, so one
    // object serves for all methods.
    CV::RoadOffsetsMeasDialogC oPage;
    for (const auto& [lMethod, vlExpected] : mapLines)
    {
        UseMethod(lMethod);
        std::vector<long> vlLines;
        // Positions count from 1, and 0 marks the end of the list. Further positions must give 0
        // as well: method 507 has two lines, so the loop ends at position 3 and the check below
        // asks for position 7.
        for (long lPosition = 1; oPage.GetCtrlLineId(lPosition) != 0; ++lPosition)
        {
            vlLines.push_back(oPage.GetCtrlLineId(lPosition));
        }
        EXPECT_EQ(vlExpected, vlLines) << lMethod;
        EXPECT_EQ(0, oPage.GetCtrlLineId(static_cast<long>(vlExpected.size()) + 5));
    }
    EXPECT_EQ(20, oPage.GetDialogNumber());
    EXPECT_EQ(501, oPage.GetHelpId());
}

TEST_F(OffsetsPageTest, LinesStandInUnderTheirSwitches)
{
    const struct
    {
        long lMethod;
        std::vector<std::pair<long, unsigned short>> vLines;
    } aCases[] = {
        {1, {{3, 0}, {5, 28}, {6, 28}, {7, 28}, {8, 28}, {9, 56}, {10, 0}, {11, 28}, {12, 28}}},
        // The layer methods' horizontal offset stands in twice as far.
        {6, {{3, 0}, {6, 28}, {4, 28}, {5, 56}}},
        {507, {{3, 0}, {6, 28}}},
        // The empty line of the slope methods takes no id of a line.
        {2, {{3, 0}, {5, 28}, {6, 28}, {-2, 0}, {10, 0}, {11, 28}, {12, 28}}},
    };
    for (const auto& oCase : aCases)
    {
        UseMethod(oCase.lMethod);
        CV::RoadOffsetsMeasDialogC* poPage = ShowPage();
        std::vector<std::pair<long, unsigned short>> vLines;
        for (size_t n = 0; n < poPage->GetCtrlCount(); ++n)
        {
            vLines.emplace_back(poPage->GetCtrlAt(n)->GetId(), poPage->GetCtrlAt(n)->GetIndentation());
        }
        EXPECT_EQ(oCase.vLines, vLines) << oCase.lMethod;
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    UseMethod(6);
    CV::RoadOffsetsMeasDialogC* poPage = ShowPage();
    // The expected labels are looked up by their text numbers, so the check does not depend on the
    // wording.
    EXPECT_EQ(Text(875), poPage->GetCtrl(5)->GetLabel().ToUtf8());
    EXPECT_EQ(Text(893), poPage->GetCtrl(4)->GetLabel().ToUtf8());
}

TEST_F(OffsetsPageTest, ValuesAreSwitchedOnByTheirSwitches)
{
    ObjectWizard()->SetProj2ndLine(true);
    const struct
    {
        bool bApply;
        bool bHorizontal;
        bool bAngle;
        bool bSecondLine;
        std::set<long> setOff;
    } aCases[] = {
        {false, false, false, false, {5, 6, 7, 8, 9, 11, 12}},
        {false, true, true, true, {5, 6, 7, 8, 9}},
        {true, false, false, false, {5, 9, 11, 12}},
        {true, true, false, false, {9, 11, 12}},
        {true, false, true, true, {5}},
        {true, true, true, true, {}},
    };
    SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 1.5);
    CV::RoadOffsetsMeasDialogC* poPage = ShowPage();
    for (const auto& oCase : aCases)
    {
        Switches(oCase.bApply, oCase.bHorizontal, oCase.bAngle, oCase.bSecondLine);
        poPage->UpdateCtrls();
        EXPECT_EQ(oCase.setOff, Off(*poPage)) << oCase.bApply << oCase.bHorizontal << oCase.bAngle << oCase.bSecondLine;
        EXPECT_EQ(oCase.bApply, poPage->GetCheckBoxCtrl(3)->IsChecked());
    }
    // The page refreshes its input lines from the model.
    EXPECT_EQ("1.500", Shown(*poPage->GetCtrl(5)));
}

TEST_F(OffsetsPageTest, TickingASwitchSwitchesItsLinesAtOnceAndRecomputes)
{
    ObjectWizard()->SetProj2ndLine(true);
    Switches(true, true, false, false);
    CV::RoadOffsetsMeasDialogC* poPage = ShowPage();
    RoadTest::StepMethodC* poMethod = UseMethod(1);
    ASSERT_TRUE(poPage->SetFocus(3));
    // Off: everything under it goes off.
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplyDefOff));
    EXPECT_EQ(std::set<long>({5, 6, 7, 8, 9, 11, 12}), Off(*poPage));
    // On again: the horizontal offset comes back with its switch, the angle does not.
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_EQ(std::set<long>({9, 11, 12}), Off(*poPage));
    ASSERT_TRUE(poPage->SetFocus(10));
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_EQ(std::set<long>({9}), Off(*poPage));
    // One command for each of the three presses, whether a switch goes on or off.
    EXPECT_EQ(std::vector<long>({5005, 5005, 5005}), poMethod->m_vecCommands);
    // A greyed line still shows its value and keeps its state. The raw angle is in radians: pi / 2
    // is shown as 100 gon.
    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("{\"id\":9,\"kind\":\"combo/angle\",\"label\":\"" + Text(525) +
                                              "\",\"value\":\"100.0000\",\"state\":\"readwrite\",\"focus\":false,\"indent\":56,"
                                              "\"greyed\":true,\"raw\":1.5707963267948966}"))
        << strJson;
}

TEST_F(OffsetsPageTest, WithoutASecondLineItsOffsetsAreSwitchedOffAndNotApplied)
{
    ObjectWizard()->SetProj2ndLine(false);
    Switches(true, true, true, true);
    CV::RoadOffsetsMeasDialogC* poPage = ShowPage();
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplyDefOff2ndLine));
    EXPECT_EQ(std::set<long>({10, 11, 12}), Off(*poPage));
    // A page without the second line's switch leaves the item as it is.
    GUI::AppManagerC::Instance().DeleteApplications();
    UseMethod(6);
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff2ndLine, true);
    ShowPage();
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyDefOff2ndLine));
}

TEST_F(OffsetsPageTest, AnOffsetToTheWrongSideIsPointedOutWhereTheSideIsChecked)
{
    // A message of 0 stands for no box. The wrong side depends on the method: with the check on,
    // -0.5 is pointed out for method 1 but 0.5 for method 3. Method 7 accepts -0.5 even with the
    // check on, and method 1 does so with it off.
    const struct
    {
        long lMethod;
        bool bCheckSide;
        long lHingeLine;
        const wchar_t* pszOffset;
        long lMessage;
    } aCases[] = {
        {1, true, 0, L"-0.5", 6624},  {1, true, 0, L"0.5", 0},    {1, false, 0, L"-0.5", 0},
        {3, true, 0, L"0.5", 6618},   {3, true, 0, L"-0.5", 0},   {5, true, 1, L"-0.5", 6619},
        {5, true, 1, L"0.5", 0},      {7, true, 0, L"-0.5", 0},
    };
    for (const auto& oCase : aCases)
    {
        RoadTest::StepMethodC* poMethod = UseMethod(oCase.lMethod);
        ObjectWizard()->SetRefHingeLine(oCase.lHingeLine);
        Switches(true, true, false, false);
        SetoutModel()->SetBool(CV::MVI_DefOffSidPnt, oCase.bCheckSide);
        CV::RoadOffsetsMeasDialogC* poPage = ShowPage();
        // Boxes and commands pile up over the cases, and method 1 is used in three of them.
        // Cleared here, after the page is shown, they hold only what the entry itself causes.
        m_vecBoxes.clear();
        poMethod->m_vecCommands.clear();
        ASSERT_TRUE(poPage->SetFocus(5)) << oCase.lMethod;
        ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Text(StringC(oCase.pszOffset))));
        EXPECT_EQ(oCase.lMessage == 0 ? 0u : 1u, m_vecBoxes.size()) << oCase.lMethod << " " << oCase.bCheckSide;
        // EXPECT_EQ does not end the test, so the list may still be empty here, and reading its
        // first element would then be invalid.
        if (oCase.lMessage != 0 && !m_vecBoxes.empty())
        {
            EXPECT_EQ(oCase.lMessage, m_vecBoxes[0].lNumber);
        }
        // The offset is kept and the method recomputes all the same.
        EXPECT_EQ(std::vector<long>({5005}), poMethod->m_vecCommands);
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(OffsetsPageTest, AnAngleOfZeroToTheCentrelineIsRefusedAndTheKeptAngleShown)
{
    ObjectWizard()->SetProj2ndLine(false);
    Switches(true, false, true, false);
    SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, 1.5);
    RoadTest::StepMethodC* poMethod = UseMethod(1);
    CV::RoadOffsetsMeasDialogC* poPage = ShowPage();
    ASSERT_TRUE(poPage->SetFocus(9));
    // The key counts as handled although the value is refused: the page answers with a box, leaves
    // the model at 1.5 and sends no command.
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Text(StringC(L"0"))));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6632, m_vecBoxes[0].lNumber);
    EXPECT_DOUBLE_EQ(1.5, SetoutModel()->GetDouble(CV::MVI_DefOffAngToCtl).GetDbl());
    // The kept 1.5 rad is 1.5 * 200 / pi = 95.4930 gon, so the line has dropped the typed 0.
    EXPECT_EQ("95.4930", Shown(*poPage->GetCtrl(9))) << "in gon";
    EXPECT_TRUE(poMethod->m_vecCommands.empty());
    ASSERT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Text(StringC(L"50"))));
    // Entries are taken in gon and stored in radians: 50 * pi / 200 = pi / 4. This accepted value
    // is the first to make the method recompute.
    EXPECT_NEAR(std::numbers::pi / 4.0, SetoutModel()->GetDouble(CV::MVI_DefOffAngToCtl).GetDbl(), 1e-15);
    EXPECT_EQ(std::vector<long>({5005}), poMethod->m_vecCommands);
    // A half turn and more is out of range.
    EXPECT_FALSE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Text(StringC(L"200"))));
}
} // namespace

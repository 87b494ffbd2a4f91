/*
 * Checks what the result and survey pages show and how the model turns distances and angles into
 * text. The pages are built on the fixture's model without a running application, and their lines
 * are read as plain strings. Units, decimals and coordinate order live in one global
 * configuration, so a change there reaches later tests unless it is put back. The page tests also
 * check that a change in the configuration reaches a page that is already open.
 */
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/DistanceUnit.h"
#include "THP_HptResultPage.h"
#include "THP_HptSurveyPage.h"
#include "ThpModelFixture.h"

#include <cmath>
#include <numbers>

namespace
{
class PagesTest : public ThpModelFixture
{
protected:
    // Coordinate order and angle unit are put back here, so this also happens when an assertion
    // ends a test early.
    void TearDown() override
    {
        GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
        GUI::ConfigC::Instance()->SetAngleUnit(GUI::ConfigC::AU_Gon);
        ThpModelFixture::TearDown();
    }
    // One text per line of the page, as "id label=value". The index counts from 0 by position, so
    // the line with id 6 is found at index 5.
    static std::vector<std::string> Lines(const GUI::StandardDialogC& oPage)
    {
        std::vector<std::string> vLines;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            const GUI::BaseCtrlC* poCtrl = oPage.GetCtrlAt(n);
            vLines.push_back(std::to_string(poCtrl->GetId()) + " " + poCtrl->GetLabel().ToUtf8() + "=" +
                             poCtrl->GetShownText().ToUtf8());
        }
        return vLines;
    }
};

// The plane coordinates follow the display's order, laid out again when it changes while a
// hidden point is shown; the values stay, and no line but the point id takes the focus.
TEST_F(PagesTest, TheResultPageFollowsTheCoordinateOrder)
{
    // The coordinates are given as north, east, height: 2010 has to appear as the northing and
    // 1020 as the easting.
    SetReflector(2, {2010.0, 1020.0, 100.5}, L"H1");
    m_poModel->SetComputedPoint(true);
    m_poModel->SetHiddenPointValid(true);
    THP::HptResultPageDialogC oPage(m_poModel);
    oPage.OnDialogActivated();
    m_poModel->SetPointsVecIdx(2);
    oPage.RefreshValues();
    EXPECT_EQ("6 Easting=1020.000", Lines(oPage)[5]);
    EXPECT_EQ("7 Northing=2010.000", Lines(oPage)[6]);
    for (size_t n = 1; n < oPage.GetCtrlCount(); ++n)
    {
        EXPECT_FALSE(oPage.GetCtrlAt(n)->CanFocus()) << Lines(oPage)[n];
    }
    // No RefreshValues follows: the open page has to react to the change of order by itself.
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    EXPECT_EQ("6 Northing=2010.000", Lines(oPage)[5]);
    EXPECT_EQ("7 Easting=1020.000", Lines(oPage)[6]);
    EXPECT_EQ("8 Height=100.500", Lines(oPage)[7]);

    // Without a valid hidden point the page keeps the layout it had, so northing stays first
    // although the display is now easting first.
    m_poModel->SetHiddenPointValid(false);
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ("6 Northing=2010.000", Lines(oPage)[5]) << "without a hidden point nothing changes";
    oPage.OnDialogDeactivated();
}

// Goes both ways: text entered in the line is in the configuration at once, and a stored
// configuration shows up in the line.
TEST_F(PagesTest, TheRodLengthTypedOnTheSurveyPageIsTheConfigurations)
{
    m_poConfig->m_dRodLength = 1.5;
    THP::HptSurveyPageDialogC oPage(m_poModel);
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(THP::HptSurveyPageDialogC::LINE_RodLength));
    ASSERT_NE(nullptr, poLine);
    EXPECT_EQ("1.500", poLine->GetShownText().ToUtf8());
    ASSERT_TRUE(poLine->OnTextEntered(StringC(L"2.25")));
    EXPECT_EQ(2.25, m_poConfig->m_dRodLength);
    m_poConfig->m_dRodLength = 3.0;
    // The field above was written directly, so this notification is what makes the page read the
    // rod length again.
    m_poConfig->GetSubject().Notify(THP::ConfigModelC::EVT_Stored, 0);
    EXPECT_EQ("3.000", poLine->GetShownText().ToUtf8()) << "after the configuration page stored";
}

// Distances and angles as the display shows them; a value not above -99990 is none.
TEST_F(PagesTest, ValuesAreFormattedInTheDisplaysUnits)
{
    using THP::THPModelC;
    EXPECT_EQ("-----", THPModelC::FormatDistance(-99990.0).ToUtf8());
    EXPECT_EQ("-99989.900m", THPModelC::FormatDistance(-99989.9).ToUtf8());
    EXPECT_EQ("0.020m", THPModelC::FormatDistance(0.02).ToUtf8());
    // A right angle is 100 of the 400 gon in a circle, and 1600 of the 6400 mil further down.
    EXPECT_EQ("100.0000g", THPModelC::FormatAngle(std::numbers::pi / 2).ToUtf8());
    EXPECT_EQ("-----", THPModelC::FormatAngle(-99990.0).ToUtf8());
    const double dDegree = std::numbers::pi / 180.0;
    struct CaseS
    {
        double dDegrees;
        const char* pszShown;
    };
    // In the first case 59.7 seconds round to 60 and carry through minutes and degrees, giving
    // 30°00'00" and not 29°59'60". In the last, the minus stands in front of degrees padded to
    // three places, and half a degree becomes 30 minutes.
    const CaseS aCases[] = {
        {29.0 + 59.0 / 60.0 + 59.7 / 3600.0, " 30°00'00\""},
        {12.0 + 34.0 / 60.0 + 56.0 / 3600.0, " 12°34'56\""},
        {-5.5, "-  5°30'00\""},
    };
    GUI::ConfigC::Instance()->SetAngleUnit(GUI::ConfigC::AU_DegreesMinutesSeconds);
    for (const CaseS& c : aCases)
    {
        EXPECT_EQ(c.pszShown, THPModelC::FormatAngle(c.dDegrees * dDegree).ToUtf8()) << c.dDegrees;
    }
    GUI::ConfigC::Instance()->SetAngleUnit(GUI::ConfigC::AU_Mil);
    EXPECT_EQ("1600.0000mil", THPModelC::FormatAngle(std::numbers::pi / 2).ToUtf8());
    // The angles' decimals are the surveyor's.
    GUI::ConfigC::Instance()->SetDecimalPlacesAngle(2);
    EXPECT_EQ("1600.00mil", THPModelC::FormatAngle(std::numbers::pi / 2).ToUtf8());
    GUI::ConfigC::Instance()->SetAngleUnit(GUI::ConfigC::AU_Gon);
    EXPECT_EQ("100.00g", THPModelC::FormatAngle(std::numbers::pi / 2).ToUtf8());
    GUI::ConfigC::Instance()->SetDecimalPlacesAngle(GUI::ConfigC::DEFAULT_DECIMALS_ANGLE);
    // Every code of the distance unit, with one and three decimals set: the second forms
    // keep three; 100 m tell the international foot from the US survey foot.
    const char* const apszUnits[][2] = {{"100.0m", "100.000m"},     {"328.1fi", "328.084fi"},
                                        {"328.084fi", "328.084fi"}, {"328.1ft", "328.083ft"},
                                        {"328.083ft", "328.083ft"}, {"100.000m", "100.000m"},
                                        {"328.083ft", "328.083ft"}};
    // The code is the row index of the table, so the rows must stay in code order and a new code
    // needs a row. 100 m are 328.084 international feet (100 / 0.3048) but 328.083 US survey feet
    // (100 * 3937 / 1200), which three decimals just tell apart.
    for (short nUnit = 0; nUnit <= GUI::MAX_DISTANCE_UNIT_CODE; ++nUnit)
    {
        ASSERT_TRUE(GUI::ConfigC::Instance()->SetDistanceUnitCode(nUnit));
        GUI::ConfigC::Instance()->SetDecimalPlacesDistance(1);
        EXPECT_EQ(apszUnits[nUnit][0], THPModelC::FormatDistance(100.0).ToUtf8()) << nUnit;
        GUI::ConfigC::Instance()->SetDecimalPlacesDistance(3);
        EXPECT_EQ(apszUnits[nUnit][1], THPModelC::FormatDistance(100.0).ToUtf8()) << nUnit;
        // The text for no value carries no unit, whichever code is set.
        EXPECT_EQ("-----", THPModelC::FormatDistance(-99990.0).ToUtf8()) << nUnit;
    }
    // The loop has left the highest code set, so that is the one a refused code must leave in
    // place.
    EXPECT_FALSE(GUI::ConfigC::Instance()->SetDistanceUnitCode(7));
    EXPECT_EQ(GUI::MAX_DISTANCE_UNIT_CODE, GUI::ConfigC::Instance()->GetDistanceUnitCode()) << "a code refused changes nothing";
    GUI::SetDistanceUnit(GUI::DU_Metre);
    // One buffer each: a second call overwrites the first one's text.
    const StringC& strFirst = THPModelC::FormatDistance(1.0);
    // strFirst refers to the buffer itself, so it changes with this call. A caller that needs two
    // distances at once has to copy the first.
    THPModelC::FormatDistance(2.0);
    EXPECT_EQ("2.000m", strFirst.ToUtf8());
}
} // namespace

// Angles, grades and slopes as the surveyor reads and types them: every angle unit and both
// gradient forms, on lines of each kind, held in radians whatever the unit.
#include "Common/TextDatabaseC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/EditAngleCtrlC.h"
#include "GUI/EditDistanceCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/FormatValue.h"
#include "GUI/InfoMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
using GUI::ComboLineCtrlC;
using GUI::ConfigC;
constexpr double PI = std::numbers::pi;

// Each test leaves the settings as a fresh controller has them.
class UnitsTest : public ::testing::Test
{
protected:
    // Loads the texts once for the suite, since the tests on lines compare whole messages such as
    // "Enter a number.".
    static void SetUpTestSuite() { ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR)); }
    // The configuration is one shared instance, so a unit or form set by one test would otherwise
    // carry over into the next.
    void TearDown() override
    {
        ConfigC::Instance()->SetAngleUnit(ConfigC::AU_Gon);
        ConfigC::Instance()->SetGradeForm(ConfigC::GF_Percent);
        ConfigC::Instance()->SetSlopeForm(ConfigC::GF_Ratio);
    }
};

TEST_F(UnitsTest, AnglesAreWrittenInTheConfiguredUnit)
{
    // Holds whether this test runs first or after others, because TearDown puts gon back.
    EXPECT_EQ(ConfigC::AU_Gon, ConfigC::Instance()->GetAngleUnit());
    // The table fixes the scale of each unit: a right angle is 100 gon and half a circle 3200 mil.
    // A tiny negative angle that rounds to zero loses its minus sign. For degrees, minutes and
    // seconds the decimals count the digits after the degrees as minutes, seconds and fractions: 4
    // gives whole seconds, 5 gives tenths, as in 02.5. The last case rounds 59.7 seconds up to 60
    // and shows 360 degrees, not 0.
    const struct
    {
        ConfigC::AngleUnitE eUnit;
        double dRadians;
        int nDecimals;
        const wchar_t* pszShown;
    } aCases[] = {
        {ConfigC::AU_Gon, PI / 2.0, 4, L"100.0000"},
        {ConfigC::AU_Gon, -0.00000001, 4, L"0.0000"},
        {ConfigC::AU_DecimalDegrees, PI / 4.0, 4, L"45.0000"},
        {ConfigC::AU_Mil, PI, 2, L"3200.00"},
        {ConfigC::AU_DegreesMinutesSeconds, (12.0 + 34.0 / 60.0 + 56.0 / 3600.0) * PI / 180.0, 4, L"12\u00b034'56\""},
        {ConfigC::AU_DegreesMinutesSeconds, -(1.0 + 2.5 / 3600.0) * PI / 180.0, 5, L"-1\u00b000'02.5\""},
        // Rounding carries into the minutes and degrees.
        {ConfigC::AU_DegreesMinutesSeconds, (359.0 + 59.0 / 60.0 + 59.7 / 3600.0) * PI / 180.0, 4, L"360\u00b000'00\""},
    };
    for (const auto& oCase : aCases)
    {
        ConfigC::Instance()->SetAngleUnit(oCase.eUnit);
        EXPECT_EQ(StringC(oCase.pszShown), GUI::FormatAngle(oCase.dRadians, oCase.nDecimals)) << oCase.eUnit;
    }
    // An angle that is not a number gives an empty text in whatever unit the loop left set.
    EXPECT_EQ(StringC(), GUI::FormatAngle(std::nan("")));
}

TEST_F(UnitsTest, TypedAnglesAreTakenInTheConfiguredUnit)
{
    // Degrees, minutes and seconds may be typed with their marks or packed as degrees.MMSS.
    // Packed, 12.3036 is 12 degrees 30 minutes 36 seconds, so 12 + 30/60 + 36/3600 = 12.51, and
    // 12.3 means 30 minutes, not 3. The minus sign counts even when the degrees are 0, as in
    // -0.003036, which is 30.36 seconds. Minutes or seconds of 60 and more are refused, so 12.6
    // fails, as do a missing closing mark and missing degrees.
    const struct
    {
        ConfigC::AngleUnitE eUnit;
        const wchar_t* pszTyped;
        bool bTaken;
        double dDegrees;
    } aCases[] = {
        {ConfigC::AU_Gon, L"100", true, 90.0},
        {ConfigC::AU_Gon, L"100g", false, 0.0},
        {ConfigC::AU_DecimalDegrees, L"-45.5", true, -45.5},
        {ConfigC::AU_Mil, L"1600", true, 90.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"12\u00b030'36\"", true, 12.51},
        {ConfigC::AU_DegreesMinutesSeconds, L"12\u00b030'", true, 12.5},
        {ConfigC::AU_DegreesMinutesSeconds, L"12\u00b0", true, 12.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"12.3036", true, 12.51},
        {ConfigC::AU_DegreesMinutesSeconds, L"12.3", true, 12.5},
        {ConfigC::AU_DegreesMinutesSeconds, L"-0.003036", true, -30.36 / 3600.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"12", true, 12.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"12.6", false, 0.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"12\u00b075'", false, 0.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"12\u00b030'61\"", false, 0.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"12\u00b030'36", false, 0.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"\u00b030'", false, 0.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"abc", false, 0.0},
        {ConfigC::AU_DegreesMinutesSeconds, L"", false, 0.0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszTyped).ToUtf8());
        ConfigC::Instance()->SetAngleUnit(oCase.eUnit);
        // No case expects -1 radian, so a parser that answers true without writing its result
        // fails the comparison below.
        double dRadians = -1.0;
        ASSERT_EQ(oCase.bTaken, GUI::ParseAngle(StringC(oCase.pszTyped), dRadians));
        // For a refused text only the answer is checked; its dDegrees is a filler.
        if (oCase.bTaken)
        {
            EXPECT_NEAR(oCase.dDegrees * PI / 180.0, dRadians, 1e-12);
        }
    }
}

TEST_F(UnitsTest, GradesAndSlopesAreWrittenAndTypedInTheirForms)
{
    // Held as the angle from the vertical: a rise of 3 % is atan(1 / 0.03), a batter of 1:2 atan(2).
    const double dThreePercent = std::atan(1.0 / 0.03);
    // The percentage is 100 divided by the tangent of the angle, so PI minus an angle gives the
    // same grade falling. The two forms break down at opposite ends: the vertical, angle 0, has no
    // percentage but is the ratio 1:0, and the horizontal, PI / 2, is 0 percent but has no ratio.
    // What cannot be written is shown empty.
    const struct
    {
        ConfigC::GradientFormE eForm;
        double dAngle;
        const wchar_t* pszShown;
    } aCases[] = {
        {ConfigC::GF_Percent, dThreePercent, L"3.000"},
        {ConfigC::GF_Percent, PI - dThreePercent, L"-3.000"},
        {ConfigC::GF_Percent, PI / 2.0, L"0.000"},
        {ConfigC::GF_Percent, 0.0, L""},
        {ConfigC::GF_PerMille, dThreePercent, L"30.000"},
        {ConfigC::GF_PerMille, PI - dThreePercent, L"-30.000"},
        {ConfigC::GF_Ratio, std::atan(2.0), L"1:2.000"},
        {ConfigC::GF_Ratio, PI - std::atan(2.0), L"-1:2.000"},
        {ConfigC::GF_Ratio, 0.0, L"1:0.000"},
        {ConfigC::GF_Ratio, PI / 2.0, L""},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszShown).ToUtf8());
        const StringC strShown = GUI::FormatGradient(oCase.dAngle, oCase.eForm, 3);
        EXPECT_EQ(StringC(oCase.pszShown), strShown);
        double dBack = -1.0;
        // An empty text stands for a gradient the form cannot express, so there is nothing to read
        // back.
        if (!strShown.IsEmpty())
        {
            ASSERT_TRUE(GUI::ParseGradient(strShown, oCase.eForm, dBack));
            EXPECT_NEAR(oCase.dAngle, dBack, 1e-6) << "what is shown reads back";
        }
    }
    double dAngle = 0.0;
    // A bare number is taken as the second part of the ratio: "2" means 1:2.
    EXPECT_TRUE(GUI::ParseGradient(StringC(L"2"), ConfigC::GF_Ratio, dAngle));
    EXPECT_NEAR(std::atan(2.0), dAngle, 1e-12);
    // The part before the colon must be 1 and the part after it a number without a sign; a falling
    // slope carries its minus in front of the whole, as in -1:2.000.
    for (const wchar_t* pszBad : {L"1:", L"1:-2", L"2:1", L"x", L""})
    {
        EXPECT_FALSE(GUI::ParseGradient(StringC(pszBad), ConfigC::GF_Ratio, dAngle)) << StringC(pszBad).ToUtf8();
    }
    // The unit sign is not part of the typed form, just as "100g" is refused for gon.
    EXPECT_FALSE(GUI::ParseGradient(StringC(L"3%"), ConfigC::GF_Percent, dAngle));
}

// Takes lines through showing, typing and range checks. Values and limits pass through the input
// controls in radians, while shown text, typed text and messages use the configured unit.
TEST_F(UnitsTest, LinesShowTypeAndBoundTheirKindInTheSurveyorsUnits)
{
    ConfigC::Instance()->SetAngleUnit(ConfigC::AU_DecimalDegrees);
    ComboLineCtrlC oAngle(ComboLineCtrlC::IC_AngleHz);
    ASSERT_TRUE(oAngle.GetAngleHzInputCtrl()->SetValue(PI / 2.0));
    EXPECT_EQ(StringC(L"90.0000"), oAngle.GetShownText());
    ASSERT_TRUE(oAngle.OnTextEntered(L"45"));
    EXPECT_NEAR(PI / 4.0, oAngle.GetAngleHzInputCtrl()->GetValue(), 1e-12) << "held in radians";
    // Limits are given in radians, and the message below names them in degrees.
    ASSERT_TRUE(oAngle.GetAngleHzInputCtrl()->SetRangeStd(0.0, PI));
    // Clears any earlier message, so the text compared afterwards can only come from the entry
    // that follows.
    GUI::ClearInfoMessage();
    EXPECT_FALSE(oAngle.OnTextEntered(L"190"));
    EXPECT_EQ(StringC(L"Enter a value from 0.0000 to 180.0000."), GUI::GetInfoMessage());
    // In degrees, minutes and seconds the line takes them as they are written, and refuses
    // with the number note what is not.
    ConfigC::Instance()->SetAngleUnit(ConfigC::AU_DegreesMinutesSeconds);
    ASSERT_TRUE(oAngle.OnTextEntered(L"12\u00b030'36\""));
    // 12 degrees 30 minutes 36 seconds is 12.51 degrees, which also lies within the range set
    // above.
    EXPECT_NEAR(12.51 * PI / 180.0, oAngle.GetAngleHzInputCtrl()->GetValue(), 1e-12);
    GUI::ClearInfoMessage();
    EXPECT_FALSE(oAngle.OnTextEntered(L"12\u00b030'x\""));
    EXPECT_EQ(StringC(L"Enter a number."), GUI::GetInfoMessage());
    // A refused entry leaves the value that was held before it.
    EXPECT_NEAR(12.51 * PI / 180.0, oAngle.GetAngleHzInputCtrl()->GetValue(), 1e-12);

    // Every grade kind writes a grade, the slope kind a slope.
    for (const short nType : {ComboLineCtrlC::IC_Grade, ComboLineCtrlC::IC_GradeA, ComboLineCtrlC::IC_GradeB,
                              ComboLineCtrlC::IC_BGrade})
    {
        SCOPED_TRACE(nType);
        ComboLineCtrlC oLine(nType);
        // atan(2) from the vertical is a rise of 1 over 2: 50 percent as a grade and 1:2 as a
        // slope. The texts rely on the default forms, percent for grades and ratio for slopes.
        ASSERT_TRUE(oLine.GetGradeInputCtrl()->SetValue(std::atan(2.0)));
        EXPECT_EQ(StringC(nType == ComboLineCtrlC::IC_BGrade ? L"1:2.000" : L"50.000"), oLine.GetShownText());
    }
    // A grade range in percent is given from the lower percentage up.
    ComboLineCtrlC oGrade(ComboLineCtrlC::IC_GradeA);
    // The angle grows as the grade falls, so the lower limit in radians is +10 percent and the
    // upper one -10 percent. The message has to swap them to read from -10.000 to 10.000.
    ASSERT_TRUE(oGrade.GetGradeInputCtrl()->SetRangeStd(std::atan(1.0 / 0.1), PI - std::atan(1.0 / 0.1)));
    GUI::ClearInfoMessage();
    EXPECT_FALSE(oGrade.OnTextEntered(L"12"));
    EXPECT_EQ(StringC(L"Enter a value from -10.000 to 10.000."), GUI::GetInfoMessage());
    EXPECT_TRUE(oGrade.OnTextEntered(L"-2.5"));
    // atan2 with a negative second argument gives an angle between PI / 2 and PI, which is how a
    // falling grade is held; a plain atan(100 / -2.5) would come out negative.
    EXPECT_NEAR(std::atan2(100.0, -2.5), oGrade.GetGradeInputCtrl()->GetValue(), 1e-12);
    ConfigC::Instance()->SetGradeForm(ConfigC::GF_Ratio);
    // Changing the form alters only the text, not the held angle: 2.5 percent is 1 in 40.
    EXPECT_EQ(StringC(L"-1:40.000"), oGrade.GetShownText());
}
} // namespace

namespace
{
TEST_F(UnitsTest, TablesWriteAnglesAndDistancesWithTheirUnits)
{
    // A count of -1 decimals falls back to the default, four places for both units tried here. The
    // angle is the same throughout: an eighth of a circle is 50 gon, 45 degrees or 800 mil.
    const struct
    {
        ConfigC::AngleUnitE eUnit;
        short nDecimals;
        const wchar_t* pszShown;
    } aCases[] = {
        {ConfigC::AU_Gon, -1, L"50.0000 gon"},
        {ConfigC::AU_Gon, 2, L"50.00 gon"},
        {ConfigC::AU_DecimalDegrees, -1, L"45.0000 \u00b0"},
        {ConfigC::AU_Mil, 1, L"800.0 mil"},
    };
    for (const auto& oCase : aCases)
    {
        ConfigC::Instance()->SetAngleUnit(oCase.eUnit);
        EXPECT_EQ(StringC(oCase.pszShown), GUI::EditAngleCtrlC::Value2String(PI / 4.0, oCase.nDecimals, true));
    }
    // Still in mil, the unit of the loop's last case; a false last argument leaves off the unit
    // name.
    EXPECT_EQ(StringC(L"800.0"), GUI::EditAngleCtrlC::Value2String(PI / 4.0, 1, false));
    // An undefined value gives an empty text without even a unit, so a table cell stays blank.
    EXPECT_EQ(StringC(), GUI::EditAngleCtrlC::Value2String(GMP::UNDEFINED_DOUBLE, -1, true));
    // Distances take no count of decimals here and are rounded to the millimetre: 12.3456 becomes
    // 12.346.
    EXPECT_EQ(StringC(L"12.346 m"), GUI::EditDistanceCtrlC::Value2String(12.3456, true));
    EXPECT_EQ(StringC(L"12.346"), GUI::EditDistanceCtrlC::Value2String(12.3456, false));
}
} // namespace

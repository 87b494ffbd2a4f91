/*
 * Feeds ABL::BullsEyeDrawCtrlC a design point, an orientation and, where needed, a measured point
 * or display record, then checks the SVG text that ToSvg returns. The setters only prepare state;
 * each case builds a new control, so nothing carries over between cases except the distance unit,
 * which is set outside the control. Positions are checked as literal attribute text, words and
 * values as the full content of text elements. The expected numbers follow from a centre at 80,80
 * and an outer ring of radius 70, with y growing downwards as in SVG.
 */
#include "ABL/BullsEyeDrawCtrlC.h"
#include "GMP/LineC.h"
#include "GUI/DistanceUnit.h"
#include "../GUI/SvgPictureCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using ABL::BullsEyeDrawCtrlC;

// The value of an attribute of the first element of a class, as the picture writes it.
std::string Attribute(const std::string& strSvg, const std::string& strClass, const std::string& strName)
{
    const size_t nAt = strSvg.find("class=\"" + strClass + "\"");
    if (nAt == std::string::npos)
        return "<none>";
    // The leading space makes the name match as a whole: asking for "x" does not stop at "cx".
    const size_t nName = strSvg.find(' ' + strName + "=\"", nAt);
    // The 3 covers the space before the name and the equals sign and quote after it, so nValue is
    // the first character of the value.
    const size_t nValue = nName + strName.size() + 3;
    return strSvg.substr(nValue, strSvg.find('"', nValue) - nValue);
}

// The measured point sits where the graphic's orientation and range put it: up is north,
// along the alignment or towards the station; beyond the range it stays on the ring.
TEST(BullsEyeSvgTest, TheMeasuredPointByOrientationRangeAndTolerance)
{
    // The expected values are strings because the number format is checked too: "122" has to come
    // without trailing zeros.
    struct CaseS
    {
        const char* pszName;
        int nOrientation;
        bool bAutoRange;
        int nTolerance;
        GMP::Point3DC oCurrent;
        const char* pszX;
        const char* pszY;
        const char* pszRange;
        const char* pszInside;
    };
    // First row: 0.3 east and 0.4 north in a range of 0.5 give x = 80 + 70 * 0.6 = 122 and y = 80
    // - 70 * 0.8 = 24. Second row: with east turned up, 0.3 along gives y = 80 - 70 * 0.06 = 75.8,
    // and 0.4 to the left gives x = 80 - 70 * 0.08 = 74.4. Third row: 10 north in a range of 5 is
    // held on the ring at y = 80 - 70 = 10. Last row: with no offset at all the automatic range is
    // still 0.1, not zero.
    const CaseS aCases[] = {
        {"north, the range around it", BullsEyeDrawCtrlC::OM_North, true, BullsEyeDrawCtrlC::PT_Circle,
         {100.3, 200.4, 0.0}, "122", "24", "0.5", "false"},
        {"along an eastward alignment", BullsEyeDrawCtrlC::OM_Alignment, false, BullsEyeDrawCtrlC::PT_AlongAcross,
         {100.3, 200.4, 0.0}, "74.4", "75.8", "5", "true"},
        {"beyond the fixed range", BullsEyeDrawCtrlC::OM_North, false, BullsEyeDrawCtrlC::PT_Circle,
         {100.0, 210.0, 0.0}, "80", "10", "5", "false"},
        {"on the design point", BullsEyeDrawCtrlC::OM_North, true, BullsEyeDrawCtrlC::PT_Circle,
         {100.0, 200.0, 0.0}, "80", "80", "0.1", "true"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        BullsEyeDrawCtrlC oBullsEye;
        oBullsEye.SetOrientationMode(oCase.nOrientation);
        oBullsEye.SetAutoRange(oCase.bAutoRange);
        oBullsEye.SetPositionTolerance(oCase.nTolerance, 0.5, 0.5);
        // The eastward alignment is set in every case, so the rows with OM_North also prove that
        // it does not turn the graphic in that mode.
        oBullsEye.SetAlignment(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0)));
        oBullsEye.SetTargetPoint(GMP::Point3DC(100.0, 200.0, 0.0), false);
        oBullsEye.SetCurrentPoint(oCase.oCurrent, false);
        const std::string strSvg = oBullsEye.ToSvg();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check: nothing may stand before the XML declaration.
        EXPECT_EQ(strSvg.rfind("<?xml", 0), 0u);
        EXPECT_EQ(Attribute(strSvg, "current", "cx"), oCase.pszX) << strSvg;
        EXPECT_EQ(Attribute(strSvg, "current", "cy"), oCase.pszY) << strSvg;
        EXPECT_EQ(Attribute(strSvg, "ring", "data-range"), oCase.pszRange);
        EXPECT_EQ(Attribute(strSvg, "current", "data-inside"), oCase.pszInside);
        EXPECT_NE(strSvg.find("class=\"target\""), std::string::npos);
    }
}

// SetCurrentPoint is never called, so the element of class "current" has to be missing altogether
// instead of being drawn at some default place. The values come from the display record and do not
// depend on a measured point.
TEST(BullsEyeSvgTest, WithoutAMeasurementOnlyTheDesignPointAndTheValuesAreDrawn)
{
    BullsEyeDrawCtrlC oBullsEye;
    oBullsEye.SetTargetPoint(GMP::Point3DC(1.0, 2.0, 3.0), false);
    oBullsEye.SetOrientationMode(BullsEyeDrawCtrlC::OM_ToStation);
    // The angle brackets in the name would break the markup if they were written as they are; the
    // name has to appear as ST&lt;1&gt;.
    oBullsEye.SetStationReference(GMP::Point3DC(0.0, 0.0, 0.0), StringC(L"ST<1>"));
    BullsEyeDrawCtrlC::DisplayRecordS oRecord;
    // The first member marks the value as present, the second is the value. A positive value along
    // the sight reads "out", so 1.25 becomes "out 1.250 m".
    oRecord.oAlong = {true, 1.25};
    oBullsEye.SetDisplayRecord(oRecord);
    const std::string strSvg = oBullsEye.ToSvg();
    EXPECT_EQ(strSvg.find("class=\"current\""), std::string::npos);
    EXPECT_EQ(strSvg.find("class=\"tolerance\""), std::string::npos) << "no tolerance set";
    EXPECT_NE(strSvg.find(">out 1.250 m</text>"), std::string::npos) << "along the sight, with its side" << strSvg;
    EXPECT_NE(strSvg.find(">ST&lt;1&gt;</text>"), std::string::npos) << "the reference's name, escaped";
}

// The values stand inside the frame in the surveyor's unit with the screen's three
// decimals, each on its line, with the cut or fill to the design height; the outer ring
// gives the range it stands for.
TEST(BullsEyeSvgTest, TheValuesAreInTheSurveyorsUnitInsideTheFrame)
{
    // The height line compares the measured height with the design height of 100: 100.0334 lies
    // above it and reads "cut 0.033 m", 99.9 lies below it and reads "fill 0.100 m", and equal
    // heights read "fill".
    struct CaseS
    {
        GUI::DistanceUnitE eUnit;
        double dCurrentHeight;
        double dAcross;
        std::vector<std::string> vecLines;
        const char* pszRing;
    };
    // The foot row shows that the metre value is converted first and rounded last: 0.24004 /
    // 0.3048 = 0.7875 gives 0.788, while the already rounded 0.240 would give 0.787. Likewise
    // 0.0334 m gives 0.110 ft, where 0.033 m would give 0.108. The ring's 0.5 m becomes 1.640 ft.
    const CaseS aCases[] = {
        {GUI::DU_Metre, 100.0334, 0.24004, {"in 0.000 m", "right 0.240 m", "cut 0.033 m"}, "ring 0.500 m"},
        {GUI::DU_Metre, 99.9, -0.24004, {"in 0.000 m", "left 0.240 m", "fill 0.100 m"}, "ring 0.500 m"},
        // Shown as nought, a move keeps the page's word: that of its sign, left at nought.
        {GUI::DU_Metre, 100.0, -0.0004, {"in 0.000 m", "left 0.000 m", "fill 0.000 m"}, "ring 0.500 m"},
        {GUI::DU_Metre, 100.0, 0.0003, {"in 0.000 m", "right 0.000 m", "fill 0.000 m"}, "ring 0.500 m"},
        {GUI::DU_Metre, 100.0, 0.0, {"in 0.000 m", "left 0.000 m", "fill 0.000 m"}, "ring 0.500 m"},
        {GUI::DU_InternationalFoot, 100.0334, 0.24004, {"in 0.000 ft", "right 0.788 ft", "cut 0.110 ft"}, "ring 1.640 ft"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.vecLines.back());
        // The unit belongs to no control and outlasts this case, so it is set before drawing and
        // put back to metres straight after ToSvg, ahead of the checks.
        GUI::SetDistanceUnit(oCase.eUnit);
        BullsEyeDrawCtrlC oBullsEye;
        oBullsEye.SetOrientationMode(BullsEyeDrawCtrlC::OM_North);
        oBullsEye.SetAutoRange(true);
        oBullsEye.SetTargetPoint(GMP::Point3DC(100.0, 200.0, 100.0), true);
        // The point lies 0.24 east of the target, and the automatic range goes up to 0.5 for it,
        // which is the value expected at the ring.
        oBullsEye.SetCurrentPoint(GMP::Point3DC(100.24, 200.0, oCase.dCurrentHeight), true);
        BullsEyeDrawCtrlC::DisplayRecordS oRecord;
        // Too small for three decimals, yet its sign still picks the word: "in 0.000 m", with no
        // minus sign before the nought.
        oRecord.oAlong = {true, -0.0001};
        oRecord.oAcross = {true, oCase.dAcross};
        oBullsEye.SetDisplayRecord(oRecord);
        const std::string strSvg = oBullsEye.ToSvg();
        GUI::SetDistanceUnit(GUI::DU_Metre);
        // Check returns its findings as strings. Comparing with an empty list makes a failure
        // print them.
        EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
        // Each search starts where the last line was found, so the lines must also follow one
        // another in this order. Once a line is missing nAt is npos, and the searches after it
        // fail as well.
        size_t nAt = 0;
        for (const std::string& strLine : oCase.vecLines)
        {
            nAt = strSvg.find(">" + strLine + "</text>", nAt);
            EXPECT_NE(nAt, std::string::npos) << strLine << " in " << strSvg;
        }
        EXPECT_NE(strSvg.find(std::string(">") + oCase.pszRing + "</text>"), std::string::npos) << strSvg;
    }
}

// The orientation reference has its mark on the ring where it lies: north or the point
// turned to straight up, the station looked from straight down; without a reference none.
TEST(BullsEyeSvgTest, TheOrientationReferenceIsMarkedWhereItLies)
{
    // An empty pszName stands for a mode whose reference was never set; such a row expects no
    // mark, and its bUp and pszWord are not looked at.
    struct CaseS
    {
        int nMode;
        bool bStation;
        const char* pszName;
        bool bUp;
        const char* pszWord;
    };
    const CaseS aCases[] = {
        {BullsEyeDrawCtrlC::OM_North, false, "N", true, "north"},
        {BullsEyeDrawCtrlC::OM_ToStation, true, "S7", true, "station"},
        {BullsEyeDrawCtrlC::OM_FromStation, true, "S7", false, "station"},
        {BullsEyeDrawCtrlC::OM_ReferencePoint, false, "", true, ""},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nMode);
        BullsEyeDrawCtrlC oBullsEye;
        oBullsEye.SetOrientationMode(oCase.nMode);
        if (oCase.bStation)
            oBullsEye.SetStationReference(GMP::Point3DC(0.0, 0.0, 0.0), StringC(L"S7"));
        // The station at 0,0 lies south-west of this target. The mark is still expected straight
        // up or down, because the graphic is turned to the reference, not the mark moved round the
        // ring.
        oBullsEye.SetTargetPoint(GMP::Point3DC(10.0, 10.0, 0.0), true);
        const std::string strSvg = oBullsEye.ToSvg();
        EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
        if (*oCase.pszName == '\0')
        {
            // Without a mark there is no tip, name or word to look for, so the remaining checks
            // are skipped.
            EXPECT_EQ(strSvg.find("class=\"orientation\""), std::string::npos) << "no reference handed";
            continue;
        }
        EXPECT_NE(strSvg.find(std::string(">") + oCase.pszName + "</text>"), std::string::npos) << strSvg;
        // The mark's tip beyond the ring: above it or below.
        const std::string strTip = oCase.bUp ? "<path d=\"M80,3 " : "<path d=\"M80,157 ";
        // The ring reaches from y = 10 to y = 150, so a tip at 3 or 157 lies 7 beyond it. The text
        // matches only if the path starts with the tip.
        EXPECT_NE(strSvg.find(strTip), std::string::npos) << strSvg;
        EXPECT_NE(strSvg.find("class=\"target\""), std::string::npos);
        EXPECT_NE(strSvg.find(std::string(">") + oCase.pszWord + "</text>"), std::string::npos) << "the key of the symbols";
        EXPECT_EQ(strSvg.find(">measured</text>"), std::string::npos) << "nothing measured yet";
    }
}
} // namespace

// The key names only what the graphic drew: no measured point before a measurement, no
// reference mark without a reference.
TEST(BullsEyeSvgTest, TheLegendNamesOnlyWhatIsDrawn)
{
    // vecShown holds the words that must be in the key, vecLeftOut those that must not. The last
    // row selects OM_ReferencePoint without setting a point, so "reference" has to stay out.
    struct CaseS
    {
        bool bCurrent;
        int nMode;
        std::vector<std::string> vecShown;
        std::vector<std::string> vecLeftOut;
    };
    const CaseS aCases[] = {
        {false, BullsEyeDrawCtrlC::OM_North, {"target", "north"}, {"measured"}},
        {true, BullsEyeDrawCtrlC::OM_North, {"measured", "target", "north"}, {}},
        {true, BullsEyeDrawCtrlC::OM_ReferencePoint, {"measured", "target"}, {"reference"}},
    };
    for (const CaseS& oCase : aCases)
    {
        // The last two rows share their first word; the mode added to it tells them apart in a
        // failure message.
        SCOPED_TRACE(oCase.vecShown.front() + std::to_string(oCase.nMode));
        BullsEyeDrawCtrlC oBullsEye;
        oBullsEye.SetOrientationMode(oCase.nMode);
        oBullsEye.SetTargetPoint(GMP::Point3DC(100.0, 200.0, 100.0), true);
        if (oCase.bCurrent)
            oBullsEye.SetCurrentPoint(GMP::Point3DC(100.2, 200.0, 100.0), true);
        const std::string strSvg = oBullsEye.ToSvg();
        // Everything before the legend is cut off, so a word written elsewhere in the graphic
        // cannot stand in for a missing entry.
        const std::string strLegend = strSvg.substr(strSvg.find("<g class=\"legend\">"));
        for (const std::string& strName : oCase.vecShown)
            EXPECT_NE(strLegend.find(">" + strName + "</text>"), std::string::npos) << strLegend;
        for (const std::string& strName : oCase.vecLeftOut)
            EXPECT_EQ(strLegend.find(">" + strName + "</text>"), std::string::npos) << strLegend;
    }
}

namespace
{
// The legend's reference entry is the ring's mark as drawn there, pointing the same way,
// with one word for its kind: a station measured from is a downward triangle "station" in
// both places.
TEST(BullsEyeSvgTest, TheLegendShowsTheRingsReferenceMarkUnderOneWord)
{
    // Reads the direction of a triangle from the first two points of the first path in the text.
    // The path has to start with the tip and go on to the base as "M x,y L x,y", the form sscanf
    // expects here.
    const auto TipPointsDown = [](const std::string& strGroup) {
        // The path's first point is the tip; below the base (larger y) when it points down.
        const size_t nPath = strGroup.find("<path d=\"M");
        EXPECT_NE(std::string::npos, nPath) << strGroup;
        double dTipX = 0.0, dTipY = 0.0, dBaseX = 0.0, dBaseY = 0.0;
        std::sscanf(strGroup.c_str() + nPath, "<path d=\"M%lf,%lf L%lf,%lf", &dTipX, &dTipY, &dBaseX, &dBaseY);
        return dTipY > dBaseY;
    };
    const struct
    {
        int nMode;
        const char* pszWord;
        bool bDown;
    } aCases[] = {{BullsEyeDrawCtrlC::OM_FromStation, "station", true},
                  {BullsEyeDrawCtrlC::OM_ToStation, "station", false},
                  {BullsEyeDrawCtrlC::OM_ReferencePoint, "reference", false},
                  {BullsEyeDrawCtrlC::OM_North, "north", false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nMode);
        BullsEyeDrawCtrlC oBullsEye;
        oBullsEye.SetOrientationMode(oCase.nMode);
        // OM_North is given a station as well, and its row still expects the word "north": the
        // mode decides the kind of mark, not which reference happens to be set.
        if (oCase.nMode == BullsEyeDrawCtrlC::OM_ReferencePoint)
            oBullsEye.SetReferencePoint(GMP::Point3DC(90.0, 190.0, 100.0), StringC(L"R7"));
        else
            oBullsEye.SetStationReference(GMP::Point3DC(90.0, 190.0, 100.0), StringC());
        oBullsEye.SetTargetPoint(GMP::Point3DC(100.0, 200.0, 100.0), true);
        oBullsEye.SetCurrentPoint(GMP::Point3DC(100.2, 200.0, 100.0), true);
        const std::string strSvg = oBullsEye.ToSvg();
        const size_t nRing = strSvg.find("<g class=\"orientation\">");
        // Has to stop the test here, since substr further down would throw when given npos.
        ASSERT_NE(std::string::npos, nRing) << strSvg;
        const std::string strLegend = strSvg.substr(strSvg.find("<g class=\"legend\">"));
        // The entry is found by the fill colour of its mark. As the fill is an attribute inside
        // the path element, the search back for "<path" below leads to the start of that same
        // element.
        const size_t nEntry = strLegend.find("fill=\"#8000c0\"");
        ASSERT_NE(std::string::npos, nEntry) << strLegend;
        // The ring's mark and the legend's entry are each compared with the expected direction, so
        // the two cannot differ from one another either.
        EXPECT_EQ(oCase.bDown, TipPointsDown(strSvg.substr(nRing)));
        EXPECT_EQ(oCase.bDown, TipPointsDown(strLegend.substr(strLegend.rfind("<path", nEntry))));
        EXPECT_NE(std::string::npos, strLegend.find(std::string(">") + oCase.pszWord + "</text>")) << strLegend;
        // The abbreviated form must not appear beside the full word; one kind of reference has one
        // name.
        EXPECT_EQ(std::string::npos, strLegend.find(">ref.</text>")) << strLegend;
    }
}
} // namespace

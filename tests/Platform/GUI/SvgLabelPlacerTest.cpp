#include "GUI/SvgLabelPlacerC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using GUI::SvgLabelPlacerC;

// A name tries right above, right below, left above and left below its symbol, then above
// and below its middle, in that order, skipping a place that something holds or that leaves the view; with none left
// it is not written.
TEST(SvgLabelPlacerTest, ANameTakesTheFirstFreePlaceAroundItsSymbol)
{
    const SvgLabelPlacerC::BoxS oSymbol{97.0, 97.0, 103.0, 103.0};
    const std::vector<SvgLabelPlacerC::PlaceS> vecAround = SvgLabelPlacerC::AroundSymbol(oSymbol, 9.0);
    ASSERT_EQ(vecAround.size(), 6u);
    struct CaseS
    {
        const char* pszName;
        int nTaken; // places held before, from the first
        double dViewWidth;
        int nExpected; // -1: left out
    };
    const CaseS aCases[] = {
        {"all free", 0, 200.0, 0},
        {"right above held", 1, 200.0, 1},
        {"both right places held", 2, 200.0, 2},
        {"three held", 3, 200.0, 3},
        {"all held", 4, 200.0, -1},
        {"the right places beyond the view", 0, 110.0, 2},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        SvgLabelPlacerC oPlacer(oCase.dViewWidth, 200.0);
        oPlacer.Reserve(oSymbol);
        for (int n = 0; n < oCase.nTaken; ++n)
            oPlacer.Reserve(SvgLabelPlacerC::TextBox("X", 9.0, vecAround[static_cast<size_t>(n)]));
        SvgLabelPlacerC::PlaceS oChosen;
        const bool bPlaced = oPlacer.Place("P100", 9.0, vecAround, oChosen);
        ASSERT_EQ(bPlaced, oCase.nExpected >= 0);
        if (!bPlaced)
            continue;
        const SvgLabelPlacerC::PlaceS& oExpected = vecAround[static_cast<size_t>(oCase.nExpected)];
        EXPECT_EQ(oChosen.dX, oExpected.dX);
        EXPECT_EQ(oChosen.dY, oExpected.dY);
        EXPECT_STREQ(oChosen.pszAnchor, oExpected.pszAnchor);
        EXPECT_FALSE(SvgLabelPlacerC::TextBox("P100", 9.0, oChosen).Overlaps(oSymbol));
    }
}

TEST(SvgLabelPlacerTest, APlacedNameHoldsItsPlaceAgainstTheNext)
{
    SvgLabelPlacerC oPlacer(200.0, 200.0);
    const std::vector<SvgLabelPlacerC::PlaceS> vecOne = {{50.0, 50.0, "start"}};
    SvgLabelPlacerC::PlaceS oChosen;
    EXPECT_TRUE(oPlacer.Place("S1", 9.0, vecOne, oChosen));
    EXPECT_FALSE(oPlacer.Place("S2", 9.0, vecOne, oChosen)) << "the same place is taken";
    // Two characters of 9 pixels end before 62: a name starting there is clear but would
    // read on from the first, so that a place a blank's width off goes first, on either
    // side; one a line below is apart; close beside is taken where nothing else is left.
    EXPECT_TRUE(oPlacer.Place("S3", 9.0, {{62.0, 50.0, "start"}, {64.0, 50.0, "start"}}, oChosen));
    EXPECT_EQ(oChosen.dX, 64.0);
    EXPECT_TRUE(oPlacer.Place("S4", 9.0, {{49.0, 50.0, "end"}, {50.0, 62.0, "start"}}, oChosen));
    EXPECT_EQ(oChosen.dY, 62.0);
    EXPECT_TRUE(oPlacer.Place("S5", 9.0, {{49.0, 50.0, "end"}}, oChosen));
    // Anchored in the middle or at the end, the box lies around or before the point.
    const SvgLabelPlacerC::BoxS oMiddle = SvgLabelPlacerC::TextBox("ABCD", 10.0, {100.0, 20.0, "middle"});
    const SvgLabelPlacerC::BoxS oEnd = SvgLabelPlacerC::TextBox("ABCD", 10.0, {100.0, 20.0, "end"});
    EXPECT_DOUBLE_EQ(100.0, 0.5 * (oMiddle.dLeft + oMiddle.dRight));
    EXPECT_DOUBLE_EQ(100.0, oEnd.dRight);
    EXPECT_LT(oEnd.dTop, 20.0);
    EXPECT_GT(oEnd.dBottom, 20.0);
    // A character is counted once, however many bytes it takes.
    EXPECT_DOUBLE_EQ(SvgLabelPlacerC::TextBox("Ä", 10.0, {}).dRight, SvgLabelPlacerC::TextBox("A", 10.0, {}).dRight);
}

// A name of two lines (a PI's two coordinates) is as wide as its longer line and a line
// taller; above its symbol it starts a line higher, so that neither line covers the symbol.
TEST(SvgLabelPlacerTest, ANameOfSeveralLinesIsBoxedWholeAndKeepsClearOfItsSymbol)
{
    const SvgLabelPlacerC::BoxS oOne = SvgLabelPlacerC::TextBox("1000.000 m", 9.0, {50.0, 50.0, "start"});
    const SvgLabelPlacerC::BoxS oTwo = SvgLabelPlacerC::TextBox("1000.000 m\n2000.0 m", 9.0, {50.0, 50.0, "start"});
    EXPECT_DOUBLE_EQ(oOne.dRight, oTwo.dRight) << "the longer line";
    EXPECT_DOUBLE_EQ(oOne.dTop, oTwo.dTop);
    EXPECT_DOUBLE_EQ(oOne.dBottom + SvgLabelPlacerC::LINE_SPACING * 9.0, oTwo.dBottom);
    EXPECT_EQ(2U, SvgLabelPlacerC::LineCount("a\nb"));
    EXPECT_EQ(1U, SvgLabelPlacerC::LineCount("ab"));
    const SvgLabelPlacerC::BoxS oSymbol{97.0, 97.0, 103.0, 103.0};
    for (const SvgLabelPlacerC::PlaceS& oPlace : SvgLabelPlacerC::AroundSymbol(oSymbol, 9.0, 2))
    {
        EXPECT_FALSE(SvgLabelPlacerC::TextBox("1000.000 m\n2000.0 m", 9.0, oPlace).Overlaps(oSymbol))
            << oPlace.dX << ", " << oPlace.dY;
    }
}
// A place whose name leaves the view slides back inside along the frame, a pixel off it, and
// keeps its anchor; one inside stays, and a name wider than the view is not moved.
TEST(SvgLabelPlacerTest, ANameLeavingTheViewSlidesBackInsideAlongTheFrame)
{
    const SvgLabelPlacerC oPlacer(200.0, 100.0);
    const std::string strName = "E 1000.000 m\nN 2000.000 m";
    struct CaseS
    {
        const char* pszName;
        SvgLabelPlacerC::PlaceS oPlace;
        double dLeft; // where the box starts after
        double dTop;
    };
    const SvgLabelPlacerC::BoxS oAt = SvgLabelPlacerC::TextBox(strName, 9.0, {50.0, 50.0, "start"});
    const double dWidth = oAt.dRight - oAt.dLeft;
    const double dHeight = oAt.dBottom - oAt.dTop;
    const CaseS aCases[] = {
        {"inside", {50.0, 50.0, "start"}, oAt.dLeft, oAt.dTop},
        {"beyond the right", {180.0, 50.0, "start"}, 199.0 - dWidth, oAt.dTop},
        {"before the left, anchored at its end", {20.0, 50.0, "end"}, 1.0, oAt.dTop},
        {"above the top", {50.0, 2.0, "start"}, oAt.dLeft, 1.0},
        {"below the bottom in a corner", {190.0, 99.0, "middle"}, 199.0 - dWidth, 99.0 - dHeight},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const SvgLabelPlacerC::PlaceS oInside = oPlacer.IntoView(strName, 9.0, oCase.oPlace);
        EXPECT_STREQ(oCase.oPlace.pszAnchor, oInside.pszAnchor);
        const SvgLabelPlacerC::BoxS oBox = SvgLabelPlacerC::TextBox(strName, 9.0, oInside);
        EXPECT_NEAR(oCase.dLeft, oBox.dLeft, 1e-9);
        EXPECT_NEAR(oCase.dTop, oBox.dTop, 1e-9);
        EXPECT_TRUE(oPlacer.IsInside(oBox));
    }
    const SvgLabelPlacerC oNarrow(40.0, 100.0);
    const SvgLabelPlacerC::PlaceS oWide = oNarrow.IntoView(strName, 9.0, {30.0, 50.0, "start"});
    EXPECT_DOUBLE_EQ(30.0, oWide.dX);
    EXPECT_DOUBLE_EQ(50.0, oWide.dY);
}

// A name may touch what is reserved along a side but not overlap it by a hair, wherever the
// reserved box lies on the pixels: at whole pixels, between them, or reaching out of the view.
// Each place is judged as testing it against every box reserved and placed before would.
TEST(SvgLabelPlacerTest, ANameTouchesWhatIsReservedButNeverOverlapsIt)
{
    SvgLabelPlacerC oPlacer(200.0, 150.0);
    std::vector<SvgLabelPlacerC::BoxS> vecTaken = {
        {40.0, 40.0, 60.0, 60.0}, {100.3, 40.3, 120.7, 60.7}, {-10.0, 100.0, 30.0, 160.0}, {150.0, 100.0, 150.5, 100.5}};
    for (const SvgLabelPlacerC::BoxS& oBox : vecTaken)
        oPlacer.Reserve(oBox);
    std::vector<SvgLabelPlacerC::PlaceS> vecPlaces;
    for (const SvgLabelPlacerC::BoxS& oBox : std::vector<SvgLabelPlacerC::BoxS>(vecTaken))
        for (const double dHair : {0.0, 1e-9, -1e-9})
        {
            // A name of 10 pixels starts at its place, 8 above and 2.5 below its baseline.
            vecPlaces.push_back({oBox.dRight - dHair, oBox.dTop + 9.0, "start"});
            vecPlaces.push_back({oBox.dLeft + dHair, oBox.dTop + 9.0, "end"});
            vecPlaces.push_back({oBox.dLeft + 1.0, oBox.dTop - 2.5 + dHair, "start"});
            vecPlaces.push_back({oBox.dLeft + 1.0, oBox.dBottom + 8.0 - dHair, "start"});
        }
    unsigned int unState = 5;
    for (int n = 0; n < 400; ++n)
    {
        unState = unState * 1103515245u + 12345u;
        vecPlaces.push_back({static_cast<double>(unState % 2000u) / 10.0, static_cast<double>((unState >> 12) % 1500u) / 10.0, "middle"});
    }
    size_t nPlaced = 0;
    for (const SvgLabelPlacerC::PlaceS& oPlace : vecPlaces)
    {
        const SvgLabelPlacerC::BoxS oBox = SvgLabelPlacerC::TextBox("AB", 10.0, oPlace);
        const bool bFree = oPlacer.IsInside(oBox) && std::none_of(vecTaken.begin(), vecTaken.end(), [&](const SvgLabelPlacerC::BoxS& oTaken) {
                               return oTaken.Overlaps(oBox);
                           });
        SvgLabelPlacerC::PlaceS oChosen;
        ASSERT_EQ(oPlacer.Place("AB", 10.0, {oPlace}, oChosen), bFree) << oPlace.dX << ", " << oPlace.dY << ' ' << oPlace.pszAnchor;
        if (bFree)
        {
            vecTaken.push_back(oBox);
            ++nPlaced;
        }
    }
    EXPECT_GT(nPlaced, 20u) << "the places touching a box are free";
}
} // namespace

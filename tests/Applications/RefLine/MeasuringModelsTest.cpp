// The reference-line parts of the survey and stake-out models: the items they declare and
// the cut/fill of a height difference by the way each one counts it.
#include "REF_RefLineModel.h"
#include "REF_StakeoutModel.h"
#include "REF_SurveyModel.h"

#include "GMP/UndefinedValue.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using REF::OptionalDoubleC;
using REF::RefLineModelC;

// The marker stands for an item without a value, so a row can tell it from an item whose text
// happens to be empty.
std::string CutFill(const RefLineModelC& oModel)
{
    StringC strText;
    return oModel.GetItemVal(RefLineModelC::MI_CUT_FILL, strText) ? strText.ToUtf8() : std::string("<empty>");
}

// The expected texts come from the formatter of the user interface, so the rows check the letter
// and the dropped sign, not how a number is written.
std::string Distance(double d) { return GUI::FormatDistance(d, 0).ToUtf8(); }

TEST(MeasuringModelsTest, CutAndFillFollowHowEachModelCountsItsHeightDifference)
{
    UTL::ClearAssertionReports();
    const struct
    {
        bool bStake;
        double dDelta;
        std::string strText;
    } aRows[] = {
        // Stake-out: design minus measured, a positive difference is fill.
        {true, 0.0, "C" + Distance(0.0)},
        {true, 0.1, "F" + Distance(0.1)},
        {true, -0.25, "C" + Distance(0.25)},
        // Survey: measured minus line, above the line is cut.
        {false, 0.1, "C" + Distance(0.1)},
        {false, 0.0, "C" + Distance(0.0)},
        {false, -0.25, "F" + Distance(0.25)},
    };
    // The same 0.1 is F for stake-out and C for survey, as the two count the difference in
    // opposite directions. Zero is C in both.
    for (const auto& oRow : aRows)
    {
        RefLineModelC oModel(nullptr);
        oModel.AddItem(RefLineModelC::MI_DELTA_HEIGHT, GUI::ModelC::VT_Real);
        if (oRow.bStake)
        {
            // The part is a temporary and gone after this statement, yet CutFill below still finds
            // the right letter. So both the value and the way it is counted must be kept in the
            // line model.
            REF::StakeoutModelC(&oModel).SetDeltaHeight({true, oRow.dDelta});
        }
        else
        {
            REF::SurveyModelC(&oModel).SetDeltaHeight({true, oRow.dDelta});
        }
        EXPECT_EQ(oRow.strText, CutFill(oModel)) << oRow.bStake << " " << oRow.dDelta;
        const OptionalDoubleC oStored = oModel.GetItemValue(RefLineModelC::MI_DELTA_HEIGHT);
        EXPECT_TRUE(oStored.m_bValid);
        // The stored difference keeps its sign although the text drops it: for stake-out -0.25 is
        // shown as C with 0.25 but read back as -0.25.
        EXPECT_DOUBLE_EQ(oRow.dDelta, oStored.m_dValue);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST(MeasuringModelsTest, AnUndefinedDifferenceOrHeightEmptiesTheItems)
{
    RefLineModelC oLine(nullptr);
    REF::SurveyModelC oSurvey(&oLine);
    oLine.AddItem(RefLineModelC::MI_DELTA_HEIGHT, GUI::ModelC::VT_Real);
    // A real value goes in first, so the checks below show that the undefined one empties the item
    // and not that it was never filled.
    oSurvey.SetDeltaHeight({true, 0.3});
    // The valid flag alone is not enough: an undefined number marked as valid counts as no value.
    oSurvey.SetDeltaHeight({true, GMP::UNDEFINED_DOUBLE});
    EXPECT_EQ("<empty>", CutFill(oLine));
    EXPECT_FALSE(oSurvey.GetDeltaHeight().m_bValid);
    oSurvey.SetDefinedHeight({true, 402.5});
    EXPECT_DOUBLE_EQ(402.5, oSurvey.GetDefinedHeight().m_dValue);
    oSurvey.SetDefinedHeight({true, GMP::UNDEFINED_DOUBLE});
    EXPECT_FALSE(oSurvey.GetDefinedHeight().m_bValid);
}

TEST(MeasuringModelsTest, TheStakeoutPartKeepsTheChainageDifferenceWithTheDistanceAndKnowsTheDistanceToTheEnd)
{
    RefLineModelC oLine(nullptr);
    REF::StakeoutModelC oStake(&oLine);
    // One setter fills two items, the distance and the chainage difference, and an empty value
    // must empty both.
    oStake.SetDeltaDistAlongLine({true, -1.25});
    EXPECT_DOUBLE_EQ(-1.25, oLine.GetItemValue(RefLineModelC::MI_DELTA_CHAINAGE).m_dValue);
    oStake.SetDeltaDistAlongLine({});
    EXPECT_FALSE(oLine.GetItemValue(RefLineModelC::MI_DELTA_DIST_ALONG_LINE).m_bValid);
    EXPECT_FALSE(oLine.GetItemValue(RefLineModelC::MI_DELTA_CHAINAGE).m_bValid);

    oLine.SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, 12.0);
    // Without a line length there is nothing to subtract from, so the distance to the end has no
    // value, though the distance of 12.0 is known.
    oLine.SetItemEmpty(RefLineModelC::MI_LINE_LENGTH);
    EXPECT_FALSE(oStake.GetDefinedDistToEnd().m_bValid);
    oLine.SetItemVal(RefLineModelC::MI_LINE_LENGTH, 50.0);
    EXPECT_TRUE(oStake.GetDefinedDistToEnd().m_bValid);
    // Line length less distance: 50 - 12 = 38.
    EXPECT_DOUBLE_EQ(38.0, oStake.GetDefinedDistToEnd().m_dValue);
    // In a segment task the distance counts to the segment's end.
    oLine.SetTask(5);
    oLine.DeclareMissingItems({REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real)});
    oLine.SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 20.0);
    // 20 - 12 = 8, although the line length of 50 is still set: the task chooses which length
    // counts.
    EXPECT_DOUBLE_EQ(8.0, oStake.GetDefinedDistToEnd().m_dValue);
    oLine.SetTask(1);
    // A second model on the same line finds its items there.
    UTL::ClearAssertionReports();
    // The items were declared by oStake already; declaring them again would be reported, so the
    // new parts must add only what is missing.
    REF::StakeoutModelC oAgain(&oLine);
    REF::SurveyModelC oSurvey(&oLine);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace

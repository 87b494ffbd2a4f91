/*
 * Turns a signed height difference into the delta height and cut/fill items of the model. The
 * number keeps its sign, while the text shows the size behind a letter for the direction.
 */
#include "REF_CutFill.h"

#include "REF_RefLineModel.h"

#include "GMP/UndefinedValue.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
bool IsDefinedValue(const OptionalDoubleC& oValue)
{
    // The flag is tested first, so the number of an invalid value is never looked at.
    return oValue.m_bValid && !GMP::IsUndefined(oValue.m_dValue);
}

StringC CutFillText(double dDeltaHeight, bool bFill)
{
    StringC strText;
    WriteCutFillText(dDeltaHeight, bFill, strText);
    return strText;
}

void WriteCutFillText(double dDeltaHeight, bool bFill, StringC& strText)
{
    GUI::FormatDistanceAfter(bFill ? L'F' : L'C', std::fabs(dDeltaHeight), strText);
}

void SetDeltaHeightItems(RefLineModelC& oModel, const OptionalDoubleC& oDeltaHeight, bool bFillAbove)
{
    if (!IsDefinedValue(oDeltaHeight))
    {
        if (!oModel.SetItemEmpty(RefLineModelC::MI_DELTA_HEIGHT))
        {
            UTL_ASSERT_TEXT("SetItemVal(RefLineModelC::MI_DELTA_HEIGHT, oInvalidHeight)");
        }
        if (!oModel.SetItemEmpty(RefLineModelC::MI_CUT_FILL))
        {
            UTL_ASSERT_TEXT("m_poRefLineModel->SetItemEmpty(RefLineModelC::MI_CUT_FILL)");
        }
        // Both items are emptied together so that no old cut/fill text stays beside a missing
        // height.
        return;
    }
    const double dValue = oDeltaHeight.m_dValue;
    if (!oModel.SetItemVal(RefLineModelC::MI_DELTA_HEIGHT, dValue))
    {
        UTL_ASSERT_TEXT("SetItemVal(RefLineModelC::MI_DELTA_HEIGHT, oDeltaHt)");
    }
    // With bFillAbove, 0.3 is fill and -0.3 is cut; without it the two swap. Exactly 0.0 is cut
    // either way, as both comparisons are strict.
    const bool bFill = bFillAbove ? dValue > 0.0 : dValue < 0.0;
    if (!oModel.WriteItemText(RefLineModelC::MI_CUT_FILL,
                              [dValue, bFill](StringC& strText) { WriteCutFillText(dValue, bFill, strText); }))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->SetItemVal(RefLineModelC::MI_CUT_FILL, strCutFill)");
    }
}
} // namespace REF

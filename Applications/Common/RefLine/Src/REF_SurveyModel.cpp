/*
 * Gives the line results names while storing nearly all of them as items of the reference-line
 * model. The constructor declares items there, and the named getters and setters then reach them
 * by id through Get and Set, which report a failed access. The terrain model and the delta height
 * at the start are held in this object instead. The reference-line model is held by a plain
 * pointer and not deleted here, so it must outlive this object.
 */
#include "REF_SurveyModel.h"

#include "REF_CutFill.h"
#include "REF_RefLineModel.h"

#include "ABL/SurveyModelC.h"
#include "GMP/TerrainModelC.h"
#include "UTL/Report.h"

namespace REF
{
SurveyModelC::SurveyModelC(RefLineModelC* poRefLineModel) : m_poRefLineModel(poRefLineModel)
{
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefLineModel");
        return;
    }
    // Get reports an item the model does not have, so the items are declared before anything can
    // read them. MI_LINE_OFFSET and MI_DELTA_HEIGHT are not in this list; their getters rely on
    // the model having them already. An item added for a new getter needs a declaration in one of
    // the two places.
    m_poRefLineModel->DeclareMissingItems({
        REF_LINE_ITEM(MI_DEFINED_HEIGHT, VT_Real),         REF_LINE_ITEM(MI_DELTA_DIST_ALONG_LINE, VT_Real),
        REF_LINE_ITEM(MI_DIST_ALONG_LINE_TO_END, VT_Real), REF_LINE_ITEM(MI_LINE_HEIGHT_DIFF, VT_Real),
        REF_LINE_ITEM(MI_PERP_DIST_TO_POINT, VT_Real),     REF_LINE_ITEM(MI_PERP_LINE_HEIGHT_DIFF, VT_Real),
        REF_LINE_ITEM(MI_PERP_DIST_TO_START, VT_Real),     REF_LINE_ITEM(MI_DIST_TO_START_POINT, VT_Real),
        REF_LINE_ITEM(MI_DIST_TO_END_POINT, VT_Real),      REF_LINE_ITEM(MI_CUT_FILL, VT_String),
        REF_LINE_ITEM(MI_APPLY_SHIFTS, VT_Boolean),        REF_LINE_ITEM(MI_LEFTRIGHT_SHIFT, VT_Real),
        REF_LINE_ITEM(MI_VERTICAL_SHIFT, VT_Real),         REF_LINE_ITEM(MI_ROTATION_ANGLE, VT_Real),
    });
}

// Memberwise copying duplicates the pointer, not the reference-line model: a result set through
// one copy is seen through the other. The delta height at the start is separate in each copy.
SurveyModelC::SurveyModelC(const SurveyModelC& oOther) = default;
SurveyModelC& SurveyModelC::operator=(const SurveyModelC& oOther) = default;
SurveyModelC::~SurveyModelC() = default;

ABL::SurveyModelC* SurveyModelC::GetSurveyModel()
{
    // Succeeds when the complete object also derives from ABL::SurveyModelC. Called during this
    // class's constructor it would give null, because the derived part does not exist yet.
    auto* poSurveyModel = dynamic_cast<ABL::SurveyModelC*>(this);
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    return poSurveyModel;
}

// The quiet counterpart of Get: a missing model gives an empty value without a report, and the
// item's presence is not checked.
OptionalDoubleC SurveyModelC::GetOptionalItem(long lId) const
{
    return m_poRefLineModel == nullptr ? OptionalDoubleC() : m_poRefLineModel->GetItemValue(lId);
}

// Separates two cases: an item the model lacks is reported, while an item that is present but has
// no value is returned as it is, with no report. Callers therefore still have to check the
// result's m_bValid.
OptionalDoubleC SurveyModelC::Get(long lId, const char* pszAssertion) const
{
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->HasItem(lId))
    {
        UTL_ASSERT_TEXT(pszAssertion);
        return OptionalDoubleC();
    }
    return m_poRefLineModel->GetItemValue(lId);
}

OptionalDoubleC SurveyModelC::GetDefinedHeight() const
{
    return Get(RefLineModelC::MI_DEFINED_HEIGHT, "GetItemVal(RefLineModelC::MI_DEFINED_HEIGHT, oValue)");
}

OptionalDoubleC SurveyModelC::GetLineOffset() const
{
    return Get(RefLineModelC::MI_LINE_OFFSET, "GetItemVal(RefLineModelC::MI_LINE_OFFSET, oValue)");
}

OptionalDoubleC SurveyModelC::GetDeltaDistAlongLine() const
{
    return Get(RefLineModelC::MI_DELTA_DIST_ALONG_LINE, "GetItemVal(RefLineModelC::MI_DELTA_DIST_ALONG_LINE, oValue)");
}

OptionalDoubleC SurveyModelC::GetDistAlongLineToEnd() const
{
    return Get(RefLineModelC::MI_DIST_ALONG_LINE_TO_END, "GetItemVal(RefLineModelC::MI_DIST_ALONG_LINE_TO_END, oValue)");
}

OptionalDoubleC SurveyModelC::GetDeltaHeight() const
{
    return Get(RefLineModelC::MI_DELTA_HEIGHT, "GetItemVal(RefLineModelC::MI_DELTA_HEIGHT, oValue)");
}

// Does not go through Set because two items must change together, the difference and its cut/fill
// text. A point measured at 12.30 over a line height of 12.00 gives 0.30 and "C".
void SurveyModelC::SetDeltaHeight(const OptionalDoubleC& oValue)
{
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poRefLineModel");
        return;
    }
    // Measured minus line: a point above the line lies in cut.
    SetDeltaHeightItems(*m_poRefLineModel, oValue, false);
}

OptionalDoubleC SurveyModelC::GetPerpDistToPoint() const
{
    return Get(RefLineModelC::MI_PERP_DIST_TO_POINT, "GetItemVal(RefLineModelC::MI_PERP_DIST_TO_POINT, oValue)");
}

OptionalDoubleC SurveyModelC::GetPerpLineHeightDiff() const
{
    return Get(RefLineModelC::MI_PERP_LINE_HEIGHT_DIFF, "GetItemVal(RefLineModelC::MI_PERP_LINE_HEIGHT_DIFF, oValue)");
}

OptionalDoubleC SurveyModelC::GetPerpDistToStart() const
{
    return Get(RefLineModelC::MI_PERP_DIST_TO_START, "GetItemVal(RefLineModelC::MI_PERP_DIST_TO_START, oValue)");
}

OptionalDoubleC SurveyModelC::GetDistToStartPoint() const
{
    return Get(RefLineModelC::MI_DIST_TO_START_POINT, "GetItemVal(RefLineModelC::MI_DIST_TO_START_POINT, oValue)");
}

OptionalDoubleC SurveyModelC::GetDistToEndPoint() const
{
    return Get(RefLineModelC::MI_DIST_TO_END_POINT, "GetItemVal(RefLineModelC::MI_DIST_TO_END_POINT, oValue)");
}

} // namespace REF

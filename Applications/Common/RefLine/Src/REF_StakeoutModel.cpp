/*
 * Gives stakeout code typed access to the items of a reference line model. The values stay in that
 * model, under its item ids; only the design and measured segments are held here. Methods that use
 * the model check the pointer first, so an object built on null can still be called. Optional
 * values pass through Get and SetOptionalItem, which stay quiet without a model, while the shift
 * accessors assert and fall back to false or 0.0. A few methods do more than pass a value on: they
 * keep paired items equal, derive the distance to the end or take over a segment.
 */
#include "REF_StakeoutModel.h"

#include "REF_CutFill.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "GMP/SegmentC.h"
#include "GUI/ModelC.h"
#include "UTL/Report.h"

namespace REF
{
StakeoutModelC::StakeoutModelC(RefLineModelC* poRefLineModel) : m_poRefLineModel(poRefLineModel)
{
    // The assertion does not stop construction: the object then exists without a model and no
    // items are declared.
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefLineModel");
        return;
    }
    // The ids are paired with their value types, which have to match the accessors below: Boolean
    // for the apply flag, Real for the shifts. The list does not cover all items read here;
    // MI_LINE_OFFSET and MI_DELTA_HEIGHT, for example, are not in it.
    m_poRefLineModel->DeclareMissingItems({
        REF_LINE_ITEM(MI_DEFINED_HEIGHT, VT_Real),    REF_LINE_ITEM(MI_DIST_TO_START_POINT, VT_Real),
        REF_LINE_ITEM(MI_DIST_TO_END_POINT, VT_Real), REF_LINE_ITEM(MI_LINE_HEIGHT_DIFF, VT_Real),
        REF_LINE_ITEM(MI_APPLY_SHIFTS, VT_Boolean),   REF_LINE_ITEM(MI_LEFTRIGHT_SHIFT, VT_Real),
        REF_LINE_ITEM(MI_VERTICAL_SHIFT, VT_Real),    REF_LINE_ITEM(MI_ROTATION_ANGLE, VT_Real),
        REF_LINE_ITEM(MI_DELTA_DIST_ALONG_LINE, VT_Real), REF_LINE_ITEM(MI_DELTA_CHAINAGE, VT_Real),
        REF_LINE_ITEM(MI_DESIGN_NORTHING, VT_Real),   REF_LINE_ITEM(MI_DESIGN_EASTING, VT_Real),
        REF_LINE_ITEM(MI_DELTA_OFFSET, VT_Real),      REF_LINE_ITEM(MI_CUT_FILL, VT_String),
    });
}

StakeoutModelC::~StakeoutModelC() = default;

GUI::ModelC* StakeoutModelC::GetModelBase()
{
    // The cast is resolved at run time from the actual object, so it depends on that object also
    // being a GUI::ModelC. If it is not, the result is null after the assertion, and callers have
    // to check for that.
    auto* poModelBase = dynamic_cast<GUI::ModelC*>(this);
    if (poModelBase == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModelBase");
    }
    return poModelBase;
}

bool StakeoutModelC::IsGridStake() const
{
    return m_poRefLineModel != nullptr && m_poRefLineModel->GetTask() == 3;
}

OptionalDoubleC StakeoutModelC::Get(long lId) const
{
    // Without a model the caller gets a default-constructed optional and no assertion.
    return m_poRefLineModel == nullptr ? OptionalDoubleC() : m_poRefLineModel->GetItemValue(lId);
}

void StakeoutModelC::SetOptionalItem(long lId, const OptionalDoubleC& oValue)
{
    // Without a model the value is dropped silently, so a later Get will not return it.
    if (m_poRefLineModel != nullptr)
    {
        m_poRefLineModel->SetItemValue(lId, oValue);
    }
}

bool StakeoutModelC::GetApplyShifts() const
{
    bool bValue = false;
    // The null test comes first and short-circuits, so the model is read only when it exists;
    // without one the initial false is returned.
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->GetItemVal(RefLineModelC::MI_APPLY_SHIFTS, bValue))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->GetItemVal(RefLineModelC::MI_APPLY_SHIFTS, bValue)");
    }
    return bValue;
}

void StakeoutModelC::SetApplyShifts(bool bApply)
{
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->SetItemVal(RefLineModelC::MI_APPLY_SHIFTS, bApply))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->SetItemVal(RefLineModelC::MI_APPLY_SHIFTS, bApply)");
    }
}

double StakeoutModelC::GetLeftRightShift() const
{
    // 0.0 is also an ordinary shift, so the result alone does not tell a caller that the read
    // failed.
    double dValue = 0.0;
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->GetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, dValue))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->GetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, dValue)");
    }
    return dValue;
}

void StakeoutModelC::SetLeftRightShift(double dOffsAcross)
{
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, dOffsAcross))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, dOffsAcross)");
    }
}

double StakeoutModelC::GetVerticalShift() const
{
    double dValue = 0.0;
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->GetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, dValue))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->GetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, dValue)");
    }
    return dValue;
}

void StakeoutModelC::SetVerticalShift(double dOffsVertical)
{
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, dOffsVertical))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, dOffsVertical)");
    }
}

OptionalDoubleC StakeoutModelC::GetGridAlongBegin() const { return Get(RefLineModelC::MI_GRID_ALONG_BEGIN); }
OptionalDoubleC StakeoutModelC::GetGridIncrementAlong() const { return Get(RefLineModelC::MI_GRID_INCREMENT_ALONG); }
OptionalDoubleC StakeoutModelC::GetGridIncrementAcross() const { return Get(RefLineModelC::MI_GRID_INCREMENT_ACROSS); }
OptionalDoubleC StakeoutModelC::GetDefinedHeight() const { return Get(RefLineModelC::MI_DEFINED_HEIGHT); }
void StakeoutModelC::SetDefinedHeight(const OptionalDoubleC& oValue)
{
    SetOptionalItem(RefLineModelC::MI_DEFINED_HEIGHT, oValue);
}
OptionalDoubleC StakeoutModelC::GetDeltaOffset() const { return Get(RefLineModelC::MI_DELTA_OFFSET); }
void StakeoutModelC::SetDeltaOffset(const OptionalDoubleC& oValue)
{
    SetOptionalItem(RefLineModelC::MI_DELTA_OFFSET, oValue);
}
OptionalDoubleC StakeoutModelC::GetDeltaDistAlongLine() const { return Get(RefLineModelC::MI_DELTA_DIST_ALONG_LINE); }
void StakeoutModelC::SetDeltaDistAlongLine(const OptionalDoubleC& oValue)
{
    // Both items receive the same value, valid or not. Writing just one would leave the distance
    // and chainage differences disagreeing.
    SetOptionalItem(RefLineModelC::MI_DELTA_DIST_ALONG_LINE, oValue);
    SetOptionalItem(RefLineModelC::MI_DELTA_CHAINAGE, oValue);
}
OptionalDoubleC StakeoutModelC::GetLineOffset() const { return Get(RefLineModelC::MI_LINE_OFFSET); }
void StakeoutModelC::SetLineOffset(const OptionalDoubleC& oValue)
{
    SetOptionalItem(RefLineModelC::MI_LINE_OFFSET, oValue);
}
OptionalDoubleC StakeoutModelC::GetDefinedOffset() const { return Get(RefLineModelC::MI_DEFINED_OFFSET); }
OptionalDoubleC StakeoutModelC::GetDefinedDistAlongLine() const { return Get(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE); }
OptionalDoubleC StakeoutModelC::GetDeltaHeight() const { return Get(RefLineModelC::MI_DELTA_HEIGHT); }

void StakeoutModelC::SetDeltaHeight(const OptionalDoubleC& oValue)
{
    // The helper below takes the model by reference, so null has to be caught before the
    // dereference.
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poRefLineModel");
        return;
    }
    // Design minus measured: a positive difference is fill.
    SetDeltaHeightItems(*m_poRefLineModel, oValue, true);
}

OptionalDoubleC StakeoutModelC::GetLineHeightDiff() const { return Get(RefLineModelC::MI_LINE_HEIGHT_DIFF); }
void StakeoutModelC::SetLineHeightDiff(const OptionalDoubleC& oValue)
{
    SetOptionalItem(RefLineModelC::MI_LINE_HEIGHT_DIFF, oValue);
}

// Derived on each call from the length and the defined distance, not stored: with a length of
// 120.0 and a defined distance of 45.5 it gives 74.5. A point defined beyond the end, say at
// 125.0, gives -5.0.
OptionalDoubleC StakeoutModelC::GetDefinedDistToEnd() const
{
    const OptionalDoubleC oDefined = GetDefinedDistAlongLine();
    // In the segment tasks the defined distance counts along the segment, as the staked
    // distance to the end stored beside this one does.
    const bool bSegment = m_poRefLineModel != nullptr && IsSegmentTask(m_poRefLineModel->GetTask());
    const OptionalDoubleC oLength = Get(bSegment ? RefLineModelC::MI_SEGMENT_LENGTH : RefLineModelC::MI_LINE_LENGTH);
    // Valid only when both inputs are. The subtraction is done regardless, so the number means
    // nothing until m_bValid has been checked.
    return {oDefined.m_bValid && oLength.m_bValid, oLength.m_dValue - oDefined.m_dValue};
}

short StakeoutModelC::GetGridNextLineMode() const
{
    // 0 stands in when there is no model, so callers cannot tell that case from a stored mode of
    // 0.
    return m_poRefLineModel == nullptr ? short(0) : m_poRefLineModel->GetGridNextLineMode();
}

short StakeoutModelC::GetGridPointIdMode() const
{
    return m_poRefLineModel == nullptr ? short(0) : m_poRefLineModel->GetGridPointIdMode();
}

void StakeoutModelC::SetDesignSegment(GMP::RefCountPtrC<GMP::SegmentC>& spSegment)
{
    // The segment is handed over: the member takes the reference first, then the caller's pointer
    // is emptied. In the reverse order the segment would be lost. Passing an empty pointer clears
    // the stored segment.
    m_spDesignSegment = spSegment;
    spSegment = GMP::RefCountPtrC<GMP::SegmentC>();
}

void StakeoutModelC::SetMeasuredSegment(GMP::RefCountPtrC<GMP::SegmentC>& spSegment)
{
    // Same handover as for the design segment, so the caller must not expect to use its pointer
    // afterwards.
    m_spMeasuredSegment = spSegment;
    spSegment = GMP::RefCountPtrC<GMP::SegmentC>();
}
} // namespace REF

/*
 * Moves the staked design point along a reference line or through a grid laid on it, names the
 * place reached, and asks before a point out of tolerance is stored. The object is one side of a
 * controller that must also derive from the framework's stake-out controller, and it reaches that
 * side and the models by casts of itself. A move changes the distance in the line model or the
 * grid counters held here; ComputeDesignPoint then runs, and titles, ids and messages follow from
 * the result. SetupStakeout belongs first: it resets the grid counters, settles the use of the
 * design height and notes whether the definition already lies beyond the end.
 */
#include "REF_RefStakeoutController.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_StakeStepper.h"
#include "REF_StakeoutModel.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/AppC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "STO_ConfigModel.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr unsigned long TOK_GRID_POINT = 82;
constexpr unsigned long TOK_STOPPED_AT = 147;
constexpr unsigned long TOK_STAKE = 264;
constexpr unsigned long TOK_CHAINAGE_LIMIT = 338;
constexpr unsigned long TOK_OFFSET_LIMIT = 339;
constexpr unsigned long TOK_HEIGHT_LIMIT = 340;
constexpr unsigned long TOK_POSITION_LIMIT = 341;
constexpr unsigned long TOK_OUT_OF_TOLERANCE = 342;
constexpr unsigned long TOK_BEYOND_END = 377;
constexpr long MSG_KIND_PLAIN = 1;
// Store (the OK key) or do not store (the NO key).
constexpr long BTN_STORE_OR_NOT = GUI::MessageDialogC::BTN_Ok | GUI::MessageDialogC::BTN_No;
// What the point page chose for after storing: forward or backward (0 stays).
constexpr short AFTER_STORING_FORWARD = 1;
constexpr short AFTER_STORING_BACKWARD = 2;
constexpr long HEIGHT_MODE_LINE = 1;
constexpr long HEIGHT_MODE_DEFINED = 2;
constexpr long HEIGHT_MODE_START = 3;
// The plus flag forces a sign on both numbers, along first and across second: 5 and -2.5 give
// "+5.00 -2.50".
constexpr const wchar_t* GRID_FORMAT = L"%+03.2f %+03.2f";
constexpr const wchar_t* GRID_UNKNOWN = L"---.-- ---.--";

// The texts of the design-point classes: the dialog title's and the step message's.
struct TypeTextS
{
    // A 0 in a text column means that the class has no text in that direction; bStepMessage false
    // keeps a step that stops there silent.
    long lType;
    unsigned long ulHorizontal;
    unsigned long ulVertical;
    bool bStepMessage;
};
// One class can carry different texts by direction: DPT_CURVE_START uses 159 horizontally and 170
// vertically. DPT_LOW_POINT has 0 and 152, so it is named only when the vertical text is asked
// for.
constexpr TypeTextS g_aTypeTexts[] = {
    {RefStakeoutControllerC::DPT_UNCLASSIFIED, 150, 0, false},
    {RefStakeoutControllerC::DPT_START, 140, 0, true},
    {RefStakeoutControllerC::DPT_END, 148, 0, true},
    {RefStakeoutControllerC::DPT_CURVE_START, 159, 170, true},
    {RefStakeoutControllerC::DPT_CURVE_END, 162, 172, true},
    {RefStakeoutControllerC::DPT_ARC_CENTRE, 164, 0, false},
    {RefStakeoutControllerC::DPT_ARC_MIDDLE, 156, 156, true},
    {RefStakeoutControllerC::DPT_STRAIGHT_JOINT, 137, 171, true},
    {RefStakeoutControllerC::DPT_CORNER_1, 138, 0, true},
    {RefStakeoutControllerC::DPT_CORNER_4, 139, 0, true},
    {RefStakeoutControllerC::DPT_CORNER_2, 142, 0, true},
    {RefStakeoutControllerC::DPT_ON_STRAIGHT, 165, 0, false},
    {RefStakeoutControllerC::DPT_ON_ARC, 145, 0, false},
    {RefStakeoutControllerC::DPT_LOW_POINT, 0, 152, true},
    {RefStakeoutControllerC::DPT_HIGH_POINT, 0, 151, true},
    {RefStakeoutControllerC::DPT_CORNER_3, 370, 0, true},
};

// Null for a class without a row. The result points into the constant table, so it stays valid and
// is not to be freed.
const TypeTextS* FindTypeText(long lType)
{
    for (const TypeTextS& oText : g_aTypeTexts)
    {
        if (oText.lType == lType)
        {
            return &oText;
        }
    }
    return nullptr;
}

// A class without a row and a row with 0 in the wanted column both end in an empty text, which
// callers test with IsEmpty before they add punctuation around it.
StringC TypeText(long lType, bool bVertical)
{
    const TypeTextS* poText = FindTypeText(lType);
    const unsigned long ulToken = poText == nullptr ? 0 : (bVertical ? poText->ulVertical : poText->ulHorizontal);
    return ulToken == 0 ? StringC() : StringC(REFLINE_TEXTS, ulToken);
}

// An undeclared item, an empty one and a failed read all come back as 0, so the title can be built
// before a class has been stored.
long ReadType(const RefLineModelC& oModel, long lId)
{
    long lType = 0;
    if (!oModel.HasItem(lId) || oModel.IsItemEmpty(lId) || !oModel.GetItemVal(lId, lType))
    {
        return 0;
    }
    return lType;
}

// "<limit text>: <difference with unit>" when the difference exceeds the limit.
// The limit is named with its value before the difference that passed it, so that the
// surveyor does not read the difference as the limit.
void CheckLimit(const STO::DeltaValueC& oDelta, double dLimit, unsigned long ulToken, std::vector<StringC>& vecLines)
{
    // The sign is ignored and the limit itself still passes: with a limit of 0.05, a difference of
    // -0.06 adds a line and 0.05 does not. An invalid difference adds nothing, so a value that was
    // not measured raises no question.
    if (oDelta.IsValid() && std::fabs(oDelta.GetValue()) > dLimit)
    {
        vecLines.push_back(StringC(REFLINE_TEXTS, ulToken) + StringC(L" ") + GUI::FormatLength(dLimit, 0) +
                           StringC(L": ") + GUI::FormatLength(oDelta.GetValue(), 0));
    }
}

// Lets the line model's optional values go through CheckLimit; the valid flag travels along, so a
// missing item is skipped there and not compared as a number.
STO::DeltaValueC Delta(const OptionalDoubleC& oValue)
{
    return STO::DeltaValueC(oValue.m_bValid, oValue.m_dValue);
}
} // namespace

// A null model is reported and leaves the object without one; the methods that use the model test
// for this before they touch it.
RefStakeoutControllerC::RefStakeoutControllerC(RefLineModelC* poRefLineModel) : m_poRefLineModel(poRefLineModel)
{
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefLineModel");
        return;
    }
    // The two design-point classes are declared as long because UpdateDesignPointType writes them
    // and ReadType reads them as long; the other items are real numbers.
    m_poRefLineModel->DeclareMissingItems({
        REF_LINE_ITEM(MI_MEAS_EASTING, VT_Real),
        REF_LINE_ITEM(MI_MEAS_NORTHING, VT_Real),
        REF_LINE_ITEM(MI_MEAS_HEIGHT, VT_Real),
        REF_LINE_ITEM(MI_DIST_ALONG_LINE, VT_Real),
        REF_LINE_ITEM(MI_CHAINAGE, VT_Real),
        REF_LINE_ITEM(MI_LINE_OFFSET, VT_Real),
        REF_LINE_ITEM(MI_DEFINED_HEIGHT, VT_Real),
        REF_LINE_ITEM(MI_DELTA_HEIGHT, VT_Real),
        REF_LINE_ITEM(MI_LINE_HEIGHT_DIFF, VT_Real),
        REF_LINE_ITEM(MI_DIST_TO_DESIGN, VT_Real),
        REF_LINE_ITEM(MI_DIRECTION_TO_DESIGN, VT_Real),
        REF_LINE_ITEM(MI_SLOPE_RATIO_DEFINED, VT_Real),
        REF_LINE_ITEM(MI_SLOPE_RATIO_MEAS, VT_Real),
        REF_LINE_ITEM(MI_SLOPE_DIST_HINGE, VT_Real),
        REF_LINE_ITEM(MI_SLOPE_DIST_LINE, VT_Real),
        REF_LINE_ITEM(MI_SLOPE_HEIGHT_DIFF, VT_Real),
        REF_LINE_ITEM(MI_MEAS_HT_DIFF_TO_HINGE, VT_Real),
        REF_LINE_ITEM(MI_MEAS_OFFSET_TO_HINGE, VT_Real),
        REF_LINE_ITEM(MI_DESIGN_POINT_TYPE, VT_Long),
        REF_LINE_ITEM(MI_DESIGN_POINT_VERT_TYPE, VT_Long),
        REF_LINE_ITEM(MI_POINT_TYPE_OFFSET, VT_Real),
    });
}

// Copying is member by member, so a copy works on the same line model but keeps grid counters and
// a beyond-the-end flag of its own.
RefStakeoutControllerC::RefStakeoutControllerC(const RefStakeoutControllerC& oOther) = default;
RefStakeoutControllerC& RefStakeoutControllerC::operator=(const RefStakeoutControllerC& oOther) = default;
RefStakeoutControllerC::~RefStakeoutControllerC() = default;

// The cast goes sideways to another base of the same object, so it succeeds only when the complete
// class derives from both. While this class's constructor runs, that complete type does not exist
// yet and the result would be null. The const_cast is needed because dynamic_cast cannot remove
// const.
STO::StakeoutControllerC* RefStakeoutControllerC::GetStakeoutController() const
{
    auto* poController = dynamic_cast<STO::StakeoutControllerC*>(const_cast<RefStakeoutControllerC*>(this));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeoutController");
    }
    return poController;
}

// Takes two casts: first to the framework controller, then from the model it holds to the
// reference line's model. Either failure is reported and gives null, so callers must test the
// result.
StakeoutModelC* RefStakeoutControllerC::GetStakeoutModel() const
{
    auto* poController = dynamic_cast<STO::StakeoutControllerC*>(const_cast<RefStakeoutControllerC*>(this));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    auto* poModel = dynamic_cast<StakeoutModelC*>(poController->GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeoutModel");
    }
    return poModel;
}

// Starts from the reference line's model and casts across to the framework's side of it, so a
// model of another kind gives null here too.
STO::StakeoutModelC* RefStakeoutControllerC::GetStoStakeoutModel() const
{
    auto* poModel = dynamic_cast<STO::StakeoutModelC*>(GetStakeoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeoutModel");
    }
    return poModel;
}

ABL::SurveyModelC* RefStakeoutControllerC::GetSurveyModel() const
{
    auto* poModel = dynamic_cast<ABL::SurveyModelC*>(GetStakeoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    return poModel;
}

ConfigModelC* RefStakeoutControllerC::GetConfigModel() const
{
    return m_poRefLineModel == nullptr ? nullptr : m_poRefLineModel->GetConfigModel();
}

// Sets the counters only. The design point, the title and the point id stay as they were until the
// caller has them computed again.
void RefStakeoutControllerC::SetGridPosition(short nLine, short nPoint, short nDirection)
{
    m_nGridLine = nLine;
    m_nGridPoint = nPoint;
    m_nGridDirection = nDirection;
}

void RefStakeoutControllerC::SetStakeDialogTitle(const StringC& strTitle)
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    // Without an open stake-out dialog the title is dropped silently; it is not kept for a dialog
    // opened later.
    if (GUI::BaseDialogC* poDialog = poController == nullptr ? nullptr : poController->GetDialog(STO::StakeoutControllerC::DLG_STAKEOUT))
    {
        poDialog->SetTitle(strTitle);
    }
}

// Set-up.

void RefStakeoutControllerC::SetupStakeout()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poController == nullptr || poModel == nullptr || m_poRefLineModel == nullptr)
    {
        return;
    }
    poController->SetGridConverter(*m_poRefLineModel->GetGridConverter());
    if (poModel->IsGridStake())
    {
        // The counters must be set before the id is preset, because the id is made from them. The
        // preset needs no design point, which is not computed until further down.
        SetGridPosition(0, 0, 1);
        PresetGridPointId();
    }
    DesignHeightUse();
    // Runs before the design point is computed because it also clears the defined point, which
    // would otherwise hold the result to an earlier definition.
    UpdateDesignPointType();
    ComputeDesignPoint();
    if (poModel->IsGridStake())
    {
        UpdateGridText();
        if (poModel->GetGridPointIdMode() == 0)
        {
            // Done again after the computation, now with the real design position. No generator is
            // passed, so the running id sequence is left alone.
            UpdateGridPointId(nullptr);
        }
    }
    // The definition the surveyor starts with raises no warning.
    m_bBeyondEndShown = IsBeyondEnd();
    if (STO::ConfigModelC* poSettings = GetStoStakeoutModel() == nullptr ? nullptr : GetStoStakeoutModel()->GetConfigModel())
    {
        // The reference line's tolerance question takes the place of the framework's checks.
        poSettings->SetPosCheck(STO::NO);
        poSettings->SetHtCheck(STO::NO);
    }
}

void RefStakeoutControllerC::DesignHeightUse()
{
    ConfigModelC* poConfig = GetConfigModel();
    STO::StakeoutModelC* poStoModel = GetStoStakeoutModel();
    STO::ConfigModelC* poSettings = poStoModel == nullptr ? nullptr : poStoModel->GetConfigModel();
    if (poConfig == nullptr || poSettings == nullptr)
    {
        return;
    }
    const long lMode = poConfig->GetHeightMode();
    // General option 3 (flag 0 = yes) gives the line's heights to the design point.
    const bool bLineHeights = poConfig->GetGeneralFlag3() == 0;
    // Mode 2 uses the design height whatever the option says. Modes 1 and 3 depend on it: mode 1
    // with flag 0 gives YES, mode 1 with flag 1 gives NO. Other modes give NO.
    const bool bUse = lMode == HEIGHT_MODE_DEFINED ||
                      ((lMode == HEIGHT_MODE_LINE || lMode == HEIGHT_MODE_START) && bLineHeights);
    poSettings->SetUseDesignHeight(bUse ? STO::YES : STO::NO);
}

// Grid stepping.

void RefStakeoutControllerC::NextGridPoint()
{
    // The direction is the signed step: from point 3, direction 1 leads to 4 and direction -1 to
    // 2. The counter must move first, since the id, the design point and the title below depend on
    // it.
    m_nGridPoint = static_cast<short>(m_nGridPoint + m_nGridDirection);
    PresetGridPointId();
    ComputeDesignPoint();
    UpdateDefinedHeight();
    UpdateGridText();
}

void RefStakeoutControllerC::NextGridLine(ABL::IdGeneratorC* poIdGenerator)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    ++m_nGridLine;
    // In mode 1 the direction is left unchanged, so successive lines are walked the same way; the
    // other modes alternate.
    if (poModel->GetGridNextLineMode() == 1)
    {
        // Every grid line starts at the grid's begin.
        m_nGridPoint = 0;
    }
    else
    {
        // The next grid line starts where the last one ended and runs back.
        const short nOld = m_nGridDirection;
        m_nGridDirection = static_cast<short>(-m_nGridDirection);
        // Uses the direction from before the turn. At point 5 with direction 1, the direction
        // becomes -1 and the point 4, and the next step leads to 3. Subtracting the new direction
        // would give 6 and run off the line.
        m_nGridPoint = static_cast<short>(m_nGridPoint - nOld);
    }
    PresetGridPointId();
    ComputeDesignPoint();
    UpdateDefinedHeight();
    UpdateGridText();
    // Has to follow the computation: the id is made of dashes when there is no three-dimensional
    // design position.
    if (poModel->GetGridPointIdMode() == 0)
    {
        UpdateGridPointId(poIdGenerator);
    }
}

// Stepping along the line.

void RefStakeoutControllerC::StepForward()
{
    Step(true);
}

void RefStakeoutControllerC::StepBackward()
{
    Step(false);
}

// Returns true only when a step was made. Increments switched off, an item that cannot be read, or
// a choice other than forward or backward leave the point where it is and return false.
bool RefStakeoutControllerC::StepAfterStoring()
{
    bool bStepping = false;
    short nAfter = 0;
    if (m_poRefLineModel == nullptr || !m_poRefLineModel->GetItemVal(RefLineModelC::MI_USE_INCREMENTS, bStepping) ||
        !bStepping || !m_poRefLineModel->GetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, nAfter))
    {
        return false;
    }
    switch (nAfter)
    {
    case AFTER_STORING_FORWARD: StepForward(); return true;
    case AFTER_STORING_BACKWARD: StepBackward(); return true;
    default: return false;
    }
}

// Shared by both directions, so that the recomputation, the page refresh and the warnings keep one
// order.
void RefStakeoutControllerC::Step(bool bForward)
{
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Starts as regular with distance 0, so a step that reports no special place shows no message.
    StakeStepS oStep{DPT_REGULAR, DPT_REGULAR, 0.0};
    if (bForward)
    {
        StakeStepForward(m_poRefLineModel, &oStep);
    }
    else
    {
        StakeStepBackward(m_poRefLineModel, &oStep);
    }
    // Must come before the page is updated, or the page would show the values of the point just
    // left.
    ComputeDesignPoint();
    STO::StakeoutControllerC* poController = GetStakeoutController();
    if (STO::StakePageDialogC* poPage = poController == nullptr ? nullptr : poController->GetStakePage())
    {
        poPage->UpdatePage(0, 0);
    }
    if (oStep.lHzType != DPT_REGULAR || oStep.lVtType != DPT_REGULAR)
    {
        ShowStepMessage(oStep.lHzType, oStep.lVtType, oStep.dDistance);
    }
    // The warning comes on crossing the end, not on each step beyond it. On a line of 100 with
    // steps of 10, reaching 110 warns and 120 is silent; going back to 100 clears the flag, so 110
    // warns again.
    const bool bBeyond = IsBeyondEnd();
    if (bBeyond && !m_bBeyondEndShown)
    {
        ABL::MessageBoxC oBox(MSG_KIND_PLAIN, MSG_BEYOND_END, REFLINE_TEXTS, TOK_BEYOND_END, GUI::MessageDialogC::BTN_Ok);
        oBox.Run();
    }
    m_bBeyondEndShown = bBeyond;
}

void RefStakeoutControllerC::ShowStepMessage(long lHzType, long lVtType, double dDistance) const
{
    // A step that covered no distance has nothing to announce.
    if (dDistance <= 0.0)
    {
        return;
    }
    // The horizontal class wins when both are set; the vertical one is announced only if the
    // horizontal one is regular.
    const bool bVertical = lHzType == DPT_REGULAR;
    const TypeTextS* poText = FindTypeText(bVertical ? lVtType : lHzType);
    if (poText == nullptr || !poText->bStepMessage)
    {
        return;
    }
    const StringC strKind = TypeText(bVertical ? lVtType : lHzType, bVertical);
    // A class can be meant for messages and still lack a text in this direction, as DPT_LOW_POINT
    // does horizontally.
    if (strKind.IsEmpty())
    {
        return;
    }
    GUI::AppC::ShowStatusText(StringC(REFLINE_TEXTS, TOK_STOPPED_AT) + StringC(L" ") + strKind + StringC(L": ") +
                              GUI::FormatLength(dDistance, 0));
}

bool RefStakeoutControllerC::IsBeyondEnd() const
{
    if (m_poRefLineModel == nullptr)
    {
        return true;
    }
    // In a segment task the defined distance counts from the start of the segment, so it is
    // compared with the segment's length and not the whole line's.
    const long lLengthItem =
        IsSegmentTask(m_poRefLineModel->GetTask()) ? RefLineModelC::MI_SEGMENT_LENGTH : RefLineModelC::MI_LINE_LENGTH;
    const OptionalDoubleC oLength = m_poRefLineModel->GetItemValue(lLengthItem);
    const OptionalDoubleC oDistance = m_poRefLineModel->GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE);
    // With the length or the distance unknown, the point counts as within the line and no warning
    // is raised.
    if (!oLength.m_bValid || !oDistance.m_bValid)
    {
        return false;
    }
    const double dDistance = oDistance.m_dValue;
    // Both ends are tested, each with a small tolerance, so rounding at exactly 0 or at the full
    // length does not count as beyond.
    return (dDistance < 0.0 && !IsNearlyEqual(dDistance, 0.0)) ||
           (dDistance > oLength.m_dValue && !IsNearlyEqual(dDistance, oLength.m_dValue));
}

// The class of the design point and the texts.

void RefStakeoutControllerC::UpdateDesignPointType()
{
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RefLineModelC& oModel = *m_poRefLineModel;
    // The distance in the direction of use, kept apart from dDistance because the start test below
    // needs it unconverted.
    const double dWorking = oModel.GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE).m_dValue;
    double dDistance = dWorking;
    if (IsSegmentTask(oModel.GetTask()))
    {
        // Converts to a distance from the line's own start. With a line of 100, a segment starting
        // at 30 and a working distance of 10, this gives 40; on a reversed line the next step
        // turns it into 60. The segment start has to be added before the reversal.
        dDistance += oModel.GetItemValue(RefLineModelC::MI_SEGMENT_START_DIST).m_dValue;
    }
    if (oModel.IsReverseLine())
    {
        dDistance = oModel.GetItemValue(RefLineModelC::MI_LINE_LENGTH).m_dValue - dDistance;
    }
    long lHzType = DPT_UNCLASSIFIED;
    long lVtType = DPT_UNCLASSIFIED;
    double dRadius = 0.0;
    ClassifyLinePosition(&oModel, dDistance, &lHzType, &lVtType, &dRadius);
    // The start in the direction of use, also on a reversed line.
    if (IsNearlyZero(dWorking))
    {
        // Replaces the horizontal class only; the vertical class found at that place is kept. For
        // a segment starting at 30, working distance 0 is thus a start, though the line itself
        // goes on through it.
        lHzType = DPT_START;
    }
    oModel.SetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, lHzType);
    oModel.SetItemVal(RefLineModelC::MI_DESIGN_POINT_VERT_TYPE, lVtType);
    // The design point follows the distance along the line again.
    oModel.ClearDefinedPoint();
}

// Reads the classes stored by UpdateDesignPointType, so it shows the old place if called before
// that.
void RefStakeoutControllerC::UpdateDesignPointTypeText()
{
    if (m_poRefLineModel == nullptr)
    {
        return;
    }
    StringC strTitle = StringC(REFLINE_TEXTS, TOK_STAKE) + StringC(L": ") +
                       TypeText(ReadType(*m_poRefLineModel, RefLineModelC::MI_DESIGN_POINT_TYPE), false);
    const StringC strVertical = TypeText(ReadType(*m_poRefLineModel, RefLineModelC::MI_DESIGN_POINT_VERT_TYPE), true);
    // The comma is added only with a vertical text, so a place with no vertical class of its own
    // has a title of one part.
    if (!strVertical.IsEmpty())
    {
        strTitle += StringC(L", ") + strVertical;
    }
    SetStakeDialogTitle(strTitle);
}

bool RefStakeoutControllerC::HasDesignPosition() const
{
    const STO::StakeoutModelC* poModel = GetStoStakeoutModel();
    if (poModel == nullptr)
    {
        return false;
    }
    const SensorData::PositionC& oDesign = poModel->GetDesignPos();
    // The plan alone is not enough: the position must have three dimensions as well, or the grid
    // text falls back to dashes.
    return oDesign.GetDimension() == 3 && oDesign.HasPlan();
}

StringC RefStakeoutControllerC::FormatGridPosition() const
{
    return HasDesignPosition() ? FormatGridCoordinates() : StringC(GRID_UNKNOWN);
}

// Works from the grid's definition and the counters alone, without asking for a design position,
// which is why PresetGridPointId can use it ahead of the computation.
StringC RefStakeoutControllerC::FormatGridCoordinates() const
{
    const StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return StringC(GRID_UNKNOWN);
    }
    const double dAlong =
        poModel->GetGridAlongBegin().m_dValue + m_nGridPoint * poModel->GetGridIncrementAlong().m_dValue;
    const double dAcross = m_nGridLine * poModel->GetGridIncrementAcross().m_dValue;
    return StringC::Format(GRID_FORMAT, ToDisplayUnit(dAlong), ToDisplayUnit(dAcross));
}

void RefStakeoutControllerC::UpdateGridText()
{
    const StringC strGridPoint(REFLINE_TEXTS, TOK_GRID_POINT);
    SetStakeDialogTitle(StringC::Format(L"%s %s", strGridPoint.GetWStr(), FormatGridPosition().GetWStr()));
}

void RefStakeoutControllerC::PresetGridPointId()
{
    const StakeoutModelC* poModel = GetStakeoutModel();
    STO::StakeoutModelC* poStoModel = GetStoStakeoutModel();
    // Only id mode 0 takes the id from the grid; in the other modes the stake id is left as it
    // stands.
    if (poModel != nullptr && poStoModel != nullptr && poModel->GetGridPointIdMode() == 0)
    {
        poStoModel->SetStakePtId(FormatGridCoordinates());
    }
}

void RefStakeoutControllerC::UpdateGridPointId(ABL::IdGeneratorC* poIdGenerator)
{
    STO::StakeoutModelC* poStoModel = GetStoStakeoutModel();
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    if (poStoModel == nullptr || poSurvey == nullptr)
    {
        return;
    }
    // Read before SetPointId overwrites it, because the generator is put back to this id below.
    const StringC strPrevious = poSurvey->GetPointId();
    const StringC strId = FormatGridPosition();
    poStoModel->SetStakePtId(strId);
    poSurvey->SetPointId(strId);
    if (poIdGenerator != nullptr && poIdGenerator->GetIdMode() == ABL::IdGeneratorC::IDMODE_Individual)
    {
        // The individual sequence goes on from the id it stood at.
        poIdGenerator->SetCurrentPtID(strPrevious, ABL::IdGeneratorC::IDMODE_Individual);
        // The survey model is given the generator's mode again after its id was set directly, so
        // that both agree on it.
        poSurvey->SetIdMode(poIdGenerator->GetIdMode());
    }
}

double RefStakeoutControllerC::ToDisplayUnit(double dMetres)
{
    // Distances are computed in metres and converted only here, for the text; feeding a converted
    // value back into the grid arithmetic would mix units.
    return GUI::ConvertDistance(dMetres);
}

// The tolerance question.

bool RefStakeoutControllerC::ConfirmTolerances()
{
    ConfigModelC* poConfig = GetConfigModel();
    STO::StakeoutModelC* poStoModel = poConfig == nullptr ? nullptr : GetStoStakeoutModel();
    if (m_poRefLineModel == nullptr || poConfig == nullptr || poStoModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poConfig->m_bCheckActive)
    {
        return true;
    }
    // The type picks the differences compared: 0 takes along, offset and height, 1 along and
    // offset, 2 position and height, 3 position alone, 4 height alone. Another type compares
    // nothing and so confirms.
    const short sType = poConfig->m_sCheckType;
    std::vector<StringC> vecLines;
    if (sType == 2 || sType == 3)
    {
        CheckLimit(poStoModel->GetDelta2d(), poConfig->m_dTolerance2, TOK_POSITION_LIMIT, vecLines);
    }
    if (sType == 0 || sType == 1)
    {
        CheckLimit(Delta(m_poRefLineModel->GetItemValue(RefLineModelC::MI_DELTA_DIST_ALONG_LINE)),
                   poConfig->m_dTolerance1, TOK_CHAINAGE_LIMIT, vecLines);
        CheckLimit(Delta(m_poRefLineModel->GetItemValue(RefLineModelC::MI_DELTA_OFFSET)), poConfig->m_dTolerance3,
                   TOK_OFFSET_LIMIT, vecLines);
    }
    if (sType == 0 || sType == 2 || sType == 4)
    {
        CheckLimit(poStoModel->GetDeltaHeight(), poConfig->m_dTolerance4, TOK_HEIGHT_LIMIT, vecLines);
    }
    if (vecLines.empty())
    {
        return true;
    }
    // Type 0 can add three lines, the other types at most two. Filling up to three with empty
    // texts gives the format below its three entries, which are read by index.
    vecLines.resize(3);
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(MSG_KIND_PLAIN, MSG_TOLERANCE);
    oBox.SetButtons(BTN_STORE_OR_NOT);
    oBox.SetDefaultResult(GUI::MessageDialogC::BTN_No);
    oBox.SetText(StringC::Format(L"%s\n\n%s\n%s\n%s", StringC(REFLINE_TEXTS, TOK_OUT_OF_TOLERANCE).GetWStr(),
                                 vecLines[0].GetWStr(), vecLines[1].GetWStr(), vecLines[2].GetWStr()));
    // Only the store key stores: do not store, ESC and every other answer keep the point back.
    return oBox.Run() == GUI::MessageDialogC::BTN_Ok;
}
} // namespace REF

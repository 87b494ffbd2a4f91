// The design point of the definition: distance along the line, offset and height offset,
// a grid position or a point given by coordinates, with its design height by height mode.
#include "REF_RefStakeoutController.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_StakeoutModel.h"

#include "GUI/AppC.h"
#include "SensorData/PositionC.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr unsigned long TOK_NO_LINE = 1201;
// ComputeDesignPoint and StakeDefinedPoint switch on the height mode and SetupDesignPosition tests
// it for the terrain. The values must agree with what the settings' GetHeightMode returns.
constexpr long HEIGHT_MODE_LINE = 1;
constexpr long HEIGHT_MODE_DEFINED = 2;
constexpr long HEIGHT_MODE_START = 3;
constexpr long HEIGHT_MODE_DTM = 4;

// Rejects NaN and infinities as well as the undefined marker. Ask it before adding offsets, since
// the marker plus an offset may no longer compare as undefined.
bool IsDefined(double dValue)
{
    return !GMP::IsUndefined(dValue) && std::isfinite(dValue);
}

// The height kind of the line's point; a line without its own kind carries the job's
// orthometric heights.
short HeightKindOf(const GMP::Point3DC& oPoint)
{
    const auto spReference = oPoint.GetSpatialReference();
    const short nKind = spReference ? spReference->GetHeightKind() : short(0);
    return nKind != SensorData::PositionC::HK_None ? nKind : short(SensorData::PositionC::HK_Orthometric);
}

// Without a settings model the height of the line applies, so callers need no null check of their
// own.
long HeightMode(const RefLineModelC& oModel)
{
    const ConfigModelC* poConfig = oModel.GetConfigModel();
    return poConfig != nullptr ? poConfig->GetHeightMode() : HEIGHT_MODE_LINE;
}
} // namespace

// Works in three stages: distance and offset are gathered from the grid or the defined items,
// turned into the line's own direction, and computed to a point; then the height is chosen by
// mode; then SetupDesignPosition hands both to the framework. The result is read back from there
// into the models. A point given by coordinates leaves early through StakeDefinedPoint.
// EvaluatePosition later compares measurements with the defined items, so this must have run for
// the current definition first.
void RefStakeoutControllerC::ComputeDesignPoint()
{
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RefLineModelC& oModel = *m_poRefLineModel;
    // The line pointers and the three cache keys are members that EvaluatePosition passes too, so
    // design and measurement refer to the same line.
    GetLineGeometry(&oModel, m_spUsedLine, m_spWholeLine, &m_ulCachedLineId, &m_lCachedTask, &m_ulCachedSegment);
    if (!m_spUsedLine)
    {
        // The flag keeps the message from coming up again on each recomputation, while the
        // assertion is still reported every time.
        if (!m_bNoLineShown)
        {
            GUI::AppC::ShowMessage(StringC(0, TOK_NO_LINE));
            m_bNoLineShown = true;
        }
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::Point3DC oDefinedPoint;
    oModel.GetDefinedPoint(oDefinedPoint);
    // Coordinates win over distance, offset and grid position. The line check above comes first,
    // so even such a point needs a line.
    if (!oDefinedPoint.IsEmpty())
    {
        StakeDefinedPoint(oDefinedPoint, HeightKindOf(oDefinedPoint));
        return;
    }
    StakeoutModelC* poStake = GetStakeoutModel();
    STO::StakeoutModelC* poStoModel = GetStoStakeoutModel();
    if (poStake == nullptr || poStoModel == nullptr)
    {
        return;
    }
    double dDistance = 0.0;
    double dOffset = 0.0;
    double dHeightOffset = 0.0;
    double dVerticalShift = 0.0;
    const bool bShifts = oModel.GetApplyShifts();
    if (poStake->IsGridStake())
    {
        // Grid begin 10, increment along 5 and point index 3 give a distance of 25; line index 2
        // with increment across 1.5 gives an offset of 3. The height offset stays 0 in the grid.
        dDistance = poStake->GetGridAlongBegin().m_dValue + m_nGridPoint * poStake->GetGridIncrementAlong().m_dValue;
        dOffset = m_nGridLine * poStake->GetGridIncrementAcross().m_dValue;
    }
    else
    {
        dDistance = oModel.GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE).m_dValue;
        dOffset = oModel.GetItemValue(RefLineModelC::MI_DEFINED_OFFSET).m_dValue;
        dHeightOffset = oModel.GetItemValue(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET).m_dValue;
    }
    if (bShifts)
    {
        dOffset += oModel.GetItemValue(RefLineModelC::MI_LEFTRIGHT_SHIFT).m_dValue;
        // Kept apart from the height offset, because the stake model is given the offset alone
        // further down while the design height takes both.
        dVerticalShift = oModel.GetItemValue(RefLineModelC::MI_VERTICAL_SHIFT).m_dValue;
    }
    if (poStake->IsGridStake())
    {
        // Stored before the reversal below, so the items hold the distance in the working
        // direction; EvaluatePosition takes its chainage difference from the chainage set next.
        oModel.SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, dDistance);
        oModel.SetItemVal(RefLineModelC::MI_DEFINED_CHAINAGE, DistanceToChainage(&oModel, dDistance));
        oModel.SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, dOffset);
    }
    // The items count from the working start, the geometry from its own. On a reversed line of
    // length 100, distance 30 and offset 2 become distance 70 and offset -2. In a segment task the
    // segment's length is the one to mirror on.
    const bool bReverse = oModel.IsReverseLine();
    if (bReverse)
    {
        const long lLengthItem =
            IsSegmentTask(oModel.GetTask()) ? RefLineModelC::MI_SEGMENT_LENGTH : RefLineModelC::MI_LINE_LENGTH;
        const OptionalDoubleC oLength = oModel.GetItemValue(lLengthItem);
        if (oLength.m_bValid)
        {
            dDistance = oLength.m_dValue - dDistance;
        }
        dOffset = -dOffset;
    }

    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    // The whole line is required although the used line computes the point, because the heights
    // below are looked up on it.
    const bool bPoint =
        m_spWholeLine && m_spUsedLine->ComputeAtDistance(dDistance, dOffset, 0.0, spResult) && spResult;
    GMP::Point3DC oPoint = bPoint ? spResult->GetPoint() : GMP::Point3DC();
    double dLineHeight = GMP::UNDEFINED_DOUBLE;
    if (bPoint)
    {
        // The height at the point's own distance along its own element: near a bend the
        // offset point's nearest foot may lie on the next element.
        dLineHeight = GetHeightOnLine(spResult->GetBasePt(), m_spWholeLine);
        size_t nIndex = 0;
        double dStart = 0.0;
        const GMP::SegmentC* poElement = m_spUsedLine->GetElementAtDistance(dDistance, nIndex, dStart);
        // The stake model gets a clone, not the line's own element; it gets null when no element
        // lies at that distance.
        GMP::RefCountPtrC<GMP::SegmentC> spSegment(poElement != nullptr ? poElement->Clone() : nullptr);
        poStake->SetDesignSegment(spSegment);
    }
    poStake->SetDesignHtOffset({true, dHeightOffset});

    // A height that is not known stays unknown: the position alone is staked then.
    double dHeight = 0.0;
    bool bHeightValid = false;
    const long lMode = HeightMode(oModel);
    if (bPoint)
    {
        switch (lMode)
        {
        case HEIGHT_MODE_LINE:
            // Validity is judged on the bare line height, before the sum. A line height of 100
            // with offset 0.5 and vertical shift -0.2 gives 100.3.
            bHeightValid = IsDefined(dLineHeight);
            dHeight = dLineHeight + dHeightOffset + dVerticalShift;
            break;
        case HEIGHT_MODE_DEFINED:
        {
            // Taken as it stands: neither the height offset nor the vertical shift is added to a
            // defined height.
            const OptionalDoubleC oDefined = poStake->GetDefinedHeight();
            bHeightValid = oDefined.m_bValid;
            dHeight = oDefined.m_dValue;
            break;
        }
        case HEIGHT_MODE_START:
        {
            const size_t nCount = m_spUsedLine->GetHorizontalCount();
            // On a reversed line the working start is the far end of the last element. A line
            // without horizontal elements has no start height.
            const GMP::SegmentC* poEnd = nCount == 0 ? nullptr : m_spUsedLine->GetHorizontalElement(bReverse ? nCount - 1 : 0);
            const double dStartHeight =
                poEnd == nullptr ? GMP::UNDEFINED_DOUBLE
                                 : GetHeightOnLine(bReverse ? poEnd->GetToPoint() : poEnd->GetFromPoint(), m_spWholeLine);
            bHeightValid = IsDefined(dStartHeight);
            dHeight = dStartHeight + dHeightOffset + dVerticalShift;
            // The item is declared on demand, which is why StakeDefinedPoint asks whether it
            // exists. Its value already includes the height offset and the vertical shift.
            oModel.DeclareMissingItems({REF_LINE_ITEM(MI_START_POINT_HEIGHT, VT_Real)});
            oModel.SetItemValue(RefLineModelC::MI_START_POINT_HEIGHT, {bHeightValid, dHeight});
            break;
        }
        // No height yet: SetupDesignPosition looks the terrain up once the position is known.
        case HEIGHT_MODE_DTM:
            break;
        default:
            UTL_ASSERT_TEXT("false");
            break;
        }
    }
    SensorData::PositionC oPosition;
    if (bPoint)
    {
        // The height offset goes along separately only in mode 4; in modes 1 and 3 it is already
        // part of the height, and adding it again would count it twice.
        SetupDesignPosition(oPoint, dHeight, bHeightValid, HeightKindOf(oPoint), lMode == HEIGHT_MODE_DTM ? dHeightOffset : 0.0);
        oPosition = poStoModel->GetDesignPos();
        // Read back because in mode 4 the height is first known after SetupDesignPosition; the
        // flag from the switch would still say there is none.
        bHeightValid = !GMP::IsUndefined(oPosition.GetHeight());
        dHeight = bHeightValid ? oPosition.GetHeight() : 0.0;
        oModel.SetDesignPosition(oPosition.GetNorth(), oPosition.GetEast());
    }
    else
    {
        // An empty position replaces the last one, so the framework does not go on staking a point
        // that no longer follows from the definition.
        poStoModel->SetDesignPos(oPosition);
        oModel.ClearDesignPosition();
    }
    if (poStake->IsGridStake())
    {
        // UpdateDefinedHeight relies on this flag in the grid task.
        poStake->SetDesignHeightValid(bPoint && bHeightValid);
    }
    // From here on the defined height is the design height of whatever mode applied, and
    // UpdateDeltaHeight compares measurements with it.
    poStake->SetDefinedHeight({bPoint && bHeightValid, dHeight});
    UpdateDesignPointTypeText();
}

// Hands the point to the framework as the position to stake; in height mode 4 its height is
// the terrain's under it plus the offset, unknown outside the terrain model.
void RefStakeoutControllerC::SetupDesignPosition(GMP::Point3DC& oPoint, double dHeight, bool bHeightValid,
                                                 short nHeightKind, double dTerrainOffset)
{
    STO::StakeoutModelC* poStoModel = GetStoStakeoutModel();
    if (poStoModel == nullptr)
    {
        return;
    }
    // The height starts undefined and is filled in only when the caller has a valid one or the
    // terrain gives one. The caller must have checked the reference-line model, which is
    // dereferenced below without a test.
    SensorData::PositionC oPosition(oPoint.GetX(), oPoint.GetY(), GMP::UNDEFINED_DOUBLE, 3,
                                    SensorData::PositionC::CK_Grid);
    if (bHeightValid)
    {
        oPosition.SetHeight(dHeight);
        oPosition.SetHeightKind(nHeightKind);
    }
    if (HeightMode(*m_poRefLineModel) == HEIGHT_MODE_DTM)
    {
        STO::StakeoutControllerC* poController = GetStakeoutController();
        const bool bFound = poController != nullptr && poController->ApplyDtmHeight(oPosition, false);
        if (bFound)
        {
            // Terrain at 210.00 with an offset of 0.15 gives a design height of 210.15.
            oPosition.SetHeight(oPosition.GetHeight() + dTerrainOffset);
        }
        else
        {
            oPosition.SetHeight(GMP::UNDEFINED_DOUBLE);
            oPosition.SetHeightKind(SensorData::PositionC::HK_None);
        }
    }
    oPoint.SetZ(oPosition.GetHeight());
    poStoModel->SetDesignPos(oPosition);
}

// Serves points given by coordinates, for which no distance or offset is computed. The point comes
// by value because SetupDesignPosition writes the final height into it.
void RefStakeoutControllerC::StakeDefinedPoint(GMP::Point3DC oPoint, short nHeightKind)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    STO::StakeoutModelC* poStoModel = GetStoStakeoutModel();
    if (m_poRefLineModel == nullptr || poStake == nullptr || poStoModel == nullptr)
    {
        return;
    }
    RefLineModelC& oModel = *m_poRefLineModel;
    poStake->SetDesignHtOffset(OptionalDoubleC());
    double dHeight = 0.0;
    bool bHeightValid = false;
    const long lMode = HeightMode(oModel);
    switch (lMode)
    {
    case HEIGHT_MODE_DEFINED:
    {
        const OptionalDoubleC oDefined = poStake->GetDefinedHeight();
        bHeightValid = oDefined.m_bValid;
        dHeight = oDefined.m_dValue;
        break;
    }
    case HEIGHT_MODE_LINE:
    {
        // The point's own height is used without offset or shift. If the type cannot be read, the
        // point is staked without a height, as for an arc's centre.
        long lType = 0;
        // An arc's centre has no height of the line.
        if (oModel.GetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, lType) && lType != DPT_ARC_CENTRE)
        {
            bHeightValid = oPoint.HasHeight();
            dHeight = oPoint.GetZ();
        }
        break;
    }
    case HEIGHT_MODE_START:
    {
        // ComputeDesignPoint fills this item when it stakes by distance in mode 3. Until then, or
        // when the start had no height, the defined height stands in.
        const OptionalDoubleC oStart = oModel.HasItem(RefLineModelC::MI_START_POINT_HEIGHT)
                                           ? oModel.GetItemValue(RefLineModelC::MI_START_POINT_HEIGHT)
                                           : OptionalDoubleC();
        const OptionalDoubleC oHeight = oStart.m_bValid ? oStart : poStake->GetDefinedHeight();
        bHeightValid = oHeight.m_bValid;
        dHeight = oHeight.m_dValue;
        break;
    }
    // Mode 4 comes through here without a height and gets it from the terrain in
    // SetupDesignPosition.
    default:
        break;
    }
    // The vertical offset is passed in every mode, but SetupDesignPosition adds it only to a
    // terrain height.
    SetupDesignPosition(oPoint, dHeight, bHeightValid, nHeightKind, oModel.GetDefinedVerticalOffset());
    const SensorData::PositionC& oPosition = poStoModel->GetDesignPos();
    bHeightValid = !GMP::IsUndefined(oPosition.GetHeight());
    oModel.SetDesignPosition(oPosition.GetNorth(), oPosition.GetEast());
    poStake->SetDefinedHeight({bHeightValid, bHeightValid ? oPosition.GetHeight() : 0.0});
    UpdateDesignPointTypeText();
}

void RefStakeoutControllerC::UpdateDefinedHeight()
{
    StakeoutModelC* poStake = GetStakeoutModel();
    STO::StakeoutModelC* poStoModel = GetStoStakeoutModel();
    if (poStake == nullptr || poStoModel == nullptr)
    {
        return;
    }
    // Run it after ComputeDesignPoint, which sets both the validity flag and the design position.
    // When the flag is false the height passed along may be undefined, so readers must look at the
    // flag first.
    poStake->SetDefinedHeight({poStake->IsDesignHeightValid(), poStoModel->GetDesignPos().GetHeight()});
}
} // namespace REF

// Each measured position against the line: where it lies along and beside it, how far the
// design point is, and its heights against the line, the design and the terrain.
#include "REF_RefStakeoutController.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_StakeoutModel.h"

#include "ABL/SurveyModelC.h"
#include "GUI/AppC.h"
#include "ODM/DbApplicationC.h"
#include "SensorData/PositionC.h"
#include "STO_StakeoutController.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr unsigned long TOK_OFF_LINE = 322;
constexpr long HEIGHT_MODE_DTM = 4;

bool IsDefined(double dValue)
{
    return !GMP::IsUndefined(dValue) && std::isfinite(dValue);
}

// Arguments are evaluated before the call, so callers may pass a value computed from empty inputs
// as long as the flag says so: Optional(false, 12.5) is empty, and so is a valid flag with an
// undefined or infinite value.
OptionalDoubleC Optional(bool bValid, double dValue)
{
    return bValid && IsDefined(dValue) ? OptionalDoubleC{true, dValue} : OptionalDoubleC();
}

// A record of dimension 2 or 0 counts as having no height, even if a number stands in its height
// field.
bool CarriesHeight(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() != 2 && oPosition.GetDimension() != 0 && IsDefined(oPosition.GetHeight());
}

// Returns 0 when the item is missing, empty or unreadable, so the caller must look at bRead before
// using the length. The assertion text names the item that failed.
double ReadLength(const RefLineModelC& oModel, long lId, const char* pszAssertion, bool& bRead)
{
    double dValue = 0.0;
    bRead = oModel.HasItem(lId) && !oModel.IsItemEmpty(lId) && oModel.GetItemVal(lId, dValue);
    if (!bRead)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return dValue;
}

// What the projection of one position gives.
struct ProjectionS
{
    // Stays an empty point when there is no projection, and is then handed to the model as such.
    GMP::Point3DC oFoot;
    // Includes the vertical shift.
    double dLineHeight = GMP::UNDEFINED_DOUBLE;
    // This distance and the one to the end run in the line's own direction; they are swapped for a
    // reversed line only when written out.
    OptionalDoubleC oFromStart;
    OptionalDoubleC oToEnd;
    // Unlike the distances, already in the working direction and with the sideways shift taken
    // off.
    OptionalDoubleC oOffset;
    OptionalDoubleC oDeltaOffset;
    OptionalDoubleC oHtToStart;
    OptionalDoubleC oHtToEnd;
    OptionalDoubleC oDistToDesign;
    OptionalDoubleC oDirToDesign;
};
} // namespace

// First projects the measured point onto the line and collects the results in a ProjectionS, then
// writes them to the two models in one go. Whatever could not be determined stays empty there and
// overwrites the value of the previous position. The defined offset and chainage must already be
// set, since the differences are taken from them, and UpdateSlopeValues and the map's texts build
// on what is written here.
void RefStakeoutControllerC::EvaluatePosition(const GMP::Point3DC& oMeasured, const GMP::Point3DC* poDesign)
{
    // A cross-cast to the interface that gives the position record; null when the survey model
    // does not offer it.
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(GetSurveyModel());
    StakeoutModelC* poStake = GetStakeoutModel();
    if (poPositions == nullptr || poStake == nullptr || m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RefLineModelC& oModel = *m_poRefLineModel;
    // Both must agree: the record tells whether the measurement has a height at all, the point
    // supplies the number.
    const bool bHeight = CarriesHeight(poPositions->GetPositionRecord()) && oMeasured.HasHeight();
    const double dMeasHeight = bHeight ? oMeasured.GetZ() : GMP::UNDEFINED_DOUBLE;
    oModel.SetItemValue(RefLineModelC::MI_MEAS_EASTING, Optional(!oMeasured.IsEmpty(), oMeasured.GetX()));
    oModel.SetItemValue(RefLineModelC::MI_MEAS_NORTHING, Optional(!oMeasured.IsEmpty(), oMeasured.GetY()));
    oModel.SetItemValue(RefLineModelC::MI_MEAS_HEIGHT, Optional(bHeight, dMeasHeight));

    const bool bSegmentTask = IsSegmentTask(oModel.GetTask());
    bool bLength = false;
    // The length has to belong to the line projected on: the segment in a segment task, otherwise
    // the whole line.
    const double dLength =
        bSegmentTask ? ReadLength(oModel, RefLineModelC::MI_SEGMENT_LENGTH,
                                  "pReflineModel->GetItemVal(pReflineModel->MI_SEGMENT_LENGTH, dSegmentLength)", bLength)
                     : ReadLength(oModel, RefLineModelC::MI_LINE_LENGTH,
                                  "pReflineModel->GetItemVal(pReflineModel->MI_LINE_LENGTH, dLineLength)", bLength);
    GetLineGeometry(&oModel, m_spUsedLine, m_spWholeLine, &m_ulCachedLineId, &m_lCachedTask, &m_ulCachedSegment);

    const bool bReverse = oModel.IsReverseLine();
    const bool bShifts = oModel.GetApplyShifts();
    const double dHzShift = bShifts ? oModel.GetItemValue(RefLineModelC::MI_LEFTRIGHT_SHIFT).m_dValue : 0.0;
    const double dVtShift = bShifts ? oModel.GetItemValue(RefLineModelC::MI_VERTICAL_SHIFT).m_dValue : 0.0;
    ProjectionS oOut;
    // Only the plan position is projected. The test for at least one horizontal element also
    // protects the look-up of the first and last element below.
    const auto spFoot = m_spUsedLine && !oMeasured.IsEmpty() && m_spUsedLine->GetHorizontalCount() > 0
                            ? ProjectNearest(m_spUsedLine, GMP::Point3DC(oMeasured.GetX(), oMeasured.GetY()))
                            : GMP::RefCountPtrC<KRT::Project3DResultC>();
    if (spFoot)
    {
        const int nStatus = spFoot->GetExtStatus(KRT::ALN_Horizontal);
        oOut.oFoot = spFoot->GetBasePt();
        // The height is sought in three places: the projection's own, then the foot's, then the
        // whole line at the foot.
        double dLineHeight = spFoot->GetHeight().IsValid() ? spFoot->GetHeight().GetDbl() : oOut.oFoot.GetZ();
        // In a segment task the last look-up is left out when the foot is beyond an end, because
        // the whole line may go on there and would give a height that is not the segment's.
        if (!IsDefined(dLineHeight) && (!bSegmentTask || nStatus == KRT::EXT_None))
        {
            dLineHeight = GetHeightOnLine(GMP::Point3DC(oOut.oFoot.GetX(), oOut.oFoot.GetY()), m_spWholeLine);
        }
        // The shifted line's height, wherever it came from.
        oOut.dLineHeight = IsDefined(dLineHeight) ? dLineHeight + dVtShift : GMP::UNDEFINED_DOUBLE;
        oOut.oFoot.SetZ(oOut.dLineHeight);
        const double dAlong = spFoot->GetDistance(KRT::ALN_Horizontal).GetDbl();
        oOut.oFromStart = {true, dAlong};
        // Without the length there is no distance to the end.
        oOut.oToEnd = Optional(bLength, dLength - dAlong);
        const KRT::ValueC oOffset = spFoot->GetOffset(KRT::ALN_Horizontal);
        // Undoes what ComputeDesignPoint did to the offset, in reverse order. A defined offset of
        // 2 with shift 0.5 on a reversed line is computed at -2.5; measuring there gives 2.5 after
        // the sign change and 2 after the shift.
        oOut.oOffset = Optional(oOffset.IsValid(), (bReverse ? -oOffset.GetDbl() : oOffset.GetDbl()) - dHzShift);
        long lType = 0;
        // The offset of an arc's centre is held in an item of its own.
        const bool bCentre = oModel.GetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, lType) && lType == DPT_ARC_CENTRE;
        const double dDefinedOffset =
            oModel.GetItemValue(bCentre ? RefLineModelC::MI_POINT_TYPE_OFFSET : RefLineModelC::MI_DEFINED_OFFSET).m_dValue;
        // Defined minus measured: 2.0 defined and 1.4 measured leave 0.6 to go.
        oOut.oDeltaOffset = Optional(oOut.oOffset.m_bValid, dDefinedOffset - oOut.oOffset.m_dValue);
        const bool bOffLine = nStatus != KRT::EXT_None;
        if (bOffLine && !m_bOffLineShown)
        {
            GUI::AppC::ShowStatusText(StringC(REFLINE_TEXTS, TOK_OFF_LINE));
        }
        // The flag follows the state, so the notice appears once on leaving the line and again
        // only after a position back on it.
        m_bOffLineShown = bOffLine;
        size_t nIndex = 0;
        double dStart = 0.0;
        // The distance is still in the line's own direction here, as the used line expects.
        const GMP::SegmentC* poElement = m_spUsedLine->GetElementAtDistance(dAlong, nIndex, dStart);
        GMP::RefCountPtrC<GMP::SegmentC> spSegment(poElement != nullptr ? poElement->Clone() : nullptr);
        poStake->SetMeasuredSegment(spSegment);
        if (poDesign != nullptr && !poDesign->IsEmpty())
        {
            const double dEast = oMeasured.GetX() - poDesign->GetX();
            const double dNorth = oMeasured.GetY() - poDesign->GetY();
            const double dDistance = std::hypot(dEast, dNorth);
            // A point measured exactly on the design point has no direction, so both values stay
            // empty.
            if (dDistance > 0.0)
            {
                double dDirection = std::atan2(dNorth, dEast);
                if (dDirection < 0.0)
                {
                    dDirection += 2.0 * std::numbers::pi;
                }
                oOut.oDistToDesign = {true, dDistance};
                oOut.oDirToDesign = {true, dDirection};
            }
        }
        if (bHeight)
        {
            const GMP::SegmentC* poFirst = m_spUsedLine->GetHorizontalElement(0);
            const GMP::SegmentC* poLast = m_spUsedLine->GetHorizontalElement(m_spUsedLine->GetHorizontalCount() - 1);
            const double dStartHeight = GetHeightOnLine(poFirst->GetFromPoint(), m_spWholeLine) + dVtShift;
            const double dEndHeight = GetHeightOnLine(poLast->GetToPoint(), m_spWholeLine) + dVtShift;
            oOut.oHtToStart = Optional(true, dMeasHeight - dStartHeight);
            oOut.oHtToEnd = Optional(true, dMeasHeight - dEndHeight);
        }
    }
    oModel.SetBasePoint(oOut.oFoot);
    // On a reversed line the working distance counts from the line's end: length 100 and a foot at
    // 30 give 70, the counterpart of the mirroring in ComputeDesignPoint.
    const OptionalDoubleC oWorking = bReverse ? oOut.oToEnd : oOut.oFromStart;
    const OptionalDoubleC oChainage = Optional(oWorking.m_bValid, DistanceToChainage(&oModel, oWorking.m_dValue));
    const OptionalDoubleC oDefinedChainage = oModel.GetItemValue(RefLineModelC::MI_DEFINED_CHAINAGE);
    // Defined minus measured chainage, so it is positive while the defined chainage is still the
    // greater one; empty if either is unknown.
    const OptionalDoubleC oDeltaChainage =
        Optional(oChainage.m_bValid && oDefinedChainage.m_bValid, oDefinedChainage.m_dValue - oChainage.m_dValue);
    // Start and end change places on a reversed line, so the stake model sees them in the working
    // direction.
    poStake->SetStakedDistStart(bReverse ? oOut.oToEnd : oOut.oFromStart);
    poStake->SetStakedDistEnd(bReverse ? oOut.oFromStart : oOut.oToEnd);
    poStake->SetDeltaHtStart(bReverse ? oOut.oHtToEnd : oOut.oHtToStart);
    // Without a projection the distance along the line is unknown: emptied, not shown as 0.
    oModel.SetItemValue(RefLineModelC::MI_DIST_ALONG_LINE, oWorking);
    poStake->SetDeltaDistAlongLine(oDeltaChainage);
    poStake->SetLineOffset(oOut.oOffset);
    poStake->SetDeltaOffset(oOut.oDeltaOffset);
    oModel.SetItemValue(RefLineModelC::MI_CHAINAGE, oChainage);
    oModel.SetItemValue(RefLineModelC::MI_DIST_TO_DESIGN, oOut.oDistToDesign);
    oModel.SetItemValue(RefLineModelC::MI_DIRECTION_TO_DESIGN, oOut.oDirToDesign);
    // Measured minus line, positive above the line. UpdateDeltaHeight has the opposite sense.
    poStake->SetLineHeightDiff(Optional(bHeight && IsDefined(oOut.dLineHeight), dMeasHeight - oOut.dLineHeight));

    const ConfigModelC* poConfig = oModel.GetConfigModel();
    // The terrain items are touched only in mode 4. There they are written for every position, and
    // emptied when the point has no height or lies where no terrain height is found.
    if (poConfig != nullptr && poConfig->GetHeightMode() == HEIGHT_MODE_DTM)
    {
        OptionalDoubleC oTerrain;
        STO::StakeoutControllerC* poController = GetStakeoutController();
        if (bHeight && poController != nullptr)
        {
            // A local copy, since ApplyDtmHeight puts the terrain's height in place of the
            // measured one. Measured 101.5 over terrain 101.2 gives a difference of 0.3.
            SensorData::PositionC oPosition(oMeasured.GetX(), oMeasured.GetY(), dMeasHeight, 3,
                                            SensorData::PositionC::CK_Grid);
            const bool bFound = poController->ApplyDtmHeight(oPosition, false);
            oTerrain = Optional(bFound, oPosition.GetHeight());
        }
        oModel.SetItemValue(RefLineModelC::MI_DTM_HEIGHT, oTerrain);
        oModel.SetItemValue(RefLineModelC::MI_DTM_HEIGHT_DIFF, Optional(oTerrain.m_bValid, dMeasHeight - oTerrain.m_dValue));
    }
}

void RefStakeoutControllerC::UpdateDeltaHeight(const GMP::Point3DC& oMeasured)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    if (poStake == nullptr)
    {
        return;
    }
    // The defined height is the design height that ComputeDesignPoint or StakeDefinedPoint left in
    // the stake model. With 100.3 there and 100.1 measured the difference is 0.2, positive below
    // the design.
    const OptionalDoubleC oDefined = poStake->GetDefinedHeight();
    const bool bValid = !oMeasured.IsEmpty() && oMeasured.HasHeight() && oDefined.m_bValid;
    poStake->SetDeltaHeight(Optional(bValid, oDefined.m_dValue - oMeasured.GetZ()));
}

// The point is not used: the values are worked out from the model alone, so EvaluatePosition has
// to be called first for the same position.
void RefStakeoutControllerC::UpdateSlopeValues(const GMP::Point3DC&)
{
    if (m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    UpdateSlopeItems(*m_poRefLineModel);
}
} // namespace REF

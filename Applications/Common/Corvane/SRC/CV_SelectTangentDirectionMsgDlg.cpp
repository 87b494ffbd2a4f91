/*
 * Finds out whether the defined chainage lies on a break in the centreline's direction and, if so,
 * lets the surveyor choose the direction to stake from. ComputeDirections fills the shared
 * directions record and must return true before ChooseDirection is called, because the message
 * text and the value written to the set-out model both come from that record. After a false result
 * the record may be filled on one side only, and the mean is not computed.
 */
#include "CV_SelectTangentDirectionMsgDlg.h"

#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/FormatValue.h"
#include "KRT/StringlineC.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CV
{
namespace
{
// How near a segment boundary or a line end the chainage counts as on it (metres).
constexpr double BOUNDARY_TOLERANCE = 0.002;
// Directions closer than 0.0001 gon are one direction.
constexpr double EQUAL_DIRECTIONS = 0.0001 * std::numbers::pi / 200.0;

using StringlinePtrT = GMP::RefCountPtrC<KRT::StringlineC>;
using ResultPtrT = GMP::RefCountPtrC<KRT::Compute3DResultC>;

// The result is empty without an active wizard, without a selected layer or when the layer is not
// a road layer; the dynamic_cast turns the last two into the same null.
StringlinePtrT SelectedCentreline()
{
    ObjectWizardModelC* poWizard = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poWizard == nullptr)
    {
        return {};
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poWizard->GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    StringlinePtrT spLine;
    if (poLayer != nullptr)
    {
        poLayer->GetCentrelineStringline(spLine);
    }
    return spLine;
}

// The line at a distance, only where it lies on a design element.
ResultPtrT StationOnLine(const KRT::StringlineC& oLine, double dDistance)
{
    ResultPtrT spResult;
    if (!oLine.ComputeAtDistance(dDistance, 0.0, 0.0, spResult) || !spResult ||
        spResult->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return {};
    }
    return spResult;
}

StringC Text(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken);
}

// A direction angle as the surveyor reads it: a bearing in the display unit.
StringC DirectionText(const KRT::ValueC& oDirection)
{
    if (!oDirection.IsValid())
    {
        return StringC();
    }
    const double dBearing = MAT::ConvertAzimuthDirection(oDirection.GetDbl());
    return GUI::FormatAngle(dBearing);
}

StringC SegmentText(int nSegmentType)
{
    StringC strText;
    GetSegmentTypeText(nSegmentType, strText);
    return strText;
}
} // namespace

SelectTangentDirectionMsgDlgC::SelectTangentDirectionMsgDlgC()
    : GUI::MessageDialogC(0), m_poDirections(new TangentDirectionsC())
{
    SetMessageId(2, 1);
}

SelectTangentDirectionMsgDlgC::~SelectTangentDirectionMsgDlgC()
{
    delete m_poDirections;
}

bool SelectTangentDirectionMsgDlgC::ComputeDirections()
{
    SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    const StringlinePtrT spLine = poSetoutModel != nullptr ? SelectedCentreline() : StringlinePtrT();
    KRT::ValueC oDistance;
    // Without a set-out model the line is left empty above, so the test of spLine ends the
    // condition before poSetoutModel is dereferenced.
    if (!spLine || !spLine->GetDistance(poSetoutModel->GetChainage(MVI_DefSta), oDistance) || !oDistance.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dDistance = oDistance.GetDbl();
    const ResultPtrT spHere = StationOnLine(*spLine, dDistance);
    if (!spHere)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // At either end of the line there is a segment on one side only, so there is nothing to
    // choose. This is a normal outcome and raises no assertion.
    if (dDistance < BOUNDARY_TOLERANCE || spLine->GetLength() - dDistance < BOUNDARY_TOLERANCE)
    {
        return false;
    }
    size_t nIndex = 0;
    double dStart = 0.0;
    const GMP::SegmentC* poSegment = spLine->GetElementAtDistance(dDistance, nIndex, dStart);
    const double dLength = poSegment != nullptr ? poSegment->GetLength() : 0.0;
    if (poSegment == nullptr || !std::isfinite(dStart) || !std::isfinite(dLength))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // In the second half the break can only be the segment's end, in the first half
    // (its middle included) only its start.
    const bool bSecondHalf = dDistance > dStart + dLength / 2.0;
    // For a segment from 100 to 150, distance 149.999 is in the second half: the boundary is 0.001
    // ahead and the other side is probed at 150.001. Distance 100.001 is in the first half: the
    // boundary is at -0.001 and the probe goes to 99.999. The probe step equals the tolerance, so
    // it reaches or passes a boundary that counts as hit.
    const double dToBoundary = bSecondHalf ? (dStart + dLength) - dDistance : dStart - dDistance;
    const double dOtherSide = bSecondHalf ? dDistance + BOUNDARY_TOLERANCE : dDistance - BOUNDARY_TOLERANCE;
    // A point in the second half lies before the break, so its own direction is the incoming one;
    // in the first half it lies after the break and gives the outgoing one. The probe below fills
    // the opposite side.
    KRT::ValueC& oHere = bSecondHalf ? m_poDirections->oIncoming : m_poDirections->oOutgoing;
    (bSecondHalf ? m_poDirections->nSegmentTypeBefore : m_poDirections->nSegmentTypeAfter) =
        spHere->GetElementType(KRT::ALN_Horizontal);
    oHere = spHere->GetDirection(KRT::ALN_Horizontal);
    if (std::fabs(dToBoundary) > BOUNDARY_TOLERANCE)
    {
        return false;
    }
    const ResultPtrT spThere = StationOnLine(*spLine, dOtherSide);
    if (!spThere)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ValueC& oThere = bSecondHalf ? m_poDirections->oOutgoing : m_poDirections->oIncoming;
    (bSecondHalf ? m_poDirections->nSegmentTypeAfter : m_poDirections->nSegmentTypeBefore) =
        spThere->GetElementType(KRT::ALN_Horizontal);
    oThere = spThere->GetDirection(KRT::ALN_Horizontal);
    if (!m_poDirections->oIncoming.IsValid() || !m_poDirections->oOutgoing.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dDelta =
        MAT::AngleDifference(m_poDirections->oOutgoing.GetDbl(), m_poDirections->oIncoming.GetDbl());
    // Angles are in radians here, and the limit is about 0.00000157. Below it the line runs on
    // smoothly over the boundary and no question is needed.
    if (std::fabs(dDelta) < EQUAL_DIRECTIONS)
    {
        return false;
    }
    // Adding half the difference, taken the short way round, keeps the mean right across the zero
    // direction. In gon, 399 incoming and 3 outgoing differ by 4, giving 401, adjusted to 1; a
    // plain average would point the opposite way at 201.
    m_poDirections->oMean = MAT::AdjustAngle(m_poDirections->oIncoming.GetDbl() + dDelta / 2.0);
    return true;
}

StringC SelectTangentDirectionMsgDlgC::ComposeText() const
{
    const TangentDirectionsC& oDirs = *m_poDirections;
    // The incoming line carries the kind of the segment before the break and the outgoing line the
    // kind after it; the mean belongs to neither and has none.
    return Text(988) + StringC(L"\n\n") + Text(544) + StringC(L": ") + DirectionText(oDirs.oIncoming) +
           StringC(L" ") + SegmentText(oDirs.nSegmentTypeBefore) + StringC(L"\n") + Text(989) + StringC(L": ") +
           DirectionText(oDirs.oMean) + StringC(L"\n") + Text(545) + StringC(L": ") +
           DirectionText(oDirs.oOutgoing) + StringC(L" ") + SegmentText(oDirs.nSegmentTypeAfter);
}

short SelectTangentDirectionMsgDlgC::ChooseDirection()
{
    SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    // The key numbers are the ResultE values, so the switch below can match the answer directly; a
    // changed key position has to be changed in the enum.
    SetFunctionKey(RES_Incoming, {Text(544)});
    SetFunctionKey(RES_Mean, {Text(987)});
    SetFunctionKey(RES_Outgoing, {Text(545)});
    SetText(ComposeText());
    const long lResult = Run();
    // The choice is taken from GetResult, while the caller gets the value of Run. Any other answer
    // is reported and leaves the model's tangent direction untouched.
    switch (GetResult())
    {
    case RES_Incoming:
        poSetoutModel->SetDouble(MVI_DefTngCtl, m_poDirections->oIncoming);
        break;
    case RES_Mean:
        poSetoutModel->SetDouble(MVI_DefTngCtl, m_poDirections->oMean);
        break;
    case RES_Outgoing:
        poSetoutModel->SetDouble(MVI_DefTngCtl, m_poDirections->oOutgoing);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
    return static_cast<short>(lResult);
}
} // namespace CV

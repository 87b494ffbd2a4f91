/*
 * Turns a design and a current position into the values a bull's-eye shows, relative to the
 * direction that points up on the display. In the sun mode that direction comes from a value taken
 * from the survey model; in the other modes the base class supplies it. The value has to be taken
 * before the differences are updated, since both the turn and the offsets use it.
 */
#include "GBL/BullsEyeDrawCtrlC.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "GUI/SvgText.h"
#include "MAT/Angle.h"

#include <cmath>
#include <sstream>

namespace GBL
{
void BullsEyeDrawCtrlC::UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent)
{
    DifferencesT aOut = ComputeDifferences(oDesign, oCurrent, SensorData::PositionC());
    const double dEast = oDesign.GetEast() - oCurrent.GetEast();
    const double dNorth = oDesign.GetNorth() - oCurrent.GetNorth();
    const bool bPlan = oCurrent.HasPlan() && oDesign.HasPlan();
    const double dUp = MAT::ConvertAzimuthDirection(GetUpDirection());
    // On the target itself atan2(0, 0) would yield 0 and pass for north, so no direction is given
    // there.
    const bool bDirection = bPlan && (dEast != 0.0 || dNorth != 0.0);
    // The remainder wraps the turn into -pi to pi: a bearing of -3 with up at 2 gives -5, which
    // becomes about 1.28.
    const double dTurn = std::remainder(std::atan2(dEast, dNorth) - dUp, 2.0 * std::acos(-1.0));
    aOut[DIF_A] = {bDirection, bDirection ? dTurn : 0.0};
    aOut[DIF_B] = {bPlan, bPlan ? std::hypot(dEast, dNorth) : 0.0};
    // Projects the plan offset on the up direction, and the next line on its right. For a target 3
    // east and 4 north, north up gives 4 and 3, east up gives 3 and -4.
    aOut[DIF_InOut] = {bPlan, bPlan ? dEast * std::sin(dUp) + dNorth * std::cos(dUp) : 0.0};
    aOut[DIF_LeftRight] = {bPlan, bPlan ? dEast * std::cos(dUp) - dNorth * std::sin(dUp) : 0.0};
    SetDifferences(aOut);
}

void BullsEyeDrawCtrlC::SetOrientationValue(double dValue, bool bValid)
{
    m_dValue = bValid ? dValue : 0.0;
    m_bValue = bValid;
}

bool BullsEyeDrawCtrlC::TakeOrientationValue(const ABL::GpsSurveyModelAccessorI& oModel)
{
    double dValue = 0.0;
    const bool bValid = oModel.GetBullsEyeValue(GetOrientationMode(), dValue);
    SetOrientationValue(dValue, bValid);
    return bValid;
}

double BullsEyeDrawCtrlC::GetUpDirection() const
{
    if (GetOrientationMode() != OM_Sun)
    {
        return ABL::BullsEyeDrawCtrlC::GetUpDirection();
    }
    // acos(0) is pi/2, north as an angle counted from east.
    return m_bValue ? MAT::ConvertAzimuthDirection(m_dValue) : std::acos(0.0);
}

bool BullsEyeDrawCtrlC::GetReferenceMark(ReferenceMarkS& oMark) const
{
    if (GetOrientationMode() != OM_Sun)
    {
        return ABL::BullsEyeDrawCtrlC::GetReferenceMark(oMark);
    }
    // Without the sun's direction north is up.
    oMark = m_bValue ? ReferenceMarkS{"sun", "sun", false} : ReferenceMarkS{"N", "north", false};
    return true;
}

std::string BullsEyeDrawCtrlC::DescribeMore() const
{
    std::ostringstream out;
    out << ",\"sun\":";
    if (m_bValue && GetOrientationMode() == OM_Sun)
    {
        out << GUI::SvgNumber(m_dValue);
    }
    else
    {
        out << "null";
    }
    return out.str();
}
} // namespace GBL

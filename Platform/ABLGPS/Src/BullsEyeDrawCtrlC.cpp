#include "GBL/BullsEyeDrawCtrlC.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "GUI/SvgText.h"
#include "MAT/Angle.h"

#include <cmath>
#include <sstream>

namespace GBL
{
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
    return m_bValue ? MAT::ConvertAzimuthDirection(m_dValue) : std::acos(0.0);
}

std::string BullsEyeDrawCtrlC::ReferenceMark() const
{
    if (GetOrientationMode() != OM_Sun)
    {
        return ABL::BullsEyeDrawCtrlC::ReferenceMark();
    }
    return m_bValue ? OrientationArrow("sun", false) : OrientationArrow("N", false);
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

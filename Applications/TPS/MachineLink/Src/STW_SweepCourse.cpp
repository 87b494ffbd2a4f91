/*
 * Keeps the start direction and the window from sweep to sweep, with one flag telling the first
 * sweep of a course from later ones.
 */
#include "STW_SweepCourse.h"

#include "MAT/Angle.h"

namespace STW
{
void SweepCourseC::Begin()
{
    m_bSavedFirst = m_bFirst;
    m_bFirst = true;
}

void SweepCourseC::Resume()
{
    m_bFirst = m_bSavedFirst;
}

bool SweepCourseC::Aim(double& dHz, double& dV)
{
    dHz = MAT::AdjustAngle(dHz);
    dV = MAT::AdjustAngle(dV);
    if (!m_bFirst)
    {
        (m_bLeftNearer ? m_oWindow.dHzLeft : m_oWindow.dHzRight) = dHz;
        return false;
    }
    m_dStartHz = dHz;
    m_dStartV = dV;
    m_bFirst = false;
    return true;
}

void SweepCourseC::Settle(double dHz)
{
    // The nearer edge is judged on the normalized window, so this order matters.
    m_oWindow.Normalize();
    m_bLeftNearer = m_oWindow.IsLeftNearer(dHz);
}

void SweepCourseC::GetStartPosition(double& dHz, double& dV) const
{
    dHz = m_dStartHz;
    dV = m_dStartV;
}
} // namespace STW

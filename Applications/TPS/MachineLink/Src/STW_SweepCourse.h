#pragma once
#include "STW_SearchWindow.h"

namespace STW
{
// The course of the sweeps that look for a lost prism: where the first one began, the
// window it swept, and from which edge a later one goes on. A new course may be begun for
// a while and the one before taken up again.
class SweepCourseC
{
public:
    // The next sweep is the first of a new course.
    void Begin();
    // The course before the last Begin goes on.
    void Resume();
    // The telescope's direction brought into one turn. True for the first sweep of the
    // course: the direction is its start and the caller gives it its window. A later sweep
    // goes on from the direction: the edge nearer to where the first began moves there.
    bool Aim(double& dHz, double& dV);
    void SetWindow(const SearchWindowS& oWindow) { m_oWindow = oWindow; }
    // The window brought into one turn, its edge nearer the direction noted.
    void Settle(double dHz);
    const SearchWindowS& GetWindow() const { return m_oWindow; }
    void GetStartPosition(double& dHz, double& dV) const;

private:
    bool m_bLeftNearer = true;
    bool m_bFirst = true;
    bool m_bSavedFirst = true;
    double m_dStartHz = 0.0;
    double m_dStartV = 0.0;
    SearchWindowS m_oWindow;
};
} // namespace STW

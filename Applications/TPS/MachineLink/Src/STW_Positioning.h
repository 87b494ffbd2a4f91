#pragma once

namespace GMP
{
class Point3DC;
}

namespace GUI
{
class ControllerC;
}

namespace TBL
{
class PositTelescopeControllerC;
}

namespace STW
{
// The horizontal circle reading and zenith angle from the instrument (the station raised by
// the instrument height) to the point; false without a set-up or for a point the sight
// cannot reach.
bool ComputeSight(const GMP::Point3DC& oPoint, double& dHz, double& dV);

// The owner's telescope positioning under the id, registered (not active) when it is not
// yet; null (asserted) when it cannot be had.
TBL::PositTelescopeControllerC* PositioningOf(GUI::ControllerC& oOwner, long lCtrlId);
} // namespace STW

#include "CVN_ComputeAnglesToPoint.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_TpsInformation.h"
#include "GMP/Point3DC.h"
#include "GMP/UndefinedValue.h"
#include "MAT/Angle.h"
#include "TBL/PositTelescopeControllerC.h"

#include <cmath>
#include <numbers>

namespace CVN
{
bool ComputeAnglesToPoint(double& dHz, double& dV, const KRT::ValueC& oEast, const KRT::ValueC& oNorth,
                          const KRT::ValueC& oHeight)
{
    GMP::Point3DC oStation;
    if (!oEast.IsValid() || !oNorth.IsValid() || !CV::TpsInformationC::Instance()->GetStationPoint(oStation))
    {
        return false;
    }
    // The telescope looks from the station to the point: that direction, as a bearing, is
    // what the circle reading is made of.
    double dDirection = GMP::UNDEFINED_DOUBLE;
    const double dDistance =
        CV::GetDistance2D(oStation.GetX(), oStation.GetY(), oEast.GetDbl(), oNorth.GetDbl(), &dDirection);
    if (GMP::IsUndefined(dDirection) || !std::isfinite(dDirection))
    {
        return false;
    }
    dHz = TBL::ConvertHzAngle(TBL::NormalizeDirection(MAT::ConvertAzimuthDirection(dDirection)));
    double dUp = 0.0;
    if (oHeight.IsValid())
    {
        // A station or a reflector without height leaves the difference unknown, as a target
        // without height does: the telescope then looks level instead of straight up or down.
        const double dReflector = CV::TpsInformationC::Instance()->GetReflectorHeight();
        const double dInstrument = CV::TpsInformationC::Instance()->GetInstrumentHeight();
        if (!GMP::IsUndefined(oStation.GetZ()) && !GMP::IsUndefined(dReflector) && !GMP::IsUndefined(dInstrument))
        {
            dUp = (oHeight.GetDbl() + dReflector) - (oStation.GetZ() + dInstrument);
        }
    }
    if (!std::isfinite(dUp) || dUp == 0.0)
    {
        dV = std::numbers::pi / 2.0;
        return true;
    }
    dV = std::atan(dDistance / dUp);
    if (dV < 0.0)
    {
        dV += std::numbers::pi;
    }
    return true;
}
} // namespace CVN

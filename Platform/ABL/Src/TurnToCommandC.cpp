/*
 * Turns the simulated instrument towards a place tapped on the map or a selected point. FindTarget
 * picks the source by the command's target kind, and IsExecutable demands a TPS sensor, an
 * instrument setup and a target. Execute checks this again, then works out both angles from the
 * station to the target.
 */
#include "ABL/TurnToCommandC.h"

#include "ABLMap/MapSelection.h"
#include "ABL/SystemStateC.h"
#include "GUI/MapDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbUndefined.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <cmath>
#include <numbers>

namespace ABL
{
namespace
{
double Normalize(double dAngle)
{
    const double dTurn = 2.0 * std::numbers::pi;
    // fmod keeps the sign of its input, so negative angles need a full turn added: -pi/2 becomes 3
    // pi/2, and 5 pi becomes pi.
    const double d = std::fmod(dAngle, dTurn);
    return d < 0.0 ? d + dTurn : d;
}

std::optional<TurnToCommandC::TargetS> TappedPlace(const GUI::MapDialogC& oMap)
{
    const std::optional<TappedPlaceS> oPlace = FindTappedPlace(oMap);
    if (!oPlace)
        return std::nullopt;
    // A tapped place has no height, so Execute leaves the vertical angle as it is.
    return TurnToCommandC::TargetS{oPlace->dEast, oPlace->dNorth, std::nullopt};
}

std::optional<TurnToCommandC::TargetS> SelectedPoint(const GUI::MapDialogC& oMap)
{
    const std::optional<SelectedJobPointS> oSelected = FindSelectedJobPoint(oMap);
    if (!oSelected)
        return std::nullopt;
    const ODM::DbPointS& oPoint = oSelected->oPoint;
    // An undefined height becomes an empty optional, which keeps the placeholder value out of the
    // angle computation.
    return TurnToCommandC::TargetS{oPoint.m_dEast, oPoint.m_dNorth,
                                   ODM::IsUndefined(oPoint.m_dHeight) ? std::nullopt
                                                                      : std::optional<double>(oPoint.m_dHeight)};
}
} // namespace

TurnToCommandC::TurnToCommandC(TargetE eTarget, const boost::shared_ptr<SelectionInfoI>& spSelectionInfo)
    : m_eTarget(eTarget), m_spSelectionInfo(spSelectionInfo)
{
}

std::optional<TurnToCommandC::TargetS> TurnToCommandC::FindTarget() const
{
    const GUI::MapDialogC* poMap = m_spSelectionInfo ? m_spSelectionInfo->GetMapDialog() : nullptr;
    if (poMap == nullptr)
        return std::nullopt;
    return m_eTarget == TT_Here ? TappedPlace(*poMap) : SelectedPoint(*poMap);
}

bool TurnToCommandC::IsExecutable()
{
    const TPI::InstrumentSetupC oSetup;
    return SystemStateC::Instance()->GetMeasSensor() == SystemStateC::SENSOR_TPS && oSetup.Get() != nullptr &&
           FindTarget().has_value();
}

void TurnToCommandC::Execute()
{
    // The target is dereferenced below without a further test, which relies on this check.
    if (!IsExecutable())
        return;
    const TargetS oTarget = *FindTarget();
    const TPI::InstrumentSetupC oSetup;
    const SensorData::PositionC& oStation = oSetup.GetStationPosition();
    const double dEast = oTarget.dEast - oStation.GetEast();
    const double dNorth = oTarget.dNorth - oStation.GetNorth();
    // Hz reading + orientation = grid bearing, clockwise from north.
    const double dHz = Normalize(std::atan2(dEast, dNorth) - oSetup.GetOrientation());
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // The present vertical angle stays unless both target and station have a height.
    double dV = oInstrument.GetV();
    if (oTarget.oHeight && !GMP::IsUndefined(oStation.GetHeight()))
    {
        // Height of the target above the instrument's axis, not above the station: 105 - 100 - 1.5
        // gives 3.5.
        const double dUp = *oTarget.oHeight - oStation.GetHeight() - oSetup.GetInstrumentHeight();
        // A zenith angle: 0 is straight up, pi/2 level, more points downwards. 10 across and 10 up
        // give pi/4.
        dV = std::atan2(std::hypot(dEast, dNorth), dUp);
    }
    oInstrument.SetDirection(dHz, dV);
}
} // namespace ABL

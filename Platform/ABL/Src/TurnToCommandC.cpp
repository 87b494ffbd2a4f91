#include "ABL/TurnToCommandC.h"

#include "ABL/DbPointLayerC.h"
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
    const double d = std::fmod(dAngle, dTurn);
    return d < 0.0 ? d + dTurn : d;
}

std::optional<TurnToCommandC::TargetS> TappedPlace(const GUI::MapDialogC& oMap)
{
    // A plot's coordinates are offsets and heights, no place on the ground.
    if (oMap.IsPlotMode() || !oMap.HasTappedPosition())
        return std::nullopt;
    float fX = 0.0F;
    float fY = 0.0F;
    oMap.GetTappedPosition(fX, fY);
    GMP::Point3DC oPoint(static_cast<double>(fX), static_cast<double>(fY), 0.0);
    if (!oMap.TransformCoordinates(oPoint, GUI::MapDialogC::CS_View, GUI::MapDialogC::CS_Plot))
        return std::nullopt;
    return TurnToCommandC::TargetS{oPoint.GetX(), oPoint.GetY(), std::nullopt};
}

std::optional<TurnToCommandC::TargetS> SelectedPoint(const GUI::MapDialogC& oMap)
{
    for (size_t n = 0; n < oMap.GetLayerCount(); ++n)
    {
        const auto* poLayer = dynamic_cast<const DbPointLayerC*>(oMap.GetLayerAt(n));
        if (poLayer == nullptr || poLayer->GetDatabase() == nullptr || poLayer->GetSelection().GetItemCount() == 0)
            continue;
        const ODM::DbObjectC oRef =
            poLayer->GetDatabase()->FindPointByUniqueId(poLayer->GetSelection().GetItem(0)->GetObjectId());
        ODM::DbPointS oPoint;
        if (!oRef.IsNull() && poLayer->GetDatabase()->LoadPoint(oRef, oPoint))
        {
            return TurnToCommandC::TargetS{oPoint.m_dEast, oPoint.m_dNorth,
                                           ODM::IsUndefined(oPoint.m_dHeight)
                                               ? std::nullopt
                                               : std::optional<double>(oPoint.m_dHeight)};
        }
    }
    return std::nullopt;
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
    double dV = oInstrument.GetV();
    if (oTarget.oHeight && !GMP::IsUndefined(oStation.GetHeight()))
    {
        const double dUp = *oTarget.oHeight - oStation.GetHeight() - oSetup.GetInstrumentHeight();
        dV = std::atan2(std::hypot(dEast, dNorth), dUp);
    }
    oInstrument.SetDirection(dHz, dV);
}
} // namespace ABL

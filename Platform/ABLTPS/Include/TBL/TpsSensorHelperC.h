#pragma once
#include "ABL/TpsSensorHelperI.h"

namespace TBL
{
// The set-up the instrument has now: its station is the measurement job's point of the
// set-up's id.
class TpsSensorHelperC : public ABL::TpsSensorHelperI
{
public:
    bool IsValid() const override;
    ODM::DbObjectC GetStationPoint() const override;
    SensorData::PositionC GetStationPosition() const override;

    // Registers one helper for the framework's business registry, once.
    static void Register();
};
} // namespace TBL

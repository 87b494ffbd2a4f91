#pragma once
#include "ABL/BusinessI.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

#include <boost/shared_ptr.hpp>

namespace ABL
{
// What the framework tells of the total station's set-up: whether the instrument is set
// up, the job point it stands on and its position.
class TpsSensorHelperI : public BusinessI
{
public:
    ~TpsSensorHelperI() override = default;
    // False while the instrument is not set up: then there is no station.
    virtual bool IsValid() const = 0;
    // The measurement job's point of the station; null without one.
    virtual ODM::DbObjectC GetStationPoint() const = 0;
    // The station's position; without coordinates while the instrument is not set up.
    virtual SensorData::PositionC GetStationPosition() const = 0;

    // The registered helper; empty while none is.
    static boost::shared_ptr<TpsSensorHelperI> Get();
};
} // namespace ABL

#pragma once
#include "ABL/BusinessI.h"
#include "Common/StringC.h"
#include "SensorData/PositionC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// What the framework's map asks about the station and the measured position it shows.
class StationInfoProviderI : public BusinessI
{
public:
    ~StationInfoProviderI() override = default;
    virtual long Initialise(long lMode, long lFlags) = 0;
    virtual long SetDatabase(ODM::DbDatabaseC* poDatabase, long lFlags) = 0;
    virtual StringC GetStationText(long lItem, long lFlags) = 0;
    virtual long GetStationSymbol(long lItem, long lFlags) = 0;
    // The measured position for the map's view; false when there is none.
    virtual bool GetPosition(SensorData::PositionC& oPosition, long lFlags) = 0;
    virtual long GetOrientation(long lItem, long lFlags) = 0;
    virtual long GetInstrumentHeight(long lItem, long lFlags) = 0;
    virtual long GetTargetHeight(long lItem, long lFlags) = 0;
};
} // namespace ABL

#pragma once
#include "ABL/PointStoreC.h"
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

namespace TBL
{
class SurveyModelC;

// A station set-up as the framework makes it: the instrument is set up, the station point
// (when the job does not hold it yet) and a set-up record on it (table STATION_TABLE:
// point id, set-up kind, instrument height, orientation) are written into the
// measurement job, and every survey model gets the record as its station record and
// announces the change.
class StationSetupC
{
public:
    static constexpr const char* STATION_TABLE = ABL::PointStoreC::STATION_TABLE;
    // The set-up kind of a station on a known point with a known orientation.
    static constexpr short SK_KnownOrientation = 1;

    // The station record written with the set-up kind, null without a measurement job or
    // when it could not be written (the error reported); the instrument is set up either way.
    static ODM::DbObjectC Apply(const StringC& strPointId, const SensorData::PositionC& oStation, float fInstrumentHeight,
                                double dOrientation, short nSetupKind = SK_KnownOrientation);

    // Survey models take part while they exist.
    static void Register(SurveyModelC* poModel);
    static void Unregister(SurveyModelC* poModel);
};
} // namespace TBL

#pragma once
#include "ABL/PointStoreC.h"
#include "Common/StringC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

namespace TBL
{
class SurveyModelC;

// A station set-up as the framework makes it: the instrument is set up, the station point
// (when the job does not hold it yet) and a set-up record on it (table STATION_TABLE:
// point id, set-up kind, instrument height, orientation) are written into the
// measurement job, and every survey model gets the record as its station record and
// announces the change. A point the job holds already is the station only where it
// stands: within AGREEMENT of the set-up's coordinates.
class StationSetupC
{
public:
    static constexpr const char* STATION_TABLE = ABL::PointStoreC::STATION_TABLE;
    // The set-up kind of a station on a known point with a known orientation.
    static constexpr short SK_KnownOrientation = 1;
    // The class of the point a set-up writes as its station where the job held none of
    // that id; a control point the instrument is set up on keeps its own class.
    static constexpr short CLASS_Station = 8;
    // How far (metres) a stored point may lie from the set-up's coordinates.
    static constexpr double AGREEMENT = 0.001;
    static constexpr unsigned long TXT_PointElsewhere = 7104;

    // False when the job holds the point elsewhere: the information message then names the
    // point and its stored coordinates, and the instrument and the job stay as they were.
    // Otherwise the instrument is set up and the survey models get the station record
    // written, a null one without a measurement job or when it could not be written (the
    // error reported).
    static bool Apply(const StringC& strPointId, const SensorData::PositionC& oStation, float fInstrumentHeight,
                      double dOrientation, short nSetupKind = SK_KnownOrientation);

    // Survey models take part while they exist.
    // Announced on the subject after every set-up (argument 0): what was measured from the
    // station before no longer fits.
    static constexpr long EVT_StationSetUp = 1;
    static OBS::SubjectC& GetSubject();
    static void Register(SurveyModelC* poModel);
    static void Unregister(SurveyModelC* poModel);
};
} // namespace TBL

#pragma once
#include "GBL/SurveyModelC.h"
#include "REP_RefPlaneModel.h"

namespace REP::GPS
{
// The model of the GNSS build: the receiver's positions, each with its offsets to the plane;
// it measures to the plane only and has no station.
class RefPlaneModelC : public REP::RefPlaneModelC, public GBL::SurveyModelC
{
public:
    explicit RefPlaneModelC(ODM::DbDatabaseC* poDatabase);

    GUI::ModelC* GetSurveyModel() override { return this; }
    bool IsTaskAvailable(long lTask) const override { return lTask == TSK_MeasOnPlane; }
    ODM::DbObjectC GetStationPoint() override { return ODM::DbObjectC(); }
    SensorData::PositionC GetStationPosition() override { return SensorData::PositionC(); }
    bool IsPositionWithoutOffsets() override { return false; }
};
} // namespace REP::GPS

#pragma once
#include "STO_DeltaValue.h"
#include "STO_StakeoutModelDelegator.h"
#include "TBL/SurveyModelC.h"

namespace STO::TPS
{
class TpsConfigModelC;

// Where the telescope is turned to reach the design point: the horizontal circle reading
// and the zenith angle, each missing until computed.
struct PositioningS
{
    DeltaValueC oHz;
    DeltaValueC oV;
};

// The total station's stake-out model: the framework's stake-out values (through the
// delegate, which the receiver's model may share), the instrument's survey model, and
// the positioning angles to the design point.
class TpsStakeoutModelC : public StakeoutModelDelegatorC, public TBL::SurveyModelC
{
public:
    explicit TpsStakeoutModelC(ConfigModelC* poConfigModel);
    // Shares the other's settings and delegate; the survey part starts afresh, since an
    // instrument's survey state is not copied.
    TpsStakeoutModelC(const TpsStakeoutModelC& oOther);
    // Takes over the positioning angles only.
    TpsStakeoutModelC& operator=(const TpsStakeoutModelC& oOther);
    ~TpsStakeoutModelC() override;

    // The settings as the total station's; null for another sensor's.
    TpsConfigModelC* GetTpsConfigModel();

    const DeltaValueC* GetPositHz() const { return &m_poPositioning->oHz; }
    void SetPositHz(const DeltaValueC& oHz) { m_poPositioning->oHz = oHz; }
    const DeltaValueC* GetPositV() const { return &m_poPositioning->oV; }
    void SetPositV(const DeltaValueC& oV) { m_poPositioning->oV = oV; }
    PositioningS* GetPositioning() { return m_poPositioning; }

    // The station the stake-out works from: the instrument's set-up, replaced by the
    // position the application hands over when "StnPos" is true and its easting, northing
    // and height ("StnPosE", "StnPosN", "StnPosH") all read; no dimension without either.
    SensorData::PositionC GetStationPos() const;

private:
    PositioningS* m_poPositioning;
};
} // namespace STO::TPS

#pragma once
#include "GBL/SurveyModelC.h"
#include "STO_StakeoutModelDelegator.h"

namespace STO::GPS
{
class StoGpsConfigModelC;

// The receiver's stake-out model: the framework's stake-out values (through the
// delegate, which the total station's model may share) and the receiver's survey model.
// Its orientation line is given in the grid's coordinate system.
class StoGpsStakeoutModelC : public StakeoutModelDelegatorC, public GBL::SurveyModelC
{
public:
    explicit StoGpsStakeoutModelC(ConfigModelC* poConfigModel);
    // Shares the other's settings and delegate; the survey part starts afresh.
    StoGpsStakeoutModelC(const StoGpsStakeoutModelC& oOther);
    StoGpsStakeoutModelC& operator=(const StoGpsStakeoutModelC& oOther);
    ~StoGpsStakeoutModelC() override;

    // The settings as the receiver's; null for another sensor's.
    StoGpsConfigModelC* GetGpsConfigModel();
    // A line without a coordinate system is given the grid's, once, when the job has one;
    // a line that cannot be brought into it stays as it is.
    GMP::LineC* GetOriLine() override;
};
} // namespace STO::GPS

#pragma once
#include "GBL/SurveyModelC.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_StakeoutModel.h"
#include "REF_SurveyModel.h"
#include "STO_GPS_StakeoutModel.h"

namespace REF::GPS
{
// The measuring model of the survey to the line with the GNSS receiver: the receiver's
// survey model with the reference-line results beside it.
class RefGpsSurveyModelC : public GBL::SurveyModelC, public REF::SurveyModelC
{
public:
    explicit RefGpsSurveyModelC(RefLineModelC* poRefLineModel);
    ~RefGpsSurveyModelC() override;

    // Null (reported) when the line's settings are not the receiver's.
    ConfigModelC* GetConfigModel() const;
};

// The measuring model of staking to the line with the GNSS receiver: the reference-line
// stake-out values beside the receiver's stake-out model on the line's settings.
class RefGpsStakeoutModelC : public REF::StakeoutModelC, public STO::GPS::StoGpsStakeoutModelC
{
public:
    explicit RefGpsStakeoutModelC(RefLineModelC* poRefLineModel);
    ~RefGpsStakeoutModelC() override;

    // The line's settings, which the stake-out's pages read too; null (reported) when they
    // are not the receiver's.
    ConfigModelC* GetConfigModel() override;
};
} // namespace REF::GPS

#pragma once
#include "TBL/SurveyModelC.h"

namespace FFX::TPS
{
class TpsConfigModelC;

// What the tracking screen shows and the tracking controller works with: the survey
// model's current measurement, station and position, and the machine system's settings.
class MainTrackModelC : public TBL::SurveyModelC
{
public:
    explicit MainTrackModelC(TpsConfigModelC* poConfigModel);
    ~MainTrackModelC() override;
    MainTrackModelC(const MainTrackModelC&) = delete;
    MainTrackModelC& operator=(const MainTrackModelC&) = delete;

    TpsConfigModelC* GetConfigModel() const { return m_poConfigModel; }

private:
    TpsConfigModelC* m_poConfigModel;
};
} // namespace FFX::TPS

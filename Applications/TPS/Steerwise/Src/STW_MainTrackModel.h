#pragma once
#include "TBL/SurveyModelC.h"

namespace STW
{
class ConfigModelC;

// What the tracking screen shows: the survey model's current measurement and measured
// position, and how many measurements a second arrive, which the controller works out.
class MainTrackModelC : public TBL::SurveyModelC
{
public:
    explicit MainTrackModelC(ConfigModelC* poConfigModel);
    ~MainTrackModelC() override;
    MainTrackModelC(const MainTrackModelC&) = delete;
    MainTrackModelC& operator=(const MainTrackModelC&) = delete;

    ConfigModelC* GetConfigModel() const { return m_poConfigModel; }
    double GetMeasFrequency() const { return m_dMeasFrequency; }
    // Nobody is told: the controller refreshes the screen itself.
    void SetMeasFrequency(double dFrequency) { m_dMeasFrequency = dFrequency; }

private:
    ConfigModelC* m_poConfigModel;
    double m_dMeasFrequency = 0.0;
};
} // namespace STW

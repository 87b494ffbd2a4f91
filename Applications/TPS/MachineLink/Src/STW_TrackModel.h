#pragma once
#include "TBL/SurveyModelC.h"

namespace STW
{
// The model of a tracking screen, by the configuration model of its build: the survey
// model's current measurement, station and position, and the configuration, held for as
// long as the screen lives.
template <class ConfigT>
class TrackModelC : public TBL::SurveyModelC
{
public:
    explicit TrackModelC(ConfigT* poConfigModel) : m_poConfigModel(poConfigModel)
    {
        if (m_poConfigModel != nullptr)
        {
            m_poConfigModel->AddRef();
        }
    }
    ~TrackModelC() override
    {
        if (m_poConfigModel != nullptr)
        {
            m_poConfigModel->Release();
        }
    }
    TrackModelC(const TrackModelC&) = delete;
    TrackModelC& operator=(const TrackModelC&) = delete;

    ConfigT* GetConfigModel() const { return m_poConfigModel; }

private:
    ConfigT* m_poConfigModel;
};
} // namespace STW

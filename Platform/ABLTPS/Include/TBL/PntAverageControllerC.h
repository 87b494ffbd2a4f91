#pragma once
#include "GUI/ControllerC.h"
#include "SensorData/PositionC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace TBL
{
class SurveyModelC;

// The framework's point averaging: the mean and the spread (largest distance from the
// mean, plan and height) of the measurements of the survey model's current point id in
// the job, shown on its dialog; CONT (F1) stores the mean as a point of that id and ends
// with EC_KEY_CONT.
class PntAverageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Average = 1;
    static constexpr unsigned long TXT_Title = 7103;

    PntAverageControllerC(ODM::DbDatabaseC* poJob, SurveyModelC* poSurveyModel);

    void Setup() override;
    void OnF1Pressed() override;

    unsigned long GetCount() const { return m_ulCount; }
    const SensorData::PositionC& GetMean() const { return m_oMean; }
    double GetPlanSpread() const { return m_dPlanSpread; }
    double GetHeightSpread() const { return m_dHeightSpread; }

private:
    void Compute();

    ODM::DbDatabaseC* m_poJob;
    SurveyModelC* m_poSurveyModel;
    unsigned long m_ulCount = 0;
    SensorData::PositionC m_oMean;
    double m_dPlanSpread = 0.0;
    double m_dHeightSpread = 0.0;
};
} // namespace TBL

#pragma once
#include "ABL/PointAveragingC.h"
#include "GUI/ControllerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class SurveyModelC;

// The framework's point averaging of either sensor: the mean and the spread of the
// measurements of the survey model's current point id in the job, shown on its dialog;
// CONT (F1) stores the mean as a point of that id and ends with EC_KEY_CONT.
class PntAverageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Average = 1;
    static constexpr unsigned long TXT_Title = 7103;

    PntAverageControllerC(ODM::DbDatabaseC* poJob, SurveyModelC* poSurveyModel);

    void Setup() override;
    void OnF1Pressed() override;

    unsigned long GetCount() const { return m_oAveraging.GetCount(PointAveragingC::CK_Averaged); }
    const SensorData::PositionC& GetMean() const { return m_oAveraging.GetMean(); }
    double GetPlanSpread() const { return m_oAveraging.GetPlanSpread(); }
    double GetHeightSpread() const { return m_oAveraging.GetHeightSpread(); }

private:
    void Compute();

    ODM::DbDatabaseC* m_poJob;
    SurveyModelC* m_poSurveyModel;
    PointAveragingC m_oAveraging;
};
} // namespace ABL

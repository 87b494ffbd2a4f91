#pragma once
#include "ABL/SurveyPageC.h"
#include "GUI/ControllerC.h"
#include "TBL/MeasurementC.h"

namespace TBL
{
class SurveyModelC;

// The framework's total-station survey: measures and stores points into the measuring
// job with the next free point id and the code of its code line (the survey model's
// preset at first). F1 measures a distance and stores the point, F2 measures, F3 stores;
// the survey model's mode and end keys (F5, F6) end the survey with their ids. Each stored
// point is announced on the survey model's stored-point notifier. Its model is its survey
// model. Made by the framework's controller factory under TYPE_NUMBER.
class SurveyControllerC : public GUI::ControllerC, public MeasurementC
{
public:
    static constexpr long TYPE_NUMBER = 118;
    // The survey's maker in the framework's controller factory; once.
    static void RegisterFactory();

    SurveyControllerC();
    ~SurveyControllerC() override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF5Pressed() override;
    void OnF6Pressed() override;
    void OnSensorRecord(long lEvent) override;

    SurveyModelC* GetTpsSurveyModel() const { return m_poSurveyModel; }

private:
    // Stores the measured point; false when there is nothing to store or the job refused.
    bool Store() override;
    // The point id the next point gets; what the user typed stays until the point is stored.
    void ShowPointId();
    void ShowLines();
    void SetKeys();

    SurveyModelC* m_poSurveyModel;
    ABL::SurveyPageC m_oPage;
};
} // namespace TBL

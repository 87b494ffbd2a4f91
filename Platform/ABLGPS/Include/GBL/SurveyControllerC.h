#pragma once
#include "ABL/MeasSysControllerI.h"
#include "ABL/SurveyPageC.h"
#include "GBL/MeasurementC.h"
#include "GUI/ControllerC.h"

namespace GBL
{
// The framework's GNSS survey: occupies points with the receiver and stores them into the
// measuring job with the next free point id and the code of its code line (the survey
// model's preset at first). F1 starts an occupation, stops it and stores the occupied
// point; the survey model's mode and end keys (F5, F6) end the survey with their ids. Each
// stored point is announced on the survey model's stored-point notifier. Its model is its
// survey model. Made by the framework's controller factory under TYPE_NUMBER. Linked with
// the total-station survey of the same task (ABL::MeasSysUtilC::SetupMeasSysChange), its
// model continues from that survey's: the application gives its keys, options and
// observers to the total-station survey's model, and they hold for this survey too.
class SurveyControllerC : public GUI::ControllerC, public MeasurementC, public ABL::MeasSysControllerI
{
public:
    static constexpr long TYPE_NUMBER = 115;
    // The survey's maker in the framework's controller factory; once.
    static void RegisterFactory();

    SurveyControllerC();
    ~SurveyControllerC() override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF5Pressed() override;
    void OnF6Pressed() override;
    long OnPositionEvent(long lEvent, long lPositionId) override;
    void SetMeasFunctionKeys(int nState) override;
    void OnMeasSysEvent(GUI::ControllerC* poOtherController, long lArgument) override;

    SurveyModelC* GetGpsSurveyModel() const { return m_poSurveyModel; }

private:
    // Stores the occupied point; false when there is nothing to store or the job refused.
    bool Store();
    // The point id the next point gets; what the user typed stays until the point is stored.
    void ShowPointId();
    void ShowLines();

    SurveyModelC* m_poSurveyModel;
    ABL::SurveyPageC m_oPage;
};
} // namespace GBL

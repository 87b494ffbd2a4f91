#pragma once
#include "CV_SensorMeasController.h"
#include "GBL/MeasurementC.h"

namespace CV
{
// The GNSS measuring controller: the base measuring controller joined with the
// framework's GNSS measurement. F1 starts an occupation, stops it and stores the point
// with its set-out results; SHIFT F3 switches the receiver's option, SHIFT F4 initialises
// the receiver, SHIFT F6 quits. Receiver positions reach the road model at most every
// 0.25 s and never while it computes. The screen is not left while an occupation runs or
// waits to be stored. The add-ons derive their GNSS measuring controllers from it: the
// order of its virtual operations is an interface between libraries.
class MeasControllerC : public SensorMeasControllerC<GBL::MeasurementC, 3>
{
public:
    static constexpr long CTL_ID_INIT_GPS = 2007;
    static constexpr long CTL_MeasStart = 1;
    // The question when leaving with an occupied point not yet stored.
    static constexpr long MSG_NotStored = 1650;
    static constexpr unsigned long TXT_NoGridPosition = 7518;
    static constexpr unsigned long TXT_Occupying = 7519;

    MeasControllerC();
    ~MeasControllerC() override;

    ABL::SurveyModelC* GetSurveyModel() override;
    void TriggerMeasurement() override;
    // The survey model's state: 2 while the receiver has a position.
    int GetSurveyModelState() const;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnShiftF3Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF6Pressed() override;

    // Stores the occupied point with its set-out results; false when nothing was stored.
    bool StoreMeasurement() override;
    long OnPositionEvent(long lEvent, long lPositionId) override;
    void SetMeasFunctionKeys(int nState) override;

private:
    GBL::SurveyModelC* GetGpsSurveyModel() const { return GBL::MeasurementC::GetSurveyModel(); }
    void RunInitialisation(long lResult);
    // The close request while a point waits: the question, then store or discard.
    void AskToStoreBeforeLeaving();
};
} // namespace CV

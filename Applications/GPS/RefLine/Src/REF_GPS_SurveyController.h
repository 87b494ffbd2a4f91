#pragma once
#include "GBL/MeasurementC.h"
#include "REF_SurveyController.h"

namespace REF::GPS
{
class RefGpsSurveyModelC;

// Measuring to the reference line with the GNSS receiver: F1 starts an occupation, stops
// it and stores the occupied point with its reference-line result in one transaction,
// under the measurement's "ApplRefLine" record; SHIFT F2 the point averaging, SHIFT F3
// the receiver's option, SHIFT F4 its initialisation. The screen is not left while an
// occupation runs, nor without a question while one waits to be stored.
class GpsSurveyControllerC : public SurveyControllerC, public GBL::MeasurementC
{
public:
    static constexpr long CTL_AVERAGE = 1;
    static constexpr long CTL_INIT = 2;
    static constexpr long CTL_MeasStart = 5;
    static constexpr long APPL_VERSION = 3;
    static constexpr long SENSOR_KIND = 3;
    static constexpr long MSG_NotStored = 1650;
    static constexpr unsigned int BMP_ANTENNA = 128;

    explicit GpsSurveyControllerC(RefGpsSurveyModelC* poSurveyModel);
    ~GpsSurveyControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnPositionUpdate() override;
    ABL::IdGeneratorC* GetPointIdGenerator() const override { return GBL::MeasurementC::GetIdGenerator(); }
    void GetCurrentPosition(SensorData::PositionC& oPosition, unsigned int& unBitmap) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF3Pressed() override;
    void OnShiftF4Pressed() override;

    bool StoreMeasurement() override;
    long OnPositionEvent(long lEvent, long lPositionId) override;
    void SetMeasFunctionKeys(int nState) override;
    void UpdateMeasKeys() override { SetMeasFunctionKeys(GetState()); }

    RefGpsSurveyModelC* GetGpsModel() const { return GetSensorSurveyModel<RefGpsSurveyModelC>(); }

private:
    void SetKey(unsigned short unKey, long lModule, unsigned long ulToken, bool bEnabled = true);
    // The panel closed with a way chosen: the receiver initialises that way.
    void RunInitialisation(long lCtrlId);
    // The antenna height typed on the known point: the receiver's from now on.
    void TakeKnownPointAntennaHeight(double dHeight);
    // The close request while a point waits: the question, then store or discard.
    void AskToStoreBeforeLeaving();
};
} // namespace REF::GPS

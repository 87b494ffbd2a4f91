#pragma once
#include "CV_SensorMeasController.h"
#include "TBL/MeasurementC.h"

namespace TBL
{
class SurveyModelC;
}

namespace CV
{
class SetoutModelC;

// The total-station measuring controller: the base measuring controller joined with the
// framework's measurement. It owns the measurement keys (F1 measure, F2 distance, F3
// record), decides which of the instrument's records update the road model, stores
// measured points with their set-out results, and starts point averaging. The add-ons
// derive their measuring controllers from it: the order of its virtual operations is an
// interface between libraries.
class MeasControllerC : public SensorMeasControllerC<TBL::MeasurementC, 2>
{
public:
    // bMeasStart: the measurement-start guard is added (also whenever the measurement
    // needs one).
    explicit MeasControllerC(bool bMeasStart = true);
    ~MeasControllerC() override;

    ABL::SurveyModelC* GetSurveyModel() override;
    void SetFunctionKeys() override;
    void OnConfigNotify(long lCode, long lParameter) override;
    void TriggerMeasurement() override;
    void SetMeasurementSignal(bool bOn) override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    // Back while the instrument measures stops the measurement and keeps the screen.
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF3Pressed() override;

    void SetMeasFunctionKeys(int nState) override;
    // Stores the measured point with its set-out results; false when nothing was stored.
    bool StoreMeasurement() override;
    void OnMeasurementEvent(long lEvent, long lParameter) override;
    void OnSensorRecord(long lEvent) override;

    // Whether a record goes on to the survey model after the previous one (the filter).
    bool IsRecordForwarded(const TPI::MeasDataC& oRecord, const TPI::MeasDataC& oPrevious, bool bHasPrevious) const;

private:
    // For the methods that stake to a side of the line the surveyor chooses the side
    // first; false when the positioning does not go on.
    bool AskStakeSide(SetoutModelC& oSetoutModel);
    // The measured point stored at the position on the design where the projection is
    // valid, the measured record given back afterwards.
    bool StoreWithRecordReplaced(const SensorData::PositionC& oCopied, bool bProjectionValid,
                                 const std::function<bool(const ABL::PointStoreC::RecordsWriterT&)>& fnSensorWrite,
                                 const ABL::PointStoreC::RecordsWriterT& fnRecords);
};
} // namespace CV

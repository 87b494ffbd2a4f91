#pragma once
#include "REF_SurveyController.h"
#include "OBS/MemberCommandC.h"
#include "TBL/MeasurementC.h"

namespace REF::TPS
{
class ConfigModelC;
class RefTpsSurveyModelC;

// Measuring to the reference line with the total station: F1 measures and stores, F2
// measures a distance (or finishes an averaging distance), F3 stores the measurement,
// SHIFT F2 the point averaging, SHIFT F6 quits; every point goes into the job with its
// reference-line result in one transaction, under the measurement's "ApplRefLine" record.
class TpsSurveyControllerC : public SurveyControllerC, public TBL::MeasurementC
{
public:
    static constexpr long DLG_DIST_AVG = 1;
    static constexpr long CTL_AVERAGE = 1;
    static constexpr long CTL_MEAS_START = 3;
    static constexpr long APPL_VERSION = 2;
    static constexpr unsigned long CAP_DISTANCE_KEYS = 2;
    static constexpr unsigned int BMP_REFLECTOR = 127;

    explicit TpsSurveyControllerC(RefTpsSurveyModelC* poSurveyModel);
    ~TpsSurveyControllerC() override;

    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnPositionUpdate() override;
    ABL::IdGeneratorC* GetPointIdGenerator() const override { return TBL::MeasurementC::GetIdGenerator(); }
    bool UpdateActivePageOnly() const override;
    void GetCurrentPosition(SensorData::PositionC& oPosition, unsigned int& unBitmap) override;
    // A measuring quick code while a measurement runs records it.
    void OnPointStored(long lEventId, long lArgument) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF6Pressed() override;

    void SetMeasFunctionKeys(int nState) override;
    void UpdateMeasKeys() override { SetMeasFunctionKeys(GetState()); }
    // A changed averaging mode labels SHIFT F2 anew before the averaged point may open.
    void CheckAveraging(const ABL::PointStoreC& oStore) override;
    bool Store() override;
    void OnSensorRecord(long lEvent) override;
    void OnTargetPointMeasFinished(int nResult) override;

    RefTpsSurveyModelC* GetTpsModel() const { return GetSensorSurveyModel<RefTpsSurveyModelC>(); }

private:
    // The settings ask the keys to measure through the framework's target-point measurement.
    bool IsTargetPointMeasured() const;
    void SetKey(unsigned short unKey, long lModule, unsigned long ulToken);
    void ClearKeys(std::initializer_list<unsigned short> oKeys);

    // The point averaging's mode changed: SHIFT F2 follows it.
    void OnAveragingUpdate(long lEventId, long lArgument);

    OBS::MemberCommandC<TpsSurveyControllerC> m_oAveragingObserver;
};
} // namespace REF::TPS

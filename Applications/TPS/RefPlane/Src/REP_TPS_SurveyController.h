#pragma once
#include "REP_SurveyController.h"
#include "TBL/MeasurementC.h"

namespace REP
{
class SurveyDialogC;
}

namespace REP::TPS
{
class RepTpsRefPlaneModelC;

// Measuring to the plane with the total station: the framework's measurement drives the
// instrument (F1 measure and record, F2 a distance, F3 record, averaging of distances and
// of points), every record goes to the model, which puts a sight without distance onto the
// plane, and each point is stored with its plane results in one transaction.
class RepTpsSurveyControllerC : public SurveyControllerC, public TBL::MeasurementC
{
public:
    static constexpr long DLG_DistAvg = 7;
    static constexpr long CTL_MeasStart = 4;
    // The kind of the raw record of a point measured to the plane.
    static constexpr short RECORD_KIND = 103;
    // The measurement results' record of the application.
    static constexpr long APPL_RECORD_NUMBER = 10036;
    static constexpr long SENSOR_KIND = 2;
    // The instrument's distance keys.
    static constexpr unsigned long CAP_DistanceKeys = 2;

    explicit RepTpsSurveyControllerC(RepTpsRefPlaneModelC* poModel);
    ~RepTpsSurveyControllerC() override;

    void OnActiveDialogClosed(long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF6Pressed() override;

    void ShowLastPoint(long lEventId, long lArgument) override;
    void PrepareApplSettings() override;

    void SetMeasFunctionKeys(int nState) override;
    bool Store() override;
    void OnSensorRecord(long lEvent) override;

protected:
    ABL::PointStoreC* GetResults() const override { return GetPointStore(); }
    GUI::ControllerC* CreatePointAveraging() override;
    ABL::IdGeneratorC* GetPointIds() const override { return GetIdGenerator(); }
    unsigned long GetAveragedCount() const override { return GetPointStore()->GetAveragingCount(); }

private:
    RepTpsRefPlaneModelC* GetTpsModel() const;
    void SetKey(unsigned short unKey, long lModule, unsigned long ulToken);

};
} // namespace REP::TPS

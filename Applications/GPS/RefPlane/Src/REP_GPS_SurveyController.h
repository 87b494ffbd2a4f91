#pragma once
#include "GBL/MeasurementC.h"
#include "REP_SurveyController.h"

namespace REP
{
class SurveyDialogC;
}

namespace REP::GPS
{
class RefPlaneModelC;

// Measuring to the plane with the GNSS receiver: F1 starts an occupation, stops it and stores
// the occupied point with its plane results in one transaction; averaging of a point id
// measured again, the receiver's option on SHIFT F3, a held antenna height followed. The
// screen is not left while an occupation runs, nor without a question while one waits.
class RepGpsSurveyControllerC : public SurveyControllerC, public GBL::MeasurementC
{
public:
    static constexpr long CTL_MeasStart = 1;
    static constexpr long APPL_RECORD_NUMBER = 10036;
    static constexpr long SENSOR_KIND = 3;
    static constexpr long MSG_NotStored = 1650;
    static constexpr unsigned long TXT_Occupying = 7519;

    explicit RepGpsSurveyControllerC(RefPlaneModelC* poModel);
    ~RepGpsSurveyControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnShiftF3Pressed() override;

    void PrepareApplSettings() override;

    bool StoreMeasurement() override;
    long OnPositionEvent(long lEvent, long lPositionId) override;
    void SetMeasFunctionKeys(int nState) override;

protected:
    ABL::PointStoreC* GetResults() const override { return GetPointStore(); }
    GUI::ControllerC* CreatePointAveraging() override;
    ABL::IdGeneratorC* GetPointIds() const override { return GetIdGenerator(); }
    unsigned long GetAveragedCount() const override;

private:
    RefPlaneModelC* GetGpsModel() const;
    // The close request while a point waits: the question, then store or discard.
    void AskToStoreBeforeLeaving();
};
} // namespace REP::GPS

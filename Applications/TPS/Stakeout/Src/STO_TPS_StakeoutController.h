#pragma once
#include "STO_DeltaValue.h"
#include "STO_StakeoutController.h"
#include "OBS/MemberCommandC.h"
#include "TBL/MeasurementC.h"

namespace ABL
{
class AveragedPointReportC;
}

namespace STO
{
class ConfigModelC;
}

namespace STO::TPS
{
class TpsStakeoutDialogC;
class TpsStakeoutModelC;

// The total station's stake-out: the instrument measures the prism (F1 as the EDM is set,
// F2 one distance), the stake page shows the way to the design point, and F3 stores the
// measured point with its stake-out result, after the difference check when a limit is
// exceeded; with the measuring sequence of the settings F1 measures and stores in one go.
// SHIFT F5 stakes a point entered by bearing and distance from the station. With the
// point averaging on, a point id stored again is averaged and SHIFT F2 shows the averaged
// point. Quick codes keyed in on the stake-out dialog measure and store.
// The application may hand over "F1Cont" (F1 ends the stake-out with EC_KEY_CONT),
// "NoResStore" (no stake-out result is stored) and "StoreClose" (the stake-out ends after
// the distance that follows the next store).
class TpsStakeoutControllerC : public StakeoutControllerC, public TBL::MeasurementC
{
public:
    // The number the framework makes this controller by while the library is loaded.
    static constexpr long CONTROLLER_ID = 1002;
    static constexpr long CTL_MANUAL_ENTRY = 1;
    static constexpr long DLG_DIST_AVG = 1;
    static constexpr long CTL_POSIT = 5;
    // The averaged point's view; the framework removes it when it closes.
    static constexpr long CTL_AVERAGE = CTL_TEMPORARY;
    // The exit code after the distance that follows a store the application asked to
    // close with ("StoreClose").
    static constexpr long EC_StoredAndMeasured = 1003;
    // The same after a target-point measurement.
    static constexpr long EC_StoredAndTargetMeasured = 1004;
    // The application's own end, as the measurement hears it.
    static constexpr long EC_Application = 1000;
    // The framework's message of a telescope that cannot be turned to the point.
    static constexpr long MSG_NoPositAngle = 471;
    // The information line's word on a distance ESC stopped.
    static constexpr unsigned long TOK_DistanceStopped = 194;
    // The design positions recorded with a point, newest last.

    // Without models the controller makes its own; the flags say whether it makes the
    // stake-out dialog and the settings. The difference check is made for each point
    // beyond a limit.
    explicit TpsStakeoutControllerC(ConfigModelC* poConfigModel = nullptr, TpsStakeoutModelC* poModel = nullptr,
                                    bool bCreateStakeoutDialog = true, bool bCreateConfigController = true);
    ~TpsStakeoutControllerC() override;

    ABL::MapDialogC* GetMapDialog() override;
    unsigned int GetTargetBitmapIndex() override;
    // The way from the measured position to the design point, as the stake modes show it.
    void UpdateBullsEye() override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    // The measurement hears the plain ends; the ends after a store it hears as the
    // application's own, and what else closes the stake-out leaves it measuring.
    void OnControllerExit(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // While the difference check is open the measurement it shows stays the current one.
    void OnSensorRecord(long lEvent) override;
    // The instrument is held while the approach beep is silent, and let go while it sounds
    // for a running measurement.
    void SetBeepSilent(bool bSilent) override;
    // A quick code keyed in on the stake-out dialog: kinds 2 and 3 measure (F1, or F3
    // while a measurement runs), kinds 4 and 5 hand the code as station to the
    // framework's set-up steps 38 and 39.
    void HandleSurveyRecord() override;
    // Back from the distance averaging ends it without a distance.
    void OnActiveDialogClosed(long lExitCode) override;
    // Leaving while the instrument measures only stops the measurement: the surveyor stays
    // on the point, as the receiver keeps an occupation.
    bool OnControllerEvent(bool bCloseRequest) override;
    // While a distance is averaged only stopping and finishing it are offered, beside
    // the distances counted so far.
    void SetMeasFunctionKeys(int nState) override;
    // A distance after a store that was to close the stake-out closes it.
    void OnMeasurementEvent(long lEvent, long lParameter) override;

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    // The telescope turned in both directions, when the application asks for it ("F4Pos3D").
    void OnF4Pressed() override;
    // The telescope turned to the design point: horizontally, or in both directions
    // when the point has a height.
    void OnShiftF3Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;
    // With averaging on the averaged point's view, else the settings.
    void OnShiftF2Pressed() override;
    // What averaging says of the point just stored, and its view beyond the limits.
    virtual void OnAveragingResult(const ABL::AveragedPointReportC& oReport);

    // The circle reading and zenith angle from the instrument to the reflector on the
    // design point, into the model; each missing when it cannot be computed.
    virtual void ComputePositAngles();
    // The message line's values: the angle from the last sight to the design point, and
    // the plan distance to it from the station or from the last stored point, as the
    // settings say; each missing when it cannot be computed.
    virtual void ComputeMessageLineValues(DeltaValueC& oAngle, DeltaValueC& oDistance);
    // With the update on distances only the differences follow the distances alone.
    bool IsLiveUpdate() override;

    // The measured point with its result in one transaction, beyond the limits only after
    // the difference check; then the design point's mark in its own job. True when stored.
    bool Store() override;

    // The point entered by hand, under the point id the measurement is stored with, with
    // a coordinate record of its design position; created when the job has no such
    // point. False, and the surveyor told, when the job refuses it.
    virtual bool StoreManualDesignPoint();

    TpsStakeoutModelC* GetStakeModel() const;
    // The telescope follows to the point to stake when the settings ask for it.
    void AutoPosition();
    // The settings' measuring sequence: F1 measures the prism and stores it in one go.
    virtual bool IsMeasSequenceUsed() const;
    // The prism aimed at, measured and stored in one go.
    void MeasureAndStore();

private:
    void SetupKeys();
    // The stake page again in place of the distance averaging.
    void ShowStakeDialog();
    // Keys that need a design point do nothing without one, and say so.
    bool HasPoint() const;
    void AfterStored(const ABL::AveragedPointReportC* poAveraging);
    // The point, its records and, for a point entered by hand, its design point: all
    // or nothing.
    bool StoreInOne(const std::function<bool(const ABL::PointStoreC::RecordsWriterT&)>& fnSensorWrite,
                    const ABL::PointStoreC::RecordsWriterT& fnRecords);
    void LeaveManualPoint();
    // NEXT of the difference check: on past the point, as after a store.
    void SkipPoint();
    void Position(bool bBoth);
    // A value the application handed over; false when absent.
    bool IsHandedOver(const wchar_t* pszKey) const;
    void OnAveragingNotify(long lEventId, long lArgument);

    TpsStakeoutModelC* m_poSensorModel;
    TpsStakeoutDialogC* m_poDialog = nullptr;
    // A measurement stopped for the positioning runs again after it.
    bool m_bResume = false;
    bool m_bStoreClose = false;
    OBS::MemberCommandC<TpsStakeoutControllerC> m_oAveragingObserver;
};
} // namespace STO::TPS

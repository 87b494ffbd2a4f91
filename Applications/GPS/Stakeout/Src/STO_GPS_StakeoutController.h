#pragma once
#include "ABL/MeasSysControllerI.h"
#include "GBL/MeasurementC.h"
#include "STO_StakeoutController.h"

namespace ABL
{
class AveragedPointReportC;
}

namespace STO
{
class ConfigModelC;
}

namespace STO::GPS
{
class GpsStakeoutDialogC;
class GpsStakePageDialogC;
class StoGpsStakeoutModelC;

// The receiver's stake-out: each epoch's grid position against the design point on the
// stake page, the map and the beep; F1 occupies the point, stops the occupation and stores
// the occupied point with its stake-out result, after the difference check when a limit
// is exceeded; F2 chooses the design point nearest to the rover, F3 switches the
// bull's-eye's scale, SHIFT F4 initialises the receiver. With the point averaging on, a
// point id stored again is averaged and SHIFT F2 shows the averaged point. Staking to the
// terrain SHIFT F5 switches the receiver's option.
// The application may hand over "StakeMode" and "Orientation" (taken into the settings at
// the set-up) and "StoreClose" (the stake-out ends after the next store).
// Linked with the total station's stake-out, it hands that one its stake-out state: both
// then stake one design point with one set of differences.
class GpsStakeoutControllerC : public StakeoutControllerC, public GBL::MeasurementC, public ABL::MeasSysControllerI
{
public:
    // The number the framework makes this controller by while the library is loaded.
    static constexpr long CONTROLLER_ID = 1001;
    static constexpr long CTL_INIT = 3;
    // The measurement's guard before measuring starts.
    static constexpr long CTL_MEAS_START = 7;
    // The averaged point's view; the framework removes it when it closes.
    static constexpr long CTL_AVERAGE = CTL_TEMPORARY;
    // The exit code after a store the application asked to close with ("StoreClose").
    static constexpr long EC_StoredAndClosed = 1001;
    // The framework's messages: no position of the receiver, a point to stake first, the
    // occupied point not stored yet.
    static constexpr long MSG_NoPosition = 5201;
    // The receiver's position lies beyond the area of the job's coordinate system.
    static constexpr long MSG_OutsideArea = 5202;
    static constexpr long MSG_NoPoint = 5203;
    static constexpr long MSG_NotStored = 1650;

    // Without models the controller makes its own; the flags say whether it makes the
    // stake-out dialog and the settings. The difference check is made for each point
    // beyond a limit.
    explicit GpsStakeoutControllerC(ConfigModelC* poConfigModel = nullptr, StoGpsStakeoutModelC* poModel = nullptr,
                                    bool bCreateStakeoutDialog = true, bool bCreateConfigController = true);
    ~GpsStakeoutControllerC() override;

    ABL::MapDialogC* GetMapDialog() override;
    unsigned int GetTargetBitmapIndex() override;
    // The way from the rover's position to the design point: direction and distance, or
    // in/out and left/right in the bull's-eye's orientation, and the cut or fill.
    void UpdateBullsEye() override;
    // The approach beep only while no occupation runs or waits to be stored.
    void UpdateBeep() override;
    // A position the converter could not bring into the job's grid leaves the differences
    // empty: the information line says why while it lasts.
    void OnPositionUpdate(long lEventId) override;
    void OnModelChanged(long lChangeId) override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Leaving drops a running occupation; a finished one not yet stored asks first.
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActiveDialogClosed(long lExitCode) override;

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    // With averaging on the averaged point's view, else the settings.
    void OnShiftF2Pressed() override;
    // Shows or hides the receiver's status.
    void OnShiftF3Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    // The occupied point with its result in one transaction, beyond the limits only after
    // the difference check; then the design point's mark in its own job. True when stored.
    bool StoreMeasurement() override;
    void SetMeasFunctionKeys(int nState) override;

    // The other sensor's stake-out continues from this one's: its stake-out model
    // delegates to this one's, its survey model continues this one's point id.
    void OnMeasSysEvent(GUI::ControllerC* poOtherController, long lArgument) override;

    // The antenna height changed: a finished occupation is reduced by the new one before
    // it is stored, and the differences follow.
    void ApplyAntennaHeight();

    StoGpsStakeoutModelC* GetStakeModel() const { return m_poSensorModel; }
    // The stake page; null when there is none.
    GpsStakePageDialogC* GetGpsStakePage() const;

    // The design position the differences of the rover's position run to: staking to the
    // terrain the terrain under the rover (or the height typed in), else the design point
    // with the terrain's height where the settings ask for it (none outside the terrain
    // model); raised by the settings' height offset.
    SensorData::PositionC GetStakedDesign();

protected:
    // The stake-out dialog of a controller that made its own (an application's kind of
    // it): the keys and the map follow it as they follow the receiver's own.
    void SetStakeoutDialog(GpsStakeoutDialogC* poDialog) { m_poDialog = poDialog; }

private:
    // The direction (clockwise from north) the bull's-eye points up along, towards the
    // design point.
    double UpDirection(const SensorData::PositionC& oCurrent, const SensorData::PositionC& oDesign);
    bool IsDtmOnly() const;
    // Keys that need a design point do nothing without one, and say so.
    bool HasPoint() const;
    // The receiver's application record in the measurement job, made once.
    void SetupSurveyApplication();
    void AfterStored(const ABL::AveragedPointReportC* poAveraging);
    // A point skipped or stored: the next one comes up.
    void GoToNextPoint();
    void RunInitialisation(long lCtrlId);
    void OnAveragingNotify(long lEventId, long lArgument);
    void OnIdGeneratorChanged(long lFlags, long lArgument);

    StoGpsStakeoutModelC* m_poSensorModel;
    GpsStakeoutDialogC* m_poDialog = nullptr;
    // The reason shown why the position has no grid position; empty while none is.
    StringC m_strNoGridShown;
    // A store asked to close the stake-out while the averaged point's view was opened
    // over it: the stake-out ends when the view closes.
    bool m_bCloseAfterAveraging = false;
    OBS::MemberCommandC<GpsStakeoutControllerC> m_oAveragingObserver;
    OBS::MemberCommandC<GpsStakeoutControllerC> m_oIdObserver;
};
} // namespace STO::GPS

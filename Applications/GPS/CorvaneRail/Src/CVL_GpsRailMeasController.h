#pragma once
#include "CV_MeasController.h"
#include "SensorData/AntennaSetupC.h"

#include <optional>

namespace CVL
{
// The receiver's measuring of a rail task: the GNSS road measuring with the pages of each
// rail method, the job record numbered by the method, and the gauge device's methods,
// whose antenna sits on the device (the antenna height is 0 while they run) and which
// store a point only with both of the device's readings.
class GpsRailMeasControllerC : public CV::MeasControllerC
{
public:
    GpsRailMeasControllerC() = default;
    // The receiver gets its antenna height back however the measuring ends.
    ~GpsRailMeasControllerC() override;

    void GetPageInfo(short nIndex, long& lPageId, StringC& strTitle) override;
    GUI::BaseDialogC* CreatePageDialog(long lPageId) override;
    // The rail map on the rail job.
    GUI::ControllerC* CreateMapController() override;
    // The rail settings changed in the configuration or by an extras command.
    void OnExtrasCommandDone(long lCommand) override;
    long GetSubApplicationId() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    // On a track with a chainage centreline of its own the chainage steps along it; else
    // as the road steps.
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    bool StoreMeasurement() override;

    // The receiver's antenna height becomes a vertical 0 for a gauge-device method (the
    // antenna sits on the device), its height and how it was measured saved first when
    // bSave; false for another method or without the GNSS survey model.
    bool SetPoleHeight(bool bSave);
    // The saved height, measured as it was, back on the receiver; false without one.
    bool RestartPoleHeight();

private:
    // The rail configuration model and the GNSS survey model the antenna height needs.
    bool HasGpsSurveyModel() const;

    struct SavedHeightS
    {
        double dMeasuredHeight = 0.0;
        SensorData::AntennaSetupC::MeasureKindE eMeasureKind = SensorData::AntennaSetupC::MK_Vertical;
    };
    std::optional<SavedHeightS> m_oSavedAntennaHeight;
};
} // namespace CVL

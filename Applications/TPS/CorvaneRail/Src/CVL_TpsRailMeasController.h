#pragma once
#include "CV_MeasController.h"
#include "KRT/ValueC.h"

namespace CVL
{
// The total station's measuring of a rail task: the road measuring with the pages of each
// rail method, the job record numbered by the method, and the gauge device's methods,
// which measure its reflector itself (the instrument's reflector height is 0 while they
// run) and store a point only with both of the device's readings.
class TpsRailMeasControllerC : public CV::MeasControllerC
{
public:
    explicit TpsRailMeasControllerC(bool bMeasStart);
    // The instrument gets its reflector height back however the measuring ends.
    ~TpsRailMeasControllerC() override;

    void GetPageInfo(short nIndex, long& lPageId, StringC& strTitle) override;
    GUI::BaseDialogC* CreatePageDialog(long lPageId) override;
    // The rail map on the rail job.
    GUI::ControllerC* CreateMapController() override;
    void SetFunctionKeys() override;
    long GetSubApplicationId() override;
    // The rail settings changed in the configuration or by an extras command: the design
    // point computed anew, the track loaded anew, the reflector's height mode pointed out.
    void OnExtrasCommandDone(long lCommand) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    // In the track check the second point of a two-point cant is measured under a title
    // of its own; the first request to close leaves that mode instead.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    bool StoreMeasurement() override;
    // A staked point of the rails-position check tells of itself once the job keeps it.
    void OnF3Pressed() override;
    // On a track with a chainage centreline of its own the chainage steps along it, with
    // the track's tangent points as stops; else as the road steps.
    void OnF4Pressed() override;
    void OnF5Pressed() override;

    // The instrument's reflector height becomes 0 for a gauge-device method, saved first
    // when bSave; false for another method or when the instrument refuses.
    bool SetPoleHeight(bool bSave);
    // The saved height back on the instrument; false without one.
    bool RestartPoleHeight();

private:
    // The rails-position check's point measured without a distance: the staked point with
    // its rail record, the next id only once it is kept.
    bool StoreRailsPosition();
    static bool IsStoredTheRailWay();

    KRT::ValueC m_oSavedPoleHeight;
};
} // namespace CVL

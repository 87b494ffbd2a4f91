#pragma once
#include "GUI/ApplicationC.h"

#include <memory>

namespace GUI
{
class ControllerC;
}

namespace REP
{
class RefPlaneModelC;

// The walk through the reference-plane application: the main task, the plane's definition
// or choice, what to do on the plane, measuring or scanning, editing the plane, and back.
// A sensor build gives the model and the controllers that measure and scan.
class RefPlaneApplC : public GUI::ApplicationC
{
public:
    static constexpr long APP_ID = 10035;
    enum ControllerIdE : long
    {
        CTL_SELECT_REFPLANE_TASK = 1,
        CTL_DEFINE_REFERENCE_PLANE = 2,
        CTL_EDIT_REFERENCE_PLANE = 3,
        CTL_SELECT_MEAS_ON_PLANE_TASK = 4,
        CTL_MEAS_ON_PLANE_SURVEY = 5,
        CTL_SCAN_SETTINGS = 6,
        CTL_SCAN = 7,
        CTL_SELECT_SCAN_ON_PLANE_TASK = 8,
    };
    static constexpr long EC_KEY_EDIT = 1004;

    RefPlaneApplC();
    ~RefPlaneApplC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Start(long lApplicationId) override;

    // Null until the sensor build attached its model.
    RefPlaneModelC* GetApplModel() const { return m_poModel.get(); }

protected:
    // The application keeps the model; the sensor build attaches it before the start.
    void SetApplModel(std::unique_ptr<RefPlaneModelC> poModel);
    virtual GUI::ControllerC* CreateMeasOnPlaneSurveyController() = 0;
    virtual GUI::ControllerC* CreateScanSettingsController() = 0;
    virtual GUI::ControllerC* CreateScanController() = 0;
    // Creates the controller of the id when none is registered under it and activates it;
    // false when there is none to be had.
    virtual bool RunController(long lCtrlId, bool bStart);

private:
    GUI::ControllerC* CreateController(long lCtrlId);
    // Runs the controller and reports a refusal under the call's own text.
    void RunAsserted(long lCtrlId);
    void CloseAsserted(long lExitCode);
    // The choice of what to do on the plane that the task leads to.
    long SubTaskController() const;
    void OnMainTaskClosed(long lExitCode);
    void OnDefinitionClosed(long lExitCode);
    void OnEditorClosed(long lExitCode);
    void OnSubTaskClosed(long lCtrlId, long lExitCode);

    std::unique_ptr<RefPlaneModelC> m_poModel;
    bool m_bEditFromDefine = false;
    long m_lClosedId = 0;
};
} // namespace REP

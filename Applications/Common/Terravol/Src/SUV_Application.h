#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace GUI
{
class ControllerC;
}

namespace SUV
{
class SurVolModelC;

// The surfaces and volumes application: it restores the choices saved when it last
// ended, shows the welcome menu and takes every decision about which controller comes
// next from the closed controller, its exit code and the two choices of the model.
class SurVolApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 16002;

    enum ControllerIdE : long
    {
        CTL_Config = 1,
        CTL_Survey = 2,
        CTL_Triangulate = 3,
        CTL_ComputeVolume = 4,
        CTL_Boundary = 5,
        CTL_SurfaceTask = 6,
        CTL_ChooseSurface = 7,
        CTL_Results = 8,
        CTL_RefPlane = 9,
        // The welcome menu's own screen: the framework shows an application's dialog
        // through a controller of the application.
        CTL_Welcome = 10
    };
    enum DialogIdE : long
    {
        DLG_WelcomeTask = 1
    };
    // The controller the reference-plane application registers for its surface scan.
    static constexpr long REF_PLANE_SCAN_CONTROLLER = 3001;
    // The survey ends with this code when its points were stored and the user moves on.
    static constexpr long EC_SURVEY_DONE = 103;

    SurVolApplicationC();
    ~SurVolApplicationC() override;

    virtual void OnActiveDialogClosed(long lDialogId, long lExitCode);
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Start(long lApplicationId) override;
    virtual bool LoadConfigData();
    virtual bool StoreConfigData();
    void OnShiftF2Pressed() override;

    SurVolModelC* GetSurVolModel() const;

protected:
    // A new controller of the application for the id; null for an id it has none for.
    virtual GUI::ControllerC* CreateOwnController(long lId);

private:
    void ShowWelcomeDialog();
    void Ensure(long lId);
    void Activate(long lId);
    void EnsureAndActivate(long lId);
    void IntoSurfaceTasks();
    void Back();
    void EnsureRefPlaneScanAndActivate();
    void OnChooseSurfaceClosed(long lExitCode);
    void OnSurfaceTaskClosed(long lExitCode);
    void OnResultsClosed(long lExitCode);

    // The screen the configuration was opened from, shown again when it ends.
    long m_lBeforeConfigId = CTL_Welcome;
};
} // namespace SUV

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start16002(int nArg1, int nArg2);

#pragma once
#include "GUI/GControllerC.h"

namespace REP
{
class DefineReferencePlaneModelC;
class RefPlaneModelC;
class UserEventHandlerC;

// The way to a plane, panel by panel: the method, then for a new plane its name, its
// measured points (by measuring only), its points, its origin (only with the local system), its orientation and its offset, or a
// plane stored in the job. Continue on the last panel stores the new plane and makes it
// the application's active plane; the wizard ends only once the job holds it.
class DefineRefPlaneWizzardControllerC : public GUI::GControllerC
{
public:
    enum PanelE : long
    {
        PNL_CREATE_OR_SELECT_PLANE = 1,
        PNL_SELECT_PLANE = 2,
        PNL_EDIT_PLANE_ID = 3,
        PNL_MANAGE_POINTS = 4,
        PNL_ORIGIN = 5,
        PNL_ORIENTATION = 6,
        PNL_OFFSET = 7,
        PNL_CONFIG = 8,
        PNL_SURVEY = 9,
    };
    // The plane chosen from the job cannot be computed: the application edits it.
    static constexpr long EC_KEY_EDIT = 1004;

    explicit DefineRefPlaneWizzardControllerC(RefPlaneModelC* poRefPlaneModel);

    void Setup() override;
    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    // Back leaves the panel shown for the one before it.
    bool OnControllerEvent(bool bCloseRequest) override;

    bool RunPanel(long lPanelId, bool bRun = true);
    short GetMethod() const;

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    GUI::BaseDialogC* CreatePanelDialog(long lPanelId);
    GUI::ControllerC* CreatePanelController(long lPanelId);
    void OnPanelClosed(long lPanelId, bool bContinue);
    void OnMethodChosen(long lExitCode);
    void RunPanelAsserted(long lPanelId, const char* pszAssertion);
    void RunPointsSource();
    bool CheckActivePanel();
    void StoreAndClose();
    void HandOverPlane();

    // The panel's lines follow the model: its points shown, its dependent lines set.
    bool RefreshPanel(long lPanelId);

    RefPlaneModelC* m_poRefPlaneModel = nullptr;
    // Owned by the controller once registered.
    UserEventHandlerC* m_poUserEventHandler = nullptr;
};
} // namespace REP

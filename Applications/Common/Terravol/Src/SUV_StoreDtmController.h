#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ProgressDialogC;
} // namespace GUI

namespace SUV
{
class StoreDtmDialogC;
class SurVolModelC;

// Stores the triangulation of the current surface as a terrain model in a new DTM job: F1
// stores once, with the engine's progress on a bar, tells how it went and closes; F6
// leaves without storing.
class StoreDtmControllerC : public OBS::CommandC, public GUI::ControllerC
{
public:
    static constexpr long DTM_Dialog = 1;
    static constexpr long ProgressBar_Dialog = 2;

    explicit StoreDtmControllerC(SurVolModelC* poModel);
    ~StoreDtmControllerC() override;

    // Hands the engine's progress notification on to OnProgress.
    void Execute(long lEventId, long lArgument) override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnF6Pressed() override;

    // The engine's progress, 0 to 100.
    void OnProgress(long lPosition);

private:
    SurVolModelC* GetSurVolModel() const;

    OBS::MemberCommandC<StoreDtmControllerC> m_oProgressObserver;
    StoreDtmDialogC* m_pDtmDlg = nullptr;
    GUI::ProgressDialogC* m_pProgressDlg = nullptr;
};

// How the result pages and the stores they open react to a sub-controller's end: only the
// end of the whole application is passed on.
void CloseOnQuit(GUI::ControllerC& oController, long lExitCode);
} // namespace SUV

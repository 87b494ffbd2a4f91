#pragma once
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"

namespace CV
{
// The choice of the set-out method: one line of the running mode's menu entries that
// fit the jobs in use and are switched on, the active method (else the first entry)
// selected.
class DefineWorkDialogC : public GUI::StandardDialogC
{
public:
    static constexpr long CTRL_Method = 1;

    DefineWorkDialogC();

    // The method id of the chosen entry; 0 (no method) while nothing is offered.
    long GetSelectedMethodId() const;
    // Lists the entries anew, after the user switched methods on or off.
    void RebuildMethodEntries();

private:
    void AddMethodEntries();
};

// The controller of the choice of the set-out method; on F1 the chosen method becomes
// the active one and the controller ends with EC_KEY_CONT; back is the framework's. F2
// opens the configuration screen, F3 the page on which the user switches methods on and
// off.
class DefineWorkControllerC : public GUI::ControllerC
{
public:
    DefineWorkControllerC();

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    void ActivateChosenMethod();
};
} // namespace CV

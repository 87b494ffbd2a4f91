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

private:
    void AddMethodEntries();
};

// The controller of the choice of the set-out method; on F1 the chosen method becomes
// the active one and the controller ends with EC_KEY_CONT; back is the framework's.
class DefineWorkControllerC : public GUI::ControllerC
{
public:
    DefineWorkControllerC();

    void OnF1Pressed() override;
};
} // namespace CV

#pragma once
#include "GUI/ControllerC.h"

namespace SUV
{
class SurVolModelC;

// The volume task: the method page, then the result pages of each computation; back on
// the results returns to the method page as it was left.
class ComputeVolumeControllerC : public GUI::ControllerC
{
public:
    enum SubControllerE : long
    {
        CVC_VolumeMethod = 1,
        CVC_VolumeResults = 2
    };

    explicit ComputeVolumeControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;

private:
    void ShowResults();
    void BackToMethod();
};
} // namespace SUV

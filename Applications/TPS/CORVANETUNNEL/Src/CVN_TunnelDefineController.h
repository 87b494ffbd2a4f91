#pragma once
#include "CV_DefineController.h"

namespace CVN
{
class TunnelDefineDialogC;

// The define step (2018) of the tunnel applications: the tunnel's define screen, whether a
// tunnel task can be measured, the tunnel's design shift, and the reset of the active
// method when measuring comes back to another layer than it left.
class TunnelDefineControllerC : public CV::DefineControllerC
{
public:
    TunnelDefineControllerC();
    ~TunnelDefineControllerC() override;

    CV::DefineDialogC* CreateDefineDialog() override;
    // A tunnel method on a selected layer with a centreline.
    bool IsDefinitionComplete() override;
    void ShowDefinitionIncomplete() override;
    // A tunnel task neither takes the task's chainage nor reselects its lines.
    bool UsesDefinedChainage() override { return false; }
    bool OffersReselectElements() override { return false; }
    GUI::ControllerC* CreateShiftController() override;
    void UpdateFromConfig() override;
    // The horizontal, the vertical or the tunnel shift is on.
    bool IsShiftApplied() override;
    bool InitChainageFromPosition() override { return false; }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    virtual TunnelDefineDialogC* CreateTunnelDefineDialog();

    int GetLastLayerIndex() const { return m_nLastLayerIndex; }

private:
    static void SetReflectorMeasuring();

    // The layer measuring was left on with back.
    int m_nLastLayerIndex = 0;
};
} // namespace CVN

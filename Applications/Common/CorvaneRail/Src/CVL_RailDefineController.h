#pragma once
#include "CV_DefineController.h"

namespace CVL
{
class RailConfigC;

// The define step of a rail task: the rail define page, which a task needs before
// measuring per method, the track's design shift, and the gauge device, connected while a
// rule method is defined and measured and connected anew when its settings change.
class RailDefineControllerC : public CV::DefineControllerC
{
public:
    RailDefineControllerC();
    ~RailDefineControllerC() override;

    CV::DefineDialogC* CreateDefineDialog() override;
    // The track methods need a classified track and a rail; rails not yet told apart
    // are said, and measuring goes on.
    bool IsDefinitionComplete() override;
    void ShowDefinitionIncomplete() override;
    bool UsesDefinedChainage() override;
    bool OffersReselectElements() override { return false; }
    GUI::ControllerC* CreateShiftController() override;
    // The method's state starts afresh on another layer; a rule method takes its rail from
    // the device's side and the chainage direction and connects the device.
    void UpdateFromConfig() override;
    void SetFunctionKeys() override;
    void OnDialogNotify(long lEventId, long lLineId) override;
    bool InitChainageFromPosition() override;

    void OnScopeSelected(const KRT::ChainageC& oChainage) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerDeactivated(long lExitCode) override;

    static bool IsRuleMethod(long lMethodId);

private:
    // The settings' changes of the track and of the gauge device, marked by the configuration.
    void TakeChangedSettings();
    void OnMeasuringClosed(long lExitCode);
    static RailConfigC* GetRailConfig();

    int m_nLayerIndex = 0;
};
} // namespace CVL

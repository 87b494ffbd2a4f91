#pragma once
#include "GUI/ControllerC.h"

namespace SUV
{
class SurVolModelC;
class VolumeC;
class VolumeMethodDialogC;

// The method page's screen: F1 checks the input, triangulates the current surface again,
// computes its volume in a new volume record and goes on to the results.
class VolumeMethodControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Method = 1;

    explicit VolumeMethodControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;

    VolumeMethodDialogC* GetMethodDialog() const { return m_pDialog; }

private:
    // The volume's method and reference as the model holds them.
    static void SetVolumeInputs(const SurVolModelC& oModel, VolumeC& oVolume);

    VolumeMethodDialogC* m_pDialog = nullptr;
};
} // namespace SUV

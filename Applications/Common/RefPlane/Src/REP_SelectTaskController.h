#pragma once
#include "GUI/ControllerC.h"

namespace REP
{
class RefPlaneModelC;

// The choice of the main task (which it gives the model), and the choices of what to do
// on the plane of a measuring or scanning task (which it closes with).
class SelectTaskControllerC : public GUI::ControllerC
{
public:
    enum KindE : long
    {
        KIND_MainTask = 1,
        KIND_MeasOnPlane = 2,
        KIND_ScanOnPlane = 3,
    };
    static constexpr long DLG_SELECT_TASK = 1;
    static constexpr long CTL_Config = 2;

    SelectTaskControllerC(RefPlaneModelC* poModel, long lKind);

    void Setup() override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    // The configuration stays for the next SHIFT F2; other children go as they close.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    GUI::BaseDialogC* CreateDialog() const;
    void CloseAsserted(long lExitCode, const char* pszAssertion);

    RefPlaneModelC* m_poModel;
    long m_lKind;
};
} // namespace REP

#pragma once
#include "GUI/ControllerC.h"

namespace REF
{
class DefinePointDialogC;
class RefLineApplC;
class RefLineModelC;

// The point step of the line stake-out: the point to stake by distance along the line (or
// chainage), offset and height offset or design height, and the stepping that F4 and F5
// of this page and of the stake-out make. F1 goes on to the stake-out, SHIFT F2 the
// settings, SHIFT F3 the cut sheet of the staked points.
class DefinePointControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_POINT = 1;
    static constexpr long CTL_Config = 1;
    static constexpr long CTL_CutSheet = 2;

    DefinePointControllerC(RefLineApplC* poApplication, RefLineModelC* poModel);
    ~DefinePointControllerC() override;

    RefLineModelC* GetRefLineModel() const;
    DefinePointDialogC* GetPointDialog() const { return m_poDialog; }

    void Setup() override;
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF3Pressed() override;

private:
    RefLineApplC* m_poApplication;
    DefinePointDialogC* m_poDialog = nullptr;
};
} // namespace REF

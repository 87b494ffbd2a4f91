#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The extras command that shifts the reference of the slope and cross-slope methods onto
// another segment of the cross section: F1 writes the shift into the set-out model and
// the method computes with it; the segment may be picked on a map (2012).
class ReferenceShiftControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_ID_REF_SHIFT_MAP = 2012;

    ReferenceShiftControllerC();
    ~ReferenceShiftControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;

    // The map of the segments, on the dialog's list key.
    void OpenMap();
};
} // namespace CV

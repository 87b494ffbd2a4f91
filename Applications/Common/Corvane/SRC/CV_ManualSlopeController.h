#pragma once
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"

namespace CV
{
class SelectElementModelC;

// The extras command that replaces the design slope by the surveyor's own: F1 writes the
// dialog's slope into the set-out model, switches the manual slope on and lets the method
// compute with it; F2 opens the configuration. The cross-slope segment a relative height
// follows is chosen in the element selection (2017), which works on the controller's own
// selection model.
class ManualSlopeControllerC : public GUI::ControllerC, public OBS::CommandC
{
public:
    static constexpr long CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE = 2017;

    ManualSlopeControllerC();
    ~ManualSlopeControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void Execute(long lEventId, long lArgument) override;

    virtual void OnDialogNotification(long lEventId, long lCtrlId);

private:
    SelectElementModelC* GetSelectModel() const;
    void TakeSelectedSegment();
};
} // namespace CV

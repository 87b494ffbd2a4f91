#pragma once
#include "GUI/BusyIndicatorC.h"
#include "GUI/ControllerC.h"
#include "STW_SingleMeasShot.h"

#include <cstdint>
#include <memory>

namespace STW
{
class ControlMeasModelC;

// The control measurement: F1 measures the machine's prism on the machine's reflector with
// its height 0, the point goes to the machine PC as control point C1, C2, …, and its
// results are shown; out of tolerance is told, no answer leaves the screen for another try.
// The instrument's configuration comes back when the screen is left.
class ControlMeasControllerC : public GUI::ControllerC, public SingleMeasShotC
{
public:
    static constexpr long DLG_ControlMeas = 0;
    static constexpr long CTL_ControlMeasResult = 0;
    static constexpr long CTL_MeasStart = 1;

    explicit ControlMeasControllerC(ControlMeasModelC* poModel);
    ~ControlMeasControllerC() override;
    ControlMeasControllerC(const ControlMeasControllerC&) = delete;
    ControlMeasControllerC& operator=(const ControlMeasControllerC&) = delete;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnShotDone(long lCode, long lArgument) override;
    // The next control point's id after the one the machine PC answered.
    void AdvancePointId();
    ControlMeasModelC* GetControlMeasModel() const;

private:
    std::unique_ptr<TPI::MeasConfigC> m_poSavedMeasConfig;
    std::unique_ptr<GUI::BusyIndicatorC> m_poBusyIndicator;
    int32_t m_lSavedState = 0;
};
} // namespace STW

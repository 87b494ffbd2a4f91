#pragma once
#include "GUI/BusyIndicatorC.h"
#include "GUI/ControllerC.h"
#include "STW_SingleMeasShot.h"

#include <cstdint>
#include <memory>

namespace STW
{
// Tells the machine PC which of its two prisms, B1 or B2, the instrument is aimed at: one
// distance to it goes to the machine PC with the prism's name; an answer ends the
// selection with a confirmation, none leaves it open for another try.
class PrismSelectControllerC : public GUI::ControllerC, public SingleMeasShotC
{
public:
    static constexpr long CTL_MeasStart = 1;

    PrismSelectControllerC();
    ~PrismSelectControllerC() override;
    PrismSelectControllerC(const PrismSelectControllerC&) = delete;
    PrismSelectControllerC& operator=(const PrismSelectControllerC&) = delete;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnShotDone(long lCode, long lArgument) override;

private:
    void Measure(int32_t lPrism);

    std::unique_ptr<GUI::BusyIndicatorC> m_poBusyIndicator;
    int32_t m_lSavedState = 0;
    int32_t m_lSelectedPrism = 0;
};
} // namespace STW

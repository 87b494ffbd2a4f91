#pragma once
#include "CV_ManualSlopeController.h"

namespace CV
{
// The manual slope that starts from the slope through the current position: the slope
// method takes it before the dialog shows it.
class CurrentSlopeControllerC : public ManualSlopeControllerC
{
public:
    CurrentSlopeControllerC();
    ~CurrentSlopeControllerC() override;

    void Setup() override;
};
} // namespace CV

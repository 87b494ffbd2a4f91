#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
// SHIFT F4 of the profile scan: the temporary interval's dialog; CONT takes it.
class ScanTemporaryIntervalControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Interval = 1;

    ScanTemporaryIntervalControllerC();

    void OnF1Pressed() override;
};
} // namespace CVN

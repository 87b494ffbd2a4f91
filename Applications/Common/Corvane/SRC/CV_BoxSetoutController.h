#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The extras command of the box set-out; F1 ends it, in box mode with the box point as
// the defined point.
class BoxSetoutControllerC : public GUI::ControllerC
{
public:
    BoxSetoutControllerC();
    ~BoxSetoutControllerC() override;

    void OnF1Pressed() override;
};
} // namespace CV

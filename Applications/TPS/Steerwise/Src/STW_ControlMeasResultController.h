#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
class ControlMeasControllerC;
class ControlMeasModelC;

// The machine PC's results for a control point; F4 takes them and the next control point
// gets the next id.
class ControlMeasResultControllerC : public GUI::ControllerC
{
public:
    ControlMeasResultControllerC(ControlMeasControllerC* poControlMeas, ControlMeasModelC* poModel);

    void OnF4Pressed() override;

private:
    ControlMeasControllerC* m_poControlMeas;
};
} // namespace STW

#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The total-station measuring controller (id 2000). Its pages, keys and the measuring
// itself come with the measuring controllers; here it is the flow's measuring step.
class MeasControllerC : public GUI::ControllerC
{
public:
    // bMeasStart: measuring starts when the controller is shown.
    explicit MeasControllerC(bool bMeasStart = true);

    bool IsMeasStart() const { return m_bMeasStart; }

private:
    bool m_bMeasStart;
};
} // namespace CV

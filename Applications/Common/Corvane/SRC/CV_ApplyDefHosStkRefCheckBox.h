#pragma once
#include "CV_RoadCheckBox.h"

namespace CV
{
// The switch of the defined horizontal offset to the stake reference.
class ApplyDefHosStkRefCheckBoxC : public RoadCheckBoxC
{
public:
    ApplyDefHosStkRefCheckBoxC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

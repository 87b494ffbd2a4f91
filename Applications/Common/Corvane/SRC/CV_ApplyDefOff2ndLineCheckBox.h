#pragma once
#include "CV_RoadCheckBox.h"

namespace CV
{
// The switch of the defined offsets to the second line.
class ApplyDefOff2ndLineCheckBoxC : public RoadCheckBoxC
{
public:
    ApplyDefOff2ndLineCheckBoxC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

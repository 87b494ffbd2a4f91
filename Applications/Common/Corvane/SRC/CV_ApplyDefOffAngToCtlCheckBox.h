#pragma once
#include "CV_RoadCheckBox.h"

namespace CV
{
// The switch of the defined offset angle to the centreline.
class ApplyDefOffAngToCtlCheckBoxC : public RoadCheckBoxC
{
public:
    ApplyDefOffAngToCtlCheckBoxC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

#pragma once
#include "CV_RoadCheckBox.h"

namespace CV
{
// The switch of all defined offsets; with a manual height in use the defined height
// follows it at once.
class ApplyDefOffCheckBoxC : public RoadCheckBoxC
{
public:
    ApplyDefOffCheckBoxC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

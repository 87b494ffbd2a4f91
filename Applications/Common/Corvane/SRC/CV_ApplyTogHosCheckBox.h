#pragma once
#include "CV_RoadCheckBox.h"

namespace CV
{
// The check of the side of the defined horizontal offset; switched on, the offset
// defined so far is checked at once.
class ApplyTogHosCheckBoxC : public RoadCheckBoxC
{
public:
    ApplyTogHosCheckBoxC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

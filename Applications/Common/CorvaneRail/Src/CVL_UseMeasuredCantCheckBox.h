#pragma once
#include "CV_RoadCheckBox.h"

namespace CVL
{
// Whether the cant the surveyor measures is used; each toggle makes the method compute
// again from the current position.
class UseMeasuredCantCheckBoxC : public CV::RoadCheckBoxC
{
public:
    UseMeasuredCantCheckBoxC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CVL

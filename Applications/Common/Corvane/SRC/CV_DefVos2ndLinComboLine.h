#pragma once
#include "CV_DistanceInComboLine.h"

namespace CV
{
// The defined vertical offset to the second line.
class DefVos2ndLinComboLineC : public DistanceInComboLineC
{
public:
    // The entry range, metres.
    static constexpr double RANGE = 1000.0;

    DefVos2ndLinComboLineC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

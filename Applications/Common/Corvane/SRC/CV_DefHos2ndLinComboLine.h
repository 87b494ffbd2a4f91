#pragma once
#include "CV_DistanceInComboLine.h"

namespace CV
{
// The defined horizontal offset to the second line.
class DefHos2ndLinComboLineC : public DistanceInComboLineC
{
public:
    // The entry range, metres.
    static constexpr double RANGE = 1000.0;

    DefHos2ndLinComboLineC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

#pragma once
#include "CV_DistanceInComboLine.h"

namespace CV
{
// The chainage increment. Entering it also makes the defined chainage the base of the
// increment steps.
class DefStaIncComboLineC : public DistanceInComboLineC
{
public:
    DefStaIncComboLineC();

    // Every event of the input part moves the base, also one without a new value.
    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

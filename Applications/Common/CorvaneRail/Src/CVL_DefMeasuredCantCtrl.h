#pragma once
#include "CV_DistanceInComboLine.h"

namespace CVL
{
// The cant the surveyor measured, entered on the offsets page: open while the measured
// cant is used; each entry makes the method compute again from the current position.
class DefMeasuredCantCtrlC : public CV::DistanceInComboLineC
{
public:
    DefMeasuredCantCtrlC();

    void OnModelItemChanged(long lItemId, long lArgument) override;
    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CVL

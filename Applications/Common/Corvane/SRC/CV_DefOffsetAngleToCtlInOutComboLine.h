#pragma once
#include "CV_AngleInComboLine.h"

namespace CV
{
// The defined angle of the stake line to the centreline. An angle of 0 would make the
// stake line run along the centreline: it is refused and the line shows the angle kept.
class DefOffsetAngleToCtlInOutComboLineC : public AngleInComboLineC
{
public:
    DefOffsetAngleToCtlInOutComboLineC();

    // Its own item: shown again when the model's angle differs from the one shown.
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

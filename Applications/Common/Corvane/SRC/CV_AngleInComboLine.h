#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that takes an angle item (radians): what the surveyor enters is stored and
// announced.
class AngleInComboLineC : public RoadComboLineC
{
public:
    AngleInComboLineC(unsigned long ulLabelTok, long lItemId);

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that takes a horizontal direction: what the surveyor enters is stored and
// announced; a bearing entered for an item held as a direction angle is stored as one.
class AngleHzInComboLineC : public RoadComboLineC
{
public:
    AngleHzInComboLineC(unsigned long ulLabelTok, long lItemId);

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

#pragma once
#include "CV_DistanceInComboLine.h"

namespace CV
{
// The defined vertical offset of the point to stake; the defined height follows it.
class DefVosStkRefComboLineC : public DistanceInComboLineC
{
public:
    // The entry range, metres.
    static constexpr double RANGE = 1000.0;

    DefVosStkRefComboLineC();

    // Its own item only: an input line is refreshed by its page otherwise.
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

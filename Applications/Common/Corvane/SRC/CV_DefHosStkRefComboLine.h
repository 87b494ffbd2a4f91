#pragma once
#include "CV_DistanceInComboLine.h"

namespace CV
{
// The defined horizontal offset of the point to stake from the stake reference. Where
// the side of the offset is checked (item 195) an offset to the wrong side is pointed out.
class DefHosStkRefComboLineC : public DistanceInComboLineC
{
public:
    // The entry range, metres.
    static constexpr double RANGE = 1000.0;

    DefHosStkRefComboLineC();

    // Its own item only: an input line is refreshed by its page otherwise.
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void OnCtrlEvent(long lEvent, long lArgument) override;

    // Points out an offset to the side the stake methods 1, 3 and 5 do not stake to, when
    // the side is checked; false (reported) without the models the check needs.
    static bool CheckStakeSide(const KRT::ValueC& oOffset);
};
} // namespace CV

#pragma once
#include "CVL_RailValueItems.h"
#include "CVL_MutableDistanceOutComboLine.h"

namespace CVL
{
// The measured cant, in millimetres as the gauge beside it. The gauge-device methods measure
// it with every position; on a track method it is the surveyor's own measurement, shown
// only while it is used and no second cant point is pending.
class ActMeasuredCantCtrlC : public MutableDistanceOutComboLineC
{
public:
    static constexpr unsigned long LABEL_TOK = 899;
    static constexpr long ITEM_ID = MVI_ActMeasCant;

    ActMeasuredCantCtrlC();

    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CVL

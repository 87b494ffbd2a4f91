#pragma once
#include "CVL_RailValueItems.h"
#include "CV_DistanceOutComboLine.h"

namespace CVL
{
// The measured cant. The gauge-device methods measure it with every position; on a track
// method it is the surveyor's own measurement, shown only while it is used and no second
// cant point is pending.
class ActMeasuredCantCtrlC : public CV::DistanceOutComboLineC
{
public:
    static constexpr unsigned long LABEL_TOK = 899;
    static constexpr long ITEM_ID = MVI_ActMeasCant;

    ActMeasuredCantCtrlC();

    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CVL

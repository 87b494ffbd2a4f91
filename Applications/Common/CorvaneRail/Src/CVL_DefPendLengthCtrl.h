#pragma once
#include "CVL_RailValueItems.h"
#include "CV_DistanceOutComboLine.h"

namespace CVL
{
// The defined pendulum length, shown only while the pendulum is in use.
class DefPendLengthCtrlC : public CV::DistanceOutComboLineC
{
public:
    static constexpr unsigned long LABEL_TOK = 711;
    static constexpr long ITEM_ID = MVI_DefPendLength;

    DefPendLengthCtrlC();

    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CVL

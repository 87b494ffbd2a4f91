#pragma once
#include "GUI/ComboBoxCtrlC.h"

namespace CVI
{
// The linear units a design file may be written in, by text and by the converter's unit id
// (the metric ones first, then the imperial ones).
class UnitLinearComboBoxCtrlC : public GUI::ComboBoxCtrlC
{
public:
    // The texts of the DTM import (14002) or of the road design importer (any other id).
    explicit UnitLinearComboBoxCtrlC(long lApplId = 14001);
    ~UnitLinearComboBoxCtrlC() override = default;

    // Nothing chosen, or an entry without a text, so that the input check can point here.
    bool IsEmpty() const override;
};
} // namespace CVI

#pragma once
#include "GUI/ComboBoxCtrlC.h"

namespace CVI
{
// The linear units a design file may be written in, by text and by the converter's unit id
// (the metric ones first, then the imperial ones).
class UnitLinearComboBoxCtrlC : public GUI::ComboBoxCtrlC
{
public:
    UnitLinearComboBoxCtrlC();
    ~UnitLinearComboBoxCtrlC() override = default;

    // Nothing chosen, or an entry without a text, so that the input check can point here.
    bool IsEmpty() const override;
};
} // namespace CVI

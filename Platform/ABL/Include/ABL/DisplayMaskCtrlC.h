#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace ABL
{
class AppConfigModelC;

// The framework's display-mask line: a choice among the display masks the framework
// offers (ABL::SystemStateC), "<None>" first, showing the configuration model's mask when
// it is made. A mask name the framework does not offer (any more) shows as "<None>".
class DisplayMaskCtrlC : public GUI::ComboLineCtrlC
{
public:
    // The line's id, kept clear of the applications' item ids.
    static constexpr long CTRL_DisplayMask = 9010;

    explicit DisplayMaskCtrlC(const AppConfigModelC* poModel);

    // Selects the mask of that name, "<None>" for an empty name; false when the framework
    // offers no mask of that name (the selection stays).
    bool SelectMask(const StringC& strName);
    // The chosen mask's name, empty for "<None>".
    StringC GetSelectedMask() const;
};
} // namespace ABL

#pragma once
#include "GUI/MenuDialogC.h"

namespace CV
{
// The menu of the positioning types (dialog 15), offered when the configuration leaves
// the type to the surveyor each time; it starts on the type chosen last.
class AutoposAdvancedMenuDlgC : public GUI::MenuDialogC
{
public:
    static constexpr long DLG_AutoposAdvanced = 15;

    AutoposAdvancedMenuDlgC();
    ~AutoposAdvancedMenuDlgC() override;

    void OnDialogCreated() override;
    void SaveSelection() override;
};
} // namespace CV

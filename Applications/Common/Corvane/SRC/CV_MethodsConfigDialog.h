#pragma once
#include "GUI/StandardDialogC.h"

namespace CV
{
// The page on which the user switches the set-out methods on and off: one check box
// per family of a stake and a check method, shown when either method is available.
class MethodsConfigDialogC : public GUI::StandardDialogC
{
public:
    MethodsConfigDialogC();

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    // Whether at least one box on the page is ticked.
    bool IsAnyMethodChecked() const;
};
} // namespace CV

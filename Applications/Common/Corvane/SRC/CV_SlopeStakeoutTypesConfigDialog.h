#pragma once
#include "GUI/StandardDialogC.h"

namespace CV
{
// One check box per slope stake-out method: whether the settings offer it.
class SlopeStakeoutTypesConfigDialogC : public GUI::StandardDialogC
{
public:
    SlopeStakeoutTypesConfigDialogC();

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    // The boxes become the offered methods, which are saved.
    void StoreCtrls() override;

    bool AnyTypeChecked() const;
};
} // namespace CV

#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace STW
{
// What the prism selection tells the surveyor: aim at one of the machine's prisms and
// measure it with F1 (B1) or F3 (B2).
class PrismSelectDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
};
} // namespace STW

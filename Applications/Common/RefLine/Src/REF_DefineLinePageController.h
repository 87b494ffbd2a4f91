#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class BaseDialogC;
}

namespace REF
{
// A page of the line definition: it holds its page's dialog under the id given and leaves
// its keys and closing sub-controllers to the tabbed controller.
class DefineLinePageControllerC : public GUI::ControllerC
{
public:
    DefineLinePageControllerC(long lDialogId, GUI::BaseDialogC* poDialog);
    bool TestControllerFlags(unsigned long ulFlags) const override;
    void OnActiveControllerClosed(long, long) override {}
};
} // namespace REF

#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class BaseDialogC;
class ModelC;
}

namespace CV
{
// A COGO page: hosts one given dialog on one given model and nothing else.
class CogoDumbControllerC : public GUI::ControllerC
{
public:
    CogoDumbControllerC(GUI::ModelC* poModel, long lDialogId, GUI::BaseDialogC* poDialog);
    ~CogoDumbControllerC() override;

    // A page of a tabbed screen, whatever else is asked.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
};
} // namespace CV

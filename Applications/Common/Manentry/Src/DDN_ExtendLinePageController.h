#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class ApplicationC;
class BaseCtrlC;
}

namespace DDN
{
class DMDataNewModelC;
class ExtendLineDlgC;

// The page of extend line's input: it holds the line choice.
class ExtendLinePageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Input = 1;

    ExtendLinePageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);

    long CheckInput(GUI::BaseCtrlC** ppoFocus);
    ExtendLineDlgC* GetPageDialog() const;
    bool TestControllerFlags(unsigned long ulFlags) const override;
};
} // namespace DDN

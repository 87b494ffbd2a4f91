#pragma once
#include "GUI/ControllerC.h"

#include <memory>

namespace ABL
{
class IdGeneratorC;
}
namespace GUI
{
class ApplicationC;
class BaseCtrlC;
}

namespace DDN
{
class DMDataNewModelC;
class PolyLineManentryPageDlg;

// The page of the point list's input: a new line is offered the next free line id, an
// extended line keeps its own.
class PolyLineManentryPageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Input = 1;

    PolyLineManentryPageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);
    ~PolyLineManentryPageControllerC() override;

    long CheckInput(GUI::BaseCtrlC** ppoFocus);
    PolyLineManentryPageDlg* GetPageDialog() const;
    bool TestControllerFlags(unsigned long ulFlags) const override;
    void OnControllerActivated() override;
    // The line id from the other sequence, running or the surveyor's own.
    void OnShiftF5Pressed() override;

private:
    void SetIdModeKey();

    std::unique_ptr<ABL::IdGeneratorC> m_poLineIdGenerator;
};
} // namespace DDN

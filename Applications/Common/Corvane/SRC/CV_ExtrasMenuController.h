#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
// The extras menu as a sub-controller of the measuring controller (2002): it ends with
// the chosen command's id as exit code, or with back or quit; running the command is
// the measuring controller's work.
class ExtrasMenuControllerC : public OBS::CommandC, public GUI::ControllerC
{
public:
    ExtrasMenuControllerC();
    ~ExtrasMenuControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    void Setup() override;

private:
    void OnMenuItemSelected(long lEvent, long lIndex);

    OBS::MemberCommandC<ExtrasMenuControllerC> m_oSelectionCommand;
};
} // namespace CV

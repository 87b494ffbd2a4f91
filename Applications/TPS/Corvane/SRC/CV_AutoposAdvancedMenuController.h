#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
// The positioning-type menu (2008): the surveyor picks how the telescope is turned onto
// the design point, the positioning (2009) runs with that type and the menu ends with
// the positioning's exit code.
class AutoposAdvancedMenuControllerC : public OBS::CommandC, public GUI::ControllerC
{
public:
    static constexpr long CTL_ID_AUTOPOS_ADVANCED = 2008;
    static constexpr long CTL_ID_POS_TELESCOPE = 2009;

    AutoposAdvancedMenuControllerC();
    ~AutoposAdvancedMenuControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    void OnMenuEvent(long lCode, long lValue);

    OBS::MemberCommandC<AutoposAdvancedMenuControllerC> m_oSelectionCallback;
};
} // namespace CV

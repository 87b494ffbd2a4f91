#pragma once
#include "CV_ConfigI.h"

namespace CVN
{
// The tunnel's own application type: it names the tunnel configuration, the tunnel jobs
// and the tunnel's configuration sets; the texts stay the road module's (10040).
constexpr long CVN_DbAppl = 10130;

struct TunnelConfigDataC;

// The tunnel configuration (application type 10130): what the road application asks the
// active configuration for, answered for tunnel work.
class TunnelConfigC : public CV::ConfigI
{
public:
    TunnelConfigC();
    ~TunnelConfigC() override;

    CV::RoadLoaderC* GetLoader() override;
    CV::JobConfigI* GetJobConfig() override;
    CV::MenuConfigC* GetStakeMenuConfig() override;
    CV::MenuConfigC* GetCheckMenuConfig() override;
    long GetApplType() const override { return CVN_DbAppl; }
    CV::PanelInfoC* GetPanelInfo() override;
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override;
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override;
    // The configuration model (12) or the object wizard model (13).
    unsigned long GetModelId(bool bObjectWizard) const override;
    GUI::ControllerC* CreateMeasController() override;
    GUI::ControllerC* CreateConfigurationController() override;
    // The tunnel's define step.
    GUI::ControllerC* CreateDefineController() override;
    // The road's method switches are not the tunnel's: every tunnel method is offered.
    bool HasMethodSwitches() override { return false; }
    // Every entry of the tunnel menus is offered.
    bool IsSetoutMethodAvailable(long lMethodId) override { return true; }
    // The angular limits of a profile scan whose task scans within them; none otherwise.
    GUI::ControllerC* CreateDefine2ndPanelController() override;

private:
    TunnelConfigDataC* m_poData;
};
} // namespace CVN

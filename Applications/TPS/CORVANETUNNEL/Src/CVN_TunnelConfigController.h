#pragma once
#include "CV_RoadConfigController.h"

namespace CVN
{
class TunnelConfigModelC;

// The tunnel configuration screen: the road configuration screen on the tunnel
// configuration model (12), with the tunnel's design, quality and TPS lines and the
// tunnel design page, stored into the tunnel's configuration set.
class TunnelConfigControllerC : public CV::RoadConfigControllerC
{
public:
    TunnelConfigControllerC() = default;

    // The road record, then the marker and the tunnel items.
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    void OnCtrlValueChanged(long lEvent, unsigned long ulId) override;
    GUI::BaseDialogC* CreateDlg(long lDlgId) override;
    // Model 12 exists from the library's load: none is made here.
    GUI::ModelC* CreateModel() override;
    unsigned long GetModelId() const override;
    unsigned long GetConfigCode() const override;
    const StringC& GetTitle() const override;
    void UpdateCtrlStates() override;
    long GetApplType() const;

    // The road pages, the tunnel caption and the tunnel design page: third in the stake
    // application, second in the check application.
    void Setup() override;

private:
    TunnelConfigModelC* GetTunnelConfigModel() const;
    void OnChoiceChanged(TunnelConfigModelC& oModel, long lId);
    void OnRealEntered(TunnelConfigModelC& oModel, long lId);
};
} // namespace CVN

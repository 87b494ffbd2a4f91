#pragma once
#include "CV_RoadConfigController.h"
#include "KRT/ValueC.h"

namespace CVL
{
class BaseRuleConnectorC;
class RailConfigModelC;

// The configuration pages of the rail applications on the rail configuration model
// (model 22): the road's pages with the track's Design page, the Rail design page and the
// Gauge device page, stored with the rail record. A changed rail setting raises its change
// flag. F4 on the Gauge device page adjusts the inclinometer of the K700-FIX.
class RailConfigControllerC : public CV::RoadConfigControllerC
{
public:
    static constexpr unsigned long CONFIG_NUMBER = 300;

    RailConfigControllerC();

    // The road record, then the rail record.
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    // The rail settings into the model; every other line is the road's.
    void OnCtrlValueChanged(long lEvent, unsigned long ulId) override;
    // The track's Design page; the road's other pages.
    GUI::BaseDialogC* CreateDlg(long lDlgId) override;
    // The road's pages, then the Rail design and the Gauge device page after Design.
    void Setup() override;
    // The road's rules, then F4 and the gauge's reflector lines as the device allows.
    void UpdateCtrlStates() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    // Leaving with changes gives the device that takes it the prism's place typed in.
    void OnControllerDeactivated(long lExitCode) override;
    // The inclinometer adjustment of the K700-FIX, from its calibration file's bias.
    void OnF4Pressed() override;
    // The adjustment closed: back to the pages.
    void OnActiveDialogClosed(long lExitCode) override;
    GUI::ModelC* CreateModel() override;
    unsigned long GetModelId() const override;
    unsigned long GetConfigCode() const override;
    const StringC& GetTitle() const override;

private:
    static BaseRuleConnectorC* GetDeviceConnector(short nDevice);
    // An empty item is no value.
    static KRT::ValueC ItemValue(const RailConfigModelC& oModel, long lId);
};
} // namespace CVL

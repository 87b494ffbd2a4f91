#pragma once
#include "CV_RoadConfigController.h"

namespace CVL
{
// The configuration pages of the rail applications on the rail configuration model
// (model 22): the road's pages with the track's Design page and the Rail design page,
// stored with the rail record. A changed rail setting raises its change flag.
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
    // The road's pages, then the Rail design page after Design.
    void Setup() override;
    GUI::ModelC* CreateModel() override;
    unsigned long GetModelId() const override;
    unsigned long GetConfigCode() const override;
    const StringC& GetTitle() const override;
};
} // namespace CVL

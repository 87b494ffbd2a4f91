#pragma once
#include "CV_RoadConfigController.h"

namespace CVL
{
// The configuration pages of the rail applications: the road configuration's pages on
// the rail configuration model (model 22), stored with its rail record.
class RailConfigControllerC : public CV::RoadConfigControllerC
{
public:
    static constexpr unsigned long CONFIG_NUMBER = 300;

    RailConfigControllerC();

    // The road record, then the rail record.
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    GUI::ModelC* CreateModel() override;
    unsigned long GetModelId() const override;
    unsigned long GetConfigCode() const override;
    const StringC& GetTitle() const override;
};
} // namespace CVL

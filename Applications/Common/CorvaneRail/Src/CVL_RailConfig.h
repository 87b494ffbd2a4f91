#pragma once
#include "CV_ConfigI.h"

namespace CVL
{
class RulesConnectorC;
struct RailConfigDataS;

// The configuration of the rail applications (application type 12050): it owns the rail
// job configuration, the rail method lists, panel titles, set-out methods and loader,
// and names the rail models, through which the road application runs on a track.
class RailConfigC : public CV::ConfigI
{
public:
    static constexpr unsigned long MODEL_RailConfiguration = 22;
    static constexpr unsigned long MODEL_RailTask = 23;

    RailConfigC();
    ~RailConfigC() override;

    CV::RoadLoaderC* GetLoader() override;
    CV::JobConfigI* GetJobConfig() override;
    CV::MenuConfigC* GetStakeMenuConfig() override;
    CV::MenuConfigC* GetCheckMenuConfig() override;
    long GetApplType() const override;
    CV::PanelInfoC* GetPanelInfo() override;
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override;
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override;
    unsigned long GetModelId(bool bObjectWizard) const override;
    GUI::ControllerC* CreateMeasController() override;
    GUI::ControllerC* CreateConfigurationController() override;
    // Without an alignment job only the rails-position check (and every non-rail id).
    bool IsSetoutMethodAvailable(long lMethodId) override;
    GUI::ControllerC* CreateDefineController() override;

    // The owner of the track-gauge device connectors.
    RulesConnectorC* GetRulesConnector() const;

private:
    RailConfigDataS* m_poData;
};
} // namespace CVL

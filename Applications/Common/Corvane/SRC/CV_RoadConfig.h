#pragma once
#include "CV_ConfigI.h"

namespace CV
{
struct RoadConfigDataC;

// The road application's configuration (application type 10040): it owns the objects of
// its application type and answers the questions through which the shell builds its
// controllers.
class RoadConfigC : public ConfigI
{
public:
    RoadConfigC();
    ~RoadConfigC() override;

    RoadLoaderC* GetLoader() override;
    JobConfigI* GetJobConfig() override;
    MenuConfigC* GetStakeMenuConfig() override;
    MenuConfigC* GetCheckMenuConfig() override;
    long GetApplType() const override;
    PanelInfoC* GetPanelInfo() override;
    PanelInfoViewEditC* GetPanelInfoViewEdit() override;
    SetoutMethodContainerC* GetSetoutMethodContainer() override;
    unsigned long GetModelId(bool bObjectWizard) const override;
    GUI::ControllerC* CreateMeasController() override;
    GUI::ControllerC* CreateConfigurationController() override;
    bool IsSetoutMethodAvailable(long lMethodId) override;
    // The tabbed define controller for the stringline and manual-slope families, the
    // plain one for every other method (and when no method is active).
    GUI::ControllerC* CreateDefineController() override;

private:
    RoadConfigDataC* m_poData;
};

// Registers the road configuration model (2) and the object wizard model (3) at library
// load; at unload removes them, destroys the road configuration and deletes the model
// manager and the configuration container.
class RoadConfiguratorC
{
public:
    RoadConfiguratorC();
    virtual ~RoadConfiguratorC();

    RoadConfiguratorC(const RoadConfiguratorC&) = delete;
    RoadConfiguratorC& operator=(const RoadConfiguratorC&) = delete;
};
} // namespace CV

#pragma once

namespace GUI
{
class ControllerC;
}

namespace CV
{
class JobConfigI;
class MenuConfigC;
class PanelInfoC;
class PanelInfoViewEditC;
class RoadLoaderC;
class SetoutMethodContainerC;

// Everything that differs between the road application and the applications the
// add-ons build on it. Each library that provides such an application registers one
// configuration in the configuration container. The order of the virtual operations is
// an interface between libraries: 0 destructor, 1-12 pure, 13-16 with defaults.
class ConfigI
{
public:
    ConfigI();
    virtual ~ConfigI();

    virtual RoadLoaderC* GetLoader() = 0;
    virtual JobConfigI* GetJobConfig() = 0;
    virtual MenuConfigC* GetStakeMenuConfig() = 0;
    virtual MenuConfigC* GetCheckMenuConfig() = 0;
    // Application type and text module: 10040 road, 10130 tunnel, 12050 rail.
    virtual long GetApplType() const = 0;
    virtual PanelInfoC* GetPanelInfo() = 0;
    virtual PanelInfoViewEditC* GetPanelInfoViewEdit() = 0;
    virtual SetoutMethodContainerC* GetSetoutMethodContainer() = 0;
    // False: the configuration model's id; true: the object wizard model's id.
    virtual unsigned long GetModelId(bool bObjectWizard) const = 0;
    virtual GUI::ControllerC* CreateMeasController() = 0;
    virtual GUI::ControllerC* CreateConfigurationController() = 0;
    virtual bool IsSetoutMethodAvailable(long lMethodId) = 0;
    virtual GUI::ControllerC* CreateDefineController();
    virtual GUI::ControllerC* CreateDefine2ndPanelController();
    // Whether the flow offers the choice of the set-out method (define work).
    virtual bool HasMethodSelection();
    // Whether define work offers the road's method switches (F3).
    virtual bool HasMethodSwitches();

    ConfigI(const ConfigI&) = delete;
    ConfigI& operator=(const ConfigI&) = delete;
};
} // namespace CV

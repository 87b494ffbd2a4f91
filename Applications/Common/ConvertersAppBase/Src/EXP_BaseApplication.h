#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace GUI
{
class ControllerC;
}

namespace EXP
{
class BaseModelC;

// The frame of an export application: one export controller over the export's model; when
// that controller goes back or quits, the application ends with it.
class BaseApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long CTL_Main = 1;

    BaseApplicationC() = default;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Start(long lApplicationId) override;

protected:
    // A new model of the export, its settings model filled.
    virtual BaseModelC* CreateModel() = 0;
    // The export controller over the application's model.
    virtual GUI::ControllerC* CreateMainController() = 0;
};
} // namespace EXP

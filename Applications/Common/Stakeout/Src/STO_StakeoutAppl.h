#pragma once
#include "STO_ConfigMerger.h"
#include "ABL/ControllerSelectorC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace STO
{
class ConfigControllerC;
class ConfigModelC;
class StakeoutControllerC;

// The stake-out applications: the jobs chosen, then the stake-out with the sensor of the
// active measuring system, whose controller and settings come from the sensor plug-ins
// loaded. The settings both sensors share are kept equal, and a change of the measuring
// system hands the stake-out over to the other sensor's controller.
class StakeoutApplC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long CTL_SelectJob = 0;
    static constexpr long CTL_PeglineGPS = 1;
    static constexpr long CTL_PeglineTPS = 2;
    static constexpr long EC_Continue = 1;
    static constexpr long EC_Quit = 3;
    // The stake-out entries of the map's context menu.
    static constexpr unsigned long CM_STAKE_THIS_POINT_TOK = 9551;
    static constexpr unsigned long CM_STAKE_VERTICES_TOK = 9552;
    static constexpr long CM_StakeSelectedPoint = 100;
    static constexpr long CM_StakeVertices = 101;

    StakeoutApplC();
    ~StakeoutApplC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The first controller, which the framework activates then, and the run hook.
    void Start(long lApplicationId) override;
    virtual void RemoveSensorControllers();
    // After a hand-over: the controllers read the orientation and the last stored point anew.
    // The framework's announcement of a changed measuring system is another operation.
    using GUI::ApplicationC::OnMeasSysChanged;
    virtual void OnMeasSysChanged();

    // The settings of each registered sensor, the DTM use given written into them and
    // stored (null: the settings keep theirs).
    void CreateConfigModels(const long* plDtmUse);
    bool CreateController(long lCtrlId);
    bool RunController(long lCtrlId);
    void AddCadContextMenu(StakeoutControllerC* poStoController);

    ConfigModelC* GetTpsConfigModel() const { return m_poTpsConfigModel; }
    ConfigModelC* GetGpsConfigModel() const { return m_poGpsConfigModel; }
    ABL::ControllerSelectorC& GetControllerSelector() { return m_oCtrlSelector; }

protected:
    // Job selection, the settings holding the DTM use given (or their own for null).
    void StartWithJobSelection(const long* plDtmUse);
    // The controller the application starts with: job selection on the settings' own DTM use.
    virtual void StartControllers() { StartWithJobSelection(nullptr); }
    // The framework's run hook, after the application was activated.
    virtual void OnRun() {}

private:
    // The measuring system changed while a sensor's stake-out ran: it closes so that the
    // other sensor's takes over.
    void OnMeasSysNotify(long lEventId, long lArgument);
    // Whether a plug-in loaded makes the sensor controller of that id.
    static bool HasFactoryFor(long lCtrlId);
    ConfigModelC* TakeConfigModel(ConfigControllerC* poController, GUI::ModelHandlerC& oHandler, const long* plDtmUse,
                                  bool bGnss);

    ConfigModelC* m_poGpsConfigModel = nullptr;
    ConfigModelC* m_poTpsConfigModel = nullptr;
    GUI::ModelHandlerC m_oGpsConfigModelHandler;
    GUI::ModelHandlerC m_oTpsConfigModelHandler;
    ABL::ControllerSelectorC m_oCtrlSelector;
    ConfigMergerC m_oTpsToGpsMerger;
    ConfigMergerC m_oGpsToTpsMerger;
    // The settings controller of the one sensor registered; with both, the mergers own them.
    std::unique_ptr<ConfigControllerC> m_poConfigController;
    OBS::MemberCommandC<StakeoutApplC> m_oMeasSysObserver;
};
} // namespace STO

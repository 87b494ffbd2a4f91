#pragma once
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace STO
{
class ConfigControllerC;
class ConfigModelC;

// Keeps the settings that both sensors share equal: a change of the source model is copied
// into the target model where it differs, and the target's settings are saved at once. A
// value copied only where it differs lets the merger of the other way find nothing to copy,
// so that changes never echo.
class ConfigMergerC
{
public:
    ConfigMergerC();
    ~ConfigMergerC();
    ConfigMergerC(const ConfigMergerC&) = delete;
    ConfigMergerC& operator=(const ConfigMergerC&) = delete;

    void SetSourceModel(ConfigModelC* poModel);
    void SetTargetModel(ConfigModelC* poModel);
    // The settings controller of the target model, owned from then on.
    void SetTargetModelController(ConfigControllerC* poController);
    void OnSourceModelChanged(long lChangeId, long lArgument);

    // Doubles closer than this are the same setting.
    static constexpr double DOUBLE_TOLERANCE = 1e-10;

private:
    // Copies the settings of the change id; true when one of them differed.
    bool CopySettings(long lChangeId);

    OBS::MemberCommandC<ConfigMergerC> m_oSourceObserver;
    ConfigModelC* m_poSourceModel = nullptr;
    ConfigModelC* m_poTargetModel = nullptr;
    GUI::ModelHandlerC m_oSourceModelHandler;
    GUI::ModelHandlerC m_oTargetModelHandler;
    std::unique_ptr<ConfigControllerC> m_poTargetModelController;
};
} // namespace STO

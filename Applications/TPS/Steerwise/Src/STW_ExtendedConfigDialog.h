#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace STW
{
class ConfigModelC;

// The extended page: orientation output, rate reduction, the search delay in whole
// seconds, sub-pixel use and the prediction with its points and degree.
class ExtendedConfigDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit ExtendedConfigDialogC(ConfigModelC* poModel);

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    ConfigModelC* GetConfigModel() const;

    GUI::ComboLineCtrlC* m_poCtrlOutputWithOri = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlMeasRateReduction = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlSearchDelay = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlSubpixelUse = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlPredictionUse = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlPredictionPoints = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlPredictionDegree = nullptr;
};
} // namespace STW

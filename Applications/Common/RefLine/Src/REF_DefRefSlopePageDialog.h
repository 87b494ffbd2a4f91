#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace REF
{
class RefLineModelC;

// The slope of a slope task: its kind, its angle (at most a right angle) and where it
// hinges relative to the line. Only what changed is written, so that the model is marked
// modified only then.
class DefRefSlopePageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlE : long
    {
        CTL_LineName = 1,
        CTL_SlopeType = 2,
        CTL_Slope = 3,
        CTL_HingeHzOffset = 4,
        CTL_HingeVtOffset = 5
    };

    explicit DefRefSlopePageDialogC(RefLineModelC* poModel);
    ~DefRefSlopePageDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    RefLineModelC* GetRefLineModel() const;

    GUI::ComboLineCtrlC* m_poLineNameCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poSlopeTypeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poSlopeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHingeHzOffsetCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHingeVtOffsetCtrl = nullptr;
};
} // namespace REF

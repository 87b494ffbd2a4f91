#pragma once
#include "REF_GeneralPageDialog.h"

namespace REF::TPS
{
class ConfigModelC;

// The General page with the total station's options: the distance-only update (127), the
// automatic positioning (125) and its kind, which is offered only while it is on, and the
// target-point measurement of the measuring keys (132).
class RefTpsGeneralPageDialogC : public REF::GeneralPageDialogC
{
public:
    enum TpsLineE : long
    {
        LINE_Option127 = 5,
        LINE_AutoPos = 6,
        LINE_AutoPosKind = 7,
        LINE_Option132 = 8
    };

    RefTpsGeneralPageDialogC(long lTextModule, ConfigModelC* poModel);

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    ConfigModelC* GetTpsConfigModel() const;
    void OnAutoPosChanged();

    GUI::CheckBoxCtrlC* m_poOption127Ctrl;
    GUI::CheckBoxCtrlC* m_poAutoPosUseCtrl;
    GUI::ComboLineCtrlC* m_poAutoPosCtrl;
    GUI::CheckBoxCtrlC* m_poOption132Ctrl;
};
} // namespace REF::TPS

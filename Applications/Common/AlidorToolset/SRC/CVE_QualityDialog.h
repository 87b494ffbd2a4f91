#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CVE
{
class ConfigModelC;

// The configuration's quality page: the continuity checks of the plan and the profile
// with their tolerances, and the confirmation of an element's end point. A tolerance can
// be entered only while its check is on.
class QualityDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_HzCheck = 1,
        CTRL_HzTolerance = 2,
        CTRL_VtCheck = 3,
        CTRL_VtTolerance = 4,
        CTRL_ConfirmEndPoint = 5
    };

    explicit QualityDialogC(ConfigModelC* poConfig);

    bool SetModel(GUI::ModelC* poModel) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    void OnHzCheckChanged(long lEventId, long lArgument);
    void OnVtCheckChanged(long lEventId, long lArgument);

    GUI::CheckBoxCtrlC* m_pHzCheck = nullptr;
    GUI::ComboLineCtrlC* m_pHzTolerance = nullptr;
    GUI::CheckBoxCtrlC* m_pVtCheck = nullptr;
    GUI::ComboLineCtrlC* m_pVtTolerance = nullptr;
    GUI::CheckBoxCtrlC* m_pConfirmEndPoint = nullptr;
    OBS::MemberCommandC<QualityDialogC> m_oHzCheckCommand{this, &QualityDialogC::OnHzCheckChanged};
    OBS::MemberCommandC<QualityDialogC> m_oVtCheckCommand{this, &QualityDialogC::OnVtCheckChanged};
};
} // namespace CVE

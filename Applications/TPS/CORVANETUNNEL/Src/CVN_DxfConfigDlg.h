#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CVN
{
class DxfConfigModelC;

// The drawing settings of the DXF export. A limit's value can be edited only while its box
// is ticked; ticking or clearing a box reaches the model at once, the rest with StoreCtrls.
class DxfConfigDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    enum CtrlIdE : long
    {
        CTRL_CutAreas = 1,
        CTRL_ClosedProfile = 2,
        CTRL_VertLimitUsed = 3,
        CTRL_TunnelLimitUsed = 4,
        CTRL_ProfilesPerRow = 5,
        CTRL_VertLimit = 6,
        CTRL_TunnelLimit = 7
    };
    static constexpr long CONTEXT_Number = 701;

    explicit DxfConfigDlgC(DxfConfigModelC* poModel);
    ~DxfConfigDlgC() override;

    void Execute(long lEventId, long lArgument) override { OnCtrlChanged(lEventId, lArgument); }
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    virtual void UpdateCtrlStates();
    virtual void OnCtrlChanged(long lEvent, long lCtrlId);

private:
    DxfConfigModelC* GetConfigModel() const;
    GUI::CheckBoxCtrlC* AddCheckBox(long lId, unsigned long ulLabel, bool bReportsChanges);
    GUI::ComboLineCtrlC* AddLimitLine(long lId, unsigned long ulLabel);

    OBS::MemberCommandC<DxfConfigDlgC> m_oCtrlCommand;
    GUI::ComboLineCtrlC* m_poPerRow = nullptr;
    GUI::CheckBoxCtrlC* m_poCutAreas = nullptr;
    GUI::CheckBoxCtrlC* m_poClosed = nullptr;
    GUI::CheckBoxCtrlC* m_poVertUsed = nullptr;
    GUI::ComboLineCtrlC* m_poVertLimit = nullptr;
    GUI::CheckBoxCtrlC* m_poTunnelUsed = nullptr;
    GUI::ComboLineCtrlC* m_poTunnelLimit = nullptr;
};
} // namespace CVN

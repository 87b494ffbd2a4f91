#pragma once
#include "REF_RefLineModelHandler.h"

#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace REF
{
// The grid step's page: the grid's begin (as a distance along the segment, or as a
// chainage when the settings show chainages), the increments across and along, the mode
// of the next grid line and of the point ids. Every value typed reaches the model at once.
class DefGridDialogC : public OBS::CommandC, public GUI::StandardDialogC, public RefLineModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_BeginDistance = 1,
        LINE_BeginChainage = 2,
        LINE_IncrementAlong = 3,
        LINE_IncrementAcross = 4,
        LINE_NextLineMode = 5,
        LINE_PointIdMode = 6,
    };
    static constexpr long DIALOG_NUMBER = 443;

    explicit DefGridDialogC(RefLineModelC* poModel);
    ~DefGridDialogC() override;

    // A value line told of a value typed.
    void Execute(long lEventId, long lCtrlId) override;
    void OnSettingsChanged(long lChangeId, long lArgument);
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    void BuildLines();
    // The chainage of the segment's start: the begin line shows chainages from it.
    double ChainageBase() const;

    OBS::MemberCommandC<DefGridDialogC> m_oSettingsCommand;
    GUI::ComboLineCtrlC* m_poBeginDistanceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poBeginChainageCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poInfoCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poIncrementAlongCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poIncrementAcrossCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poNextLineModeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poPointIdModeCtrl = nullptr;
};
} // namespace REF

#pragma once
#include "STO_ConfigPageDialog.h"

namespace ABL
{
class DisplayMaskCtrlC;
}
namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace STO
{
// The General page: the next point by id, the display mask (offered while it is used),
// and how a stored point's id is made, with the prefix or suffix offered for the methods
// that add one. The page makes its lines; the sensor's page lays them out.
class GeneralPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_NextPointById = 1,
        LINE_UseDisplayMask = 2,
        LINE_StorePtId = 3,
        LINE_Prefix = 4
    };

    GeneralPageDialogC(long lApplType, ConfigModelC* poModel);
    ~GeneralPageDialogC() override;

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    virtual void UpdateCtrlStates();
    virtual void OnCtrlChanged(long lEventId);

protected:
    // The page's own lines, first on every sensor's page: the next point by id, the display
    // mask set in under its switch, an empty line, then the stored point's id and prefix.
    void AddFrameworkLines();

    GUI::CheckBoxCtrlC* m_poNextPointByIdCtrl;
    GUI::CheckBoxCtrlC* m_poUseDisplayMaskCtrl;
    ABL::DisplayMaskCtrlC* m_poDisplayMaskCtrl;
    GUI::ComboLineCtrlC* m_poStorePtIDCtrl;
    GUI::ComboLineCtrlC* m_poPrefixIdCtrl;
};
} // namespace STO

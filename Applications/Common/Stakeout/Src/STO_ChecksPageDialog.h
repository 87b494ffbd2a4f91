#pragma once
#include "STO_ConfigPageDialog.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace STO
{
// The Checks page: the position and the height check, each with its limit, which is
// offered only while its check is on.
class ChecksPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_PosCheck = 1,
        LINE_PosLimit = 2,
        LINE_HtCheck = 3,
        LINE_HtLimit = 4
    };

    ChecksPageDialogC(long lApplType, ConfigModelC* poModel);

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnPosCheckChanged();
    void OnHtCheckChanged();

private:
    GUI::CheckBoxCtrlC* m_poPosCheckCtrl;
    GUI::ComboLineCtrlC* m_poPosLimitCtrl;
    GUI::CheckBoxCtrlC* m_poHtCheckCtrl;
    GUI::ComboLineCtrlC* m_poHtLimitCtrl;
};
} // namespace STO

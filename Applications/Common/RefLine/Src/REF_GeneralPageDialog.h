#pragma once
#include "REF_ConfigPageDialog.h"

namespace REF
{
// The General page: chainages or distances along the line, and the three further options;
// option 3 follows option 2 and cannot be changed while option 2 is cleared.
class GeneralPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_ChainageMode = 1,
        LINE_Option2 = 2,
        LINE_Option3 = 3,
        LINE_Option4 = 4
    };

    GeneralPageDialogC(long lTextModule, ConfigModelC* poModel);

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    void OnModeChanged();

    GUI::CheckBoxCtrlC* m_poChainageModeCtrl;
    GUI::CheckBoxCtrlC* m_poOption2Ctrl;
    GUI::CheckBoxCtrlC* m_poOption3Ctrl;
    GUI::CheckBoxCtrlC* m_poOption4Ctrl;
};
} // namespace REF

#pragma once
#include "REF_ConfigPageDialog.h"

namespace REF
{
// The Checks page: the quality check, its type and the tolerances that type uses; the
// type and the tolerances are on the page only while the check is on.
class ChecksPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_CheckActive = 1,
        LINE_CheckType = 2,
        LINE_Tolerance2 = 3,
        LINE_Tolerance1 = 4,
        LINE_Tolerance3 = 5,
        LINE_Tolerance4 = 6
    };

    ChecksPageDialogC(long lTextModule, ConfigModelC* poModel);
    ~ChecksPageDialogC() override;

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void UpdateCheckCtrls();

private:
    // Off the page, kept for when it comes back.
    void TakeOff(GUI::BaseCtrlC* poCtrl);
    void PutBack(GUI::BaseCtrlC* poCtrl);
    bool IsOnPage(const GUI::BaseCtrlC* poCtrl) const;

    GUI::CheckBoxCtrlC* m_poCheckActiveCtrl;
    GUI::ComboLineCtrlC* m_poCheckTypeCtrl;
    GUI::ComboLineCtrlC* m_poTolerance2Ctrl;
    GUI::ComboLineCtrlC* m_poTolerance1Ctrl;
    GUI::ComboLineCtrlC* m_poTolerance3Ctrl;
    GUI::ComboLineCtrlC* m_poTolerance4Ctrl;
};
} // namespace REF

#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
// The COGO point-id settings: the affix mode and the affix, which has no meaning (and is
// unavailable) while ids are kept unchanged.
class CogoConfigDialogC : public GUI::StandardDialogC, public OBS::CommandC
{
public:
    static constexpr long DLG_CogoConfig = 69;
    static constexpr long LINE_Mode = 1;
    static constexpr long LINE_Affix = 2;

    CogoConfigDialogC();
    ~CogoConfigDialogC() override;

    void Execute(long /*lEventId*/, long lLineId) override { OnCtrlChanged(lLineId); }
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnCtrlChanged(long lLineId);

private:
    // The affix line follows the chosen mode.
    void ShowAffixFor(short nMode);

    GUI::ComboLineCtrlC* m_poModeLine = nullptr;
    GUI::ComboLineCtrlC* m_poAffixLine = nullptr;
};
} // namespace CV

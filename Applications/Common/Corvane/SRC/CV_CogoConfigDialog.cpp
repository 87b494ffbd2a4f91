/*
 * Builds a mode line and an affix line and moves their values to and from the shared COGO
 * settings. UpdateCtrls fills the lines from the settings, and StoreCtrls writes them back and
 * saves the archive. In between, a change of mode arrives through the attached subject and greys
 * or frees the affix line.
 */
#include "CV_CogoConfigDialog.h"

#include "CV_CogoRoadConfig.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long AT_Common = 0;
constexpr unsigned long TT_CONFIG_TOK = 6467;
constexpr unsigned long P_COGO_ID_MODE_TOK = 1009;
constexpr unsigned long P_COGO_AFFIX_TOK = 1012;
constexpr unsigned long CH_COGO_UNCHANGED_TOK = 1020;
constexpr unsigned long CH_COGO_IN_FRONT_TOK = 1010;
constexpr unsigned long CH_COGO_BEHIND_TOK = 1011;
} // namespace

CogoConfigDialogC::CogoConfigDialogC()
{
    SetTitle(StringC(AT_Common, TT_CONFIG_TOK));
    m_poModeLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_Mode);
    m_poModeLine->SetLabel(AT_Corvane, P_COGO_ID_MODE_TOK);
    GUI::ComboBoxDynCtrlC* poModes = m_poModeLine->GetComboBoxInputCtrl();
    poModes->AddItem(StringC(AT_Corvane, CH_COGO_UNCHANGED_TOK), COGO_IdUnchanged);
    poModes->AddItem(StringC(AT_Corvane, CH_COGO_IN_FRONT_TOK), COGO_AffixInFront);
    poModes->AddItem(StringC(AT_Corvane, CH_COGO_BEHIND_TOK), COGO_AffixBehind);
    // Attaching routes the line's events to Execute and on to OnCtrlChanged. The affix line is not
    // attached, since nothing depends on it while it is edited.
    m_poModeLine->GetSubject().Attach(this);
    AddCtrl(m_poModeLine);

    m_poAffixLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Affix);
    m_poAffixLine->SetLabel(AT_Corvane, P_COGO_AFFIX_TOK);
    m_poAffixLine->GetStringInputCtrl()->SetCharsCountMax(COGO_MAX_AFFIX_CHARS);
    AddCtrl(m_poAffixLine);
}

CogoConfigDialogC::~CogoConfigDialogC() = default;

void CogoConfigDialogC::UpdateCtrls()
{
    const short nMode = GetCogoPointIdMode();
    m_poModeLine->GetComboBoxInputCtrl()->SetSelectedId(nMode);
    m_poAffixLine->GetStringInputCtrl()->SetString(GetCogoPointIdAffix());
    // Set directly from the mode just read, so the affix line is right even if selecting an entry
    // by program raises no event.
    ShowAffixFor(nMode);
}

void CogoConfigDialogC::StoreCtrls()
{
    SetCogoPointIdMode(m_poModeLine->GetComboBoxInputCtrl()->GetSelectedId());
    // An empty affix is refused by the setter, which keeps the previous one; the save below then
    // writes that previous affix.
    SetCogoPointIdAffix(m_poAffixLine->GetStringInputCtrl()->GetString());
    SaveCogoConfig();
}

void CogoConfigDialogC::OnCtrlChanged(long lLineId)
{
    if (lLineId == LINE_Mode)
    {
        ShowAffixFor(m_poModeLine->GetComboBoxInputCtrl()->GetSelectedId());
    }
}

void CogoConfigDialogC::ShowAffixFor(short nMode)
{
    // Relies on the enum order: mode 0 (unchanged) is below 1 and greys the line, while 1 and 2
    // leave it editable.
    m_poAffixLine->GreyOut(nMode < COGO_AffixInFront);
}
} // namespace CV

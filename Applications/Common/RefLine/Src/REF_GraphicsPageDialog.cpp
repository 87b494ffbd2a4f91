/*
 * Shows the stored stake settings in the page's controls and writes changed values back to them.
 * The constructor only creates the controls; a deriving class adds them to the dialog through
 * PlaceCtrls, slipping its own control in below the orientation line. After that UpdateCtrls loads
 * the STO settings, Execute reacts to the two choices other lines depend on, and StoreCtrls
 * compares and saves. The orientation selection is neither loaded nor stored here.
 */
#include "REF_GraphicsPageDialog.h"

#include "REF_ConfigModel.h"

#include "STO_ConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr double BEEP_DIST_MIN = 0.01;
constexpr double BEEP_DIST_MAX = 100.0;

// Ids are the positions in the token list, so {121, 122, 123} gets ids 0, 1 and 2. UpdateCtrls and
// StoreCtrls exchange these ids directly with the stored settings, so reordering the tokens would
// change what a saved value means.
void AddEntries(GUI::ComboLineCtrlC* poLine, long lTextModule, std::initializer_list<unsigned long> ulTokens)
{
    short nId = 0;
    for (const unsigned long ulToken : ulTokens)
    {
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(lTextModule, ulToken), nId++);
    }
}
} // namespace

GraphicsPageDialogC::GraphicsPageDialogC(long lTextModule, ConfigModelC* poModel)
    : ConfigPageDialogC(lTextModule, poModel), m_poOrientCtrl(NewChoiceLine(LINE_Orientation, 268)),
      m_poStakeModeCtrl(NewChoiceLine(LINE_StakeMode, 12)), m_poBeepCtrl(NewCheckBox(LINE_Beep, 23)),
      m_poBeepDistTypeCtrl(NewChoiceLine(LINE_BeepDistType, 24)),
      m_poBeepDistCtrl(NewDistanceLine(LINE_BeepDist, 120, BEEP_DIST_MIN, BEEP_DIST_MAX)),
      m_poBullsEyeCtrl(NewCheckBox(LINE_BullsEye, 136))
{
    AddEntries(m_poStakeModeCtrl, lTextModule, {13, 14});
    AddEntries(m_poBeepDistTypeCtrl, lTextModule, {121, 122, 123});
    Watch(m_poOrientCtrl);
    Watch(m_poBeepCtrl);
}

GraphicsPageDialogC::~GraphicsPageDialogC()
{
    // Controls that were never handed to the dialog still belong to this object and are freed
    // here. Once PlaceCtrls has run, the destructor leaves them alone.
    if (!m_bPlaced)
    {
        for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{
                 m_poOrientCtrl, m_poStakeModeCtrl, m_poBeepCtrl, m_poBeepDistTypeCtrl, m_poBeepDistCtrl,
                 m_poBullsEyeCtrl})
        {
            delete poCtrl;
        }
    }
}

void GraphicsPageDialogC::PlaceCtrls(GUI::BaseCtrlC* poBelowOrientation)
{
    // Set before the first AddCtrl, so the destructor stops deleting as soon as the hand-over
    // begins.
    m_bPlaced = true;
    AddCtrl(m_poOrientCtrl);
    if (poBelowOrientation != nullptr)
    {
        AddCtrl(poBelowOrientation);
    }
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{m_poStakeModeCtrl, m_poBeepCtrl,
                                                                         m_poBeepDistTypeCtrl, m_poBeepDistCtrl,
                                                                         m_poBullsEyeCtrl})
    {
        AddCtrl(poCtrl);
    }
}

void GraphicsPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lLineId == LINE_Orientation && lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        OnOrientationChanged(lEventId, lLineId);
    }
    else if (lLineId == LINE_Beep && lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        OnBeepChanged();
    }
}

void GraphicsPageDialogC::OnBeepChanged()
{
    // Greying only blocks entry: StoreCtrls still reads and saves both distance values while the
    // beep is off.
    const bool bBeep = m_poBeepCtrl->IsChecked();
    SetEnabled(m_poBeepDistTypeCtrl, bBeep);
    SetEnabled(m_poBeepDistCtrl, bBeep);
}

void GraphicsPageDialogC::UpdateCtrls()
{
    if (const STO::ConfigModelC* poStake = GetStoConfigModel())
    {
        // A stored mode without a matching entry (the constructor adds only ids 0 and 1) is
        // reported, and the other controls are still loaded.
        if (!m_poStakeModeCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poStake->GetStakeMode())))
        {
            UTL_ASSERT_TEXT("m_poStakeModeCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eStakeMode)");
        }
        m_poBeepCtrl->SetChecked(poStake->GetBeep() == STO::YES);
        if (!m_poBeepDistTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poStake->GetBeepDistType())))
        {
            UTL_ASSERT_TEXT("m_poBeepDistTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eDistType)");
        }
        m_poBeepDistCtrl->GetDistanceInputCtrl()->SetValue(poStake->GetBeepDist());
        m_poBullsEyeCtrl->SetChecked(poStake->GetBullsEyeOption() == STO::YES);
        // Both handlers are run by hand once the values are set, so the dependent lines match them
        // without waiting for an event. OnBeepChanged reads the check box and therefore has to
        // follow SetChecked.
        OnOrientationChanged(1, 0);
        OnBeepChanged();
    }
    ConfigPageDialogC::UpdateCtrls();
}

void GraphicsPageDialogC::StoreCtrls()
{
    STO::ConfigModelC* poStake = GetStoConfigModel();
    if (poStake == nullptr)
    {
        return;
    }
    // Called only where a value differs, so storing an untouched page does not mark the settings
    // as modified.
    const auto oChanged = [poStake]()
    {
        poStake->SetModified(true);
    };
    const short nStakeMode = m_poStakeModeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    // A negative id means that nothing is selected and keeps the stored mode; 0 is a valid choice.
    if (nStakeMode >= 0 && nStakeMode != poStake->GetStakeMode())
    {
        oChanged();
        poStake->SetStakeMode(nStakeMode);
    }
    if (YesNo(m_poBeepCtrl) != poStake->GetBeep())
    {
        oChanged();
        poStake->SetBeep(YesNo(m_poBeepCtrl));
    }
    const short nDistType = m_poBeepDistTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (nDistType >= 0 && nDistType != poStake->GetBeepDistType())
    {
        oChanged();
        poStake->SetBeepDistType(nDistType);
    }
    const double dBeepDist = m_poBeepDistCtrl->GetDistanceInputCtrl()->GetValue();
    if (Differs(dBeepDist, poStake->GetBeepDist()))
    {
        oChanged();
        poStake->SetBeepDist(dBeepDist);
    }
    if (YesNo(m_poBullsEyeCtrl) != poStake->GetBullsEyeOption())
    {
        oChanged();
        poStake->SetBullsEyeOption(YesNo(m_poBullsEyeCtrl));
    }
}
} // namespace REF

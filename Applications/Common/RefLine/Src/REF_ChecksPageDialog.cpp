/*
 * Shows the settings of the quality check and keeps the page in step with the chosen check type.
 * The six lines are made once, in the constructor; switching the check off or changing its type
 * only takes lines off the page or puts them back. UpdateCtrls fills the lines from the model,
 * UpdateCheckCtrls then picks the visible ones from what the lines hold, and StoreCtrls writes
 * them back. Both transfers need a model that also has the stake-out base.
 */
#include "REF_ChecksPageDialog.h"

#include "REF_ConfigModel.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr double TOLERANCE_MAX = 100.0;

// Which check types use a tolerance line: bit n for type n.
constexpr unsigned TYPES_TOLERANCE2 = 0b01100;
// Read across the four masks, type 0 shows tolerances 1, 3 and 4, type 1 shows 1 and 3, type 2
// shows 2 and 4, type 3 only 2, and type 4 only 4.
constexpr unsigned TYPES_TOLERANCE1 = 0b00011;
constexpr unsigned TYPES_TOLERANCE3 = 0b00011;
constexpr unsigned TYPES_TOLERANCE4 = 0b10101;
} // namespace

ChecksPageDialogC::ChecksPageDialogC(long lTextModule, ConfigModelC* poModel)
    : ConfigPageDialogC(lTextModule, poModel), m_poCheckActiveCtrl(NewCheckBox(LINE_CheckActive, 336)),
      m_poCheckTypeCtrl(NewChoiceLine(LINE_CheckType, 337, INDENT)),
      m_poTolerance2Ctrl(NewDistanceLine(LINE_Tolerance2, 341, 0.0, TOLERANCE_MAX, INDENT)),
      m_poTolerance1Ctrl(NewDistanceLine(LINE_Tolerance1, 338, 0.0, TOLERANCE_MAX, INDENT)),
      m_poTolerance3Ctrl(NewDistanceLine(LINE_Tolerance3, 339, 0.0, TOLERANCE_MAX, INDENT)),
      m_poTolerance4Ctrl(NewDistanceLine(LINE_Tolerance4, 340, 0.0, TOLERANCE_MAX, INDENT))
{
    short nId = 0;
    for (const unsigned long ulToken : {348UL, 349UL, 350UL, 351UL, 352UL})
    {
        // The ids run from 0 in token order, so an item's id is the check type itself and also the
        // bit number in the tolerance masks.
        m_poCheckTypeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(lTextModule, ulToken), nId++);
    }
    Watch(m_poCheckActiveCtrl);
    Watch(m_poCheckTypeCtrl);
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{
             m_poCheckActiveCtrl, m_poCheckTypeCtrl, m_poTolerance2Ctrl, m_poTolerance1Ctrl, m_poTolerance3Ctrl,
             m_poTolerance4Ctrl})
    {
        AddCtrl(poCtrl);
    }
}

ChecksPageDialogC::~ChecksPageDialogC()
{
    // The lines off the page are still this page's.
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{
             m_poCheckTypeCtrl, m_poTolerance2Ctrl, m_poTolerance1Ctrl, m_poTolerance3Ctrl, m_poTolerance4Ctrl})
    {
        if (!IsOnPage(poCtrl))
        {
            delete poCtrl;
        }
    }
}

bool ChecksPageDialogC::IsOnPage(const GUI::BaseCtrlC* poCtrl) const
{
    return GetCtrl(poCtrl->GetId()) == poCtrl;
}

// A line taken off keeps its indentation: our page does not add one when a line is put
// back, so the tolerances stand one level in, as made, each time they return.
void ChecksPageDialogC::TakeOff(GUI::BaseCtrlC* poCtrl)
{
    if (IsOnPage(poCtrl))
    {
        ReleaseCtrl(poCtrl->GetId());
        SetEnabled(poCtrl, false);
    }
}

// The line must be off the page: UpdateCheckCtrls sees to that by taking lines off, or by asking
// IsOnPage, first.
void ChecksPageDialogC::PutBack(GUI::BaseCtrlC* poCtrl)
{
    SetEnabled(poCtrl, true);
    AddCtrl(poCtrl);
}

void ChecksPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ListKey && (lLineId == LINE_CheckActive || lLineId == LINE_CheckType))
    {
        UpdateCheckCtrls();
    }
}

void ChecksPageDialogC::UpdateCtrls()
{
    const ConfigModelC* poModel = GetConfigModel();
    if (poModel != nullptr && GetStoConfigModel() != nullptr)
    {
        // The lines are filled first, on the page or not, because UpdateCheckCtrls reads the check
        // box and the type from them and not from the model.
        m_poCheckActiveCtrl->SetChecked(poModel->m_bCheckActive);
        m_poCheckTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->m_sCheckType);
        m_poTolerance1Ctrl->GetDistanceInputCtrl()->SetValue(poModel->m_dTolerance1);
        m_poTolerance2Ctrl->GetDistanceInputCtrl()->SetValue(poModel->m_dTolerance2);
        m_poTolerance3Ctrl->GetDistanceInputCtrl()->SetValue(poModel->m_dTolerance3);
        m_poTolerance4Ctrl->GetDistanceInputCtrl()->SetValue(poModel->m_dTolerance4);
        UpdateCheckCtrls();
    }
    ConfigPageDialogC::UpdateCtrls();
}

void ChecksPageDialogC::UpdateCheckCtrls()
{
    // All tolerances come off before any goes back, so those of the new type are added after the
    // type line and in the order 2, 1, 3, 4, whichever were there before.
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{m_poTolerance4Ctrl, m_poTolerance3Ctrl,
                                                                         m_poTolerance1Ctrl, m_poTolerance2Ctrl})
    {
        TakeOff(poCtrl);
    }
    if (!m_poCheckActiveCtrl->IsChecked())
    {
        TakeOff(m_poCheckTypeCtrl);
        return;
    }
    if (!IsOnPage(m_poCheckTypeCtrl))
    {
        PutBack(m_poCheckTypeCtrl);
    }
    const short nType = m_poCheckTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    // With nothing selected the id is negative; the bit is then 0, no tolerance matches, and no
    // shift by a negative count takes place. Type 2 gives 0b00100, which meets the masks of
    // tolerances 2 and 4.
    const unsigned unBit = nType < 0 ? 0U : 1U << nType;
    for (const auto& [poCtrl, unTypes] : {std::pair{m_poTolerance2Ctrl, TYPES_TOLERANCE2},
                                          std::pair{m_poTolerance1Ctrl, TYPES_TOLERANCE1},
                                          std::pair{m_poTolerance3Ctrl, TYPES_TOLERANCE3},
                                          std::pair{m_poTolerance4Ctrl, TYPES_TOLERANCE4}})
    {
        if ((unTypes & unBit) != 0)
        {
            PutBack(poCtrl);
        }
    }
}

void ChecksPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr || GetStoConfigModel() == nullptr)
    {
        return;
    }
    // The setter notifies the stake-out side, so it is called only for a real change.
    if (m_poCheckActiveCtrl->IsChecked() != poModel->m_bCheckActive)
    {
        poModel->SetCheckActive(m_poCheckActiveCtrl->IsChecked());
    }
    const short nType = m_poCheckTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (nType >= 0 && nType != poModel->m_sCheckType)
    {
        poModel->SetCheckType(nType);
    }
    // Tolerances off the page are stored too: their lines still exist and keep their values, so a
    // change of type loses none.
    poModel->m_dTolerance1 = m_poTolerance1Ctrl->GetDistanceInputCtrl()->GetValue();
    poModel->m_dTolerance2 = m_poTolerance2Ctrl->GetDistanceInputCtrl()->GetValue();
    poModel->m_dTolerance3 = m_poTolerance3Ctrl->GetDistanceInputCtrl()->GetValue();
    poModel->m_dTolerance4 = m_poTolerance4Ctrl->GetDistanceInputCtrl()->GetValue();
}
} // namespace REF

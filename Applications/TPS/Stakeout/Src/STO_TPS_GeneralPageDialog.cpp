/*
 * Lays out the total station's lines below the framework's on the General page and moves their
 * values between controls and model. UpdateCtrls fills the controls, Execute follows the two boxes
 * that govern a choice, and StoreCtrls writes back only what differs. If the model is of another
 * type, that is reported and the framework's part of filling and storing still runs.
 */
#include "STO_TPS_GeneralPageDialog.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "STO_ConfigPageLines.h"
#include "STO_TPS_ConfigModel.h"
#include "UTL/Report.h"

namespace STO::TPS
{
namespace
{
constexpr unsigned short EMPTY_LINE = 16;

// The entries carry the ids 0 and 1, the same numbers the model keeps for these settings, so a
// selected id can be stored without translation.
GUI::ComboLineCtrlC* NewChoice(long lId, unsigned long ulLabel, unsigned long ulFirst, unsigned long ulSecond)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(CONFIG_TEXTS, ulLabel);
    poLine->SetIndentation(CONFIG_INDENT);
    poLine->GetComboBoxInputCtrl()->AddItem(StringC(CONFIG_TEXTS, ulFirst), 0);
    poLine->GetComboBoxInputCtrl()->AddItem(StringC(CONFIG_TEXTS, ulSecond), 1);
    return poLine;
}

// A yes/no setting written from its box when it differs.
template <typename SetterT>
void StoreFlag(TpsConfigModelC& oModel, long lShown, long lStored, SetterT fnSet)
{
    // Comparing first keeps an unchanged page from marking the model as modified and from
    // announcing changes that did not happen.
    if (lShown != lStored)
    {
        oModel.SetModified(true);
        (oModel.*fnSet)(lShown);
    }
}
} // namespace

TpsGeneralPageDialogC::TpsGeneralPageDialogC(long lApplType, ConfigModelC* poModel)
    : GeneralPageDialogC(lApplType, poModel), m_poDistOnlyUpdateCtrl(NewCheckBox(LINE_DistOnlyUpdate, 42)),
      m_poAutoPosUseCtrl(NewCheckBox(LINE_AutoPosUse, 171)), m_poAutoPosCtrl(NewChoice(LINE_AutoPosType, 39, 40, 41)),
      m_poMsgLineUseCtrl(NewCheckBox(LINE_MsgLineUse, 178)), m_poMsgLineCtrl(NewChoice(LINE_MsgLineInfo, 156, 157, 158)),
      m_poMeasSequenceCtrl(NewCheckBox(LINE_MeasSequence, 185))
{
    AddFrameworkLines();
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poDistOnlyUpdateCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poAutoPosUseCtrl);
    AddCtrl(m_poAutoPosCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poMsgLineUseCtrl);
    AddCtrl(m_poMsgLineCtrl);
    AddCtrl(m_poMeasSequenceCtrl);
    // These two boxes each govern the choice below them, so their toggles must reach Execute; the
    // other boxes have no dependent line.
    Watch(m_poAutoPosUseCtrl);
    Watch(m_poMsgLineUseCtrl);
}

TpsGeneralPageDialogC::~TpsGeneralPageDialogC() = default;

TpsConfigModelC* TpsGeneralPageDialogC::GetTpsConfigModel() const
{
    auto* poModel = dynamic_cast<TpsConfigModelC*>(GetConfigModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poTpsModel");
    }
    return poModel;
}

void TpsGeneralPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_AutoPosUse)
        OnAutoPosChanged();
    else if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_MsgLineUse)
        OnMsgLineChanged();
    else
        GeneralPageDialogC::Execute(lEventId, lLineId);
}

void TpsGeneralPageDialogC::OnAutoPosChanged()
{
    // The box is asked, not the model, because a tick reaches the model only in StoreCtrls.
    SetEnabled(m_poAutoPosCtrl, m_poAutoPosUseCtrl->IsChecked());
}

void TpsGeneralPageDialogC::OnMsgLineChanged()
{
    SetEnabled(m_poMsgLineCtrl, m_poMsgLineUseCtrl->IsChecked());
}

void TpsGeneralPageDialogC::UpdateCtrls()
{
    if (const TpsConfigModelC* poModel = GetTpsConfigModel())
    {
        // This setting is compared with 1 and not with YES, and StoreCtrls writes it back as 1 or
        // 0. Any other number shows as unticked: a stored 5 would be replaced by 0 at the next
        // store, and the model marked as modified.
        m_poDistOnlyUpdateCtrl->SetChecked(poModel->GetDistOnlyUpdate() == 1);
        m_poAutoPosUseCtrl->SetChecked(poModel->GetAutoPosUse() == YES);
        m_poMsgLineUseCtrl->SetChecked(poModel->GetMsgLineUse() == YES);
        m_poMeasSequenceCtrl->SetChecked(poModel->GetMeasSequenceUse() == YES);
        // The choice is set even while its box is unticked, so the kept kind appears as soon as
        // the user ticks it. A refused id is reported and the remaining lines are still filled.
        if (!m_poAutoPosCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetAutoPosType())))
            UTL_ASSERT_TEXT("m_poAutoPosCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eAutoPos)");
        if (!m_poMsgLineCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetMsgLineInfo())))
            UTL_ASSERT_TEXT("m_poMsgLineCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eMsgLineInfo)");
    }
    GeneralPageDialogC::UpdateCtrls();
    // Both calls read the boxes, so they have to come after the model's values have been put into
    // them.
    OnAutoPosChanged();
    OnMsgLineChanged();
}

void TpsGeneralPageDialogC::StoreCtrls()
{
    if (TpsConfigModelC* poModel = GetTpsConfigModel())
    {
        const auto YesNo = [](const GUI::CheckBoxCtrlC* poBox) { return poBox->IsChecked() ? YES : NO; };
        StoreFlag(*poModel, m_poDistOnlyUpdateCtrl->IsChecked() ? 1 : 0, poModel->GetDistOnlyUpdate(),
                  &TpsConfigModelC::SetDistOnlyUpdate);
        StoreFlag(*poModel, YesNo(m_poAutoPosUseCtrl), poModel->GetAutoPosUse(), &TpsConfigModelC::SetAutoPosUse);
        // The kind is stored whether or not automatic positioning is on, so switching it off does
        // not lose the selection. The message line's content below is treated alike.
        StoreFlag(*poModel, m_poAutoPosCtrl->GetComboBoxInputCtrl()->GetSelectedId(), poModel->GetAutoPosType(),
                  &TpsConfigModelC::SetAutoPosType);
        StoreFlag(*poModel, YesNo(m_poMsgLineUseCtrl), poModel->GetMsgLineUse(), &TpsConfigModelC::SetMsgLineUse);
        StoreFlag(*poModel, m_poMsgLineCtrl->GetComboBoxInputCtrl()->GetSelectedId(), poModel->GetMsgLineInfo(),
                  &TpsConfigModelC::SetMsgLineInfo);
        StoreFlag(*poModel, YesNo(m_poMeasSequenceCtrl), poModel->GetMeasSequenceUse(),
                  &TpsConfigModelC::SetMeasSequenceUse);
    }
    GeneralPageDialogC::StoreCtrls();
}
} // namespace STO::TPS

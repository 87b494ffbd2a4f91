/*
 * Shows how many points and sets are used and lets the surveyor choose the affix of the new point
 * ids and an optional reference point. The affix is written to the sets model by StoreCtrls, the
 * reference by StoreReference, which also runs at once when the check box or the chosen target
 * changes. The constructor builds the lines in display order and attaches the observer after both
 * observed controls exist.
 */
#include "SOA_ComputePointsPageC.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "SOA_Defs.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <algorithm>

namespace SOA
{
namespace
{
constexpr unsigned long TXT_AffixPlace = 145;
constexpr unsigned long TXT_Before = 146;
constexpr unsigned long TXT_After = 147;
constexpr unsigned long TXT_Affix = 148;
constexpr unsigned long TXT_UseRefPoint = 204;
constexpr unsigned long TXT_RefPoint = 6026;
constexpr unsigned short CHECK_WIDTH = 320;
constexpr unsigned short EMPTY_LINE = 16;
constexpr short ID_Before = 0;
constexpr short ID_After = 1;
} // namespace

ComputePointsPageC::ComputePointsPageC(SetsModelC* poSetsModel)
    : m_oLineObserver(this, &ComputePointsPageC::OnLineEvent)
{
    SetModel(poSetsModel);
    SetsModelC* poModel = GetSetsModel();
    // Without a model the page stays empty and its control pointers are not set up; the store
    // methods test the model first for the same reason.
    if (poModel == nullptr)
    {
        return;
    }
    AddCountLine(LN_PointsActive, ResultTexts::TXT_PointsUsed, poModel->GetTargetCount(TK_AngleAndDistUsed));
    // A set counts when it serves both results, so the smaller number is shown: 3 sets with angles
    // and 2 with distances give 2.
    AddCountLine(LN_SetsActive, ResultTexts::TXT_SetsUsed,
                 std::min(poModel->GetSetCount(SK_AngleUsed), poModel->GetSetCount(SK_DistUsed)));
    InsertEmptyLine(EMPTY_LINE);
    m_poAffixPlaceCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LN_AffixPlace);
    m_poAffixPlaceCtrl->SetLabel(APPL_TYPE, TXT_AffixPlace);
    m_poAffixPlaceCtrl->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, TXT_Before), ID_Before);
    m_poAffixPlaceCtrl->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, TXT_After), ID_After);
    m_poAffixPlaceCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetAffixFlag() ? ID_Before : ID_After);
    AddCtrl(m_poAffixPlaceCtrl);
    m_poPrefixSuffixCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LN_Affix);
    m_poPrefixSuffixCtrl->SetLabel(APPL_TYPE, TXT_Affix);
    if (!m_poPrefixSuffixCtrl->GetStringInputCtrl()->SetCharsCountMax(MAX_AFFIX))
    {
        UTL_ASSERT_TEXT("m_poPrefixSuffixCtrl->GetStringInputCtrl()->SetCharsCountMax(4)");
    }
    m_poPrefixSuffixCtrl->GetStringInputCtrl()->SetString(poModel->GetPointIdAffix());
    AddCtrl(m_poPrefixSuffixCtrl);
    m_poUsePointReferCtrl = new GUI::CheckBoxCtrlC(LN_UseRefPoint, CHECK_WIDTH, StringC(APPL_TYPE, TXT_UseRefPoint));
    m_poUsePointReferCtrl->SetChecked(false);
    AddCtrl(m_poUsePointReferCtrl);
    // The model is switched off together with the check box, so a setting from an earlier
    // computation does not remain in force unseen.
    poModel->SetUseOrientationCorrection(false);
    AddReferenceLine(*poModel);
    m_poUsePointReferCtrl->GetSubject().Attach(&m_oLineObserver);
    m_poReferPointIDCtrl->GetSubject().Attach(&m_oLineObserver);
    m_poPrefixSuffixCtrl->SetFocus();
}

SetsModelC* ComputePointsPageC::GetSetsModel() const { return dynamic_cast<SetsModelC*>(GetModel()); }

GUI::ComboLineCtrlC* ComputePointsPageC::AddCountLine(long lId, unsigned long ulLabel, double dValue)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Integer, lId);
    poLine->SetLabel(APPL_TYPE, ulLabel);
    poLine->GetIntegerInputCtrl()->SetValue(dValue);
    // The counts are for information and cannot take the focus.
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_pPointsActiveCtrl->GetIntegerInputCtrl()->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    AddCtrl(poLine);
    return poLine;
}

// Each target is named by its number: a job's unique ids go beyond what an entry's id holds.
void ComputePointsPageC::AddReferenceLine(SetsModelC& oModel)
{
    m_poReferPointIDCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LN_RefPoint);
    m_poReferPointIDCtrl->SetLabel(0, TXT_RefPoint);
    // Targets are numbered from 1, so an entry's id is the target number and 0 is free to mean no
    // target.
    for (unsigned short unTarget = 1; unTarget <= oModel.GetTargetCount(TK_All); ++unTarget)
    {
        // A reference point needs both its angle and its distance in use. If target 2 of 3 has no
        // used distance, the list offers the ids 1 and 3.
        if (oModel.GetAngleUse(LIST_Target, unTarget) && oModel.IsDistUsed(LIST_Target, unTarget))
        {
            m_poReferPointIDCtrl->GetComboBoxInputCtrl()->AddItem(oModel.GetTargetId(unTarget),
                                                                   static_cast<short>(unTarget));
        }
    }
    // The check box must already exist here, because its state decides whether the list is greyed
    // out.
    m_poReferPointIDCtrl->GreyOut(!m_poUsePointReferCtrl->IsChecked());
    AddCtrl(m_poReferPointIDCtrl);
}

void ComputePointsPageC::StoreCtrls()
{
    SetsModelC* poModel = GetSetsModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The flag is true for an affix before the point id, the same meaning the constructor uses to
    // preselect the entry.
    poModel->SetAffixFlag(m_poAffixPlaceCtrl->GetComboBoxInputCtrl()->GetSelectedId() == ID_Before);
    poModel->SetPointIdAffix(m_poPrefixSuffixCtrl->GetStringInputCtrl()->GetString());
}

void ComputePointsPageC::StoreReference()
{
    SetsModelC* poModel = GetSetsModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->SetUseOrientationCorrection(m_poUsePointReferCtrl->IsChecked());
    const short nTarget = m_poReferPointIDCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    // The selected number is turned back into a target; a number of 0 or less gives none.
    const TargetS* poTarget = nTarget > 0 ? poModel->GetTarget(static_cast<unsigned short>(nTarget)) : nullptr;
    // The model's reference point is replaced just when the box is checked and the target exists;
    // otherwise the earlier one stays in the model.
    if (m_poUsePointReferCtrl->IsChecked() && poTarget != nullptr)
    {
        poModel->SetRefPoint(poTarget->m_ulUniqueId);
    }
}

void ComputePointsPageC::OnUseRefPointChanged()
{
    m_poReferPointIDCtrl->GreyOut(!m_poUsePointReferCtrl->IsChecked());
    // Storing at once keeps the model in step with the check box without waiting for a page
    // change.
    StoreReference();
}

void ComputePointsPageC::OnRefPointChanged(long lEventId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        StoreReference();
    }
}

void ComputePointsPageC::OnLineEvent(long lEventId, long lLineId)
{
    // One observer serves both controls, so the line id tells them apart; other events of the
    // check box are ignored.
    if (lLineId == LN_UseRefPoint && lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        OnUseRefPointChanged();
    }
    else if (lLineId == LN_RefPoint)
    {
        OnRefPointChanged(lEventId);
    }
}
} // namespace SOA

/*
 * Builds and serves the page on which the surveyor enters how many sets to add. Activation sets
 * the default and the permitted range from the sets that exist, UpdateCtrls copies the model to
 * the controls, and StoreCtrls writes the count and the method back. The values live in the sets
 * model and its configuration, reached through the points list model, so the handlers give up when
 * no sets model is there.
 */
#include "SOA_SetsNumberInputDialogC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_MeasMethodLine.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Title = 58;
constexpr long HELP_SetsNumber = 416;
constexpr unsigned long P_SOA_ENTERSET_NO_TOK = 73;
constexpr unsigned long TXT_NoOfSets = 19;
// The teach-in's caption of the same count: text 111 names the residuals' column set of
// the result lists, and one text cannot read both ways.
constexpr unsigned long TXT_NoOfPts = 110;
constexpr unsigned short LINE_SPACE = 16;
constexpr unsigned short TEXT_WIDTH = 320;

GUI::ComboLineNumberInputC* Number(const GUI::ComboLineCtrlC* poLine) { return poLine->GetIntegerInputCtrl(); }
} // namespace

SetsNumberInputDialogC::SetsNumberInputDialogC(PointsListsModelC* poModel) : m_poModel(poModel) {}

PointsListsModelC* SetsNumberInputDialogC::GetPointsListsModel() const { return m_poModel; }

SetsModelC* SetsNumberInputDialogC::GetSetsModel() const
{
    return m_poModel == nullptr ? nullptr : m_poModel->GetSetsModel();
}

void SetsNumberInputDialogC::OnDialogCreated()
{
    SetTitle(StringC(APPL_TYPE, TXT_Title));
    SetHelpId(HELP_SetsNumber);
    AddCtrl(new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC(APPL_TYPE, P_SOA_ENTERSET_NO_TOK)));
    InsertEmptyLine(LINE_SPACE);
    InsertEmptyLine(LINE_SPACE);
    m_poNoOfSetsCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Integer, LN_NoOfSets);
    m_poNoOfSetsCtrl->SetLabel(StringC(APPL_TYPE, TXT_NoOfSets));
    // This range holds only until the page is activated, when it is narrowed by the sets already
    // there.
    Number(m_poNoOfSetsCtrl)->SetRange(1.0, unMAX_SETS);
    AddCtrl(m_poNoOfSetsCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_poNoOfPtsCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Integer, LN_NoOfPts);
    m_poNoOfPtsCtrl->SetLabel(StringC(APPL_TYPE, TXT_NoOfPts));
    UTL_VERIFY(m_poNoOfPtsCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable));
    AddCtrl(m_poNoOfPtsCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_poMethodCtrl = CreateMeasMethodLine(LN_Method);
    AddCtrl(m_poMethodCtrl);
    GUI::StandardDialogC::OnDialogCreated();
}

void SetsNumberInputDialogC::OnDialogActivated()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || m_poMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    const unsigned short unSetCount = poSetsModel->GetSetCount(SK_All);
    if (unSetCount > 0)
    {
        // The sets there are fix the order of the faces.
        UTL_VERIFY(m_poMethodCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable));
    }
    poSetsModel->SetTimerSettingEditable(false);
    // Every activation replaces the number to add: one set for an empty series, none where sets
    // exist.
    poSetsModel->SetSetsToAdd(unSetCount == 0 ? 1 : 0);
    const unsigned short unMinSet = unSetCount == 0 ? 1 : 0;
    const bool bRoom = unMAX_SETS > unSetCount;
    // The range covers what still fits under unMAX_SETS. With no sets it runs from 1 to the
    // maximum, with 3 sets from 0 to the maximum less 3, and when the series is full it is 0 to 0,
    // so the upper limit never turns negative.
    UTL_VERIFY(Number(m_poNoOfSetsCtrl)->SetRange(bRoom ? unMinSet : 0, bRoom ? unMAX_SETS - unSetCount : 0));
    GUI::StandardDialogC::OnDialogActivated();
}

void SetsNumberInputDialogC::UpdateCtrls()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || m_poMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    Number(m_poNoOfSetsCtrl)->SetValue(poSetsModel->GetSetsToAdd());
    // This is the size of the group; RefreshPointCount replaces it by the number of targets once
    // the list is transferred.
    Number(m_poNoOfPtsCtrl)->SetValue(static_cast<double>(m_poModel->GetPoints().size()));
    UpdateMeasMethodLine(*m_poMethodCtrl, *poSetsModel);
    GUI::StandardDialogC::UpdateCtrls();
}

void SetsNumberInputDialogC::StoreCtrls()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || m_poMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto unSetsToAdd = static_cast<unsigned short>(Number(m_poNoOfSetsCtrl)->GetValue());
    poSetsModel->SetSetsToAdd(unSetsToAdd);
    const unsigned short unSetCount = poSetsModel->GetSetCount(SK_All);
    const bool bUseForSets = poSetsModel->GetUseLearnedAsSet();
    // The sets model wants the total, not the addition, and a learned round that serves as a set
    // is taken off. Adding 3 to 2 existing sets gives 5, or 4 when the learned round is used.
    poSetsModel->SetSetsToMeasure(static_cast<unsigned short>(unSetsToAdd + unSetCount - (bUseForSets ? 1 : 0)));
    poSetsModel->GetConfigModel()->m_eMeasMethod = m_poMethodCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    GUI::StandardDialogC::StoreCtrls();
}

// Until the list is transferred the line keeps the group's size, as the targets do not yet stand
// for this group.
void SetsNumberInputDialogC::RefreshPointCount()
{
    if (m_poModel != nullptr && m_poModel->IsListTransferred() && GetSetsModel() != nullptr)
    {
        Number(m_poNoOfPtsCtrl)->SetValue(GetSetsModel()->GetTargetCount(TK_All));
    }
}
} // namespace SOA

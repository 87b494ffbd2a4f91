/*
 * Shows three radio buttons for the ways to add points, with an input line under each that is
 * visible while its button is selected. The observer attached to the buttons and job lines sends
 * their events to OnLineEvent, which activates a job or calls UpdateChoice. UpdateChoice sets the
 * visible lines and writes the choice into the model, where the controller reads it on F1. Whether
 * the measuring method can still be chosen depends on the points list and its sets model, so it is
 * worked out again on each update.
 */
#include "SOA_AddPointsToGroupDialogC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/GModelC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_AddPointsToGroupModelC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <array>
#include <utility>

namespace SOA
{
namespace
{
constexpr long DIALOG_NUMBER = 676;
constexpr unsigned short LINE_WIDTH = 320;
constexpr unsigned short INDENT = 27;
// The measuring methods offered, in the order in which the combo box lists them; the constructor
// adds MM_NONE behind them as "no". The number of a method is also its item id, so a selected id
// can be used directly as the config's method.
constexpr std::array<std::pair<int, unsigned long>, 5> METHODS{{{MM_A1A2B2B1, PointGroupTexts::TXT_UseA1A2B2B1},
                                                               {MM_A1A2B1B2, PointGroupTexts::TXT_UseA1A2B1B2},
                                                               {MM_A1B1A2B2, PointGroupTexts::TXT_UseA1B1A2B2},
                                                               {MM_A1B1B2A2, PointGroupTexts::TXT_UseA1B1B2A2},
                                                               {MM_A1B1C1D1, PointGroupTexts::TXT_UseA1B1C1D1}}};
} // namespace

AddPointsToGroupDialogC::AddPointsToGroupDialogC(GUI::ModelC* poModel, PointsListsModelC* poPointsListsModel)
    : m_poModel(poModel), m_pPointsListModel(poPointsListsModel), m_oObserver(this, &AddPointsToGroupDialogC::OnLineEvent)
{
    if (m_pPointsListModel == nullptr || m_pPointsListModel->GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
    }
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_AddPointsTitle));
    SetDialogNumber(DIALOG_NUMBER);
    AddCtrl(new GUI::TextCtrlC(0, 0, LINE_WIDTH, StringC(APPL_TYPE, PointGroupTexts::TXT_AddPointsInfo)));
    m_poMeasure = AddChoice(CI_MeasPoints, PointGroupTexts::TXT_MeasurePoints);
    m_pUseForSetsCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CI_UseForSets);
    m_pUseForSetsCtrl->SetLabel(APPL_TYPE, PointGroupTexts::TXT_UseForSets);
    m_pUseForSetsCtrl->SetIndentation(INDENT);
    for (const auto& [eMethod, ulText] : METHODS)
    {
        m_pUseForSetsCtrl->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, ulText), static_cast<short>(eMethod));
    }
    if (-1 == m_pUseForSetsCtrl->GetComboBoxInputCtrl()->AddItem(StringC(0, PointGroupTexts::TOK_No), MM_NONE))
    {
        UTL_ASSERT_TEXT("-1 != m_pUseForSetsCtrl->GetComboBoxInputCtrl()->AddItem(StringC(0, V_NO_TOK), MM_NONE)");
    }
    const SetsModelC* pSetsModel = m_pPointsListModel == nullptr ? nullptr : m_pPointsListModel->GetSetsModel();
    const ConfigModelC* pConfig = pSetsModel == nullptr ? nullptr : pSetsModel->GetConfigModel();
    // The stored method is preselected only if taught points were used as a set; otherwise the
    // line starts with MM_NONE, whatever method the config holds.
    const bool bUsed = pConfig != nullptr && pConfig->m_bUseLearnedAsSet;
    m_pUseForSetsCtrl->GetComboBoxInputCtrl()->SetSelectedId(
        static_cast<short>(bUsed ? pConfig->m_eMeasMethod : static_cast<int>(MM_NONE)));
    AddCtrl(m_pUseForSetsCtrl);
    m_poFromJob = AddChoice(CI_JobPoints, PointGroupTexts::TXT_JobPoints);
    m_poFirstJob = AddJobLine(CI_FirstJob);
    m_poWholeJob = AddChoice(CI_AddPointsByWholeJob, PointGroupTexts::TXT_AllJobPoints);
    m_poSecondJob = AddJobLine(CI_SecondJob);
    // A button has to be selected before UpdateChoice runs, as that call reads the buttons to set
    // the first visible line and the model's value. All the lines exist by now, which it needs
    // too.
    m_poMeasure->Select();
    UpdateChoice();
}

// The buttons and job lines hold a pointer to m_oObserver, a member of this dialog, so it has to
// be detached before it is destroyed.
AddPointsToGroupDialogC::~AddPointsToGroupDialogC() { m_oObserver.DetachAll(); }

// The id also serves as the button's value, which lets UpdateChoice take a ChoiceE straight from
// GetValue. The observer is attached last, once the button is complete.
GUI::RadioButtonCtrlC* AddPointsToGroupDialogC::AddChoice(long lId, unsigned long ulText)
{
    auto* poChoice = new GUI::RadioButtonCtrlC(0, 0, LINE_WIDTH, StringC(), lId);
    poChoice->SetId(lId);
    poChoice->SetValue(lId);
    poChoice->SetLabel(StringC(APPL_TYPE, ulText));
    AddCtrl(poChoice);
    poChoice->GetSubject().Attach(&m_oObserver);
    return poChoice;
}

// Both job lines select among data jobs and differ by their id alone, by which OnLineEvent tells
// them apart.
GUI::ComboLineCtrlC* AddPointsToGroupDialogC::AddJobLine(long lId)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, lId);
    poLine->SetInputCtrl(new ABL::JobComboBoxC(ABL::AppSystemInfoC::JM_DataJob), GUI::ComboLineCtrlC::IC_ComboBoxDyn);
    poLine->SetLabel(0, PointGroupTexts::TOK_Job);
    poLine->SetIndentation(INDENT);
    AddCtrl(poLine);
    poLine->GetSubject().Attach(&m_oObserver);
    return poLine;
}

// The points list or the sets model may have changed while another page was shown, so the lines
// are set up again before the base class activates the dialog.
void AddPointsToGroupDialogC::OnDialogActivated()
{
    UpdateChoice();
    GUI::StandardDialogC::OnDialogActivated();
}

int AddPointsToGroupDialogC::GetUseForSets() const
{
    if (m_pUseForSetsCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("m_pUseForSetsCtrl != 0");
        return MM_NONE;
    }
    return m_pUseForSetsCtrl->GetComboBoxInputCtrl()->GetSelectedId();
}

// Takes the first selected button, or measuring when none is selected. With the whole-job button,
// for example, lChoice is 5: the second job line is shown, the other two lines are hidden and 5
// goes into the model.
void AddPointsToGroupDialogC::UpdateChoice()
{
    long lChoice = CI_MeasPoints;
    for (const GUI::RadioButtonCtrlC* poChoice : {m_poMeasure, m_poFromJob, m_poWholeJob})
    {
        if (poChoice->IsSelected())
        {
            lChoice = poChoice->GetValue();
            break;
        }
    }
    m_pUseForSetsCtrl->SetVisible(lChoice == CI_MeasPoints);
    m_poFirstJob->SetVisible(lChoice == CI_JobPoints);
    m_poSecondJob->SetVisible(lChoice == CI_AddPointsByWholeJob);
    // Has to follow the SetVisible calls above, because it may hide the line that was just shown.
    if (lChoice == CI_MeasPoints)
    {
        UpdateUseForSets();
    }
    // A model that is not a GModelC has no item for the choice; the lines are still updated in
    // that case.
    auto* poModel = dynamic_cast<GUI::GModelC*>(m_poModel);
    if (poModel != nullptr)
    {
        poModel->SetItemVal(AddPointsToGroupModelC::ID_POINTS_IMPORT_METHOD, static_cast<short>(lChoice));
    }
}

// Decides between three states: auto survey, a method that can be chosen, and a method fixed by
// points already taught. In the hidden states it still sets the selected id, because GetUseForSets
// reads the combo box whether or not it is visible.
void AddPointsToGroupDialogC::UpdateUseForSets()
{
    const SetsModelC* pSetsModel = m_pPointsListModel == nullptr ? nullptr : m_pPointsListModel->GetSetsModel();
    const ConfigModelC* pConfig = pSetsModel == nullptr ? nullptr : pSetsModel->GetConfigModel();
    if (pConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    GUI::ComboBoxDynCtrlC* poChoices = m_pUseForSetsCtrl->GetComboBoxInputCtrl();
    // The points list cannot be null here, as pConfig was reached through it.
    if (m_pPointsListModel->GetAutoSurvey())
    {
        m_pUseForSetsCtrl->SetVisible(false);
        poChoices->SetSelectedId(MM_NONE);
        return;
    }
    // The method stays open until something has been taught: either the targets do not come from
    // learning, or both the target list and the points list are empty.
    if (!pSetsModel->GetTargetsByLearning() ||
        (pSetsModel->IsEmpty(LIST_Target) && m_pPointsListModel->GetPoints().empty()))
    {
        m_pUseForSetsCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        return;
    }
    // Further points must be taught with the method of the earlier ones. If a group was begun with
    // MM_A1B1A2B2, that id is selected again and MeasurePoints writes the same method back.
    m_pUseForSetsCtrl->SetVisible(false);
    poChoices->SetSelectedId(static_cast<short>(pConfig->m_eMeasMethod));
}

// Events of the job lines activate the chosen job on a changed choice and leave the visible lines
// alone. The remaining events come from the radio buttons, so the lines and the model have to
// follow.
void AddPointsToGroupDialogC::OnLineEvent(long lEvent, long lId)
{
    if (lId == CI_FirstJob || lId == CI_SecondJob)
    {
        const auto* poLine = lId == CI_FirstJob ? m_poFirstJob : m_poSecondJob;
        const auto* poBox = dynamic_cast<const ABL::JobComboBoxC*>(poLine->GetComboBoxInputCtrl());
        if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged && poBox != nullptr)
        {
            ABL::JobComboBoxC::ActivateJob(poBox->GetSelectedJobInfo(), poBox->GetDevice(), poBox->GetKind());
        }
        return;
    }
    UpdateChoice();
}
} // namespace SOA

/*
 * Runs the page on which the way to add points to a group is chosen, and carries that choice out.
 * The constructor makes the choice model and the dialog, and Setup registers the dialog and a
 * config controller. The dialog writes the selected way into the model, and F1 reads it from there
 * to teach points, pick them from a job or take over a whole job. Each way works on the shared
 * points list, whose sets model holds the measuring config. When a child closes, control comes
 * back to the page or moves on to the group's management.
 */
#include "SOA_AddPointsToGroupControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/InfoMessage.h"
#include "SOA_AddPointsToGroupDialogC.h"
#include "SOA_AddPointsToGroupModelC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_DefinePointsForSetControllerC.h"
#include "SOA_ManagePointGroupControllerC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "SOA_SelectPointsFromJobTabbedControllerC.h"
#include "SOA_SetsModel.h"
#include "SOA_RunChild.h"
#include "UTL/Report.h"

namespace SOA
{
AddPointsToGroupControllerC::AddPointsToGroupControllerC(PointsListsModelC* pPointsListModel)
    : m_pPointsListModel(pPointsListModel)
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_AddPointsTitle));
    auto* pAddPtToGroupModel = new AddPointsToGroupModelC();
    if (!SetModel(pAddPtToGroupModel))
    {
        UTL_ASSERT_TEXT("SetModel(pAddPtToGroupModel)");
    }
    m_pAddPointsToGroupDlg = new AddPointsToGroupDialogC(pAddPtToGroupModel, pPointsListModel);
}

// The sets model is reached through the points list, so a missing list gives null here and callers
// need just one check.
SetsModelC* AddPointsToGroupControllerC::GetSetsModel() const
{
    return m_pPointsListModel == nullptr ? nullptr : m_pPointsListModel->GetSetsModel();
}

void AddPointsToGroupControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Continue), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, PointGroupTexts::TOK_Config), 0xFFFF, true, this});
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // Registered without being activated, because StoreConfig looks this controller up to store
    // the config even when the surveyor has not opened the config page.
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(pSetsModel), false);
    }
    if (!AddDialog(DLG_AddPointsToGroup, m_pAddPointsToGroupDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_AddPointsToGroup, m_pAddPointsToGroupDlg, true)");
    }
}

// Does nothing when no config controller is registered; a failed store is reported and the caller
// carries on.
void AddPointsToGroupControllerC::StoreConfig()
{
    auto* poConfigController = dynamic_cast<ConfigControllerC*>(GetController(CTL_Config));
    if (poConfigController != nullptr && !poConfigController->StoreConfigData())
    {
        UTL_ASSERT_TEXT("poConfigController->StoreConfigData()");
    }
}

void AddPointsToGroupControllerC::OnF1Pressed()
{
    SetsModelC* pSetsModel = GetSetsModel();
    const GUI::GModelC* pModel = GetGModel();
    short nSelectedItem = 0;
    if (pSetsModel == nullptr || pModel == nullptr ||
        !pModel->GetItemVal(AddPointsToGroupModelC::ID_POINTS_IMPORT_METHOD, nSelectedItem))
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // The upper bound is 5, so the ids of the input lines in between, 2 and 4, also pass this
    // test. They match no case below and end in the default, which does nothing.
    if (nSelectedItem <= 0 || nSelectedItem > AddPointsToGroupDialogC::CI_AddPointsByWholeJob)
    {
        UTL_ASSERT_TEXT("(0 < nSelectedItem) && (nSelectedItem <= AddPointsToGroupDialogC::CI_AddPointsByWholeJob)");
        return;
    }
    switch (nSelectedItem)
    {
    case AddPointsToGroupDialogC::CI_MeasPoints: MeasurePoints(*pSetsModel); break;
    case AddPointsToGroupDialogC::CI_JobPoints:
        RunChild(*this, CTL_SelectFromJob, [this]() { return new SelectPointsFromJobTabbedControllerC(m_pPointsListModel); });
        break;
    case AddPointsToGroupDialogC::CI_AddPointsByWholeJob: AddWholeJob(*pSetsModel); break;
    default: break;
    }
}

// Prepares the sets model for teaching and starts it. The dialog's method goes into the config
// before StoreConfig runs, and the learning flags are set before the child is made.
void AddPointsToGroupControllerC::MeasurePoints(SetsModelC& oSetsModel)
{
    ConfigModelC* pConfig = oSetsModel.GetConfigModel();
    // This is valid even when the dialog hides the line: UpdateUseForSets then preselects MM_NONE
    // for auto survey, or the method already in use for a group that holds taught points.
    pConfig->m_eMeasMethod = m_pAddPointsToGroupDlg->GetUseForSets();
    if (pConfig->m_eMeasMethod == MM_A1B1C1D1)
    {
        ABL::MessageBoxC oBox(PointGroupTexts::KIND_Warning, PointGroupTexts::MSG_FaceOneOnly, APPL_TYPE,
                              PointGroupTexts::TXT_FaceOneOnly);
        oBox.Run();
    }
    // Choosing a method is what makes the taught points count as a set: MM_A1A2B2B1 gives true,
    // MM_NONE gives false.
    pConfig->m_bUseLearnedAsSet = pConfig->m_eMeasMethod != MM_NONE;
    oSetsModel.SetSetsCompleted(true);
    oSetsModel.SetLearning(true);
    oSetsModel.SetTargetsByLearning(true);
    StoreConfig();
    RunChild(*this, CTL_DefinePointsForSet, [this]() { return new DefinePointsForSetControllerC(m_pPointsListModel); });
}

void AddPointsToGroupControllerC::AddWholeJob(SetsModelC& oSetsModel)
{
    // Taken before the import so that the message at the end can report the difference: 12 points
    // before and 20 after are shown as 8.
    const unsigned short unBefore = m_pPointsListModel->GetPointCount();
    ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
    ODM::DbDatabaseC* poMeasJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    ODM::DbDatabaseC* poDataJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    // Without a data job the measurement job serves as the source too, so both arguments are then
    // the same database.
    m_pPointsListModel->AddPointsFromJob(poDataJob != nullptr ? poDataJob : poMeasJob, poMeasJob, nullptr, true);
    // SaveList is told whether a list of this name exists already, so the lookup has to come
    // before the save.
    m_pPointsListModel->SaveList(m_pPointsListModel->ListExists(m_pPointsListModel->GetListInfo().strName));
    // With auto survey the points do not come from teaching, so no learned set may be used. The
    // measuring method is dropped as well, unless the targets were taught earlier; then it is
    // kept.
    if (m_pPointsListModel->GetAutoSurvey())
    {
        ConfigModelC* pConfig = oSetsModel.GetConfigModel();
        if (!oSetsModel.GetTargetsByLearning())
        {
            pConfig->m_eMeasMethod = MM_NONE;
        }
        pConfig->m_bUseLearnedAsSet = false;
    }
    StoreConfig();
    oSetsModel.Reset();
    RunChild(*this, CTL_ManagePointGroup, [this]() { return new ManagePointGroupControllerC(m_pPointsListModel); });
    GUI::ShowInfoText(StringC::Format(StringC(APPL_TYPE, PointGroupTexts::TXT_PointsAdded).GetWStr(),
                                         static_cast<int>(m_pPointsListModel->GetPointCount() - unBefore)));
}

void AddPointsToGroupControllerC::OnShiftF2Pressed()
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    RunChild(*this, CTL_Config, [pSetsModel]() { return new ConfigControllerC(pSetsModel); });
}

// Common way back to the page after a child has closed.
void AddPointsToGroupControllerC::ShowPage()
{
    SetActiveDialog(DLG_AddPointsToGroup, true);
    // Back from the group's pages the group may hold taught points: the next points are
    // taught with their measuring method, which the page then no longer offers.
    m_pAddPointsToGroupDlg->UpdateChoice();
    GUI::GControllerC::OnControllerActivated();
}

// Teaching and picking from a job lead on to the group's management when they end with
// EC_KEY_CONT; with another exit code the surveyor returns to the page. These children and the
// management are removed on closing, so that the next run starts with a newly made controller.
void AddPointsToGroupControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    switch (lCtrlId)
    {
    case CTL_ManagePointGroup:
        RemoveController(CTL_ManagePointGroup);
        ShowPage();
        break;
    case CTL_DefinePointsForSet:
    case CTL_SelectFromJob:
        RemoveController(lCtrlId);
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            RunChild(*this, CTL_ManagePointGroup, [this]() { return new ManagePointGroupControllerC(m_pPointsListModel); });
        }
        else
        {
            ShowPage();
        }
        break;
    // The config controller is not removed here, since StoreConfig still needs to find it under
    // this id.
    case CTL_Config: ShowPage(); break;
    default: break;
    }
}
} // namespace SOA

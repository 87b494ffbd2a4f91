/*
 * Runs the tabbed choice of points from a job, with a list page and a map page over one points
 * model. Points are marked on the pages; F1 then adds the marked ones to the points list, saves
 * the list, stores the configuration and closes the dialog. Coming back to the list page refreshes
 * its function keys and, if the sort setting has changed, its order. A missing model is reported
 * in the constructor, and the handlers test for it again.
 */
#include "SOA_SelectPointsFromJobTabbedControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListFromJobDynCtrlC.h"
#include "SOA_PointListFromJobTableDialogC.h"
#include "SOA_PointListMapViewControllerC.h"
#include "SOA_PointListModel.h"
#include "SOA_PointsFromJobControllerC.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <algorithm>

namespace SOA
{
SelectPointsFromJobTabbedControllerC::SelectPointsFromJobTabbedControllerC(PointsListsModelC* pModel)
    : m_pModel(pModel), m_pSelectPointController(new PointsFromJobControllerC(pModel))
{
    SetApplType(APPL_TYPE);
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    SetModel(pModel);
    SetsModelC* pSetsModel = pModel == nullptr ? nullptr : pModel->GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
    }
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_FromJobTitle));
    GetTabbedDialog()->SetTitle(GetTitle());
    if (!AddPage(m_pSelectPointController, StringC(APPL_TYPE, PointGroupTexts::TXT_PointsTab)))
    {
        UTL_ASSERT_TEXT("AddPage(m_pSelectPointController, TT_SOA_POINTS_TOK)");
        // With the page refused, the pointer is cleared; the page change and F1 test it and leave
        // the list alone.
        m_pSelectPointController = nullptr;
    }
    if (!AddPage(new PointListMapViewControllerC(pSetsModel, ABL::AppSystemInfoC::JM_DataJob),
                 StringC(APPL_TYPE, PointGroupTexts::TXT_Map)))
    {
        UTL_ASSERT_TEXT("AddPage(poMapController, TT_SOA_MAP_TOK)");
    }
}

void SelectPointsFromJobTabbedControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Continue), 0xFFFF, true, this});
    if (m_pModel != nullptr)
    {
        // The opposite of the current setting is remembered, so the first comparison on the list
        // page finds a difference: with automatic sorting on, false is kept here.
        m_bLastAutoSort = !m_pModel->GetListInfo().bAutoSort;
    }
    GUI::ShowInfoMessage(APPL_TYPE, PointGroupTexts::TXT_MarkFirst);
}

void SelectPointsFromJobTabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    if (nNewPage == PAGE_List && m_pSelectPointController != nullptr && m_pModel != nullptr)
    {
        m_pSelectPointController->SetFunctionKeys();
        // The list is redrawn only if the model reports that it sorted again.
        if (m_pModel->SortWhenAutoSortChanged(m_bLastAutoSort))
        {
            m_pSelectPointController->GetListDialog()->UpdateCtrls();
        }
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

// Expects a valid m_pModel, which OnF1Pressed has tested before it calls this.
void SelectPointsFromJobTabbedControllerC::StoreConfig()
{
    SetsModelC* pSetsModel = m_pModel->GetSetsModel();
    // The configuration controller is created on first use and found under its id afterwards. It
    // serves only to store the data and is not made active here.
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(pSetsModel), false);
    }
    auto* poConfigController = dynamic_cast<ConfigControllerC*>(GetController(CTL_Config));
    // This test also catches a controller that could not be added above, since the lookup then
    // yields null.
    if (poConfigController == nullptr || !poConfigController->StoreConfigData())
    {
        UTL_ASSERT_TEXT("poConfigController->StoreConfigData()");
    }
}

void SelectPointsFromJobTabbedControllerC::OnF1Pressed()
{
    SetsModelC* pSetsModel = m_pModel == nullptr ? nullptr : m_pModel->GetSetsModel();
    if (pSetsModel == nullptr || m_pSelectPointController == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    const std::vector<JobPointEntryC>& vecMarks = m_pModel->GetJobPointSelection();
    // The selection may contain entries that are not marked for use, so a test for an empty list
    // would not be enough. With none marked the user gets the hint and the dialog stays open.
    if (std::none_of(vecMarks.begin(), vecMarks.end(), [](const JobPointEntryC& oEntry) { return oEntry.bUse; }))
    {
        GUI::ShowInfoMessage(APPL_TYPE, PointGroupTexts::TXT_MarkFirst);
        return;
    }
    // Taken before the points are added, because the closing message gives the growth of the list
    // and not the number of marks: 5 before and 8 after reads as 3.
    const unsigned short unBefore = m_pModel->GetPointCount();
    ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
    ODM::DbDatabaseC* poMeasJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    ODM::DbDatabaseC* poDataJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    m_pModel->AddPointsFromJob(poDataJob, poMeasJob,
                               m_pSelectPointController->GetListDialog()->GetListCtrl()->GetJobIterator(), false);
    // Saving has to follow the adding, or the new points would not be in the saved list.
    m_pModel->SaveList(true);
    // These changes must come before StoreConfig so that they are part of what is stored. The
    // measuring method is kept only if the targets come from learning.
    if (m_pModel->GetAutoSurvey())
    {
        ConfigModelC* pConfig = pSetsModel->GetConfigModel();
        if (!pSetsModel->GetTargetsByLearning())
        {
            pConfig->m_eMeasMethod = MM_NONE;
        }
        pConfig->m_bUseLearnedAsSet = false;
    }
    StoreConfig();
    GUI::ShowInfoText(StringC::Format(StringC(APPL_TYPE, PointGroupTexts::TXT_PointsAdded).GetWStr(),
                                      static_cast<int>(m_pModel->GetPointCount() - unBefore)));
    // If closing fails, that is only reported; the points and the configuration have already been
    // handed over for saving.
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SOA

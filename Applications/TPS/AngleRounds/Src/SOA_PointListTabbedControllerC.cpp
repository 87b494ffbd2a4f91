/*
 * Joins the point list and the plot of a group as two pages that work on one PointsListsModelC.
 * Activation sets the store key and then runs the page change for the list, which sorts the points
 * and redraws the table when the sorting setting has changed. F1 stores the group through the
 * model, and only after a successful store are the sets model's targets brought into line and the
 * editor closed.
 */
#include "SOA_PointListTabbedControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListMapViewControllerC.h"
#include "SOA_PointListModel.h"
#include "SOA_PointListTableDialogC.h"
#include "SOA_PointsControllerC.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
PointListTabbedControllerC::PointListTabbedControllerC(PointsListsModelC* pModel)
    : m_pModel(pModel), m_pSelectPointController(new PointsControllerC(pModel))
{
    SetApplType(APPL_TYPE);
    SetModel(pModel);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_EditGroupTitle));
    GetTabbedDialog()->SetTitle(GetTitle());
    if (!AddPage(m_pSelectPointController, StringC(APPL_TYPE, PointGroupTexts::TXT_PointsTab)))
    {
        UTL_ASSERT_TEXT("AddPage(m_pSelectPointController, TT_SOA_POINTS_TOK)");
        // The other methods test this pointer, so without its page the controller skips the work
        // on the list.
        m_pSelectPointController = nullptr;
    }
    SetsModelC* pSetsModel = pModel == nullptr ? nullptr : pModel->GetSetsModel();
    if (!AddPage(new PointListMapViewControllerC(pSetsModel, ABL::AppSystemInfoC::JM_MeasJob),
                 StringC(APPL_TYPE, PointGroupTexts::TXT_Plot)))
    {
        UTL_ASSERT_TEXT("AddPage(poMapController, TT_SOA_PLOT_TOK)");
    }
}

void PointListTabbedControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Store), 0xFFFF, true, this});
    if (m_pModel != nullptr)
    {
        // Set to the opposite of the present setting so that the next comparison finds a change:
        // with bAutoSort true the member becomes false, and the list is sorted on entry even
        // though nobody switched the setting.
        m_bLastAutoSort = !m_pModel->GetListInfo().bAutoSort;
    }
    OnActivePageChanged(PAGE_List, PAGE_List);
}

void PointListTabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    // Coming back to the list restores its own function keys. The table is redrawn only if the
    // model reports a sort, since the rows stay as they are otherwise.
    if (nNewPage == PAGE_List && m_pSelectPointController != nullptr && m_pModel != nullptr)
    {
        m_pSelectPointController->SetFunctionKeys();
        if (m_pModel->SortWhenAutoSortChanged(m_bLastAutoSort))
        {
            m_pSelectPointController->GetListDialog()->UpdateCtrls();
        }
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void PointListTabbedControllerC::OnF1Pressed()
{
    SetsModelC* pSetsModel = m_pModel == nullptr ? nullptr : m_pModel->GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // A group the job refused stays on the screen, so that F1 can store it again.
    if (m_pModel->SaveList(true) != PointsListsModelC::SL_Ok)
    {
        GUI::ShowInfoMessage(APPL_TYPE, PointGroupTexts::TXT_GroupNotStored);
        return;
    }
    GUI::ShowInfoMessage(APPL_TYPE, PointGroupTexts::TXT_GroupStored);
    // With no points left in the group, the timer setting becomes editable and the display mask is
    // switched on again.
    if (m_pModel->GetPointCount() == 0)
    {
        pSetsModel->SetTimerSettingEditable(true);
        pSetsModel->SetDisplayMask(true);
    }
    // Comes after the store, so that a refused group leaves the targets of the sets untouched.
    m_pModel->RemoveMissingTargets();
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SOA

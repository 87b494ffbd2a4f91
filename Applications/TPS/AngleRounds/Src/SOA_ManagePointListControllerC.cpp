/*
 * Lets the user pick, create, edit or delete a point group from a table. The table's iterator
 * stands for the current row: the key handlers take the group reference from it and load that
 * group into the shared model before closing or starting a child. HasGroups steers the flow, since
 * an empty catalogue leads to the new-group child instead of the table. When the new or edit child
 * ends, OnActiveControllerClosed refreshes the table and decides between showing it and closing.
 */
#include "SOA_ManagePointListControllerC.h"

#include "GUI/BusyScopeC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbObjectC.h"
#include "SOA_AddPointsToGroupControllerC.h"
#include "SOA_Defs.h"
#include "SOA_ManagePointListDynControlC.h"
#include "SOA_ManagePointListIteratorC.h"
#include "SOA_ManagePointListTableDialogC.h"
#include "SOA_NewPointListControllerC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "SOA_PointListTabbedControllerC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
// Runs the question and waits for its answer; a result other than ANSWER_Yes counts as no.
bool Ask(long lNumber, const StringC& strText)
{
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(PointGroupTexts::KIND_Question, lNumber);
    oQuestion.SetText(strText);
    oQuestion.SetButtons(PointGroupTexts::BUTTONS_YesNo);
    return oQuestion.Run() == PointGroupTexts::ANSWER_Yes;
}
} // namespace

ManagePointListControllerC::ManagePointListControllerC(PointsListsModelC* pModel)
    : m_pPointListTableDlg(new ManagePointListTableDialogC(pModel))
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_PointGroups));
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    else if (!GUI::ControllerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("GUI::ControllerC::SetModel( pModel )");
    }
    if (!AddDialog(DLG_ManagePointList, m_pPointListTableDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog( DLG_ManagePointList, m_pPointListTableDlg, true)");
        // Later methods test this pointer, so a dialog that could not be added makes HasGroups
        // answer false.
        m_pPointListTableDlg = nullptr;
    }
}

PointsListsModelC* ManagePointListControllerC::GetPointsListsModel() const
{
    // The model is kept by the base class under its general type, so it is cast back here; a model
    // that was not set or has another type gives null.
    auto* pModel = dynamic_cast<PointsListsModelC*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return pModel;
}

// A true answer also proves that the dialog and its iterator exist, which is why OnF1Pressed and
// OnF3Pressed use both without further tests.
bool ManagePointListControllerC::HasGroups() const
{
    ManagePointListIteratorC* poIterator =
        m_pPointListTableDlg == nullptr ? nullptr : m_pPointListTableDlg->GetListCtrl()->GetIterator();
    return poIterator != nullptr && !poIterator->IsEmpty();
}

// New, edit and delete keep captions of their own: texts 112 to 114 name the column sets of
// the result lists and the measured summary.
void ManagePointListControllerC::SetFunctionKeys()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Continue), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F2, {StringC(APPL_TYPE, PointGroupTexts::TXT_NewList), 0xFFFF, true, this});
    // Edit and delete need a group in the catalogue and a row in the table. This choice is made
    // only when the method runs, so it must be called again after groups are added or removed.
    if (m_pPointListTableDlg != nullptr && HasGroups() && m_pPointListTableDlg->GetListCtrl()->GetRowCount() != 0)
    {
        SetFunctionKey(GUI::FKEY_F3, {StringC(APPL_TYPE, PointGroupTexts::TXT_EditPoint), 0xFFFF, true, this});
        SetFunctionKey(GUI::FKEY_F4, {StringC(APPL_TYPE, PointGroupTexts::TXT_DeletePoint), 0xFFFF, true, this});
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F4);
    }
}

void ManagePointListControllerC::OnControllerActivated()
{
    if (m_pPointListTableDlg != nullptr)
    {
        // The table is refreshed before the keys are set, because SetFunctionKeys reads its row
        // count.
        m_pPointListTableDlg->UpdateCtrls();
    }
    SetFunctionKeys();
    GUI::ControllerC::OnControllerActivated();
    if (!HasGroups())
    {
        // A job without groups has nothing to choose: straight to a new one.
        OnF2Pressed();
    }
}

bool ManagePointListControllerC::OnControllerEvent(bool bCloseRequest)
{
    // Only a close request in a job without groups is answered with false, after the new-group
    // child has been started; other events pass with true.
    if (!bCloseRequest || GetPointsListsModel() == nullptr || HasGroups())
    {
        return true;
    }
    OnF2Pressed();
    return false;
}

void ManagePointListControllerC::OnF1Pressed()
{
    PointsListsModelC* pModel = GetPointsListsModel();
    if (pModel == nullptr || pModel->GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    GUI::BusyScopeC oBusy(1);
    if (!HasGroups())
    {
        OnF2Pressed();
        return;
    }
    ODM::DbObjectC oList;
    m_pPointListTableDlg->GetListCtrl()->GetIterator()->GetCurrentListRef(oList);
    pModel->LoadList(oList);
    if (pModel->GetPointCount() != 0)
    {
        // The flag follows the content of the loaded group. With 5 points it is set and the
        // controller closes at once; with none it is cleared and the user is asked. Yes opens the
        // child that adds points and leaves this controller open, while no closes it with the
        // empty group loaded.
        pModel->SetAutoSurveyAll(true);
    }
    else
    {
        pModel->SetAutoSurveyAll(false);
        if (Ask(PointGroupTexts::MSG_NoPoints, StringC(APPL_TYPE, PointGroupTexts::TXT_NoPoints)))
        {
            AddPointsToGroup();
            return;
        }
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ManagePointListControllerC::OnF2Pressed()
{
    PointsListsModelC* pModel = GetPointsListsModel();
    if (pModel == nullptr || pModel->GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // The reset comes before the child starts, and so also applies when an empty catalogue leads
    // here from OnF1Pressed, OnControllerActivated or OnControllerEvent.
    pModel->ResetList();
    SetsModelC* pSetsModel = pModel->GetSetsModel();
    if (GetController(CTL_New) == nullptr)
    {
        AddController(CTL_New, new NewPointListControllerC(pSetsModel), false);
    }
    if (!SetActiveController(CTL_New, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_New, true )");
    }
}

void ManagePointListControllerC::OnF3Pressed()
{
    PointsListsModelC* pModel = GetPointsListsModel();
    if (pModel == nullptr || !HasGroups())
    {
        return;
    }
    GUI::BusyScopeC oBusy(1);
    ODM::DbObjectC oList;
    m_pPointListTableDlg->GetListCtrl()->GetIterator()->GetCurrentListRef(oList);
    pModel->LoadList(oList);
    // An empty group is edited without the question OnF1Pressed asks; only the flag is cleared.
    pModel->SetAutoSurveyAll(pModel->GetPointCount() != 0);
    if (GetController(CTL_Edit) == nullptr)
    {
        AddController(CTL_Edit, new PointListTabbedControllerC(pModel), false);
    }
    if (!SetActiveController(CTL_Edit, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_Edit, true )");
    }
}

void ManagePointListControllerC::OnF4Pressed()
{
    if (m_pPointListTableDlg == nullptr || GetPointsListsModel() == nullptr || !HasGroups())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    PointListInfoC oInfo;
    // The name is read before the question, so the text names the group of the current row.
    m_pPointListTableDlg->GetListCtrl()->GetIterator()->GetListInfo(oInfo);
    const StringC strText = StringC::Format(StringC(APPL_TYPE, PointGroupTexts::TXT_DeleteGroupAsk).GetWStr(),
                                            oInfo.strName.GetWStr());
    if (!Ask(PointGroupTexts::MSG_DeleteGroup, strText))
    {
        return;
    }
    GUI::BusyScopeC oBusy(1);
    if (!m_pPointListTableDlg->DeleteSelectedItem())
    {
        UTL_ASSERT_TEXT("m_pPointListTableDlg->DeleteSelectedItem()");
    }
    // Deleting the last group must also take away edit and delete, so the keys are set again.
    SetFunctionKeys();
}

void ManagePointListControllerC::AddPointsToGroup()
{
    PointsListsModelC* pModel = GetPointsListsModel();
    if (GetController(CTL_AddPointsToGroup) == nullptr)
    {
        AddController(CTL_AddPointsToGroup, new AddPointsToGroupControllerC(pModel), false);
    }
    if (!SetActiveController(CTL_AddPointsToGroup, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_AddPointsToGroup, true )");
    }
}

void ManagePointListControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if ((lCtrlId != CTL_New && lCtrlId != CTL_Edit) ||
        (lExitCode != GUI::EC_KEY_CONT && lExitCode != GUI::EC_KEY_ESC))
    {
        return;
    }
    // The finished child is removed, so the GetController test in OnF2Pressed or OnF3Pressed finds
    // none and the next key press builds a new one.
    RemoveController(lCtrlId);
    if (m_pPointListTableDlg != nullptr)
    {
        // HasGroups below must see a group the child has just made, so the table is refreshed
        // first.
        m_pPointListTableDlg->UpdateCtrls();
    }
    if (m_pPointListTableDlg != nullptr && HasGroups())
    {
        SetFunctionKeys();
        if (!SetActiveDialog(DLG_ManagePointList, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog( DLG_ManagePointList, true )");
        }
        // The base version is enough here, since the table and the keys have already been brought
        // up to date.
        GUI::ControllerC::OnControllerActivated();
        return;
    }
    // Still no groups: the child's exit code is passed on. ESC in the new-group child of an empty
    // job therefore closes this controller too, instead of showing an empty table.
    Close(lExitCode);
}
} // namespace SOA

/*
 * Runs the page that lists a group's points and the child controllers that add or edit them. The
 * dialog, the iterator and the children all work on the one PointsListsModelC, so a change made in
 * a child shows here after a refresh. Whatever can change the number of points is followed by
 * SetFunctionKeys, because three of the four keys exist only while there are points.
 */
#include "SOA_PointsControllerC.h"

#include "SOA_AddPointsToGroupControllerC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListIteratorC.h"
#include "SOA_PointListModel.h"
#include "SOA_PointListTableDialogC.h"
#include "SOA_PointPropertyControllerC.h"
#include "UTL/Report.h"

#include <utility>

namespace SOA
{
PointsControllerC::PointsControllerC(PointsListsModelC* pModel)
    : m_pModel(pModel), m_pPointListDlg(new PointListTableDialogC(pModel)), m_pPntLstItr(new PointListIteratorC(pModel))
{
    UTL_VERIFY(pModel != 0);
    SetApplType(APPL_TYPE);
    SetModel(pModel);
    if (!AddDialog(DLG_Points, m_pPointListDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog( DLG_Points, m_pPointListDlg, true )");
    }
}

// Only the iterator is deleted here; the dialog was handed to AddDialog in the constructor.
PointsControllerC::~PointsControllerC() { delete m_pPntLstItr; }

void PointsControllerC::Setup() { SetFunctionKeys(); }

void PointsControllerC::SetFunctionKeys()
{
    SetFunctionKey(GUI::FKEY_F2, {StringC(APPL_TYPE, PointGroupTexts::TXT_AddPoints), 0xFFFF, true, this});
    // F2 stays set for an empty group, as it is the way to the first point. With a count of 0, or
    // no model, the other three keys are cleared.
    const bool bPoints = m_pModel != nullptr && m_pModel->GetPointCount() != 0;
    for (const auto& [unKey, ulText] : {std::pair<unsigned short, unsigned long>{GUI::FKEY_F3,
                                                                                  PointGroupTexts::TXT_EditPoint},
                                         {GUI::FKEY_SHIFT_F4, PointGroupTexts::TXT_DeletePoint},
                                         {GUI::FKEY_SHIFT_F5, PointGroupTexts::TXT_DeleteAll}})
    {
        if (bPoints)
        {
            SetFunctionKey(unKey, {StringC(APPL_TYPE, ulText), 0xFFFF, true, this});
        }
        else
        {
            ClearFunctionKey(unKey);
        }
    }
}

void PointsControllerC::OnF2Pressed()
{
    if (GetController(CTL_AddPointsToGroup) == nullptr)
    {
        AddController(CTL_AddPointsToGroup, new AddPointsToGroupControllerC(m_pModel), false);
    }
    SetActiveController(CTL_AddPointsToGroup, true);
}

void PointsControllerC::OnF3Pressed()
{
    if (m_pPntLstItr == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_pPntLstItr->IsEmpty())
    {
        return;
    }
    if (GetController(CTL_EditPointProperty) == nullptr)
    {
        // The child works on this controller's own iterator, which the destructor deletes, so the
        // child must not delete it.
        AddController(CTL_EditPointProperty, new PointPropertyControllerC(m_pModel, m_pPntLstItr), false);
    }
    SetActiveController(CTL_EditPointProperty, true);
}

void PointsControllerC::OnShiftF4Pressed()
{
    if (m_pModel == nullptr || m_pModel->GetPointCount() == 0)
    {
        return;
    }
    m_pPointListDlg->DeleteSelectedItem();
    // Deleting the only point brings the count to 0, and this call then takes F3, SHIFT F4 and
    // SHIFT F5 away.
    SetFunctionKeys();
}

void PointsControllerC::OnShiftF5Pressed()
{
    if (m_pModel == nullptr || m_pModel->GetPointCount() == 0)
    {
        return;
    }
    m_pModel->GetPoints().clear();
    // The old index could point past the end of the list just emptied.
    m_pModel->SetCurrentIndex(0);
    SetFunctionKeys();
    m_pPointListDlg->UpdateCtrls();
}

void PointsControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The child goes first, so that the next F2 or F3 finds no controller under this id and builds
    // a new one. The list and keys follow, since the child may have changed the points.
    RemoveController(lCtrlId);
    SetActiveDialog(DLG_Points, true);
    m_pPointListDlg->UpdateCtrls();
    SetFunctionKeys();
    GUI::ControllerC::OnControllerActivated();
}
} // namespace SOA

/*
 * Steps through the points of a group and edits their target settings on a single dialog. The
 * iterator moves the position, the dialog reads the model's current point again, and the function
 * keys are then renewed to fit the new position. Only F1 writes the controls back to the point.
 */
#include "SOA_PointPropertyControllerC.h"

#include "SOA_AimingQuestion.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListIteratorC.h"
#include "SOA_PointListModel.h"
#include "SOA_PointPropertyDialogC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace SOA
{
PointPropertyControllerC::PointPropertyControllerC(PointsListsModelC* poModel, PointListIteratorC* pPntLstItr)
    : m_pPointPropertyDlg(new PointPropertyDialogC(poModel)), m_pPntLstItr(pPntLstItr), m_pModel(poModel)
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_PropertyTitle));
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    UTL_VERIFY(m_pPntLstItr != 0);
    if (!AddDialog(DLG_PointProperty, m_pPointPropertyDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_PointProperty, m_pPointPropertyDlg, true)");
    }
}

void PointPropertyControllerC::OnControllerActivated()
{
    GUI::GControllerC::OnControllerActivated();
    SetFunctionKeys();
}

// Has to run again after each step, because the keys depend on the position: on the first point F3
// is cleared, on the last F4, and in a group of one point both. Without an iterator both are
// cleared as well.
void PointPropertyControllerC::SetFunctionKeys()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Store), 0xFFFF, true, this});
    const bool bFirst = m_pPntLstItr == nullptr || m_pPntLstItr->IsAtBegin();
    const bool bLast = m_pPntLstItr == nullptr || m_pPntLstItr->IsAtEnd();
    // The casts to void give both branches of the conditional the same type, whatever the two
    // calls return.
    bFirst ? (void)ClearFunctionKey(GUI::FKEY_F3)
           : (void)SetFunctionKey(GUI::FKEY_F3, {StringC(0, PointGroupTexts::TOK_Previous), 0xFFFF, true, this});
    bLast ? (void)ClearFunctionKey(GUI::FKEY_F4)
          : (void)SetFunctionKey(GUI::FKEY_F4, {StringC(0, PointGroupTexts::TOK_Next), 0xFFFF, true, this});
}

// The controls are stored first, because the aiming question is decided by the target type and
// aiming mode held in the point, not by what the screen shows.
void PointPropertyControllerC::OnF1Pressed()
{
    m_pPointPropertyDlg->StoreCtrls();
    const PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    if (poPoint != nullptr && AskToSwitchAimingOn(poPoint->strTargetType, poPoint->eTargetAiming))
    {
        m_pPointPropertyDlg->SetAiming(TPI::MeasConfigC::AM_Aim);
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void PointPropertyControllerC::OnF3Pressed()
{
    // The page is redrawn only if the iterator moved. Nothing is stored before the step, so the
    // redraw replaces unstored input with the values of the other point.
    if (m_pPntLstItr != nullptr && m_pPntLstItr->GoBack())
    {
        m_pPointPropertyDlg->UpdateCtrls();
        SetFunctionKeys();
    }
}

void PointPropertyControllerC::OnF4Pressed()
{
    if (m_pPntLstItr != nullptr && m_pPntLstItr->Advance())
    {
        m_pPointPropertyDlg->UpdateCtrls();
        SetFunctionKeys();
    }
}
} // namespace SOA

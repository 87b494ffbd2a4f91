/*
 * Joins the fix-point list and its model in one dialog, with an observer that refreshes the list
 * after a confirmation.
 */
#include "CVL_SelectFixPtDynTableDlg.h"

#include "CVL_SelectFixPointModel.h"
#include "CVL_SelectFixPtDynListCtrl.h"
#include "UTL/Report.h"

namespace CVL
{
SelectFixPtDynTableDlgC::SelectFixPtDynTableDlgC(SelectFixPointModelC* poModel)
    : GUI::TableDialogC(CONTEXT_Number), m_oListObserver([this](long lEvent) {
          if (lEvent == GUI::EventCallbackC::EVT_Confirmed && m_pDynListCtrl != nullptr)
          {
              m_pDynListCtrl->Refresh(true);
          }
      })
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
        // Leaving here keeps m_pDynListCtrl null. The observer tests for that, and GetDynListCtrl
        // asserts and returns the null to its caller.
        return;
    }
    m_pDynListCtrl = new SelectFixPtDynListCtrlC(poModel);
    m_pDynListCtrl->SetEventCallback(&m_oListObserver);
    UTL_VERIFY(SetTable(m_pDynListCtrl));
}

SelectFixPtDynListCtrlC* SelectFixPtDynTableDlgC::GetDynListCtrl() const
{
    if (m_pDynListCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("m_pDynListCtrl");
    }
    return m_pDynListCtrl;
}
} // namespace CVL

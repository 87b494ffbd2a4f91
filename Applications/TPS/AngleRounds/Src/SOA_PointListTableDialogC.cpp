/*
 * Shows the points of a group in a table and keeps the model's current point and the highlighted
 * row together. Deleting goes through the list control, and a successful deletion redraws the
 * table by way of UpdateCtrls.
 */
#include "SOA_PointListTableDialogC.h"

#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListDynCtrlC.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long DIALOG_NUMBER = 677;
} // namespace

PointListTableDialogC::PointListTableDialogC(PointsListsModelC* pModel)
    : GUI::TableDialogC(DIALOG_NUMBER), m_pPtListDynCtrl(new PointListDynCtrlC(pModel)), m_pModel(pModel)
{
    UTL_VERIFY(0 != pModel);
    SetDialogNumber(DIALOG_NUMBER);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_PointsTab));
    SetTable(m_pPtListDynCtrl);
}

PointListDynCtrlC* PointListTableDialogC::GetListCtrl() const
{
    UTL_VERIFY(0 != m_pPtListDynCtrl);
    return m_pPtListDynCtrl;
}

void PointListTableDialogC::UpdateCtrls()
{
    if (m_pPtListDynCtrl != nullptr && m_pModel != nullptr)
    {
        const PointInfoC* poCurrent = m_pModel->GetCurrentPoint();
        // Id and index are copied before the refresh, since the refresh can move the model's
        // current point or invalidate the pointer to it. Both are put back afterwards; with no
        // current point the refreshed selection is left alone.
        const StringC strCurrent = poCurrent == nullptr ? StringC() : poCurrent->strPointId;
        const size_t nCurrent = m_pModel->GetCurrentIndex();
        m_pPtListDynCtrl->Refresh(true);
        if (!strCurrent.IsEmpty())
        {
            m_pModel->SetCurrentIndex(nCurrent);
            m_pPtListDynCtrl->SetSelectedStr(strCurrent, false);
        }
    }
    GUI::TableDialogC::UpdateCtrls();
}

// Returns false without redrawing if the control deleted nothing.
bool PointListTableDialogC::DeleteSelectedItem()
{
    if (m_pPtListDynCtrl == nullptr || !m_pPtListDynCtrl->DeleteCurrentEntry())
    {
        return false;
    }
    UpdateCtrls();
    return true;
}
} // namespace SOA

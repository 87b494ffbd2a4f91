/*
 * Puts the group table into a dialog and keeps its selection in step with the model's current
 * group. Deletion goes through the table to its current entry, and a success refreshes the display
 * by way of UpdateCtrls.
 */
#include "SOA_ManagePointListTableDialogC.h"

#include "ODM/DbApplicationC.h"
#include "SOA_ManagePointListDynControlC.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_PointGroups = 115;
constexpr long CONTEXT_PointGroups = 411;
} // namespace

ManagePointListTableDialogC::ManagePointListTableDialogC(PointsListsModelC* poModel)
    : GUI::TableDialogC(CONTEXT_PointGroups), m_pPointListDynCtrl(new ManagePointListDynControlC()), m_pModel(poModel)
{
    UTL_VERIFY(0 != poModel);
    SetTitle(StringC(ODM::DbApplicationC::AT_AngleRounds, TXT_PointGroups));
    SetTable(m_pPointListDynCtrl);
}

bool ManagePointListTableDialogC::DeleteSelectedItem()
{
    if (m_pPointListDynCtrl == nullptr || !m_pPointListDynCtrl->DeleteCurrentEntry())
    {
        return false;
    }
    UpdateCtrls();
    return true;
}

void ManagePointListTableDialogC::UpdateCtrls()
{
    if (!UTL_VERIFY(m_pPointListDynCtrl != nullptr) || !UTL_VERIFY(m_pModel != nullptr))
    {
        return;
    }
    // Refreshing comes before selecting, so that the name is sought among the current rows. When
    // the model has no group name, no selection is made here.
    m_pPointListDynCtrl->Refresh(true);
    const StringC& strName = m_pModel->GetListInfo().strName;
    if (!strName.IsEmpty())
    {
        m_pPointListDynCtrl->SetSelectedStr(strName, false);
    }
    GUI::TableDialogC::UpdateCtrls();
}
} // namespace SOA

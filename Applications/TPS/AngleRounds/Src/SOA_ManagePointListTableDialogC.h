#pragma once
#include "GUI/TableDialogC.h"

namespace SOA
{
class ManagePointListDynControlC;
class PointsListsModelC;

// The table of the job's point groups, standing on the group the model holds.
class ManagePointListTableDialogC : public GUI::TableDialogC
{
public:
    explicit ManagePointListTableDialogC(PointsListsModelC* poModel);

    ManagePointListDynControlC* GetListCtrl() const { return m_pPointListDynCtrl; }
    // Deletes the group of the selected row; false when there is none or the job refuses.
    bool DeleteSelectedItem();
    // The groups read anew.
    void UpdateCtrls() override;

private:
    ManagePointListDynControlC* m_pPointListDynCtrl;
    PointsListsModelC* m_pModel;
};
} // namespace SOA

#pragma once
#include "GUI/TableDialogC.h"

namespace SOA
{
class PointListDynCtrlC;
class PointsListsModelC;

// The table of a group's points; a refresh keeps the highlighted point.
class PointListTableDialogC : public GUI::TableDialogC
{
public:
    explicit PointListTableDialogC(PointsListsModelC* pModel);

    PointListDynCtrlC* GetListCtrl() const;
    void UpdateCtrls() override;
    // Removes the highlighted point from the group.
    bool DeleteSelectedItem();

private:
    PointListDynCtrlC* m_pPtListDynCtrl;
    PointsListsModelC* m_pModel;
};
} // namespace SOA

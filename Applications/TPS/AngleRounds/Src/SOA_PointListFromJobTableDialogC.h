#pragma once
#include "GUI/TableDialogC.h"

namespace SOA
{
class PointListFromJobDynCtrlC;
class PointsListsModelC;

// The table of the data job's points to mark.
class PointListFromJobTableDialogC : public GUI::TableDialogC
{
public:
    explicit PointListFromJobTableDialogC(PointsListsModelC* pModel);

    PointListFromJobDynCtrlC* GetListCtrl() const;

private:
    PointListFromJobDynCtrlC* m_pPtListDynCtrl;
};
} // namespace SOA

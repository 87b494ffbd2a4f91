#pragma once
#include "GUI/ControllerC.h"

namespace SOA
{
class PointListFromJobTableDialogC;
class PointsListsModelC;

// The list page of the data job's points: F4 marks or unmarks the highlighted point,
// SHIFT F5 marks the first 1000 points or unmarks all, in turn.
class PointsFromJobControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Points = 1;

    explicit PointsFromJobControllerC(PointsListsModelC* pModel);

    void Setup() override;
    void OnF4Pressed() override;
    void OnShiftF5Pressed() override;
    void SetFunctionKeys();
    PointListFromJobTableDialogC* GetListDialog() const { return m_pPointListDlg; }

private:
    PointsListsModelC* m_pModel;
    PointListFromJobTableDialogC* m_pPointListDlg;
    bool m_bSelectAll = true;
};
} // namespace SOA

#pragma once
#include "GUI/ControllerC.h"

namespace SOA
{
class PointListIteratorC;
class PointListTableDialogC;
class PointsListsModelC;

// The list page of the group editor: add points (F2), edit the highlighted point's
// properties (F3), delete it (SHIFT F4) or every point (SHIFT F5).
class PointsControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Points = 1;
    static constexpr long CTL_AddPointsToGroup = 40;
    static constexpr long CTL_EditPointProperty = 41;

    explicit PointsControllerC(PointsListsModelC* pModel);
    ~PointsControllerC() override;
    PointsControllerC(const PointsControllerC&) = delete;
    PointsControllerC& operator=(const PointsControllerC&) = delete;

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;
    // The keys by whether the group has points.
    void SetFunctionKeys();
    PointListTableDialogC* GetListDialog() const { return m_pPointListDlg; }

private:
    PointsListsModelC* m_pModel;
    PointListTableDialogC* m_pPointListDlg;
    PointListIteratorC* m_pPntLstItr;
};
} // namespace SOA

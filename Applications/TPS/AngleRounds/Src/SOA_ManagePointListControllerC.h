#pragma once
#include "GUI/ControllerC.h"

namespace SOA
{
class ManagePointListTableDialogC;
class PointsListsModelC;

// The catalogue of the job's groups: F1 takes the group of the row, F2 makes a new one, F3
// edits and F4 deletes the group of the row. A job without groups goes to a new one.
class ManagePointListControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_ManagePointList = 1;
    static constexpr long CTL_New = 1;
    static constexpr long CTL_Edit = 2;
    static constexpr long CTL_AddPointsToGroup = 3;

    explicit ManagePointListControllerC(PointsListsModelC* pModel);

    void OnControllerActivated() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

    PointsListsModelC* GetPointsListsModel() const;
    void SetFunctionKeys();
    void AddPointsToGroup();

private:
    bool HasGroups() const;

    ManagePointListTableDialogC* m_pPointListTableDlg;
};
} // namespace SOA

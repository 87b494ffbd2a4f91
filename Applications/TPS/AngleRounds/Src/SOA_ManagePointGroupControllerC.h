#pragma once
#include "GUI/ControllerC.h"

namespace SOA
{
class ManagePointGroupDialogC;
class PointsListsModelC;
class SetsModelC;

// The step after a group is chosen: measure sets with it (by number or by a timer as the
// configuration says), continue, or edit it; SHIFT F2 the configuration.
class ManagePointGroupControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_ManagePointGroup = 1;
    static constexpr long CTL_Config = 40;
    static constexpr long CTL_EditGroup = 41;
    static constexpr long CTL_MeasSets = 42;
    static constexpr long CTL_DefineMonitorTimer = 43;

    explicit ManagePointGroupControllerC(PointsListsModelC* pModel);

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;

private:
    SetsModelC* GetSetsModel() const;
    void ShowPage();

    ManagePointGroupDialogC* m_pManagePointGroupDlg;
    PointsListsModelC* m_pModel;
};
} // namespace SOA

#pragma once
#include "GUI/GControllerC.h"

namespace SOA
{
class AddPointsToGroupDialogC;
class PointsListsModelC;
class SetsModelC;

// Adds points to a group the way the surveyor chooses: by teaching them, by marking job
// points, or all the data job's points; then the group's management follows.
class AddPointsToGroupControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_AddPointsToGroup = 1;
    static constexpr long CTL_ManagePointGroup = 40;
    static constexpr long CTL_DefinePointsForSet = 41;
    static constexpr long CTL_Config = 42;
    static constexpr long CTL_SelectFromJob = 43;

    explicit AddPointsToGroupControllerC(PointsListsModelC* pPointsListModel);

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;

private:
    SetsModelC* GetSetsModel() const;
    void MeasurePoints(SetsModelC& oSetsModel);
    void AddWholeJob(SetsModelC& oSetsModel);
    // Run the child of that id, made first when it is not registered.
    void StoreConfig();
    void ShowPage();

    AddPointsToGroupDialogC* m_pAddPointsToGroupDlg;
    PointsListsModelC* m_pPointsListModel;
};
} // namespace SOA

#pragma once
#include "GUI/GControllerC.h"

#include <memory>

namespace SOA
{
class ExistPointGroupDialogC;
class ManagePointListIteratorC;
class PointsListsModelC;
class SetsModelC;

// Chooses one of the job's groups: F1 takes it to its management, or, for a group without
// points, asks whether to add points (5919). A list key opens the catalogue of the groups.
class ExistPointGroupControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_ExistPointGroup = 1;
    static constexpr long CTL_Config = 40;
    static constexpr long CTL_PointGroup = 41;
    static constexpr long CTL_ManageGroup = 42;
    static constexpr long CTL_AddPointsToGroup = 43;
    static constexpr long CTL_NewGroup = 44;

    explicit ExistPointGroupControllerC(SetsModelC* pSetsModel);
    ~ExistPointGroupControllerC() override;
    ExistPointGroupControllerC(const ExistPointGroupControllerC&) = delete;
    ExistPointGroupControllerC& operator=(const ExistPointGroupControllerC&) = delete;

    void Setup() override;
    void OnCtrlValueChanged(long lEventId, long lLineId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    PointsListsModelC* GetPointsListsModel() const { return m_pPointsListModel; }

private:
    void ShowPage();
    // Quits with the application's question; the naming of a first group when it goes on.
    void QuitOrNewGroup();

    SetsModelC* m_pSetsModel;
    PointsListsModelC* m_pPointsListModel;
    std::unique_ptr<ManagePointListIteratorC> m_pIterator;
    ExistPointGroupDialogC* m_pExistPointGroupDlg;
};
} // namespace SOA

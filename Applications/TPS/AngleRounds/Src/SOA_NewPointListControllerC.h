#pragma once
#include "GUI/GControllerC.h"

namespace SOA
{
class NewPointListDialogC;
class PointsListsModelC;
class SetsModelC;

// Names a new point group, proposing a name from the measurement job's, stores it empty
// and goes on to adding its points. It holds the group being built as its model.
class NewPointListControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_NewPointList = 1;
    static constexpr long CTL_Config = 40;
    static constexpr long CTL_AddPointsToGroup = 41;

    explicit NewPointListControllerC(SetsModelC* pSetsModel);

    void Setup() override;
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;

    // The first name the job holds no group of: the job's name, else the job's name with
    // "_1", "_2" ..., cut so that the name keeps to 16 characters.
    static StringC ProposeName(const StringC& strJobName, const PointsListsModelC& oModel);
    PointsListsModelC* GetPointsListsModel() const;

private:
    NewPointListDialogC* m_pNewPointListDlg;
};
} // namespace SOA

#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SOA
{
class ManagePointListIteratorC;
class PointsListsModelC;

// The choice of one of the measurement job's groups, with its point count and when it was
// made; the group chosen is loaded into the model.
class ExistPointGroupDialogC : public GUI::StandardDialogC
{
public:
    static constexpr long ID_Group = 1;
    static constexpr long ID_PointCount = 2;
    static constexpr long ID_Date = 3;
    static constexpr long ID_Time = 4;

    ExistPointGroupDialogC(PointsListsModelC* poModel, ManagePointListIteratorC* poIterator);
    ~ExistPointGroupDialogC() override;
    ExistPointGroupDialogC(const ExistPointGroupDialogC&) = delete;
    ExistPointGroupDialogC& operator=(const ExistPointGroupDialogC&) = delete;

    void UpdateCtrls() override;

private:
    void OnLineEvent(long lEvent, long lId);
    void ShowCurrentGroup();

    PointsListsModelC* m_pModel;
    ManagePointListIteratorC* m_pIterator;
    GUI::ComboLineCtrlC* m_poGroupCtrl;
    GUI::ComboLineCtrlC* m_pPointCountCtrl;
    GUI::ComboLineCtrlC* m_pCreateDateCtrl;
    GUI::ComboLineCtrlC* m_pCreateTimeCtrl;
    OBS::MemberCommandC<ExistPointGroupDialogC> m_oObserver;
};
} // namespace SOA

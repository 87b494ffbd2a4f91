#pragma once
#include "GUI/GControllerC.h"

namespace SOA
{
class PointListIteratorC;
class PointPropertyDialogC;
class PointsListsModelC;

// The target settings of a group's points one at a time: F3 and F4 step to the point
// before and after (dropping what was not stored), F1 stores and leaves.
class PointPropertyControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_PointProperty = 1;

    PointPropertyControllerC(PointsListsModelC* poModel, PointListIteratorC* pPntLstItr);

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

private:
    void SetFunctionKeys();

    PointPropertyDialogC* m_pPointPropertyDlg;
    PointListIteratorC* m_pPntLstItr;
    PointsListsModelC* m_pModel;
};
} // namespace SOA

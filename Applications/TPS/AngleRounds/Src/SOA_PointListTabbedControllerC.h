#pragma once
#include "GUI/TabbedControllerC.h"

namespace SOA
{
class PointsControllerC;
class PointsListsModelC;

// The group editor: the list page and the plot; F1 stores the group, and the sets model
// loses the targets that left it.
class PointListTabbedControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr long T_Edit = 1;
    static constexpr short PAGE_List = 0;

    explicit PointListTabbedControllerC(PointsListsModelC* pModel);

    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;

private:
    PointsListsModelC* m_pModel;
    PointsControllerC* m_pSelectPointController;
    bool m_bLastAutoSort = false;
};
} // namespace SOA

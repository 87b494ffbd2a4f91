#pragma once
#include "GUI/TabbedControllerC.h"

namespace SOA
{
class PointsFromJobControllerC;
class PointsListsModelC;

// The data job's points to take into a group, on a list page where they are marked and a
// map page; F1 adds the marked points, stores the group and tells how many were added.
class SelectPointsFromJobTabbedControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr short PAGE_List = 0;
    static constexpr long CTL_Config = 40;

    explicit SelectPointsFromJobTabbedControllerC(PointsListsModelC* pModel);

    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;

private:
    void StoreConfig();

    PointsListsModelC* m_pModel;
    PointsFromJobControllerC* m_pSelectPointController;
    bool m_bLastAutoSort = false;
};
} // namespace SOA

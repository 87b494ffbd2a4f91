#pragma once
#include "GUI/TabbedControllerC.h"

namespace REP
{
class DefineReferencePlaneModelC;
class ManagePoints_PointsPageControllerC;

// The points that define a plane, on a general, a points and a map page; continue (F1) checks
// that they define an acceptable plane first. A new plane opens on the page last shown.
class ManagePointsTabbedControllerC : public GUI::TabbedControllerC
{
public:
    enum PageE : short
    {
        PAGE_General = 0,
        PAGE_Points = 1,
        PAGE_Map = 2,
    };

    explicit ManagePointsTabbedControllerC(DefineReferencePlaneModelC* poModel);

    ManagePoints_PointsPageControllerC* GetPointsPage() const { return m_poManagePoints_PointsPageController; }
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;

    ManagePoints_PointsPageControllerC* m_poManagePoints_PointsPageController;
};
} // namespace REP

#pragma once
#include "GUI/TabbedControllerC.h"

namespace SUV
{
class SurVolModelC;
class SuvMapControllerC;
class TriBoundPointsControllerC;

// The boundary pages of a surface. F1 checks the boundary and triangulates the surface
// inside it.
class TriBoundTabbedControllerC : public GUI::TabbedControllerC
{
public:
    explicit TriBoundTabbedControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnPageSelected(short nPageIndex, long lValue = 0) override;
    void OnF1Pressed() override;

    TriBoundPointsControllerC* GetPointsController() const { return m_pTriBoundPointsCtrl; }
    SuvMapControllerC* GetMapController() const { return m_pTriBoundMapCtrl; }

private:
    TriBoundPointsControllerC* m_pTriBoundPointsCtrl = nullptr;
    SuvMapControllerC* m_pTriBoundMapCtrl = nullptr;
};
} // namespace SUV

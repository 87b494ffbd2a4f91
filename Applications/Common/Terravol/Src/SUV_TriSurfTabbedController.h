#pragma once
#include "GUI/TabbedControllerC.h"

namespace SUV
{
class SurVolModelC;
class SuvMapControllerC;
class TriSurfGeneralControllerC;
class TriSurfPointsControllerC;

// The pages a surface is reviewed on before it is triangulated: general, points and map. F1
// takes the general page over and hands the prepared surface back.
class TriSurfTabbedControllerC : public GUI::TabbedControllerC
{
public:
    explicit TriSurfTabbedControllerC(SurVolModelC* poModel);

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnPageSelected(short nPageIndex, long lValue = 0) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;

    TriSurfGeneralControllerC* GetGeneralController() const { return m_pTriSurfGeneralCtrl; }
    TriSurfPointsControllerC* GetPointsController() const { return m_pTriSurfPointsCtrl; }
    SuvMapControllerC* GetMapController() const { return m_pTriSurfMapCtrl; }

private:
    SurVolModelC* GetSurVolModel() const;

    TriSurfGeneralControllerC* m_pTriSurfGeneralCtrl = nullptr;
    TriSurfPointsControllerC* m_pTriSurfPointsCtrl = nullptr;
    SuvMapControllerC* m_pTriSurfMapCtrl = nullptr;
};
} // namespace SUV

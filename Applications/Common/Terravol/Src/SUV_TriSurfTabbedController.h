#pragma once
#include "GUI/TabbedControllerC.h"

namespace SUV
{
class SurVolModelC;
class TriSurfGeneralControllerC;
class TriSurfPointsControllerC;

// The pages a surface is reviewed on before it is triangulated: general and points. F1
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

private:
    SurVolModelC* GetSurVolModel() const;

    TriSurfGeneralControllerC* m_pTriSurfGeneralCtrl = nullptr;
    TriSurfPointsControllerC* m_pTriSurfPointsCtrl = nullptr;
};
} // namespace SUV

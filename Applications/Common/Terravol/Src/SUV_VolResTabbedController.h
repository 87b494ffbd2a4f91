#pragma once
#include "SUV_TriResTabbedController.h"

namespace SUV
{
// The volume results' pages pass on only the end of the whole application.
class VolResSummaryControllerC : public ResultPageControllerC
{
public:
    explicit VolResSummaryControllerC(SurVolModelC* poModel);
};

class VolResDetailsControllerC : public ResultPageControllerC
{
public:
    explicit VolResDetailsControllerC(SurVolModelC* poModel);
};

// The volume just computed on pages that only show it, the surface's map the last of them:
// F1 ends the volume task, back returns to the method page.
class VolResTabbedControllerC : public GUI::TabbedControllerC
{
public:
    explicit VolResTabbedControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnPageSelected(short nPageIndex, long lValue = 0) override;
    void OnF1Pressed() override;

private:
    VolResSummaryControllerC* m_pVolResSummaryCtrl = nullptr;
    VolResDetailsControllerC* m_pVolResDetailsCtrl = nullptr;
    SuvMapControllerC* m_pVolResMapCtrl = nullptr;
};
} // namespace SUV

#pragma once
#include "GUI/TabbedControllerC.h"

namespace SUV
{
class SurVolModelC;
class SuvMapControllerC;
class VolResDetailsDialogC;
class VolResSummaryDialogC;

// A page of the volume results: only the end of the whole application is passed on.
class VolResSummaryControllerC : public GUI::ControllerC
{
public:
    explicit VolResSummaryControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    bool TestControllerFlags(unsigned long ulFlag) const override;

private:
    VolResSummaryDialogC* m_pDialog = nullptr;
};

class VolResDetailsControllerC : public GUI::ControllerC
{
public:
    explicit VolResDetailsControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    bool TestControllerFlags(unsigned long ulFlag) const override;

private:
    VolResDetailsDialogC* m_pDialog = nullptr;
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

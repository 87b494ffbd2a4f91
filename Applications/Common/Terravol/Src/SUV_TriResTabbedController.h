#pragma once
#include "GUI/TabbedControllerC.h"

namespace SUV
{
class StoreDtmControllerC;
class StoreDxfControllerC;
class SurVolModelC;
class SuvMapControllerC;

// A page of the application's result pages: only the end of the whole application is
// passed on from what it opens.
class ResultPageControllerC : public GUI::ControllerC
{
public:
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool TestControllerFlags(unsigned long ulFlag) const override;

protected:
    explicit ResultPageControllerC(SurVolModelC* poModel);
};

class TriResSummaryControllerC : public ResultPageControllerC
{
public:
    explicit TriResSummaryControllerC(SurVolModelC* poModel);
};

class TriResDetailsControllerC : public ResultPageControllerC
{
public:
    explicit TriResDetailsControllerC(SurVolModelC* poModel);
};

// The result of a triangulation on pages: F1 goes on to the surface tasks, F3 stores it as a
// DTM job, F4 writes it to a DXF file; after a store the summary is shown again.
class TriResTabbedControllerC : public GUI::TabbedControllerC
{
public:
    enum SubControllerE : long
    {
        TRP_StoreToDtm = 4,
        TRP_StoreToDxf = 5
    };

    explicit TriResTabbedControllerC(SurVolModelC* poModel);
    ~TriResTabbedControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnPageSelected(short nPageIndex, long lValue = 0) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

private:
    SurVolModelC* GetSurVolModel() const;

    TriResSummaryControllerC* m_pTriResSummaryCtrl = nullptr;
    TriResDetailsControllerC* m_pTriResDetailsCtrl = nullptr;
    SuvMapControllerC* m_pTriResMapCtrl = nullptr;
    StoreDtmControllerC* m_pStoreDtmCtrl = nullptr;
    StoreDxfControllerC* m_pStoreDxfCtrl = nullptr;
};

// The page controllers of the application's tabbed screens are pages and nothing else.
bool IsPageControllerFlag(unsigned long ulFlag);

// The result map page of a results screen, which it shows as its page 2; null, with the
// failure asserted, when the screen refuses it.
SuvMapControllerC* AddResultMapPage(GUI::TabbedControllerC& oTabbed, SurVolModelC* poModel, const char* pszFailure);
// A results screen's page change: the result map is brought up to date when it is shown.
void OnResultPageSelected(short nPageIndex, SuvMapControllerC* poMap);
} // namespace SUV

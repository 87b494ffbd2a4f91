#pragma once
#include "GUI/TabbedControllerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
class ViewDataMapControllerC;
class ViewDataModelC;
class ViewEditDataModelC;

// The road data of a job at a chainage (id 2023): the values of one line, the lines at the
// chainage and the plot, in pages. F2/F3 step the chainage, F4 opens the segment view of
// the selected line, SHIFT F5 reloads the lines, F1 leaves with the chainage viewed. It
// opens again on the page that was shown when a view-data screen was last left (the first
// one after start), and removes the segment view it started once that one ends.
class ViewDataTabbedControllerC : public GUI::TabbedControllerC
{
public:
    explicit ViewDataTabbedControllerC(ViewEditDataModelC* poViewEditModel);
    ~ViewDataTabbedControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    virtual bool UpdatePage(short nPageIndex);
    virtual void Refresh(bool bCentre);

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnShiftF5Pressed() override;

    void UpdateTitle();
    ViewDataModelC* GetViewDataModel() const;

private:
    void StepChainage(bool (ViewDataModelC::*pfnStep)());
    void ShowRangeMessage(const ViewDataModelC& oModel);
    void RememberActivePage() const;
    void AddTab(GUI::ControllerC* poController, unsigned long ulToken, const char* pszCall);

    ViewDataModelC* m_poViewDataModel = nullptr;
    ViewDataMapControllerC* m_poMapController = nullptr;
    ODM::DbDatabaseC* m_poRoadJobDatabase = nullptr;
};
} // namespace CV

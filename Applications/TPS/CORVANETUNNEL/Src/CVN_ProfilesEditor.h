#pragma once
#include "GUI/TabbedControllerC.h"
#include "OBS/SubjectC.h"

namespace CVN
{
// The profiles editor (extras command 5082 while scanning): the measured profiles of the
// job, the points of the selected one and the map, on three pages over the scan model's
// store, read once when the editor opens. It opens on the profile at the defined chainage,
// titles itself with the selected profile's chainage and layer, turns the telescope to the
// selected point when a page asks, and CONT keeps the page it leaves on for the next
// opening (set (10130, 7)).
class ProfilesEdtiorTabbedControllerC : public GUI::TabbedControllerC, public OBS::CommandC
{
public:
    enum DialogE : long
    {
        DLG_PROFILES = 1,
        DLG_POINTS = 2
    };
    static constexpr unsigned long CFG_SET_ActivePage = 7;

    ProfilesEdtiorTabbedControllerC();
    ~ProfilesEdtiorTabbedControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnPageSelected(short nPageIndex, long lValue) override;
    void Execute(long lEventId, long lParameter) override;
    void OnF1Pressed() override;

    bool RestoreActivePage();
    bool StoreActivePage();

private:
    void AddPages();
    void ShowTitle();
    void TurnToSelectedPoint();
};

// Opens the editor in an application of its own.
void OpenProfilesEditor();
} // namespace CVN

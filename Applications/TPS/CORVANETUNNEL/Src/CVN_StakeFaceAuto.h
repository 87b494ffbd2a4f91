#pragma once
#include "GUI/TabbedControllerC.h"

namespace CVN
{
// The set-up of the automatic face stake-out (extras command 5083 in the face stake-out):
// the general settings, the holes of the drilling pattern and their map, over the pattern
// read from the data job at every opening. CONT needs a hole to stake and, with the
// orientation check on, a control point with its height; it switches the run on and keeps
// the page it leaves on (set (10130, 12)); leaving otherwise switches the run off.
class StakeFaceAutoTabbedControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr unsigned long CFG_SET_ActivePage = 12;
    static constexpr int ITEM_RunOn = 349;
    static constexpr short PAGE_General = 0;
    static constexpr short PAGE_Points = 1;

    StakeFaceAutoTabbedControllerC();

    void Setup() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnPageSelected(short nPageIndex, long lValue) override;
    void OnF1Pressed() override;

    bool RestoreActivePage();
    bool StoreActivePage();
    // Whether the control point of the orientation check has all three coordinates; false
    // while the check is off.
    static bool HasOrientationPoint();

private:
    void AddPages();
    // The framework tells only the page shown that the set-up ends; the pages behind it
    // keep what CONT keeps all the same: the general settings and the table's columns.
    void StorePagesBehind();
};
} // namespace CVN

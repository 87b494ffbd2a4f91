#pragma once
#include "GUI/TabbedControllerC.h"

namespace CV
{
// The tabbed view of the road data. It opens again on the page that was shown when a
// view-data controller was last left (the first one after start), and removes the
// segment view it started once that one ends.
class ViewDataTabbedControllerC : public GUI::TabbedControllerC
{
public:
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    // The segment view becomes the active sub-controller.
    bool ShowSegmentData();
};
} // namespace CV

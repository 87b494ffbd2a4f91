#pragma once

namespace GUI
{
// Shows the busy indicator for the lifetime of the object (when built with true).
class BusyIndicatorC
{
public:
    explicit BusyIndicatorC(bool bShow = true);
    BusyIndicatorC(const BusyIndicatorC&) = delete;
    BusyIndicatorC& operator=(const BusyIndicatorC&) = delete;
    ~BusyIndicatorC();

    static bool IsBusy();

private:
    bool m_bShown;
};
} // namespace GUI

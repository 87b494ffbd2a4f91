#pragma once
#include "STW_SearchWindow.h"
#include "TBL/PrismSearchControllerC.h"

namespace STW
{
// One sweep over a window: the instrument's search window is set to it for the time of
// the search and given back afterwards.
class WindowSearchControllerC : public TBL::PrismSearchControllerC
{
public:
    WindowSearchControllerC(double dHzLeft, double dHzRight, double dVUpper, double dVLower);
    WindowSearchControllerC(const WindowSearchControllerC&) = delete;
    WindowSearchControllerC& operator=(const WindowSearchControllerC&) = delete;

private:
    SearchWindowKeeperC m_oWindowKeeper;
};
} // namespace STW

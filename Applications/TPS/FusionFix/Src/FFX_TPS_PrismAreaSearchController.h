#pragma once
#include "STW_SearchWindow.h"
#include "TBL/PrismSearchControllerC.h"

namespace FFX::TPS
{
// One sweep over a window: the instrument's search window is set to it for the time of
// the search and given back afterwards. It closes with the framework's codes (1 found).
class PrismAreaSearchControllerC : public TBL::PrismSearchControllerC
{
public:
    PrismAreaSearchControllerC(double dHzLeft, double dHzRight, double dVUpper, double dVLower);
    ~PrismAreaSearchControllerC() override = default;
    PrismAreaSearchControllerC(const PrismAreaSearchControllerC&) = delete;
    PrismAreaSearchControllerC& operator=(const PrismAreaSearchControllerC&) = delete;

private:
    STW::SearchWindowKeeperC m_oWindowKeeper;
};
} // namespace FFX::TPS

#pragma once
#include "STW_SearchWindow.h"
#include "TBL/PrismSearchControllerC.h"

namespace STW
{
// One sweep over a window: the instrument's search window is set to it for the time of
// the search and given back afterwards. Closes with 1000 when the prism was found, 1001
// when the search is to be repeated, else 1002.
class PrismAreaSearchControllerC : public TBL::PrismSearchControllerC
{
public:
    static constexpr long EC_Found = 1000;
    static constexpr long EC_Repeat = 1001;
    static constexpr long EC_NotFound = 1002;

    PrismAreaSearchControllerC(double dHzLeft, double dHzRight, double dVUpper, double dVLower);
    ~PrismAreaSearchControllerC() override = default;
    PrismAreaSearchControllerC(const PrismAreaSearchControllerC&) = delete;
    PrismAreaSearchControllerC& operator=(const PrismAreaSearchControllerC&) = delete;

    bool Close(long lExitCode) override;

private:
    SearchWindowKeeperC m_oWindowKeeper;
};
} // namespace STW

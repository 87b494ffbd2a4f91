#pragma once
#include "STW_WindowSearchController.h"

namespace STW
{
// One sweep over a window, closing with 1000 when the prism was found, 1001 when the
// search is to be repeated, else 1002.
class PrismAreaSearchControllerC : public WindowSearchControllerC
{
public:
    static constexpr long EC_Found = 1000;
    static constexpr long EC_Repeat = 1001;
    static constexpr long EC_NotFound = 1002;

    using WindowSearchControllerC::WindowSearchControllerC;

    bool Close(long lExitCode) override;
};
} // namespace STW

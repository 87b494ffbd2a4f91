#pragma once
#include "STW_WindowSearchController.h"

namespace FFX::TPS
{
// One sweep over a window, closing with the framework's codes (1 found).
class PrismAreaSearchControllerC : public STW::WindowSearchControllerC
{
public:
    using WindowSearchControllerC::WindowSearchControllerC;
};
} // namespace FFX::TPS

#pragma once
#include "CVN_TunnelSetoutMethod.h"

namespace CVN
{
// Method 552, the profile scan: the profile at a chainage measured point by point.
class ScanProfileMethodC : public TunnelSetoutMethodI
{
public:
    ScanProfileMethodC();
};
} // namespace CVN

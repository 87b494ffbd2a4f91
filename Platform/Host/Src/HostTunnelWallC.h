#pragma once
#include "TPI/TunnelWallC.h"

#include <memory>
#include <string>

// The tunnel wall of the simulated world, swept from a layer of a tunnel job on a device as
// the road computation library loads it: the layer's centreline and its design profiles.
class HostTunnelWallC
{
public:
    // Null, with what is wrong, for a job or layer that is not there or a layer without a
    // design profile.
    static std::shared_ptr<TPI::TunnelWallC> Load(const std::string& strJob, const std::string& strLayer,
                                                  unsigned long ulDevice, std::string& strError);
};

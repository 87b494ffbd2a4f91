#pragma once

namespace CVN
{
// Application ids of the tunnel applications; they run the road application's stake and
// check objects, which ask the tunnel configuration for what differs.
enum TunnelApplicationIdE : long
{
    APP_ID_TUNNEL_STAKE = 10055,
    APP_ID_TUNNEL_CHECK = 10056
};
} // namespace CVN

// The framework starts the tunnel applications through these two named exports.
extern "C" __attribute__((visibility("default"))) int Start10055(int nArg1, int nArg2);
extern "C" __attribute__((visibility("default"))) int Start10056(int nArg1, int nArg2);

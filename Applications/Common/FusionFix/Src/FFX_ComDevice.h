#pragma once
#include "FFX_ComAdapter.h"

#include <array>
#include <cstdint>

namespace FFX
{
// Who is on which port: the peer roles 0 (a peer of the third class), 1 (the GNSS side)
// and 2, 3 (up to two total stations), each with the port it was last heard on.
class ComDeviceC : public ComAdapterC
{
public:
    static constexpr uint16_t unROLE_COUNT = 4;
    static constexpr uint16_t unROLE_THIRD = 0;
    static constexpr uint16_t unROLE_GNSS = 1;

    ComDeviceC() = default;

    bool RegisterSender(uint16_t unPort, const ComProtocolC& oMessage) override;
    bool Route(ComProtocolC& oMessage) override;
    // The port of the role, 0 when none is known.
    uint16_t GetLink(uint16_t unRole) const;

private:
    bool RegisterTotalStation(uint16_t unPort);
    bool SendToRole(uint16_t unRole, ComProtocolC& oMessage);

    std::array<uint16_t, unROLE_COUNT> m_aunLinks = {};
};
} // namespace FFX

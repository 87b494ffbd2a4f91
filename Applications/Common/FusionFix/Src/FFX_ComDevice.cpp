#include "FFX_ComDevice.h"

#include "FFX_MessageIds.h"

namespace FFX
{
namespace
{
// Registration key of the total-station peers, which share roles 2 and 3.
constexpr int nKEY_TOTAL_STATION = 5;
constexpr int nKEY_NONE = -1;

int RoleKeyOf(const ComProtocolC& oMessage)
{
    const uint16_t unId = oMessage.GetMsgId();
    if (MsgKind(unId) != unKIND_COMMAND)
    {
        switch (MsgClass(unId))
        {
        case unMSG_CLASS_GNSS: return ComDeviceC::unROLE_GNSS;
        case unMSG_CLASS_TPS: return nKEY_TOTAL_STATION;
        case unMSG_CLASS_THIRD: return ComDeviceC::unROLE_THIRD;
        default: return nKEY_NONE;
        }
    }
    switch (oMessage.GetPeerClass())
    {
    case PC_Third: return ComDeviceC::unROLE_THIRD;
    case PC_Gnss: return ComDeviceC::unROLE_GNSS;
    case PC_TotalStation: return nKEY_TOTAL_STATION;
    default: return nKEY_NONE;
    }
}

// The total station's own events, which a peer of the third class hears too.
bool IsForwardedEvent(uint16_t unId)
{
    return (unId >= MID_TPS_V_ApplicationStartup && unId <= MID_TPS_V_StationChanged)
        || (unId >= MID_TPS_V_TrackingStarted && unId <= MID_TPS_V_MaxDist) || unId == MID_TPS_V_ResectionResult
        || (unId >= MID_TPS_V_PredictionSearch && unId <= MID_TPS_V_PositDone)
        || unId == MID_TPS_V_SensorError || unId == MID_TPS_V_InstrumentMessage;
}
} // namespace

bool ComDeviceC::RegisterSender(uint16_t unPort, const ComProtocolC& oMessage)
{
    if (unPort < 1 || unPort > unPORT_COUNT)
    {
        return false;
    }
    const int nKey = RoleKeyOf(oMessage);
    if (nKey == nKEY_TOTAL_STATION)
    {
        return RegisterTotalStation(unPort);
    }
    if (nKey == nKEY_NONE)
    {
        return false;
    }
    m_aunLinks[static_cast<size_t>(nKey)] = unPort;
    return true;
}

bool ComDeviceC::RegisterTotalStation(uint16_t unPort)
{
    for (size_t nRole = 2; nRole < unROLE_COUNT; ++nRole)
    {
        if (m_aunLinks[nRole] == 0 || m_aunLinks[nRole] == unPort)
        {
            m_aunLinks[nRole] = unPort;
            return true;
        }
    }
    return false;
}

uint16_t ComDeviceC::GetLink(uint16_t unRole) const
{
    return unRole < unROLE_COUNT ? m_aunLinks[unRole] : 0;
}

bool ComDeviceC::SendToRole(uint16_t unRole, ComProtocolC& oMessage)
{
    const uint16_t unPort = GetLink(unRole);
    return unPort != 0 && Send(unPort, oMessage);
}

bool ComDeviceC::Route(ComProtocolC& oMessage)
{
    const uint16_t unId = oMessage.GetMsgId();
    if (MsgKind(unId) == unKIND_COMMAND)
    {
        switch (MsgClass(unId))
        {
        case unMSG_CLASS_GNSS: return SendToRole(unROLE_GNSS, oMessage);
        case unMSG_CLASS_THIRD: return SendToRole(unROLE_THIRD, oMessage);
        default: return false;
        }
    }
    switch (oMessage.GetPeerClass())
    {
    case PC_None:
        if (IsForwardedEvent(unId))
        {
            SendToRole(unROLE_THIRD, oMessage);
        }
        return false;
    case PC_Third: return SendToRole(unROLE_THIRD, oMessage);
    case PC_Gnss: return SendToRole(unROLE_GNSS, oMessage);
    default: return false;
    }
}
} // namespace FFX

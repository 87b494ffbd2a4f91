#pragma once
// Frames as a GNSS machine system makes them, built by hand byte for byte.
#include "GuidanceFrames.h"

namespace
{
using GuidanceFrames::Bytes;
using GuidanceFrames::Le16;
using GuidanceFrames::Le64;

// The application id by the message's set unless one is given.
inline Bytes GnssFrame(uint16_t unId, uint8_t ucSeqNo, uint8_t ucPeer = 2, const Bytes& strData = Bytes(),
                       uint16_t unApplId = 0, uint8_t ucAnswerTo = 0)
{
    if (unApplId == 0)
    {
        unApplId = (unId & 0xF000) == 0x1000 ? 13100 : 10142;
    }
    return GuidanceFrames::Frame(unApplId, unId, ucSeqNo, ucAnswerTo, ucPeer, strData);
}

inline Bytes Byte(uint8_t uc)
{
    return Bytes{static_cast<char>(uc), 0};
}
} // namespace

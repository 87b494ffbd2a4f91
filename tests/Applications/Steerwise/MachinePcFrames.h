#pragma once
// Frames as the machine PC makes them, built by hand byte for byte.
#include "GuidanceFrames.h"

namespace
{
using GuidanceFrames::Bytes;
using GuidanceFrames::Le16;
using GuidanceFrames::Le64;

// A frame of machine guidance's application id (or another), without a peer byte.
inline Bytes Frame(uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo = 0, const Bytes& strData = Bytes(),
                   uint16_t unApplId = 10140)
{
    return GuidanceFrames::Frame(unApplId, unId, ucSeqNo, ucAnswerTo, 0, strData);
}

// A wide text: UTF-16 little-endian with its terminator (ASCII here).
inline Bytes Wide(const char* psz)
{
    Bytes str;
    for (; *psz != 0; ++psz)
    {
        str += Le16(static_cast<uint8_t>(*psz));
    }
    return str + Le16(0);
}
} // namespace

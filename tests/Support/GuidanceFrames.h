#pragma once
// Frames of the machine-guidance protocol family as a machine computer makes them, built by
// hand byte for byte: what the tests of both guidance applications send to them.
#include <cstdint>
#include <cstring>
#include <string>

namespace GuidanceFrames
{
using Bytes = std::string;

// Marker, length, kind, format, the application id of the message set, the 8-byte header
// with the peer byte, the data and the checksum that sums the frame from its length on to 0.
inline Bytes Frame(uint16_t unApplId, uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo, uint8_t ucPeer,
                   const Bytes& strData)
{
    Bytes str = {'\x9C', '\xAE', 0, 0, '\xCC', 3, static_cast<char>(unApplId & 0xFF), static_cast<char>(unApplId >> 8),
                 8,      0,      0x10, static_cast<char>(unId & 0xFF), static_cast<char>(unId >> 8),
                 static_cast<char>(ucSeqNo), static_cast<char>(ucAnswerTo), static_cast<char>(ucPeer)};
    str += strData;
    const size_t nLength = str.size();
    str[2] = static_cast<char>(nLength & 0xFF);
    str[3] = static_cast<char>(nLength >> 8);
    uint16_t unSum = 0;
    for (size_t n = 2; n < nLength; ++n)
    {
        unSum = static_cast<uint16_t>(unSum + static_cast<uint8_t>(str[n]));
    }
    const auto unCheck = static_cast<uint16_t>(0 - unSum);
    str += static_cast<char>(unCheck & 0xFF);
    str += static_cast<char>(unCheck >> 8);
    return str;
}

// A parameter as it travels: little-endian, a double in its 8 IEEE bytes.
inline Bytes Le64(double d)
{
    uint64_t ull = 0;
    std::memcpy(&ull, &d, sizeof ull);
    Bytes str;
    for (int n = 0; n < 8; ++n)
    {
        str += static_cast<char>((ull >> (8 * n)) & 0xFF);
    }
    return str;
}

inline Bytes Le16(uint16_t un)
{
    return Bytes{static_cast<char>(un & 0xFF), static_cast<char>(un >> 8)};
}
} // namespace GuidanceFrames

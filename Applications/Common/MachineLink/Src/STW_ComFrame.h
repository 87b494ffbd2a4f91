#pragma once
#include "STW_ComProtocol.h"

#include <cstdint>

namespace STW
{
// One link frame under construction: start marker, length, kind, application id, the
// message and its checksum.
class ComFrameC
{
public:
    ComFrameC() = default;
    explicit ComFrameC(const ComProtocolC& oMessage);

    void BeginFrame(uint8_t ucKind);
    void EndFrame();
    uint16_t CalcChecksum() const;
    const uint8_t* GetBytes(uint16_t& unCount) const;
    void EncodeServiceFrame();

private:
    void Append(const uint8_t* pBytes, uint16_t unCount);

    uint16_t m_unUsed = 0;
    uint8_t m_aucFrame[unPROT_FRAME_MAX] = {};
};
} // namespace STW

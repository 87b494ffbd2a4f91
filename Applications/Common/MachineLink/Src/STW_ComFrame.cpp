/*
 * Builds a link frame in a fixed buffer: two start bytes, a 16-bit length, the kind, the content
 * and a checksum. BeginFrame must come first and EndFrame last, with Append filling in between.
 * The length written counts everything before the checksum, start bytes included.
 */
#include "STW_ComFrame.h"

#include "UTL/Report.h"

#include <cstring>

namespace STW
{
namespace
{
constexpr uint8_t ucFRAME_FORMAT = 3;
constexpr uint8_t ucKIND_SERVICE = 0x82;
} // namespace

ComFrameC::ComFrameC(const ComProtocolC& oMessage)
{
    BeginFrame(ucPROT_KIND_MESSAGE);
    uint8_t aucTail[3] = {ucFRAME_FORMAT, 0, 0};
    WriteLe16(aucTail + 1, unPROT_APPL_ID);
    Append(aucTail, sizeof(aucTail));
    Append(oMessage.GetHeader(), oMessage.GetMsgLen());
    EndFrame();
}

void ComFrameC::BeginFrame(uint8_t ucKind)
{
    m_aucFrame[0] = ucPROT_START_1;
    m_aucFrame[1] = ucPROT_START_2;
    m_aucFrame[2] = 0;
    m_aucFrame[3] = 0;
    m_aucFrame[4] = ucKind;
    m_unUsed = 5;
}

void ComFrameC::EndFrame()
{
    WriteLe16(m_aucFrame + 2, m_unUsed);
    uint8_t aucChecksum[2] = {};
    // CalcChecksum takes its end from the length field, so that field has to be written first.
    WriteLe16(aucChecksum, CalcChecksum());
    Append(aucChecksum, sizeof(aucChecksum));
}

uint16_t ComFrameC::CalcChecksum() const
{
    uint16_t unSum = 0;
    for (uint16_t i = 2; i < ReadLe16(m_aucFrame + 2); ++i)
    {
        unSum = static_cast<uint16_t>(unSum + m_aucFrame[i]);
    }
    // The negated sum makes the summed bytes and the checksum add up to 0 modulo 65536: a sum of
    // 0x0150 gives 0xFEB0. The two start bytes are left out.
    return static_cast<uint16_t>(0 - unSum);
}

const uint8_t* ComFrameC::GetBytes(uint16_t& unCount) const
{
    unCount = m_unUsed;
    return m_aucFrame;
}

void ComFrameC::EncodeServiceFrame()
{
    static const uint8_t s_aucService[] = {0x9C, 0xAE, 0x0C, 0x00, ucKIND_SERVICE, 0x00, 0x00, 0xC8, 0xB2, 0x00, 0x8D, 0x00};
    m_unUsed = 0;
    // The block already holds 12 bytes, start and length included, so BeginFrame is not used;
    // EndFrame writes the length again and adds the checksum.
    Append(s_aucService, sizeof(s_aucService));
    EndFrame();
}

void ComFrameC::Append(const uint8_t* pBytes, uint16_t unCount)
{
    if (m_unUsed + unCount > unPROT_FRAME_MAX)
    {
        UTL_ASSERT_TEXT("m_unUsed + unCount <= unPROT_FRAME_MAX");
        unCount = static_cast<uint16_t>(unPROT_FRAME_MAX - m_unUsed);
    }
    std::memcpy(m_aucFrame + m_unUsed, pBytes, unCount);
    m_unUsed = static_cast<uint16_t>(m_unUsed + unCount);
}
} // namespace STW

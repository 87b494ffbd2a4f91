/*
 * Builds and takes apart the frame around one message. Encode writes the frame head, the message
 * header with its data and the checksum into the object's own buffer; Decode checks these in a
 * received buffer and copies header and data back into the message. The typed Put and Get methods
 * work on the data block alone, with a cursor that remembers where the last read ended.
 */
#include "FFX_ComProtocol.h"

#include "FFX_MessageIds.h"
#include "UTL/Report.h"

#include <cstring>

namespace FFX
{
namespace
{
constexpr uint8_t ucFRAME_FORMAT = 3;
constexpr uint8_t ucTYPE_SERVICE = 0x82;
constexpr uint16_t unFRAME_HEAD = STW::unPROT_FRAME_HEAD;
constexpr uint16_t unFRAME_MIN_LEN = STW::unPROT_FRAME_HEAD + STW::unPROT_HEADER_LEN;
} // namespace

ComProtocolC::ComProtocolC()
{
    Init();
}

void ComProtocolC::Init()
{
    STW::ComProtocolC::Init();
    std::memset(m_aucFrame, 0, sizeof(m_aucFrame));
    m_unReadCursor = 0;
    m_unFrameLen = 0;
    m_unFrameBodyLen = 0;
}

uint16_t ComProtocolC::ApplIdOf(uint16_t unMsgId)
{
    switch (MsgClass(unMsgId))
    {
    case unMSG_CLASS_GNSS: return unAPPL_ID_GNSS;
    case unMSG_CLASS_TPS: return unAPPL_ID_TPS;
    // A frame with 0 as its application id would be refused by Decode at the other end.
    default: return 0;
    }
}

void ComProtocolC::Put(float fValue)
{
    // The float travels as its bit pattern in a PT_DWord; memcpy moves the bits without converting
    // the number.
    uint32_t ulBits = 0;
    std::memcpy(&ulBits, &fValue, sizeof(ulBits));
    AddParam(STW::PT_DWord, &ulBits);
}

void ComProtocolC::Get(bool bFirst, bool& bValue)
{
    uint8_t ucValue = 0;
    Get(bFirst, ucValue);
    bValue = ucValue != 0;
}

void ComProtocolC::Get(bool bFirst, float& fValue)
{
    uint32_t ulBits = 0;
    Read(bFirst, STW::PT_DWord, &ulBits);
    std::memcpy(&fValue, &ulBits, sizeof(fValue));
}

void ComProtocolC::Read(bool bFirst, STW::ParamTypeE eType, void* pOutput)
{
    // ReadParam returns the offset behind what it read, so reads have to come in the order of the
    // writes; bFirst starts again at offset 0.
    m_unReadCursor = ReadParam(eType, bFirst ? 0 : m_unReadCursor, pOutput);
}

void ComProtocolC::AppendFrame(const uint8_t* pBytes, uint16_t unCount)
{
    if (m_unFrameLen + unCount > unFRAME_BUFFER)
    {
        UTL_ASSERT_TEXT("m_unFrameLen + unCount <= unFRAME_BUFFER");
        // Cuts the bytes to the room left, so the buffer is never overrun: with 520 bytes used and
        // 5 to come, 2 are copied.
        unCount = static_cast<uint16_t>(unFRAME_BUFFER - m_unFrameLen);
    }
    std::memcpy(m_aucFrame + m_unFrameLen, pBytes, unCount);
    m_unFrameLen = static_cast<uint16_t>(m_unFrameLen + unCount);
}

void ComProtocolC::BeginFrame(uint8_t ucType)
{
    m_unFrameLen = 0;
    // The two zeros hold the place of the length, which EndFrame fills in once it is known.
    const uint8_t aucHead[] = {STW::ucPROT_START_1, STW::ucPROT_START_2, 0, 0, ucType};
    AppendFrame(aucHead, sizeof(aucHead));
}

void ComProtocolC::EndFrame()
{
    // The length is taken before the checksum is added, so it leaves those two bytes out: a
    // message without parameters has length 16 and makes a frame of 18 bytes. It must be in the
    // frame before the checksum is calculated, as CalcChecksum gets only the pointer.
    m_unFrameBodyLen = m_unFrameLen;
    STW::WriteLe16(m_aucFrame + 2, m_unFrameBodyLen);
    uint8_t aucChecksum[2] = {};
    STW::WriteLe16(aucChecksum, CalcFrameChecksum());
    AppendFrame(aucChecksum, sizeof(aucChecksum));
}

uint16_t ComProtocolC::CalcFrameChecksum() const
{
    return CalcChecksum(m_aucFrame);
}

void ComProtocolC::Encode()
{
    BeginFrame(STW::ucPROT_KIND_MESSAGE);
    uint8_t aucTail[3] = {ucFRAME_FORMAT, 0, 0};
    STW::WriteLe16(aucTail + 1, ApplIdOf(GetMsgId()));
    AppendFrame(aucTail, sizeof(aucTail));
    AppendFrame(GetHeader(), GetMsgLen());
    EndFrame();
}

const uint8_t* ComProtocolC::GetFrame(uint16_t& unLength)
{
    // Encodes afresh on each call, so later changes to the message are included. The pointer leads
    // into this object and its bytes change with the next encoding.
    Encode();
    unLength = m_unFrameLen;
    return m_aucFrame;
}

void ComProtocolC::EncodeServiceFrame()
{
    static const uint8_t s_aucService[] = {0x9C, 0xAE, 0x0C, 0x00, ucTYPE_SERVICE, 0x00,
                                           0x00, 0xC8, 0xB2, 0x00, 0x8D, 0x00};
    m_unFrameLen = 0;
    AppendFrame(s_aucService, sizeof(s_aucService));
    EndFrame();
}

bool ComProtocolC::Decode(const uint8_t* pBytes, uint16_t unCount)
{
    // Clearing first means that a refused frame leaves an empty message, not the one before.
    Init();
    // This check has to come before the reads at offsets 2 and 6 and before the start bytes are
    // compared.
    if (pBytes == nullptr || unCount < unFRAME_MIN_LEN + STW::unPROT_CHECKSUM_LEN)
    {
        return false;
    }
    const uint16_t unLength = STW::ReadLe16(pBytes + 2);
    const uint16_t unApplId = STW::ReadLe16(pBytes + 6);
    // The header length comes from outside too: another than 8 would move the data block.
    const bool bFrame = pBytes[0] == STW::ucPROT_START_1 && pBytes[1] == STW::ucPROT_START_2
        && unLength >= unFRAME_MIN_LEN && unLength <= unFRAME_MIN_LEN + unPROT_DATA_BLOCK_MAX
        && unLength + STW::unPROT_CHECKSUM_LEN <= unCount && pBytes[4] == STW::ucPROT_KIND_MESSAGE
        && (unApplId == unAPPL_ID_GNSS || unApplId == unAPPL_ID_TPS) && pBytes[unFRAME_HEAD] == STW::unPROT_HEADER_LEN;
    // The checksum is tested last because the length it relies on must first be known to lie
    // within the received bytes.
    if (!bFrame || !CheckChecksum(pBytes))
    {
        return false;
    }
    // Header and data move together: a length of 20 copies 12 bytes, of which 4 are data.
    std::memcpy(GetBuffer(), pBytes + unFRAME_HEAD, unLength - unFRAME_HEAD);
    SetDataLen(static_cast<uint16_t>(unLength - unFRAME_MIN_LEN));
    return true;
}
} // namespace FFX

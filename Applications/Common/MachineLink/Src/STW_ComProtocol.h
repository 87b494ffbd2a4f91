#pragma once
#include "Common/StringC.h"

#include <cstdint>

namespace STW
{
// The data block of a message: at most this many bytes of parameters behind the header.
constexpr uint16_t unPROT_DATA_BLOCK_MAX = 504;
constexpr uint16_t unPROT_HEADER_LEN = 8;
constexpr uint16_t unPROT_MSG_BUFFER = unPROT_HEADER_LEN + unPROT_DATA_BLOCK_MAX;
// Frame bytes in front of the message header and behind the data block.
constexpr uint16_t unPROT_FRAME_HEAD = 8;
constexpr uint16_t unPROT_CHECKSUM_LEN = 2;
constexpr uint16_t unPROT_FRAME_MAX = unPROT_FRAME_HEAD + unPROT_MSG_BUFFER + unPROT_CHECKSUM_LEN;
constexpr uint8_t ucPROT_START_1 = 0x9C;
constexpr uint8_t ucPROT_START_2 = 0xAE;
constexpr uint8_t ucPROT_KIND_MESSAGE = 0xCC;
constexpr uint16_t unPROT_APPL_ID = 10140;

// How a parameter travels; the wire carries no type, writer and reader agree on the order.
// The input and output of each code: 0, 1 uint8_t; 2, 4 uint16_t; 3 int16_t; 5, 7
// uint32_t; 6 int32_t; 8 double; 9 and 10 StringC (9 narrow ISO-8859-1 on the wire, 10
// UTF-16).
enum ParamTypeE : uint8_t
{
    PT_Char = 0,
    PT_Byte = 1,
    PT_Word = 2,
    PT_Short = 3,
    PT_UShort = 4,
    PT_ULong = 5,
    PT_Long = 6,
    PT_DWord = 7,
    PT_Double = 8,
    PT_String = 9,
    PT_WString = 10,
};

// One message of the machine-guidance protocol: an 8-byte header and its data block of
// even-sized parameters, packed, unpacked and cut out of or checked in a link frame.
class ComProtocolC
{
public:
    ComProtocolC();
    ComProtocolC(const ComProtocolC& other) = default;
    ComProtocolC& operator=(const ComProtocolC& other) = default;
    virtual ~ComProtocolC() = default;

    void Init();

    uint16_t GetHeaderLen() const { return m_aucBuffer[0]; }
    const uint8_t* GetHeader() const { return m_aucBuffer; }
    const uint8_t* GetData() const { return m_aucBuffer + GetHeaderLen(); }
    uint16_t GetDataLen() const { return m_unDataLen; }
    void SetDataLen(uint16_t unDataLen);
    uint16_t GetMsgLen() const { return static_cast<uint16_t>(GetHeaderLen() + m_unDataLen); }

    uint16_t GetMsgId() const;
    void SetMsgId(uint16_t unId);
    uint8_t GetSeqNo() const { return m_aucBuffer[5]; }
    void SetSeqNo(uint8_t ucSeqNo) { m_aucBuffer[5] = ucSeqNo; }
    uint8_t GetAnswerSeqNo() const { return m_aucBuffer[6]; }
    void SetAnswerSeqNo(uint8_t ucSeqNo) { m_aucBuffer[6] = ucSeqNo; }

    // A parameter that did not fit was left out: the later ones are not where a reader
    // looks for them, so the message must not be sent.
    bool IsIncomplete() const { return m_bIncomplete; }
    // A read ran past the data the peer sent (a string without its end, a parameter
    // missing): what was read is not the peer's, so the message is refused, never used.
    bool IsUnreadable() const { return m_bUnreadable; }

    uint16_t ReadParam(ParamTypeE eType, uint16_t unOffset, void* pOutput);
    uint16_t WriteParam(ParamTypeE eType, uint16_t unOffset, const void* pInput);
    uint16_t ReadBlock(uint16_t unOffset, uint16_t& unLength, const uint8_t*& pBytes);
    uint16_t WriteBlock(uint16_t unOffset, uint16_t unLength, const uint8_t* pBytes);

    void AddParam(ParamTypeE eType, const void* pInput);
    void AddBlock(uint16_t unLength, const uint8_t* pBytes);
    void GetFirstParam(ParamTypeE eType, void* pOutput);
    void GetNextParam(ParamTypeE eType, void* pOutput);
    void GetFirstBlock(uint16_t& unLength, const uint8_t*& pBytes);
    void GetNextBlock(uint16_t& unLength, const uint8_t*& pBytes);

    // Takes the bytes as a frame only when they hold one whole valid frame of this
    // application; the message is then the frame's header and data. A link of another
    // message set takes its own frames.
    virtual bool Decode(const uint8_t* pBytes, uint16_t unCount);
    static uint16_t CalcChecksum(const uint8_t* pFrame);
    static bool CheckChecksum(const uint8_t* pFrame);

protected:
    uint8_t* GetBuffer() { return m_aucBuffer; }
    void MarkIncomplete();
    void MarkUnreadable() { m_bUnreadable = true; }

private:
    uint8_t* DataAt(uint16_t unOffset) { return m_aucBuffer + unPROT_HEADER_LEN + unOffset; }
    const uint8_t* DataAt(uint16_t unOffset) const { return m_aucBuffer + unPROT_HEADER_LEN + unOffset; }
    uint16_t WriteString(uint16_t unOffset, const StringC& str);
    uint16_t WriteWString(uint16_t unOffset, const StringC& str);
    uint16_t ReadString(uint16_t unOffset, StringC& str);
    uint16_t ReadWString(uint16_t unOffset, StringC& str);

    uint16_t m_unDataLen = 0;
    uint16_t m_unReadPos = 0;
    uint8_t m_aucBuffer[unPROT_MSG_BUFFER] = {};
    bool m_bIncomplete = false;
    bool m_bUnreadable = false;
};

uint16_t ReadLe16(const uint8_t* pBytes);
void WriteLe16(uint8_t* pBytes, uint16_t unValue);
} // namespace STW

/*
 * Keeps one message as header and data block in a fixed buffer and converts values to
 * little-endian, even-sized parameters and back. Adding appends at m_unDataLen, while the GetFirst
 * and GetNext calls walk forward with m_unReadPos, which parameters and blocks share. Failures are
 * kept as flags that Init clears: incomplete when something did not fit, unreadable when a read
 * ran past the received data. Decode fills the same buffer from a link frame once its head, length
 * and checksum have passed.
 */
#include "STW_ComProtocol.h"

#include "UTL/Report.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace STW
{
namespace
{
constexpr uint16_t unPARAM_GUARD = 503;
// The shortest length a frame can state: 8 head bytes and 8 header bytes, without data. The
// checksum is not counted in it.
constexpr uint16_t unFRAME_MIN_LEN = unPROT_FRAME_HEAD + unPROT_HEADER_LEN;

// Rounds up to an even size, 5 to 6 while 6 stays 6, so that the next parameter starts at an even
// offset again.
uint16_t EvenSize(size_t nBytes)
{
    return static_cast<uint16_t>(nBytes + nBytes % 2);
}

// UTF-16 of wide text: characters beyond the basic plane as surrogate pairs.
std::u16string ToUtf16(const StringC& str)
{
    std::u16string strOut;
    for (wchar_t wc : str.Std())
    {
        const auto ulCode = static_cast<uint32_t>(wc);
        if (ulCode >= 0x10000 && ulCode <= 0x10FFFF)
        {
            // For 0x1F600 the rest is 0xF600: its upper ten bits 0x3D give 0xD83D and its lower
            // ten bits 0x200 give 0xDE00.
            strOut += static_cast<char16_t>(0xD800 + ((ulCode - 0x10000) >> 10));
            strOut += static_cast<char16_t>(0xDC00 + ((ulCode - 0x10000) & 0x3FF));
        }
        else
        {
            // Values beyond Unicode become the replacement character. Surrogates already present
            // in the text pass through unchanged.
            strOut += static_cast<char16_t>(ulCode > 0x10FFFF ? 0xFFFD : ulCode);
        }
    }
    return strOut;
}

// Takes one unit at a time. cHighSurrogate carries a pending first half between calls, 0 meaning
// none, so the caller starts it at 0 and must look at it once more after the last unit.
void AppendUtf16Unit(std::wstring& strOut, char16_t& cHighSurrogate, char16_t cUnit)
{
    const bool bLow = cUnit >= 0xDC00 && cUnit <= 0xDFFF;
    if (cHighSurrogate != 0 && bLow)
    {
        // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        strOut += static_cast<wchar_t>(0x10000 + ((cHighSurrogate - 0xD800) << 10) + (cUnit - 0xDC00));
        cHighSurrogate = 0;
        return;
    }
    if (cHighSurrogate != 0)
    {
        // The pending half found no partner. It is replaced, and the current unit is still handled
        // below on its own.
        strOut += L'\xFFFD';
    }
    cHighSurrogate = 0;
    if (cUnit >= 0xD800 && cUnit <= 0xDBFF)
    {
        cHighSurrogate = cUnit;
    }
    else
    {
        strOut += bLow ? L'\xFFFD' : static_cast<wchar_t>(cUnit);
    }
}
} // namespace

// Combines single bytes, so neither alignment nor the byte order of the host matters: 9C 27 gives
// 0x279C, which is 10140.
uint16_t ReadLe16(const uint8_t* pBytes)
{
    return static_cast<uint16_t>(pBytes[0] | (pBytes[1] << 8));
}

void WriteLe16(uint8_t* pBytes, uint16_t unValue)
{
    pBytes[0] = static_cast<uint8_t>(unValue & 0xFF);
    pBytes[1] = static_cast<uint8_t>(unValue >> 8);
}

ComProtocolC::ComProtocolC()
{
    Init();
}

void ComProtocolC::Init()
{
    std::memset(m_aucBuffer, 0, sizeof(m_aucBuffer));
    // GetData and GetMsgLen use this byte while DataAt uses the constant; they agree only as long
    // as it holds 8.
    m_aucBuffer[0] = static_cast<uint8_t>(unPROT_HEADER_LEN);
    m_aucBuffer[2] = 0x10;
    m_unDataLen = 0;
    m_unReadPos = 0;
    m_bIncomplete = false;
    m_bUnreadable = false;
}

// Changes only the length, not the bytes. Needed after WriteParam or WriteBlock at an explicit
// offset, since those do not move the length themselves.
void ComProtocolC::SetDataLen(uint16_t unDataLen)
{
    if (unDataLen > unPROT_DATA_BLOCK_MAX)
    {
        UTL_ASSERT_TEXT("unDataLen <= unPROT_DATA_BLOCK_MAX");
        unDataLen = unPROT_DATA_BLOCK_MAX;
    }
    m_unDataLen = unDataLen;
}

uint16_t ComProtocolC::GetMsgId() const
{
    return ReadLe16(m_aucBuffer + 3);
}

void ComProtocolC::SetMsgId(uint16_t unId)
{
    WriteLe16(m_aucBuffer + 3, unId);
}

// Later writes still go ahead at the offset where the missing parameter would have been, so this
// flag is the only lasting sign of the gap.
void ComProtocolC::MarkIncomplete()
{
    UTL_ASSERT_TEXT("false");
    m_bIncomplete = true;
}

uint16_t ComProtocolC::WriteParam(ParamTypeE eType, uint16_t unOffset, const void* pInput)
{
    // Asks for 8 bytes whatever the type: offset 494 passes with 502, while 496 gives 504 and is
    // refused even for a single byte.
    if (unOffset + 8 > unPARAM_GUARD)
    {
        MarkIncomplete();
        return unOffset;
    }
    uint8_t* pTarget = DataAt(unOffset);
    switch (eType)
    {
    case PT_Char:
    case PT_Byte:
        pTarget[0] = *static_cast<const uint8_t*>(pInput);
        pTarget[1] = 0;
        return static_cast<uint16_t>(unOffset + 2);
    case PT_Word:
    case PT_Short:
    case PT_UShort:
        // Signed values share this path because only the bit pattern counts: -2 travels as FE FF.
        WriteLe16(pTarget, *static_cast<const uint16_t*>(pInput));
        return static_cast<uint16_t>(unOffset + 2);
    case PT_ULong:
    case PT_Long:
    case PT_DWord:
    {
        const uint32_t ulValue = *static_cast<const uint32_t*>(pInput);
        for (int i = 0; i < 4; ++i)
        {
            pTarget[i] = static_cast<uint8_t>(ulValue >> (8 * i));
        }
        return static_cast<uint16_t>(unOffset + 4);
    }
    case PT_Double:
    {
        uint64_t ullBits = 0;
        // Copies the bit pattern, as a cast would convert the value. 1.0 is 0x3FF0000000000000 and
        // ends with the bytes F0 3F.
        std::memcpy(&ullBits, pInput, sizeof(ullBits));
        for (int i = 0; i < 8; ++i)
        {
            pTarget[i] = static_cast<uint8_t>(ullBits >> (8 * i));
        }
        return static_cast<uint16_t>(unOffset + 8);
    }
    case PT_String:
        return WriteString(unOffset, *static_cast<const StringC*>(pInput));
    case PT_WString:
        return WriteWString(unOffset, *static_cast<const StringC*>(pInput));
    }
    MarkIncomplete();
    return unOffset;
}

uint16_t ComProtocolC::WriteString(uint16_t unOffset, const StringC& str)
{
    const size_t nChars = str.Length() + 1;
    const uint16_t unSize = EvenSize(nChars);
    // The sum with the data length must stay below 504. In an empty message 501 characters take
    // 502 bytes and fit; 502 characters take 504 and are left out.
    if (m_unDataLen + unSize >= unPROT_DATA_BLOCK_MAX || unOffset + unSize > unPROT_DATA_BLOCK_MAX)
    {
        MarkIncomplete();
        return unOffset;
    }
    uint8_t* pTarget = DataAt(unOffset);
    for (size_t i = 0; i < str.Length(); ++i)
    {
        const auto ulCode = static_cast<uint32_t>(str.Std()[i]);
        // The machine PC reads 8-bit ISO-8859-1 text.
        pTarget[i] = static_cast<uint8_t>(ulCode <= 0xFF ? ulCode : '?');
    }
    // Writes the terminator and, where the size was rounded up, the pad byte: 3 characters get one
    // zero, 4 get two.
    std::memset(pTarget + str.Length(), 0, unSize - str.Length());
    return static_cast<uint16_t>(unOffset + unSize);
}

uint16_t ComProtocolC::WriteWString(uint16_t unOffset, const StringC& str)
{
    const std::u16string strUnits = ToUtf16(str);
    // Measured on the converted units, since a character sent as a surrogate pair takes 4 bytes.
    const size_t nSize = 2 * (strUnits.size() + 1);
    if (m_unDataLen + nSize >= unPROT_DATA_BLOCK_MAX || unOffset + nSize > unPROT_DATA_BLOCK_MAX)
    {
        MarkIncomplete();
        return unOffset;
    }
    uint8_t* pTarget = DataAt(unOffset);
    for (size_t i = 0; i < strUnits.size(); ++i)
    {
        WriteLe16(pTarget + 2 * i, strUnits[i]);
    }
    WriteLe16(pTarget + 2 * strUnits.size(), 0);
    return static_cast<uint16_t>(unOffset + nSize);
}

// Returns the offset behind the parameter. A read beyond the data sets the flag but still stores a
// value, so callers must check IsUnreadable before using any output.
uint16_t ComProtocolC::ReadParam(ParamTypeE eType, uint16_t unOffset, void* pOutput)
{
    if (unOffset >= m_unDataLen)
    {
        m_bUnreadable = true;
    }
    if (eType == PT_String)
    {
        return ReadString(unOffset, *static_cast<StringC*>(pOutput));
    }
    if (eType == PT_WString)
    {
        return ReadWString(unOffset, *static_cast<StringC*>(pOutput));
    }
    uint16_t unSize = 0;
    switch (eType)
    {
    case PT_Char:
    case PT_Byte: unSize = 1; break;
    case PT_Word:
    case PT_Short:
    case PT_UShort: unSize = 2; break;
    case PT_ULong:
    case PT_Long:
    case PT_DWord: unSize = 4; break;
    case PT_Double: unSize = 8; break;
    default:
        UTL_ASSERT_TEXT("false");
        return unOffset;
    }
    // The pad byte of a one-byte value is not required: with 11 data bytes, one at offset 10 is
    // still readable.
    if (unOffset + unSize > m_unDataLen)
    {
        m_bUnreadable = true;
    }
    // Beyond the data block the value is 0: the buffer there belongs to no parameter.
    uint64_t ullBits = 0;
    if (unOffset + unSize <= unPROT_DATA_BLOCK_MAX)
    {
        for (uint16_t i = 0; i < unSize; ++i)
        {
            ullBits |= static_cast<uint64_t>(DataAt(unOffset)[i]) << (8 * i);
        }
    }
    switch (unSize)
    {
    case 1: *static_cast<uint8_t*>(pOutput) = static_cast<uint8_t>(ullBits); break;
    case 2: *static_cast<uint16_t*>(pOutput) = static_cast<uint16_t>(ullBits); break;
    case 4: *static_cast<uint32_t*>(pOutput) = static_cast<uint32_t>(ullBits); break;
    default: std::memcpy(pOutput, &ullBits, sizeof(ullBits)); break;
    }
    return static_cast<uint16_t>(unOffset + (unSize == 1 ? 2 : unSize));
}

// A string runs to its terminator, but never past the data block: a frame from outside
// may end it without one.
uint16_t ComProtocolC::ReadString(uint16_t unOffset, StringC& str)
{
    std::wstring strText;
    uint16_t unPos = unOffset;
    while (unPos < m_unDataLen && DataAt(unPos)[0] != 0)
    {
        strText += static_cast<wchar_t>(DataAt(unPos)[0]);
        ++unPos;
    }
    str = StringC(strText);
    if (unPos >= m_unDataLen)
    {
        m_bUnreadable = true;
        // The larger of the two keeps the position from moving backwards when the read already
        // began behind the data.
        return std::max(unOffset, m_unDataLen);
    }
    return static_cast<uint16_t>(unOffset + EvenSize(strText.size() + 1));
}

uint16_t ComProtocolC::ReadWString(uint16_t unOffset, StringC& str)
{
    std::wstring strText;
    char16_t cHighSurrogate = 0;
    uint16_t unPos = unOffset;
    // A unit needs both bytes, so a single byte left at the end stops the loop and counts as a
    // missing terminator.
    while (unPos + 2 <= m_unDataLen && ReadLe16(DataAt(unPos)) != 0)
    {
        AppendUtf16Unit(strText, cHighSurrogate, static_cast<char16_t>(ReadLe16(DataAt(unPos))));
        unPos = static_cast<uint16_t>(unPos + 2);
    }
    // The text ended right after a first half.
    if (cHighSurrogate != 0)
    {
        strText += L'\xFFFD';
    }
    str = StringC(strText);
    if (unPos + 2 > m_unDataLen)
    {
        m_bUnreadable = true;
        return std::max(unOffset, m_unDataLen);
    }
    return static_cast<uint16_t>(unPos + 2);
}

uint16_t ComProtocolC::ReadBlock(uint16_t unOffset, uint16_t& unLength, const uint8_t*& pBytes)
{
    // Set first, so that a failed read hands out an empty block.
    pBytes = nullptr;
    unLength = 0;
    if (unOffset + 2 > m_unDataLen)
    {
        m_bUnreadable = true;
        return unOffset;
    }
    const uint16_t unCount = ReadLe16(DataAt(unOffset));
    if (m_unDataLen < unOffset + 2 + EvenSize(unCount))
    {
        m_bUnreadable = true;
        return unOffset;
    }
    unLength = unCount;
    // Points into this message's buffer: the bytes last only as long as the message lives and is
    // not changed by Init, Decode or a write.
    pBytes = DataAt(static_cast<uint16_t>(unOffset + 2));
    return static_cast<uint16_t>(unOffset + 2 + EvenSize(unCount));
}

uint16_t ComProtocolC::WriteBlock(uint16_t unOffset, uint16_t unLength, const uint8_t* pBytes)
{
    const uint16_t unSize = EvenSize(unLength);
    // Unlike a string, a block may fill the data block to the last byte: at offset 0, 502 bytes of
    // content and 2 of length make 504.
    if (unSize + unOffset + 2 > unPROT_DATA_BLOCK_MAX)
    {
        MarkIncomplete();
        return unOffset;
    }
    uint8_t* pTarget = DataAt(unOffset);
    WriteLe16(pTarget, unLength);
    // An empty block may come with a null pointer, which memcpy must not be given even for 0
    // bytes.
    if (unLength > 0)
    {
        std::memcpy(pTarget + 2, pBytes, unLength);
    }
    if (unLength % 2 != 0)
    {
        pTarget[2 + unLength] = 0;
    }
    return static_cast<uint16_t>(unOffset + 2 + unSize);
}

void ComProtocolC::AddParam(ParamTypeE eType, const void* pInput)
{
    // On failure WriteParam returns the offset it was given, so the data length stays as it was.
    m_unDataLen = WriteParam(eType, m_unDataLen, pInput);
}

void ComProtocolC::AddBlock(uint16_t unLength, const uint8_t* pBytes)
{
    m_unDataLen = WriteBlock(m_unDataLen, unLength, pBytes);
}

void ComProtocolC::GetFirstParam(ParamTypeE eType, void* pOutput)
{
    m_unReadPos = 0;
    GetNextParam(eType, pOutput);
}

void ComProtocolC::GetNextParam(ParamTypeE eType, void* pOutput)
{
    m_unReadPos = ReadParam(eType, m_unReadPos, pOutput);
}

void ComProtocolC::GetFirstBlock(uint16_t& unLength, const uint8_t*& pBytes)
{
    m_unReadPos = 0;
    GetNextBlock(unLength, pBytes);
}

void ComProtocolC::GetNextBlock(uint16_t& unLength, const uint8_t*& pBytes)
{
    m_unReadPos = ReadBlock(m_unReadPos, unLength, pBytes);
}

bool ComProtocolC::Decode(const uint8_t* pBytes, uint16_t unCount)
{
    // Runs before the checks, so a refused frame leaves an empty message and not the previous one.
    Init();
    if (pBytes == nullptr || unCount < unFRAME_MIN_LEN + unPROT_CHECKSUM_LEN)
    {
        return false;
    }
    // The stated length covers head, header and data: 10 data bytes give 26, and unCount must then
    // be at least 28 for the checksum.
    const uint16_t unLength = ReadLe16(pBytes + 2);
    // The header length is taken from outside too: another than 8 would put the data
    // block where the buffer ends.
    const bool bFrame = pBytes[0] == ucPROT_START_1 && pBytes[1] == ucPROT_START_2 && unLength >= unFRAME_MIN_LEN
        && unLength <= unFRAME_MIN_LEN + unPROT_DATA_BLOCK_MAX && unLength + unPROT_CHECKSUM_LEN <= unCount
        && pBytes[4] == ucPROT_KIND_MESSAGE && ReadLe16(pBytes + 6) == unPROT_APPL_ID
        && pBytes[unPROT_FRAME_HEAD] == unPROT_HEADER_LEN;
    // The order matters: CheckChecksum finds the checksum through the frame's own length, which
    // bFrame has to compare with unCount first.
    if (!bFrame || !CheckChecksum(pBytes))
    {
        return false;
    }
    std::memcpy(m_aucBuffer, pBytes + unPROT_FRAME_HEAD, unLength - unPROT_FRAME_HEAD);
    m_unDataLen = static_cast<uint16_t>(unLength - unFRAME_MIN_LEN);
    return true;
}

// Sums from byte 2 up to the stated length, leaving out the two start bytes, and returns the
// negated sum, so both add up to 0 in 16 bits: a sum of 0x0123 gives 0xFEDD. The caller must
// ensure that many bytes are readable.
uint16_t ComProtocolC::CalcChecksum(const uint8_t* pFrame)
{
    if (pFrame == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    const uint16_t unLength = ReadLe16(pFrame + 2);
    uint16_t unSum = 0;
    for (uint16_t i = 2; i < unLength; ++i)
    {
        unSum = static_cast<uint16_t>(unSum + pFrame[i]);
    }
    return static_cast<uint16_t>(0 - unSum);
}

bool ComProtocolC::CheckChecksum(const uint8_t* pFrame)
{
    if (pFrame == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The checksum lies directly behind the stated length, low byte first, so two more bytes must
    // be readable there.
    return CalcChecksum(pFrame) == ReadLe16(pFrame + ReadLe16(pFrame + 2));
}
} // namespace STW

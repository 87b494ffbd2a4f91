/*
 * Translates between the frames of a serial byte stream and named, typed parameter values, driven
 * by one table that gives each message its id, name and parameter layout. Outgoing text values
 * pass through EncodeData, which checks and packs them, and then BuildFrame, which adds marker,
 * length, header and checksum. Incoming bytes gather in a buffer owned by the caller; Scan cuts
 * frames and noise out of it and leaves an unfinished tail for the next call. Each frame found is
 * looked up in the table and unpacked by DecodeParams, so the two directions share the same
 * layouts. Apart from the constant tables the code keeps no state between calls.
 */
#include "SensorData/MachinePcCodecC.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace SensorData
{
namespace
{
using C = MachinePcCodecC;

// The order of entries in these lists is the order of the values on the wire, and the kind sets
// how many bytes each takes. Moving an entry or changing its kind therefore changes the encoding
// and decoding of each message that uses the list.
const std::vector<C::ParamS> MEASURED = {{"Hz", C::K_Double},         {"V", C::K_Double},
                                         {"SlopeDist", C::K_Double},  {"ReflectorHeight", C::K_Double},
                                         {"PointId", C::K_Wide},      {"East", C::K_Double},
                                         {"North", C::K_Double},      {"Height", C::K_Double}};
const std::vector<C::ParamS> SETUP = {
    {"SetupKind", C::K_Byte},     {"StdDevFlags", C::K_Byte},   {"StationId", C::K_Wide},     {"StationText", C::K_Wide},
    {"East", C::K_Double},        {"North", C::K_Double},       {"Height", C::K_Double},      {"Further", C::K_Double},
    {"StdDevEast", C::K_Double},  {"StdDevNorth", C::K_Double}, {"StdDevHeight", C::K_Double},
    {"StdDevHzOri", C::K_Double}, {"InstrumentHeight", C::K_Double}};
// A pseudo parameter: DecodeParams expands this one entry into three values, AckId, AckSeqNo and
// AckAnswerTo, and EncodeData refuses it.
const std::vector<C::ParamS> HEADER = {{"Acknowledged", C::K_Header}};
const std::vector<C::ParamS> POSITION = {{"East", C::K_Double}, {"North", C::K_Double}, {"Height", C::K_Double}};
// K_Block can only be decoded. EncodeData rejects it, so the data of a message with this layout
// cannot be made from text values there.
const std::vector<C::ParamS> NUMBERED_BLOCK = {{"Number", C::K_UShort}, {"Data", C::K_Block}};
const std::vector<C::ParamS> UPLOAD = {{"First", C::K_UShort}, {"Second", C::K_UShort}, {"Data", C::K_Block}};

// Takes the list by value, so the shared table stays as it is and only the copy loses the entry.
// For MEASURED without "ReflectorHeight", seven of the eight parameters remain, in their old
// order. A name that is not in the list changes nothing.
std::vector<C::ParamS> Without(std::vector<C::ParamS> v, const char* pszName)
{
    // The names are C strings, so strcmp compares their text; == would compare the pointers.
    v.erase(std::remove_if(v.begin(), v.end(), [pszName](const C::ParamS& o) { return std::strcmp(o.pszName, pszName) == 0; }),
            v.end());
    return v;
}

std::vector<C::MessageS> BuildMessages()
{
    // Both Find methods return the first match, so an id or a name must occur only once here. An
    // empty parameter list means that the message carries no data: DecodeParams then reports a
    // valid layout only for a frame with zero data bytes.
    return {
        {0x1101, "C_TestMPC", {}},
        {0x1102, "C_CtrlMeas", MEASURED},
        {0x1103, "C_PrismSelection", Without(MEASURED, "ReflectorHeight")},
        {0x1104, "C_SlipfConfig", MEASURED},
        {0x1105, "C_SlipfConfigEnd", {}},
        {0x1106, "C_SlipfConfigStart", {}},
        {0x1201,
         "D_InitInfo",
         {{"InstrumentId", C::K_Wide},
          {"StationId", C::K_Wide},
          {"East", C::K_Double},
          {"North", C::K_Double},
          {"Height", C::K_Double},
          {"Further", C::K_Double}}},
        {0x1202,
         "D_InstrumentInfo",
         {{"Time", C::K_Double},          {"InstrumentId", C::K_Wide},  {"InstrumentText", C::K_Narrow},
          {"FirstVersion", C::K_Long},    {"SecondVersion", C::K_Long}, {"InstrumentValue", C::K_Double},
          {"FirstName", C::K_Wide},       {"SecondName", C::K_Wide},    {"AutoConfig", C::K_Byte},
          {"AutoTracking", C::K_Byte},    {"ModeA", C::K_Byte},         {"ModeB", C::K_Byte},
          {"Value1", C::K_Double},        {"Value2", C::K_Double},      {"Value3", C::K_Double},
          {"Value4", C::K_Double},        {"Value5", C::K_Double},      {"Value6", C::K_Double},
          {"Value7", C::K_Double},        {"Value8", C::K_Double},      {"ModeC", C::K_Byte}}},
        {0x1203, "D_SetupResults", SETUP},
        {0x1204,
         "D_JobInfo",
         {{"Found", C::K_Byte}, {"Flag", C::K_Byte}, {"Text", C::K_Narrow}, {"Value", C::K_Double}}},
        {0x1205, "D_DownloadJob", NUMBERED_BLOCK},
        {0x1206, "D_DownloadCnfSet", NUMBERED_BLOCK},
        {0x1207, "D_DownloadTrfSet", NUMBERED_BLOCK},
        {0x1301, "A_SteerwiseOk", HEADER},
        {0x1401, "V_TrackingStarted", {}},
        {0x1402, "V_TrackingStopped", {}},
        {0x1403,
         "V_TrackingData",
         {{"Hz", C::K_Double},
          {"V", C::K_Double},
          {"SlopeDist", C::K_Double},
          {"East", C::K_Double},
          {"North", C::K_Double},
          {"Height", C::K_Double}}},
        {0x1404, "V_MaxDist", {}},
        {0x1405, "V_CompUpdated", {{"InclAlong", C::K_Double}, {"InclAcross", C::K_Double}}},
        {0x1406, "V_CompNotUpdated", {}},
        {0x1407, "V_InstrumentMessage", {{"Type", C::K_Byte}, {"Number", C::K_Long}, {"Text", C::K_Wide}}},
        {0x1408, "V_PredictionSearch", {}},
        {0x1409, "V_ATRSearch", {}},
        {0x140A, "V_WideSweep", {}},
        {0x140B, "V_WrongPrism", {}},
        {0x140C, "V_PrismNotFound", {}},
        {0x140D, "V_PrismFound", {}},
        {0x1411, "V_SteerwiseStartup", {}},
        {0x1412, "V_SteerwiseShutdown", {}},
        {0x1413, "V_SetupResults", SETUP},
        {0x1414,
         "V_TiepointResults",
         {{"Status", C::K_Byte},
          {"StationId", C::K_Wide},
          {"TiepointId", C::K_Wide},
          {"FirstDiff", C::K_Double},
          {"SecondDiff", C::K_Double},
          {"HeightDiff", C::K_Double},
          {"OriDiff", C::K_Double}}},
        {0x1415, "V_CompUpdateTimeout", {}},
        {0x1501, "E_InstrumentNotReady", {{"State", C::K_Byte}}},
        {0x1502, "E_InstrumentError", {}},
        {0x1503, "E_StateFailure", {}},
        {0x1504, "E_CnfSetRejected", {}},
        {0x1505, "E_AutoConfigOff", {}},
        {0x1506, "E_TrackingNotStarted", {}},
        {0x1507, "E_CmdFailed", {}},
        {0x1509, "E_ApplAlreadyRunning", {}},
        {0x150A, "E_ParameterInvalid", {}},
        {0x150B, "E_MessageUnknown", {}},
        {0x2101, "C_TestSteerwise", {}},
        {0x2102, "C_InitInstrument", {}},
        {0x2103, "C_GetSetupResults", {}},
        {0x2104, "C_GetInstrumentInfo", {}},
        {0x2105, "C_SetConfiguration", {{"SetName", C::K_Wide}}},
        {0x2106, "C_TrackingStart", {}},
        {0x2107, "C_StartTrackingAtPos", POSITION},
        {0x2108, "C_TrackingStop", {}},
        {0x2109, "C_SearchManual", {}},
        {0x210A,
         "C_SearchManualInWin",
         {{"East1", C::K_Double},
          {"North1", C::K_Double},
          {"Height1", C::K_Double},
          {"East2", C::K_Double},
          {"North2", C::K_Double},
          {"Height2", C::K_Double}}},
        {0x210B, "C_TiepointCheck", {}},
        {0x210D, "C_SetTimeAndDate", {{"Time", C::K_ULong}}},
        {0x210E, "C_StartSteerwise", {}},
        {0x210F, "C_StopSteerwise", {}},
        {0x2110, "C_GetJobInfo", {{"JobName", C::K_Wide}}},
        {0x2111,
         "C_UploadJob",
         {{"JobName", C::K_Narrow}, {"First", C::K_UShort}, {"Second", C::K_UShort}, {"Data", C::K_Block}}},
        {0x2112, "C_DownloadJob", {{"JobName", C::K_Narrow}, {"Number", C::K_UShort}}},
        {0x2113, "C_ShutdownInstrument", {}},
        {0x2114, "C_UploadCnfSet", UPLOAD},
        {0x2115, "C_DownloadCnfSet", {{"SetName", C::K_Wide}, {"Number", C::K_UShort}}},
        {0x2116, "C_UploadTrfSet", UPLOAD},
        {0x2117, "C_DownloadTrfSet", {{"Number", C::K_UShort}}},
        {0x2201,
         "D_CtrlMeasResults",
         {{"First", C::K_Double},
          {"Second", C::K_Double},
          {"Text", C::K_Wide},
          {"Code", C::K_Short},
          {"Third", C::K_Double},
          {"Fourth", C::K_Double}}},
        {0x2202, "D_CtrlMeasOutOfTol", {{"Deviation", C::K_Double}}},
        {0x2203, "D_SlipfConfigResults", {{"Value", C::K_Double}}},
        {0x2204, "D_SlipfOutOfTol", {}},
        {0x2301, "A_MPCOk", HEADER},
    };
}

// Appends the lowest nBytes bytes, least significant first, and drops the higher ones: 0x1101 in
// two bytes becomes 01 11. Negative numbers work through the same cut, since -1 converted to
// unsigned ends in FF FF, its two's complement form in two bytes.
void PutLe(std::string& str, unsigned long long ull, int nBytes)
{
    for (int n = 0; n < nBytes; ++n)
    {
        str += static_cast<char>((ull >> (8 * n)) & 0xFF);
    }
}

// The inverse of PutLe. It checks no bounds, so the caller must make sure that nAt + nBytes does
// not pass the end of the string.
unsigned long long GetLe(const std::string& str, size_t nAt, int nBytes)
{
    unsigned long long ull = 0;
    for (int n = 0; n < nBytes; ++n)
    {
        // The cast to uint8_t keeps a byte such as 0xCC from being sign-extended where char is
        // signed, which would set all the higher bits. Widening before the shift is needed for
        // 8-byte values, whose shifts reach 56 bits.
        ull |= static_cast<unsigned long long>(static_cast<uint8_t>(str[nAt + n])) << (8 * n);
    }
    return ull;
}

// Accepts decimal or 0x hexadecimal text that is used up completely and lies within both limits,
// so "12 " and an empty string fail. The result may already be written when the range check fails;
// use it only after true.
bool ParseInteger(const std::string& str, long long llMin, long long llMax, long long& ll)
{
    const char* pBegin = str.data();
    const char* pEnd = pBegin + str.size();
    int nBase = 10;
    // from_chars does not take a 0x prefix itself, so it is skipped here. A bare "0x" is too short
    // for this branch, is read as decimal, stops at the x and is refused.
    if (str.size() > 2 && str[0] == '0' && (str[1] == 'x' || str[1] == 'X'))
    {
        pBegin += 2;
        nBase = 16;
    }
    const auto oResult = std::from_chars(pBegin, pEnd, ll, nBase);
    return oResult.ec == std::errc() && oResult.ptr == pEnd && ll >= llMin && ll <= llMax;
}

bool ParseDouble(const std::string& str, double& d)
{
    const auto oResult = std::from_chars(str.data(), str.data() + str.size(), d);
    // from_chars also reads "inf" and "nan"; d - d is NaN for both, so the last test lets only
    // finite numbers through.
    return oResult.ec == std::errc() && oResult.ptr == str.data() + str.size() && d - d == 0.0;
}

// The UTF-8 text as UTF-16 units.
std::u16string ToUtf16(const std::string& str)
{
    std::u16string strUnits;
    for (size_t n = 0; n < str.size();)
    {
        const auto uc = static_cast<uint8_t>(str[n]);
        // The lead byte tells how many continuation bytes follow, and the mask 0x3F >> nMore keeps
        // its payload bits. For E2 82 AC nMore is 2, the mask 0x0F leaves 2, and two steps of six
        // bits each give 0x20AC.
        const int nMore = uc < 0x80 ? 0 : uc < 0xE0 ? 1 : uc < 0xF0 ? 2 : 3;
        uint32_t ulCode = nMore == 0 ? uc : uc & (0x3F >> nMore);
        // The second condition stops at the end of the text, so a sequence cut short does not read
        // past it.
        for (int i = 1; i <= nMore && n + i < str.size(); ++i)
        {
            ulCode = (ulCode << 6) | (static_cast<uint8_t>(str[n + i]) & 0x3F);
        }
        n += static_cast<size_t>(nMore) + 1;
        // A code above 0xFFFF needs two UTF-16 units: 0x1F600 less 0x10000 is 0xF600, whose upper
        // ten bits give 0xD83D and lower ten bits 0xDE00.
        if (ulCode >= 0x10000)
        {
            ulCode -= 0x10000;
            strUnits += static_cast<char16_t>(0xD800 + (ulCode >> 10));
            strUnits += static_cast<char16_t>(0xDC00 + (ulCode & 0x3FF));
        }
        else
        {
            strUnits += static_cast<char16_t>(ulCode);
        }
    }
    return strUnits;
}

// Writes one code point in one to four bytes, so the text handed out by DecodeOne is UTF-8
// whatever the wire kind was. The Latin-1 byte E9, for example, becomes C3 A9.
void AppendUtf8(std::string& str, uint32_t ulCode)
{
    if (ulCode < 0x80)
    {
        str += static_cast<char>(ulCode);
    }
    else if (ulCode < 0x800)
    {
        str += static_cast<char>(0xC0 | (ulCode >> 6));
        str += static_cast<char>(0x80 | (ulCode & 0x3F));
    }
    else if (ulCode < 0x10000)
    {
        str += static_cast<char>(0xE0 | (ulCode >> 12));
        str += static_cast<char>(0x80 | ((ulCode >> 6) & 0x3F));
        str += static_cast<char>(0x80 | (ulCode & 0x3F));
    }
    else
    {
        str += static_cast<char>(0xF0 | (ulCode >> 18));
        str += static_cast<char>(0x80 | ((ulCode >> 12) & 0x3F));
        str += static_cast<char>(0x80 | ((ulCode >> 6) & 0x3F));
        str += static_cast<char>(0x80 | (ulCode & 0x3F));
    }
}

// Checks one text value against the range of its kind and appends its wire form. Each kind appends
// an even number of bytes, which the padding of narrow text relies on. A refused value appends
// nothing.
bool EncodeOne(const C::ParamS& oParam, const std::string& strValue, std::string& strData)
{
    long long ll = 0;
    double d = 0.0;
    switch (oParam.nKind)
    {
    case C::K_Byte:
        // A byte takes two bytes on the wire, the value and then a zero: 200 becomes C8 00. The
        // comma expression appends only after the parse has succeeded and then yields true.
        return ParseInteger(strValue, 0, 255, ll) && (PutLe(strData, static_cast<unsigned long long>(ll), 2), true);
    case C::K_Short:
        return ParseInteger(strValue, -32768, 32767, ll) && (PutLe(strData, static_cast<unsigned long long>(ll), 2), true);
    case C::K_UShort:
        return ParseInteger(strValue, 0, 65535, ll) && (PutLe(strData, static_cast<unsigned long long>(ll), 2), true);
    case C::K_ULong:
        return ParseInteger(strValue, 0, 4294967295LL, ll) &&
               (PutLe(strData, static_cast<unsigned long long>(ll), 4), true);
    case C::K_Long:
        return ParseInteger(strValue, -2147483648LL, 2147483647LL, ll) &&
               (PutLe(strData, static_cast<unsigned long long>(ll), 4), true);
    case C::K_Float:
    {
        if (!ParseDouble(strValue, d))
        {
            return false;
        }
        const auto f = static_cast<float>(d);
        uint32_t ul = 0;
        std::memcpy(&ul, &f, sizeof ul);
        PutLe(strData, ul, 4);
        return true;
    }
    case C::K_Double:
    {
        if (!ParseDouble(strValue, d))
        {
            return false;
        }
        uint64_t ull = 0;
        // memcpy carries the bit pattern into an integer without breaking the aliasing rules;
        // PutLe then fixes the byte order whatever the host's own order is.
        std::memcpy(&ull, &d, sizeof ull);
        PutLe(strData, ull, 8);
        return true;
    }
    case C::K_Narrow:
    {
        // ISO-8859-1 on the wire: a character beyond it is no value of this kind.
        std::string strLatin;
        for (const char16_t c : ToUtf16(strValue))
        {
            if (c == 0 || c > 0xFF)
            {
                // Zero is refused too, because it ends the text on the wire and the reader would
                // stop there.
                return false;
            }
            strLatin += static_cast<char>(c);
        }
        strData += strLatin;
        strData += '\0';
        // Pads the terminated text to an even size: "A" becomes 41 00 and "AB" becomes 41 42 00
        // 00. Testing the whole buffer is enough because everything before this text has an even
        // size.
        if (strData.size() % 2 != 0)
        {
            strData += '\0';
        }
        return true;
    }
    case C::K_Wide:
        for (const char16_t c : ToUtf16(strValue))
        {
            PutLe(strData, c, 2);
        }
        // The terminator is a full 16-bit zero, so empty text still takes two bytes.
        PutLe(strData, 0, 2);
        return true;
    default:
        return false;
    }
}

// Reads one parameter at the position; false when it runs past the data.
bool DecodeOne(const C::ParamS& oParam, const std::string& strData, size_t& nAt, C::ValueT& value)
{
    // The subtraction is unsigned and needs nAt to be no greater than the size. Each successful
    // read keeps to that; after a failed one the position may be anywhere and must not be used
    // again.
    const size_t nLeft = strData.size() - nAt;
    switch (oParam.nKind)
    {
    case C::K_Byte:
        if (nLeft < 2)
        {
            return false;
        }
        // Only the first of the two bytes carries the value; the second is skipped without being
        // checked.
        value = static_cast<long long>(GetLe(strData, nAt, 1));
        nAt += 2;
        return true;
    case C::K_Short:
    case C::K_UShort:
    {
        if (nLeft < 2)
        {
            return false;
        }
        const auto un = static_cast<uint16_t>(GetLe(strData, nAt, 2));
        // The 16 bits are the same for both kinds and only the sign differs: FF FF is -1 as
        // K_Short and 65535 as K_UShort.
        value = oParam.nKind == C::K_Short ? static_cast<long long>(static_cast<int16_t>(un)) : static_cast<long long>(un);
        nAt += 2;
        return true;
    }
    case C::K_ULong:
    case C::K_Long:
    {
        if (nLeft < 4)
        {
            return false;
        }
        const auto ul = static_cast<uint32_t>(GetLe(strData, nAt, 4));
        value = oParam.nKind == C::K_Long ? static_cast<long long>(static_cast<int32_t>(ul)) : static_cast<long long>(ul);
        nAt += 4;
        return true;
    }
    case C::K_Float:
    {
        if (nLeft < 4)
        {
            return false;
        }
        const auto ul = static_cast<uint32_t>(GetLe(strData, nAt, 4));
        float f = 0.0F;
        std::memcpy(&f, &ul, sizeof f);
        value = static_cast<double>(f);
        nAt += 4;
        return true;
    }
    case C::K_Double:
    {
        if (nLeft < 8)
        {
            return false;
        }
        const uint64_t ull = GetLe(strData, nAt, 8);
        double d = 0.0;
        std::memcpy(&d, &ull, sizeof d);
        value = d;
        nAt += 8;
        return true;
    }
    case C::K_Narrow:
    {
        const size_t nEnd = strData.find('\0', nAt);
        if (nEnd == std::string::npos)
        {
            return false;
        }
        std::string strText;
        for (size_t n = nAt; n < nEnd; ++n)
        {
            AppendUtf8(strText, static_cast<uint8_t>(strData[n]));
        }
        value = strText;
        // The size counts the terminator and is rounded up to even: for "AB" it is 3, so the
        // position moves by 4. This matches the padding of EncodeOne as long as the text starts at
        // an even position.
        const size_t nSize = nEnd - nAt + 1;
        nAt += nSize + nSize % 2;
        // The terminator may be the last byte while its padding byte is absent; the position then
        // lies past the data and the read fails.
        return nAt <= strData.size();
    }
    case C::K_Wide:
    {
        std::string strText;
        for (;; nAt += 2)
        {
            if (strData.size() - nAt < 2)
            {
                return false;
            }
            uint32_t ulUnit = static_cast<uint32_t>(GetLe(strData, nAt, 2));
            if (ulUnit == 0)
            {
                nAt += 2;
                break;
            }
            if (ulUnit >= 0xD800 && ulUnit < 0xDC00 && strData.size() - nAt >= 4)
            {
                const auto ulLow = static_cast<uint32_t>(GetLe(strData, nAt + 2, 2));
                // Joins a surrogate pair into one code point, the reverse of ToUtf16: 0xD83D and
                // 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of 2 below, with
                // that of the loop, moves past both units.
                ulUnit = 0x10000 + ((ulUnit - 0xD800) << 10) + (ulLow - 0xDC00);
                nAt += 2;
            }
            AppendUtf8(strText, ulUnit);
        }
        value = strText;
        return true;
    }
    case C::K_Block:
    {
        if (nLeft < 2)
        {
            return false;
        }
        const size_t nLength = GetLe(strData, nAt, 2);
        // The stored length leaves out its own two bytes and the padding byte that follows an odd
        // block. A block of 3 bytes therefore needs 6 bytes here, and its value is 6 hex digits.
        if (nLeft < 2 + nLength + nLength % 2)
        {
            return false;
        }
        static const char* const s_pszHex = "0123456789ABCDEF";
        std::string strHex;
        for (size_t n = 0; n < nLength; ++n)
        {
            const auto uc = static_cast<uint8_t>(strData[nAt + 2 + n]);
            strHex += s_pszHex[uc >> 4];
            strHex += s_pszHex[uc & 0xF];
        }
        value = strHex;
        nAt += 2 + nLength + nLength % 2;
        return true;
    }
    default:
        return false;
    }
}
} // namespace

// The table is built on the first call and never changed afterwards, so the pointers returned by
// Find stay valid until the program ends and frames can hold them.
const std::vector<MachinePcCodecC::MessageS>& MachinePcCodecC::GetMessages()
{
    static const std::vector<MessageS> s_vMessages = BuildMessages();
    return s_vMessages;
}

// Returns null for an id outside the table; ScanFrames stores that as it is, and DecodeParams
// tests for it.
const MachinePcCodecC::MessageS* MachinePcCodecC::Find(uint16_t unId)
{
    for (const MessageS& o : GetMessages())
    {
        if (o.unId == unId)
        {
            return &o;
        }
    }
    return nullptr;
}

const MachinePcCodecC::MessageS* MachinePcCodecC::Find(const std::string& strName)
{
    for (const MessageS& o : GetMessages())
    {
        if (strName == o.pszName)
        {
            return &o;
        }
    }
    return nullptr;
}

// Unlike ParseInteger it insists on the 0x prefix, so that "1101" is not taken for an id. Parsing
// straight into 16 bits makes from_chars report "0x12345" as out of range.
bool MachinePcCodecC::ReadHexId(const std::string& str, uint16_t& unId)
{
    if (str.size() < 3 || str[0] != '0' || (str[1] != 'x' && str[1] != 'X'))
    {
        return false;
    }
    const auto oResult = std::from_chars(str.data() + 2, str.data() + str.size(), unId, 16);
    return oResult.ec == std::errc() && oResult.ptr == str.data() + str.size();
}

// Packs exactly one text per parameter, in table order. On failure strError says why, and strData
// may still hold the values packed before the refused one, so it is usable only after true.
bool MachinePcCodecC::EncodeData(const MessageS& oMessage, const std::vector<std::string>& vstrValues,
                                 std::string& strData, std::string& strError)
{
    strData.clear();
    if (vstrValues.size() != oMessage.vParams.size())
    {
        strError = std::string(oMessage.pszName) + " takes " + std::to_string(oMessage.vParams.size()) + " values";
        return false;
    }
    for (size_t n = 0; n < vstrValues.size(); ++n)
    {
        const ParamS& oParam = oMessage.vParams[n];
        // Headers and blocks have no text form here, so a message that contains one is always
        // refused once the count of values fits.
        if (oParam.nKind == K_Header || oParam.nKind == K_Block || !EncodeOne(oParam, vstrValues[n], strData))
        {
            strError = std::string("no value for ") + oParam.pszName + ": " + vstrValues[n];
            return false;
        }
    }
    // ScanFrames applies the same limit to the length field; a frame with more data would be read
    // back as noise.
    if (strData.size() > DATA_MAX)
    {
        strError = std::string(oMessage.pszName) + ": the values do not fit";
        return false;
    }
    return true;
}

std::string MachinePcCodecC::BuildFrame(uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo, const std::string& strData)
{
    return BuildFrameOf(APPL_ID, unId, ucSeqNo, ucAnswerTo, 0, strData);
}

// Layout: marker (2), length (2), two fixed bytes, application id (2), header (8), data, checksum
// (2). The caller is responsible for keeping the data within DATA_MAX, as EncodeData does.
std::string MachinePcCodecC::BuildFrameOf(uint16_t unApplId, uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo,
                                          uint8_t ucPeer, const std::string& strData)
{
    std::string str = "\x9C\xAE";
    // The length counts everything except the checksum: 8 bytes up to the application id, 8 of
    // header, and the data. A frame is thus always two bytes longer than its length field says.
    PutLe(str, 16 + strData.size(), 2);
    str += '\xCC';
    str += '\x03';
    PutLe(str, unApplId, 2);
    // The header: its length, 0, 0x10, the id, the numbers, the peer byte.
    str += '\x08';
    str += '\0';
    str += '\x10';
    PutLe(str, unId, 2);
    str += static_cast<char>(ucSeqNo);
    str += static_cast<char>(ucAnswerTo);
    str += static_cast<char>(ucPeer);
    str += strData;
    unsigned unSum = 0;
    // The sum starts behind the two marker bytes, and the reader must leave them out as well.
    for (size_t n = 2; n < str.size(); ++n)
    {
        unSum += static_cast<uint8_t>(str[n]);
    }
    // The two's complement makes sum and checksum add up to 0 modulo 0x10000. With application id
    // 1, message 0x1101, number 5 and no data, the bytes sum to 0x010F, so 0xFEF1 is sent as F1
    // FE. The outer mask turns the 0x10000 of a zero sum into 0.
    PutLe(str, (0x10000 - (unSum & 0xFFFF)) & 0xFFFF, 2);
    return str;
}

// Fills vParams from strData and poMessage, which must be set before. When a value cannot be read,
// those before it stay in vParams while bLayoutValid remains false, so the flag has to be checked
// before the list is taken as complete.
void MachinePcCodecC::DecodeParams(FrameS& oFrame)
{
    oFrame.vParams.clear();
    oFrame.bLayoutValid = false;
    if (oFrame.poMessage == nullptr)
    {
        return;
    }
    size_t nAt = 0;
    for (const ParamS& oParam : oFrame.poMessage->vParams)
    {
        if (oParam.nKind == K_Header)
        {
            // The acknowledged message's header: its id and numbers.
            if (oFrame.strData.size() < 8)
            {
                return;
            }
            // The offsets follow the header written by BuildFrameOf and count from the start of
            // the data, so this kind works only as the first parameter. The data 08 00 10 01 11 05
            // 00 00 gives AckId 0x1101, AckSeqNo 5 and AckAnswerTo 0.
            oFrame.vParams.emplace_back("AckId", static_cast<long long>(GetLe(oFrame.strData, 3, 2)));
            oFrame.vParams.emplace_back("AckSeqNo", static_cast<long long>(GetLe(oFrame.strData, 5, 1)));
            oFrame.vParams.emplace_back("AckAnswerTo", static_cast<long long>(GetLe(oFrame.strData, 6, 1)));
            nAt += 8;
            continue;
        }
        ValueT value;
        if (!DecodeOne(oParam, oFrame.strData, nAt, value))
        {
            return;
        }
        oFrame.vParams.emplace_back(oParam.pszName, value);
    }
    // Left-over bytes also make the layout invalid, even though each parameter was read.
    oFrame.bLayoutValid = nAt == oFrame.strData.size();
}

// Binds the general scanner to this codec's application id, message table and decoder. The lambdas
// capture nothing, so they convert to plain function pointers, and the one around Find also picks
// the overload that takes an id.
std::vector<MachinePcCodecC::ItemS> MachinePcCodecC::Scan(std::string& strBuffer, bool bFlush)
{
    static constexpr FramingS s_oFraming = {[](unsigned unApplId) { return unApplId == APPL_ID; },
                                            [](uint16_t unId) { return Find(unId); }, &DecodeParams};
    return ScanFrames(strBuffer, bFlush, s_oFraming);
}

// Returns frames and noise in stream order and removes from the buffer what it has dealt with.
// Without bFlush a possible frame start at the end stays in the buffer, and the caller appends the
// next bytes behind it. With bFlush nothing is held back, and an incomplete frame comes out as
// noise.
std::vector<MachinePcCodecC::ItemS> MachinePcCodecC::ScanFrames(std::string& strBuffer, bool bFlush,
                                                                const FramingS& oFraming)
{
    std::vector<ItemS> vItems;
    std::string strNoise;
    size_t nAt = 0;
    // Must run before a frame is added, so that the bytes ahead of it keep their place in the
    // order.
    auto fnFlushNoise = [&] {
        if (!strNoise.empty())
        {
            ItemS oItem;
            oItem.strNoise = strNoise;
            vItems.push_back(oItem);
            strNoise.clear();
        }
    };
    while (nAt < strBuffer.size())
    {
        const size_t nLeft = strBuffer.size() - nAt;
        // A lone 0x9C at the very end counts as a possible marker, because its second byte may
        // still be on the way.
        const bool bMarker = static_cast<uint8_t>(strBuffer[nAt]) == 0x9C &&
                             (nLeft < 2 || static_cast<uint8_t>(strBuffer[nAt + 1]) == 0xAE);
        if (bMarker && nLeft < 8 && !bFlush)
        {
            break;
        }
        // Eight bytes reach just to the end of the application id, which is all the head test
        // below reads.
        if (bMarker && nLeft >= 8)
        {
            const size_t nLength = GetLe(strBuffer, nAt + 2, 2);
            // The lower limit keeps nLength - 16 from wrapping below, and the upper one bounds how
            // long a false marker can make the scanner wait for more bytes.
            const bool bHead = nLength >= 16 && nLength <= 16 + DATA_MAX &&
                               static_cast<uint8_t>(strBuffer[nAt + 4]) == 0xCC &&
                               oFraming.pfnTakesApplId(static_cast<unsigned>(GetLe(strBuffer, nAt + 6, 2)));
            if (bHead && nLeft < nLength + 2 && !bFlush)
            {
                break;
            }
            if (bHead && nLeft >= nLength + 2 && static_cast<uint8_t>(strBuffer[nAt + 8]) == 8)
            {
                fnFlushNoise();
                ItemS oItem;
                oItem.bFrame = true;
                FrameS& oFrame = oItem.oFrame;
                oFrame.unId = static_cast<uint16_t>(GetLe(strBuffer, nAt + 11, 2));
                oFrame.poMessage = oFraming.pfnFind(oFrame.unId);
                oFrame.ucSeqNo = static_cast<uint8_t>(strBuffer[nAt + 13]);
                oFrame.ucAnswerTo = static_cast<uint8_t>(strBuffer[nAt + 14]);
                oFrame.ucPeer = static_cast<uint8_t>(strBuffer[nAt + 15]);
                oFrame.strData = strBuffer.substr(nAt + 16, nLength - 16);
                unsigned unSum = 0;
                for (size_t n = nAt + 2; n < nAt + nLength; ++n)
                {
                    unSum += static_cast<uint8_t>(strBuffer[n]);
                }
                // A wrong checksum does not drop the frame; it is still decoded and returned with
                // the flag false, so callers must look at bChecksumValid themselves.
                oFrame.bChecksumValid = ((unSum + GetLe(strBuffer, nAt + nLength, 2)) & 0xFFFF) == 0;
                oFraming.pfnDecodeParams(oFrame);
                vItems.push_back(oItem);
                nAt += nLength + 2;
                continue;
            }
        }
        // Gives up only one byte, not the whole supposed frame, so that a real frame starting
        // inside a false one is still found.
        strNoise += strBuffer[nAt];
        ++nAt;
    }
    fnFlushNoise();
    // After a break nAt stands on the marker of the unfinished frame, so exactly that tail
    // remains. The noise before it has already been returned, which means one run of noise can be
    // spread over several calls.
    strBuffer.erase(0, nAt);
    return vItems;
}
} // namespace SensorData

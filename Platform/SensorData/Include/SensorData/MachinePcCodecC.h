#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace SensorData
{
// The machine-guidance protocol as the machine PC the host simulates speaks it: every
// message id with its parameters by name, frames built and cut out of a byte stream, the
// parameters read back by the id's layout. It shares nothing with the total station's own
// codec, so that each checks the other.
class MachinePcCodecC
{
public:
    // How a parameter travels (the protocol's type codes; 11 a byte block, 12 the 8-byte
    // header of the message an acknowledgement answers).
    enum KindE : int
    {
        K_Byte = 1,
        K_Short = 3,
        K_UShort = 4,
        K_ULong = 5,
        K_Long = 6,
        K_Float = 7,
        K_Double = 8,
        K_Narrow = 9,
        K_Wide = 10,
        K_Block = 11,
        K_Header = 12
    };
    struct ParamS
    {
        const char* pszName;
        int nKind;
    };
    struct MessageS
    {
        uint16_t unId;
        // Without the "MID_" prefix.
        const char* pszName;
        std::vector<ParamS> vParams;
    };
    // A number, or a text (a block as its bytes in hex).
    using ValueT = std::variant<long long, double, std::string>;
    struct FrameS
    {
        uint16_t unId = 0;
        // Null for an id the protocol does not assign.
        const MessageS* poMessage = nullptr;
        uint8_t ucSeqNo = 0;
        uint8_t ucAnswerTo = 0;
        // Header byte 7: the peer class of a command's sender, copied into its answers.
        uint8_t ucPeer = 0;
        std::string strData;
        std::vector<std::pair<std::string, ValueT>> vParams;
        bool bChecksumValid = false;
        // The data holds exactly the id's parameters.
        bool bLayoutValid = false;
    };
    // A frame, or bytes that form none.
    struct ItemS
    {
        bool bFrame = false;
        FrameS oFrame;
        std::string strNoise;
    };

    static constexpr uint16_t APPL_ID = 10140;
    static constexpr size_t DATA_MAX = 504;

    static const std::vector<MessageS>& GetMessages();
    static const MessageS* Find(uint16_t unId);
    static const MessageS* Find(const std::string& strName);
    // An id written "0x<hex digits>"; false for any other text.
    static bool ReadHexId(const std::string& str, uint16_t& unId);

    // The data block of the values written as text in the layout's order; false with the
    // reason when a value is missing, too many, or no value of its kind.
    static bool EncodeData(const MessageS& oMessage, const std::vector<std::string>& vstrValues, std::string& strData,
                           std::string& strError);
    static std::string BuildFrame(uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo, const std::string& strData);
    // Cuts the stream into frames and the noise between them. A frame whose end has not
    // come yet stays in the buffer unless bFlush, when it is noise too.
    static std::vector<ItemS> Scan(std::string& strBuffer, bool bFlush);

    // The frame of the protocol's family around a message: the application id of its
    // message set, the header with the peer byte, the checksum.
    static std::string BuildFrameOf(uint16_t unApplId, uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo,
                                    uint8_t ucPeer, const std::string& strData);
    // What a codec of the family knows of its frames: the application ids it takes, the
    // message of an id and how its parameters are read.
    struct FramingS
    {
        bool (*pfnTakesApplId)(unsigned unApplId);
        const MessageS* (*pfnFind)(uint16_t unId);
        void (*pfnDecodeParams)(FrameS& oFrame);
    };
    // Scan, for the frames of that codec.
    static std::vector<ItemS> ScanFrames(std::string& strBuffer, bool bFlush, const FramingS& oFraming);
    // The parameters of the data by the id's layout.
    static void DecodeParams(FrameS& oFrame);
};
} // namespace SensorData

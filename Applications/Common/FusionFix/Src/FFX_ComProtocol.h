#pragma once
#include "STW_ComProtocol.h"

#include <cstdint>

namespace FFX
{
constexpr uint16_t unAPPL_ID_GNSS = 13100;
constexpr uint16_t unAPPL_ID_TPS = 10142;
constexpr uint16_t unPROT_DATA_BLOCK_MAX = STW::unPROT_DATA_BLOCK_MAX;
constexpr uint16_t unFRAME_BUFFER = 522;

// Who sent a command, copied into its answers (header byte 7).
enum PeerClassE : uint8_t
{
    PC_None = 0,
    PC_Third = 1,
    PC_Gnss = 2,
    PC_TotalStation = 3,
};

// One message of the machine-system link: the machine-guidance header and typed
// parameters, the peer byte, and the frame that carries it with the application id of
// its message set.
class ComProtocolC : public STW::ComProtocolC
{
public:
    ComProtocolC();
    ComProtocolC(const ComProtocolC& other) = default;
    ComProtocolC& operator=(const ComProtocolC& other) = default;
    ~ComProtocolC() override = default;

    void Init();

    uint8_t GetPeerClass() const { return GetHeader()[7]; }
    void SetPeerClass(uint8_t ucPeer) { GetBuffer()[7] = ucPeer; }

    // The application id the frame carries for this message's set; 0 for neither.
    static uint16_t ApplIdOf(uint16_t unMsgId);

    void Encode();
    const uint8_t* GetFrame(uint16_t& unLength);
    // One frame at the bytes, taken when it is whole and valid for either set.
    bool Decode(const uint8_t* pBytes, uint16_t unCount) override;
    static uint16_t CalcChecksum(const uint8_t* pFrame) { return STW::ComProtocolC::CalcChecksum(pFrame); }
    static bool CheckChecksum(const uint8_t* pFrame) { return STW::ComProtocolC::CheckChecksum(pFrame); }

    void BeginFrame(uint8_t ucType);
    void EndFrame();
    uint16_t CalcFrameChecksum() const;
    void EncodeServiceFrame();

    // Typed parameters, appended in order or read in order from the start.
    void Put(uint8_t ucValue) { AddParam(STW::PT_Byte, &ucValue); }
    void Put(bool bValue) { Put(static_cast<uint8_t>(bValue ? 1 : 0)); }
    void Put(uint16_t unValue) { AddParam(STW::PT_UShort, &unValue); }
    void Put(int32_t lValue) { AddParam(STW::PT_Long, &lValue); }
    void Put(float fValue);
    void Put(double dValue) { AddParam(STW::PT_Double, &dValue); }
    // Narrow ISO-8859-1 text.
    void Put(const StringC& str) { AddParam(STW::PT_String, &str); }
    void Get(bool bFirst, uint8_t& ucValue) { Read(bFirst, STW::PT_Byte, &ucValue); }
    void Get(bool bFirst, bool& bValue);
    void Get(bool bFirst, uint16_t& unValue) { Read(bFirst, STW::PT_UShort, &unValue); }
    void Get(bool bFirst, int32_t& lValue) { Read(bFirst, STW::PT_Long, &lValue); }
    void Get(bool bFirst, float& fValue);
    void Get(bool bFirst, double& dValue) { Read(bFirst, STW::PT_Double, &dValue); }
    void Get(bool bFirst, StringC& str) { Read(bFirst, STW::PT_String, &str); }
    // The offset behind the parameter read last.
    uint16_t GetReadOffset() const { return m_unReadCursor; }

protected:
    using STW::ComProtocolC::GetBuffer;

private:
    void Read(bool bFirst, STW::ParamTypeE eType, void* pOutput);
    void AppendFrame(const uint8_t* pBytes, uint16_t unCount);

    uint16_t m_unReadCursor = 0;
    uint16_t m_unFrameLen = 0;
    uint8_t m_aucFrame[unFRAME_BUFFER] = {};
    uint16_t m_unFrameBodyLen = 0;
};
} // namespace FFX

// The link to the machine system: frames cut out of byte streams as the machine system
// sends them, the port it speaks on first, numbering per port, repeated requests, the
// peer roles and routing, and the synchronous request.
#include "ABLPorts/SerialPortServiceC.h"
#include "FFX_ComSync.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GnssFrames.h"
#include "SerialLinkFixture.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Service = ABL::SerialPortServiceC;

// The link with a handler that acknowledges each command, or does what the test asks.
class LinkC : public FFX::ComSyncC
{
public:
    void ProcessMsg(FFX::ComFFXMessageC& oMessage, uint16_t unPort) override
    {
        m_vunPorts.push_back(unPort);
        if (CheckMsgRepeat(unPort, oMessage))
        {
            return;
        }
        m_vunProcessed.push_back(oMessage.GetMsgId());
        if (m_fnHandler)
        {
            m_fnHandler(oMessage);
            return;
        }
        FFX::ComTPSMessageC oAnswer(oMessage, true);
        oAnswer.PackAck(oMessage);
        SendAsyncCopy(oAnswer, unPort);
    }
    std::vector<uint16_t> m_vunProcessed;
    std::vector<uint16_t> m_vunPorts;
    std::function<void(FFX::ComFFXMessageC&)> m_fnHandler;
};

class ComLinkTest : public SerialLinkFixtureT<LinkC, FFX::ComProtocolC>
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        SerialLinkFixtureT::SetUp();
    }
    void MakeActive()
    {
        Write(GnssFrame(FFX::MID_TPS_C_TestLink, 17));
        m_mapSent.clear();
        m_poLink->m_vunProcessed.clear();
    }
};

TEST_F(ComLinkTest, FramesOfBothSetsAreCutOutOfTheStream)
{
    const Bytes strA = GnssFrame(FFX::MID_TPS_C_TestLink, 20);
    const Bytes strB = GnssFrame(FFX::MID_TPS_C_SetReflectorHeight, 21, 2, Le64(2.0));
    const Bytes strGnss = GnssFrame(FFX::MID_GPS_V_StationChanged, 22, 2, Le16(0x2222));
    const struct
    {
        const char* pszCase;
        std::vector<Bytes> vstrChunks;
        std::vector<uint16_t> vunProcessed;
    } aCases[] = {
        // Both are handled at once: the second need not wait for more bytes.
        {"two frames in one chunk", {strA + strB}, {FFX::MID_TPS_C_TestLink, FFX::MID_TPS_C_SetReflectorHeight}},
        {"a GNSS frame with 13100", {strGnss}, {FFX::MID_GPS_V_StationChanged}},
        {"machine guidance's 10140 refused", {GnssFrame(FFX::MID_TPS_C_TestLink, 23, 2, Bytes(), 10140) + strB},
         {FFX::MID_TPS_C_SetReflectorHeight}},
        {"a length beyond the bytes waits", {strB.substr(0, 12), strB.substr(12)}, {FFX::MID_TPS_C_SetReflectorHeight}},
        {"a frame that fills the buffer", {Bytes(238, '\x55') + strA}, {FFX::MID_TPS_C_TestLink}},
        {"256 bytes of noise empty the buffer", {Bytes(256, '\x55'), strA}, {FFX::MID_TPS_C_TestLink}},
    };
    for (const auto& oCase : aCases)
    {
        NewLink();
        for (const Bytes& strChunk : oCase.vstrChunks)
        {
            Write(strChunk);
        }
        EXPECT_EQ(m_poLink->m_vunProcessed, oCase.vunProcessed) << oCase.pszCase;
    }
}

TEST_F(ComLinkTest, ThePortThatSpeaksFirstCarriesAllTrafficAsPortOne)
{
    FFX::ComTPSMessageC oEvent;
    oEvent.SetMsgId(FFX::MID_TPS_V_ApplicationStartup);
    EXPECT_FALSE(m_poLink->SendEvent(oEvent, 1)) << "no port before the machine system spoke";
    Write(GnssFrame(FFX::MID_TPS_C_TestLink, 17), "LX24");
    Write(GnssFrame(FFX::MID_TPS_C_TestLink, 18), "RS232");
    EXPECT_EQ(m_poLink->m_vunProcessed, std::vector<uint16_t>{FFX::MID_TPS_C_TestLink});
    EXPECT_EQ(m_poLink->m_vunPorts, std::vector<uint16_t>{1});
    EXPECT_TRUE(m_poLink->SendEvent(oEvent, 0));
    const std::vector<FFX::ComProtocolC> vo = SentFrames("LX24");
    ASSERT_EQ(vo.size(), 2U);
    EXPECT_EQ(vo[0].GetMsgId(), FFX::MID_TPS_A_Ok);
    EXPECT_EQ(vo[0].GetAnswerSeqNo(), 17);
    EXPECT_EQ(vo[0].GetPeerClass(), 2);
    EXPECT_EQ(vo[0].GetSeqNo(), 18) << "the event that found no port took 17";
    EXPECT_EQ(vo[1].GetMsgId(), FFX::MID_TPS_V_ApplicationStartup);
    EXPECT_EQ(vo[1].GetAnswerSeqNo(), 0);
    EXPECT_TRUE(m_mapSent["RS232"].empty());
}

TEST_F(ComLinkTest, NumbersRunFrom17To255Then16PerPort)
{
    MakeActive();
    for (int n = 0; n < 240; ++n)
    {
        FFX::ComTPSMessageC oEvent;
        oEvent.SetMsgId(FFX::MID_TPS_V_TrackingStarted);
        ASSERT_TRUE(m_poLink->SendEvent(oEvent, 1));
    }
    const std::vector<FFX::ComProtocolC> vo = SentFrames();
    ASSERT_EQ(vo.size(), 240U);
    // The acknowledgement of MakeActive took 17.
    EXPECT_EQ(vo[0].GetSeqNo(), 18);
    EXPECT_EQ(vo[237].GetSeqNo(), 255);
    EXPECT_EQ(vo[238].GetSeqNo(), 16);
    EXPECT_EQ(vo[239].GetSeqNo(), 17);
    // Each port numbers on its own.
    EXPECT_EQ(m_poLink->NextSeqNo(2), 17);
    EXPECT_EQ(m_poLink->NextSeqNo(5), 0);
    EXPECT_FALSE(UTL::GetAssertionReports().empty());
}

TEST_F(ComLinkTest, ARepeatedCommandGetsItsAnswerAgainAndNumberZeroNeverRepeats)
{
    MakeActive();
    Write(GnssFrame(FFX::MID_TPS_C_GetApplStatus, 40));
    Write(GnssFrame(FFX::MID_TPS_C_GetApplStatus, 40));
    Write(GnssFrame(FFX::MID_TPS_C_TestLink, 0));
    Write(GnssFrame(FFX::MID_TPS_C_TestLink, 0));
    EXPECT_EQ(m_poLink->m_vunProcessed, (std::vector<uint16_t>{FFX::MID_TPS_C_GetApplStatus, FFX::MID_TPS_C_TestLink,
                                                               FFX::MID_TPS_C_TestLink}));
    const std::vector<FFX::ComProtocolC> vo = SentFrames();
    ASSERT_EQ(vo.size(), 4U);
    EXPECT_EQ(vo[1].GetSeqNo(), vo[0].GetSeqNo()) << "the kept answer goes again as it was";
    EXPECT_EQ(vo[1].GetAnswerSeqNo(), 40);
}

TEST_F(ComLinkTest, SendersRegisterByKindClassAndPeerByte)
{
    struct CaseS
    {
        const char* pszCase;
        uint16_t unId;
        uint8_t ucPeer;
        uint16_t unPort;
        bool bRegistered;
        uint16_t unRole;
    };
    const CaseS aCases[] = {
        {"a command of the GNSS side", FFX::MID_TPS_C_TestLink, 2, 3, true, 1},
        {"a command of a third peer", FFX::MID_TPS_C_TestLink, 1, 2, true, 0},
        {"a command without a peer", FFX::MID_TPS_C_TestLink, 0, 2, false, 0},
        {"a GNSS event by its class", FFX::MID_GPS_V_StationChanged, 0, 4, true, 1},
        {"a total station on the first of its roles", FFX::MID_TPS_V_TrackingStarted, 0, 1, true, 2},
        {"a port beyond the four", FFX::MID_TPS_C_TestLink, 2, 5, false, 1},
    };
    for (const CaseS& oCase : aCases)
    {
        NewLink();
        FFX::ComTPSMessageC oMsg(oCase.ucPeer);
        oMsg.SetMsgId(oCase.unId);
        EXPECT_EQ(m_poLink->RegisterSender(oCase.unPort, oMsg), oCase.bRegistered) << oCase.pszCase;
        EXPECT_EQ(m_poLink->GetLink(oCase.unRole), oCase.bRegistered ? oCase.unPort : 0) << oCase.pszCase;
    }
    // Two total stations fill roles 2 and 3; a third is refused.
    NewLink();
    FFX::ComTPSMessageC oStation(FFX::PC_TotalStation);
    oStation.SetMsgId(FFX::MID_TPS_C_TestLink);
    EXPECT_TRUE(m_poLink->RegisterSender(1, oStation));
    EXPECT_TRUE(m_poLink->RegisterSender(1, oStation));
    EXPECT_TRUE(m_poLink->RegisterSender(2, oStation));
    EXPECT_FALSE(m_poLink->RegisterSender(3, oStation));
    EXPECT_EQ(m_poLink->GetLink(2), 1);
    EXPECT_EQ(m_poLink->GetLink(3), 2);
    EXPECT_EQ(m_poLink->GetLink(4), 0);
}

TEST_F(ComLinkTest, RoutesGoToTheRolesPeers)
{
    MakeActive();
    FFX::ComTPSMessageC oThird(FFX::PC_Third);
    oThird.SetMsgId(FFX::MID_TPS_C_TestLink);
    ASSERT_TRUE(m_poLink->RegisterSender(1, oThird));
    struct CaseS
    {
        uint16_t unId;
        uint8_t ucPeer;
        bool bResult;
        size_t nWritten;
    };
    const CaseS aCases[] = {
        {FFX::MID_TPS_V_TrackingStarted, 0, false, 1}, // forwarded, answered 0 all the same
        {FFX::MID_TPS_V_TrackingData, 0, false, 0},    // tracking data is not forwarded
        {FFX::MID_TPS_D_ApplStatus, 1, true, 1},
        {FFX::MID_TPS_D_ApplStatus, 2, false, 0},       // no GNSS side known
        {0x4101, 0, true, 1},                           // a command of the third class
        {FFX::MID_TPS_C_TestLink, 0, false, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        m_mapSent.clear();
        FFX::ComTPSMessageC oMsg(oCase.ucPeer);
        oMsg.SetMsgId(oCase.unId);
        EXPECT_EQ(m_poLink->Route(oMsg), oCase.bResult) << std::hex << oCase.unId;
        EXPECT_EQ(m_mapSent["RS232"].empty() ? 0U : 1U, oCase.nWritten) << std::hex << oCase.unId;
    }
}

TEST_F(ComLinkTest, TheSynchronousRequestWaitsForItsAnswer)
{
    MakeActive();
    const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds();
    // The GNSS side sends a command of its own, then the answer.
    OnSent = [](const char* pszPort, const Bytes& str) {
        FFX::ComProtocolC o;
        ASSERT_TRUE(o.Decode(reinterpret_cast<const uint8_t*>(str.data()), static_cast<uint16_t>(str.size())));
        const uint8_t ucAnswerTo = o.GetSeqNo();
        const Bytes strPort = pszPort;
        const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
        Service::Instance().PostDeviceWork(llNow + 50, [strPort] {
            Service::Instance().WriteFromDevice(strPort, GnssFrame(FFX::MID_TPS_C_TestLink, 60));
        });
        Service::Instance().PostDeviceWork(llNow + 80, [strPort, ucAnswerTo] {
            const Bytes strData = Le16(1) + Le64(1.0) + Le64(2.0) + Le64(3.0);
            Service::Instance().WriteFromDevice(strPort, GnssFrame(FFX::MID_GPS_D_GpsPosition, 61, 2, strData, 0, ucAnswerTo));
        });
    };
    FFX::ComFFXMessageC oRequest(FFX::PC_TotalStation);
    oRequest.SetMsgId(FFX::MID_GPS_C_GetGpsPosition);
    FFX::ComFFXMessageC oAnswer;
    // Without a GNSS side known nothing is sent.
    EXPECT_FALSE(m_poLink->SendSyncByRole(oRequest, oAnswer, 1000, 1, 1));
    EXPECT_TRUE(m_mapSent["RS232"].empty());
    EXPECT_FALSE(m_poLink->SendSyncByRole(oRequest, oAnswer, 1000, 1, 4));
    EXPECT_FALSE(UTL::GetAssertionReports().empty()) << "a role beyond the four";

    FFX::ComTPSMessageC oGnss(FFX::PC_Gnss);
    oGnss.SetMsgId(FFX::MID_TPS_C_TestLink);
    ASSERT_TRUE(m_poLink->RegisterSender(1, oGnss));
    ASSERT_TRUE(m_poLink->SendSyncByRole(oRequest, oAnswer, 1000, 1, 1));
    bool bValid = false;
    double dEast = 0.0, dNorth = 0.0, dHeight = 0.0;
    oAnswer.UnpackD_GpsPosition(bValid, dEast, dNorth, dHeight);
    EXPECT_TRUE(bValid);
    EXPECT_EQ(dNorth, 2.0);
    EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds(), llStart + 80);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(m_poLink->m_vunProcessed.empty()) << "the command during the wait is not served";

    // The answer behind the GNSS side's command in one chunk: taken from the buffer at once.
    OnSent = [](const char* pszPort, const Bytes& str) {
        FFX::ComProtocolC o;
        ASSERT_TRUE(o.Decode(reinterpret_cast<const uint8_t*>(str.data()), static_cast<uint16_t>(str.size())));
        const uint8_t ucAnswerTo = o.GetSeqNo();
        const Bytes strPort = pszPort;
        Service::Instance().PostDeviceWork(GUI::ClockC::Instance().GetMilliseconds() + 50, [strPort, ucAnswerTo] {
            const Bytes strData = Le16(1) + Le64(4.0) + Le64(5.0) + Le64(6.0);
            Service::Instance().WriteFromDevice(strPort, GnssFrame(FFX::MID_TPS_C_TestLink, 62) +
                                                             GnssFrame(FFX::MID_GPS_D_GpsPosition, 63, 2, strData, 0, ucAnswerTo));
        });
    };
    const int64_t llChunk = GUI::ClockC::Instance().GetMilliseconds();
    ASSERT_TRUE(m_poLink->SendSyncByRole(oRequest, oAnswer, 3000, 1, 1));
    oAnswer.UnpackD_GpsPosition(bValid, dEast, dNorth, dHeight);
    EXPECT_EQ(dNorth, 5.0);
    EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds() - llChunk, 50);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(m_poLink->m_vunProcessed.empty());

    // Silence: one second, then no answer.
    OnSent = [](const char*, const Bytes&) {};
    const int64_t llSilent = GUI::ClockC::Instance().GetMilliseconds();
    EXPECT_FALSE(m_poLink->SendSyncByRole(oRequest, oAnswer, 1000, 1, 1));
    EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds() - llSilent, 1000);

    // The GNSS side keeps sending its tracking data and never answers: the request still
    // ends at its time, the tracking data of the wait dropped.
    const int64_t llTalking = GUI::ClockC::Instance().GetMilliseconds();
    for (int n = 1; n <= 20; ++n)
    {
        Service::Instance().PostDeviceWork(llTalking + 400 * n, [n] {
            Service::Instance().WriteFromDevice("RS232", GnssFrame(FFX::MID_GPS_V_TrackingData, static_cast<uint8_t>(70 + n)));
        });
    }
    EXPECT_FALSE(m_poLink->SendSyncByRole(oRequest, oAnswer, 1000, 1, 1));
    const int64_t llWaited = GUI::ClockC::Instance().GetMilliseconds() - llTalking;
    EXPECT_GE(llWaited, 1000);
    EXPECT_LT(llWaited, 2000) << "the tracking data did not start the wait anew";
    EXPECT_TRUE(m_poLink->m_vunProcessed.empty());
}
} // namespace

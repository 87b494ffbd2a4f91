// The link to the machine PC: frames cut out of byte streams as a machine PC sends them
// (split anywhere, several at once, noise, bad checksums, foreign frames), the port it
// speaks on first, numbering, repeated requests, and the waits for an answer.
#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "MachinePcFrames.h"
#include "STW_ComSync.h"
#include "SerialLinkFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The link with a command handler that acknowledges each request, or does what the test
// asks of it.
class LinkC : public STW::ComSyncC
{
public:
    // Records the id, then lets either the test's handler or the standard acknowledgement answer.
    // Exactly one of the two runs, so a handler that is set has to send its own answer.
    void ProcessMsg(STW::ComMessageC& oMessage) override
    {
        // The repeat check comes before the recording, so a request that arrives twice leaves one
        // entry. The check itself sends the kept answer again: the repeat test below counts four
        // answers for three requests carried out.
        if (CheckMsgRepeat(oMessage))
        {
            return;
        }
        m_vunProcessed.push_back(oMessage.GetMsgId());
        if (m_fnHandler)
        {
            m_fnHandler(oMessage);
            return;
        }
        // Built from the request, the answer carries the request's sequence number as its answer
        // number, e.g. request 17 gives GetAnswerSeqNo() 17.
        STW::ComMessageC oAnswer(oMessage, true);
        oAnswer.PackA_SteerwiseOk(oMessage);
        SendAsync(oAnswer);
    }
    // Ids of the requests carried out, in order of arrival; repeats are missing from it.
    std::vector<uint16_t> m_vunProcessed;
    std::function<void(STW::ComMessageC&)> m_fnHandler;
};

class ComSyncTest : public SerialLinkFixtureT<LinkC, STW::ComProtocolC>
{
protected:
    // The application manager is a singleton and would keep a modal answer beyond the test that
    // set it. That lambda holds references to the test's local variables, so it must not be called
    // once the test is over.
    void TearDown() override
    {
        SerialLinkFixtureT::TearDown();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    }
    // Speaks once so that the port becomes the link's.
    void MakeActive()
    {
        // The acknowledgement of this frame uses up the link's own number 17, so the next message
        // a test sends is number 18. Both records are emptied only afterwards, so that tests count
        // from zero.
        Write(Frame(STW::MID_C_TestSteerwise, 17));
        m_mapSent.clear();
        m_poLink->m_vunProcessed.clear();
    }

    // Sends seen by an OnSent handler that counts them; it stays 0 until such a handler is set.
    int m_nSends = 0;
};

TEST_F(ComSyncTest, FramesAreCutOutOfTheStreamAsTheyComplete)
{
    const Bytes strA = Frame(STW::MID_C_TestSteerwise, 20);
    // The length 6 is given because the text holds zero bytes; without it the string would end
    // after the first byte.
    const Bytes strB = Frame(STW::MID_C_GetJobInfo, 21, 0, Bytes("M\0a\0\0\0", 6));
    Bytes strBadSum = Frame(STW::MID_C_TrackingStart, 22);
    // Flipping one bit of the last byte spoils the checksum but leaves the frame's length as it
    // was.
    strBadSum.back() = static_cast<char>(strBadSum.back() ^ 0x01);
    // 0x9C is also the byte the false start below begins with, so each byte of this noise could be
    // taken for the start of a frame.
    const Bytes strNoise(40, '\x9C');
    // The noise lengths are counted against a buffer of 256 bytes. strA has 18 bytes, so 238 + 18
    // fills it exactly; 250 bytes of noise leave room for the first 6 bytes of strA, and 240 for
    // 16 of the 20 bytes of strB in that chunk.
    const struct
    {
        const char* pszCase;
        // Each chunk is one write to the port; the result is compared only after the last one.
        std::vector<Bytes> vstrChunks;
        std::vector<uint16_t> vunProcessed;
    } aCases[] = {
        {"two frames in one chunk, in order", {strA + strB}, {STW::MID_C_TestSteerwise, STW::MID_C_GetJobInfo}},
        {"noise before a frame", {"\x01\x9C\xAE\x10" + strNoise + strB}, {STW::MID_C_GetJobInfo}},
        {"a bad checksum skipped", {strBadSum + strA}, {STW::MID_C_TestSteerwise}},
        {"a foreign application's frame skipped", {Frame(STW::MID_C_TestSteerwise, 23, 0, Bytes(), 10142) + strB},
         {STW::MID_C_GetJobInfo}},
        {"a length beyond the bytes waits", {strA.substr(0, 12), strA.substr(12, 5), strA.substr(17)},
         {STW::MID_C_TestSteerwise}},
        {"256 bytes of noise empty the buffer", {Bytes(256, '\x55'), strA}, {STW::MID_C_TestSteerwise}},
        // The frame completes the buffer's 256th byte: it is found before the full buffer goes.
        {"a frame that fills the buffer", {Bytes(238, '\x55') + strA}, {STW::MID_C_TestSteerwise}},
        // The buffer fills with noise and the first bytes of a frame: only the noise goes.
        {"a frame behind noise that fills the buffer", {Bytes(250, '\x55') + strA + strB},
         {STW::MID_C_TestSteerwise, STW::MID_C_GetJobInfo}},
        {"a frame split where noise fills the buffer", {Bytes(240, '\x55') + strB.substr(0, 20), strB.substr(20)},
         {STW::MID_C_GetJobInfo}},
        {"a false start in the noise is dropped with it",
         {Bytes(200, '\x55') + Bytes("\x9C\xAE\x30\x00", 4) + Bytes(60, '\x55') + strA}, {STW::MID_C_TestSteerwise}},
    };
    for (const auto& oCase : aCases)
    {
        // A new link starts with an empty buffer and no kept answer. The fifth and sixth cases
        // both end in strA with number 20; on one link the second would pass for a repeat and not
        // be recorded.
        NewLink();
        for (const Bytes& strChunk : oCase.vstrChunks)
        {
            Write(strChunk);
        }
        EXPECT_EQ(m_poLink->m_vunProcessed, oCase.vunProcessed) << oCase.pszCase;
    }
}

TEST_F(ComSyncTest, AFrameSplitAnywhereIsTakenOnceWhole)
{
    const Bytes strFrame = Frame(STW::MID_C_SetConfiguration, 30, 0, Bytes("N\0i\0\0\0", 6));
    // Runs from 1 to size - 1, so neither part is empty and every possible cut is tried.
    for (size_t nSplit = 1; nSplit < strFrame.size(); ++nSplit)
    {
        // The frame has number 30 in every round, so the old link would take it for a repeat.
        NewLink();
        Write(strFrame.substr(0, nSplit));
        // Holds up to the last round too, where a single byte is missing.
        EXPECT_TRUE(m_poLink->m_vunProcessed.empty()) << nSplit;
        Write(strFrame.substr(nSplit));
        EXPECT_EQ(m_poLink->m_vunProcessed, std::vector<uint16_t>{STW::MID_C_SetConfiguration}) << nSplit;
    }
}

TEST_F(ComSyncTest, ThePortTheMachinePcSpeaksOnFirstCarriesAllTraffic)
{
    STW::ComMessageC oEvent;
    oEvent.SetMsgId(STW::MID_V_TrackingStarted);
    EXPECT_FALSE(m_poLink->SendAsync(oEvent)) << "no port before the machine PC spoke";
    Write(Frame(STW::MID_C_TestSteerwise, 17), "LX25");
    // Number 18 is new, so it is the port and not the repeat check that keeps this request out.
    Write(Frame(STW::MID_C_TestSteerwise, 18), "RS232");
    EXPECT_EQ(m_poLink->m_vunProcessed, std::vector<uint16_t>{STW::MID_C_TestSteerwise});
    EXPECT_TRUE(m_poLink->SendAsync(oEvent));
    // Two frames: the answer to 17 and the second try of the event. The event refused before the
    // port was known was not kept for later, or there would be three.
    const std::vector<STW::ComProtocolC> vo = SentFrames("LX25");
    ASSERT_EQ(vo.size(), 2u);
    EXPECT_EQ(vo[0].GetMsgId(), STW::MID_A_SteerwiseOk);
    EXPECT_EQ(vo[0].GetAnswerSeqNo(), 17);
    EXPECT_EQ(vo[1].GetMsgId(), STW::MID_V_TrackingStarted);
    EXPECT_TRUE(m_mapSent["RS232"].empty());
}

TEST_F(ComSyncTest, MessagesAreNumberedFrom17To255And16On)
{
    MakeActive();
    std::vector<int> vnSeqNos;
    // Event n gets number 18 + n up to 255 at n = 237. Then the count goes on at 16 (n = 238) and
    // 17 (n = 239), so 0 to 15 are not used again after the turn.
    for (int n = 0; n < 241; ++n)
    {
        STW::ComMessageC oEvent;
        oEvent.SetMsgId(STW::MID_V_TrackingData);
        ASSERT_TRUE(m_poLink->SendAsync(oEvent));
    }
    for (const STW::ComProtocolC& o : SentFrames())
    {
        vnSeqNos.push_back(o.GetSeqNo());
    }
    ASSERT_EQ(vnSeqNos.size(), 241u);
    EXPECT_EQ(vnSeqNos.front(), 18) << "17 answered the first request";
    EXPECT_EQ(vnSeqNos[237], 255);
    EXPECT_EQ(vnSeqNos[238], 16);
    EXPECT_EQ(vnSeqNos[239], 17);
}

TEST_F(ComSyncTest, ARepeatedRequestIsAnsweredAgainNotCarriedOutTwice)
{
    Write(Frame(STW::MID_C_TrackingStart, 40));
    Write(Frame(STW::MID_C_TrackingStart, 40));
    Write(Frame(STW::MID_C_TrackingStop, 41));
    // The same request as the first, yet carried out again: the answer to 41 has replaced the one
    // kept for 40, and only the latest is compared.
    Write(Frame(STW::MID_C_TrackingStart, 40));
    EXPECT_EQ(m_poLink->m_vunProcessed, (std::vector<uint16_t>{STW::MID_C_TrackingStart, STW::MID_C_TrackingStop,
                                                                STW::MID_C_TrackingStart}));
    const std::vector<STW::ComProtocolC> vo = SentFrames();
    ASSERT_EQ(vo.size(), 4u);
    // A frame is 10 bytes longer than its GetMsgLen(). The first two answers lie one behind the
    // other in the port's bytes, so equal pieces of this length show that the kept frame went out
    // again with its own sequence number unchanged, not a newly numbered one.
    const size_t nFrame = 10u + vo[0].GetMsgLen();
    EXPECT_EQ(m_mapSent["RS232"].substr(0, nFrame), m_mapSent["RS232"].substr(nFrame, nFrame)) << "byte for byte";
    EXPECT_EQ(vo[2].GetAnswerSeqNo(), 41);
    EXPECT_EQ(vo[3].GetAnswerSeqNo(), 40);
}

// No answer kept yet: a first request numbered 0 is a request, not a repeat of nothing.
TEST_F(ComSyncTest, AFirstRequestNumberedZeroIsCarriedOut)
{
    Write(Frame(STW::MID_C_TestSteerwise, 0));
    EXPECT_EQ(m_poLink->m_vunProcessed, std::vector<uint16_t>{STW::MID_C_TestSteerwise});
    const std::vector<STW::ComProtocolC> vo = SentFrames();
    ASSERT_EQ(vo.size(), 1u);
    EXPECT_EQ(vo[0].GetMsgId(), STW::MID_A_SteerwiseOk);
}

// A parameter that does not fit leaves the message unsendable; a request still gets its
// one answer, as a failed command.
TEST_F(ComSyncTest, AnAnswerMissingAParameterGoesOutAsAFailedCommand)
{
    m_poLink->m_fnHandler = [this](STW::ComMessageC& oRequest) {
        // 300 characters are more than the parameter takes, which marks the message as incomplete.
        // The byte added next does not lift that mark.
        const StringC strTooLong(std::wstring(300, L'x'));
        const uint8_t ucFound = 1;
        STW::ComMessageC oAnswer(oRequest, true);
        oAnswer.SetMsgId(STW::MID_D_JobInfo);
        oAnswer.AddParam(STW::PT_WString, &strTooLong);
        oAnswer.AddParam(STW::PT_Byte, &ucFound);
        ASSERT_TRUE(oAnswer.IsIncomplete());
        EXPECT_TRUE(m_poLink->SendAsync(oAnswer));
        STW::ComMessageC oEvent(oAnswer, false);
        // With answer number 0 the message answers no request, so nothing is sent in its place.
        // The refusal shows that the copy took over the incomplete state.
        oEvent.SetAnswerSeqNo(0);
        EXPECT_FALSE(m_poLink->SendAsync(oEvent)) << "an event missing a parameter is not sent";
    };
    Write(Frame(STW::MID_C_GetJobInfo, 50, 0, Bytes("M\0\0\0", 4)));
    const std::vector<STW::ComProtocolC> vo = SentFrames();
    ASSERT_EQ(vo.size(), 1u);
    // The job info id and its data are replaced, but the answer number 50 stays, so the machine PC
    // can still match the failure to its request.
    EXPECT_EQ(vo[0].GetMsgId(), STW::MID_E_CmdFailed);
    EXPECT_EQ(vo[0].GetAnswerSeqNo(), 50);
    EXPECT_EQ(vo[0].GetDataLen(), 0);
}

TEST_F(ComSyncTest, ASynchronousSendWaitsForItsAnswerAndDropsWhatElseComes)
{
    MakeActive();
    const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds();
    // The link gives the number only on sending, so the simulated machine PC reads it from the
    // sent frame before it can answer. The replies are posted for later and run after this handler
    // has returned, hence the captures by value and the copy of the port name.
    OnSent = [](const char* pszPort, const Bytes& str) {
        STW::ComProtocolC o;
        ASSERT_TRUE(o.Decode(reinterpret_cast<const uint8_t*>(str.data()), static_cast<uint16_t>(str.size())));
        const uint8_t ucAnswerTo = o.GetSeqNo();
        const Bytes strPort = pszPort;
        Service::Instance().PostDeviceWork(GUI::ClockC::Instance().GetMilliseconds() + 50, [strPort] {
            Service::Instance().WriteFromDevice(strPort, Frame(STW::MID_C_TrackingStop, 60));
        });
        Service::Instance().PostDeviceWork(GUI::ClockC::Instance().GetMilliseconds() + 80, [strPort, ucAnswerTo] {
            Service::Instance().WriteFromDevice(strPort, Frame(STW::MID_A_MPCOk, 61, ucAnswerTo));
        });
    };
    STW::ComMessageC oCommand;
    oCommand.SetMsgId(STW::MID_C_TestMPC);
    STW::ComMessageC oAnswer;
    EXPECT_TRUE(m_poLink->SendSync(oCommand, oAnswer, 1000));
    EXPECT_EQ(oAnswer.GetMsgId(), STW::MID_A_MPCOk);
    // SendSync writes the number it gave into oCommand, which is why the caller can compare it
    // here.
    EXPECT_EQ(oAnswer.GetAnswerSeqNo(), oCommand.GetSeqNo());
    EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds(), llStart + 80);
    // A command that was only put off during the wait would be carried out here; none is.
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(m_poLink->m_vunProcessed.empty()) << "the machine PC's command during the wait is not served";
    EXPECT_EQ(SentFrames().size(), 1u) << "nor answered";
}

// The answer behind a command of the machine PC's in the same chunk is in the link's buffer
// once the command is taken: the wait takes it there, not waiting on the port for more.
TEST_F(ComSyncTest, AnAnswerBehindAnotherFrameInOneChunkEndsTheWait)
{
    MakeActive();
    const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds();
    OnSent = [](const char* pszPort, const Bytes& str) {
        STW::ComProtocolC o;
        ASSERT_TRUE(o.Decode(reinterpret_cast<const uint8_t*>(str.data()), static_cast<uint16_t>(str.size())));
        const uint8_t ucAnswerTo = o.GetSeqNo();
        const Bytes strPort = pszPort;
        Service::Instance().PostDeviceWork(GUI::ClockC::Instance().GetMilliseconds() + 50, [strPort, ucAnswerTo] {
            Service::Instance().WriteFromDevice(strPort, Frame(STW::MID_C_TrackingStop, 60) +
                                                             Frame(STW::MID_A_MPCOk, 61, ucAnswerTo));
        });
    };
    STW::ComMessageC oCommand;
    oCommand.SetMsgId(STW::MID_C_TestMPC);
    STW::ComMessageC oAnswer;
    // The long time-out tells the two outcomes apart: the clock stands at 50 ms if the buffer is
    // searched first, at 3000 ms or later if the link waits for new bytes.
    EXPECT_TRUE(m_poLink->SendSync(oCommand, oAnswer, 3000));
    EXPECT_EQ(oAnswer.GetMsgId(), STW::MID_A_MPCOk);
    EXPECT_EQ(oAnswer.GetAnswerSeqNo(), oCommand.GetSeqNo());
    EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds(), llStart + 50);
}

TEST_F(ComSyncTest, ASynchronousSendGivesUpAfterItsTimeOrFiveUnusableReplies)
{
    MakeActive();
    STW::ComMessageC oAnswer;
    // Replies come every 10 ms. The fifth ends the wait at 50 ms, long before the 3000 ms are
    // over. After four the full second still runs from the last one at 40 ms, 1040 ms in all.
    const struct
    {
        const char* pszCase;
        unsigned long ulTimeoutMs;
        int nNoiseReplies;
        int64_t llWaited;
    } aCases[] = {
        {"silent for 3 s", 3000, 0, 3000},
        {"a time-out below a second looks once", 999, 0, 0},
        {"five replies that are no frame", 3000, 5, 5 * 10},
        {"four are borne, then silence", 1000, 4, 4 * 10 + 1000},
    };
    for (const auto& oCase : aCases)
    {
        const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds();
        for (int n = 1; n <= oCase.nNoiseReplies; ++n)
        {
            Service::Instance().PostDeviceWork(llStart + 10 * n, [] { Service::Instance().WriteFromDevice("RS232", "\x01"); });
        }
        STW::ComMessageC oCommand;
        oCommand.SetMsgId(STW::MID_C_SlipfConfigStart);
        EXPECT_FALSE(m_poLink->SendSync(oCommand, oAnswer, oCase.ulTimeoutMs)) << oCase.pszCase;
        EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds() - llStart, oCase.llWaited) << oCase.pszCase;
        GUI::AppManagerC::Instance().DispatchEvents();
    }
}

TEST_F(ComSyncTest, AMachinePcThatKeepsTalkingWithoutAnsweringDoesNotHoldTheWait)
{
    MakeActive();
    const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds();
    // Tracking data every 400 ms for eight seconds, and never the answer.
    for (int n = 1; n <= 20; ++n)
    {
        // The numbers 21 to 40 all differ, so no frame can be dropped as a repeat of the one
        // before.
        Service::Instance().PostDeviceWork(llStart + 400 * n, [n] {
            Service::Instance().WriteFromDevice("RS232", Frame(STW::MID_V_TrackingData, static_cast<uint8_t>(20 + n)));
        });
    }
    STW::ComMessageC oCommand;
    oCommand.SetMsgId(STW::MID_C_TestMPC);
    STW::ComMessageC oAnswer;
    EXPECT_FALSE(m_poLink->SendSync(oCommand, oAnswer, 1000));
    const int64_t llWaited = GUI::ClockC::Instance().GetMilliseconds() - llStart;
    // The frames come closer together than the time-out. Were the wait started anew by each, it
    // would last until the frames end at 8000 ms and a second more.
    EXPECT_GE(llWaited, 1000);
    EXPECT_LT(llWaited, 2000) << "the frames that were no answer did not start the wait anew";
    EXPECT_TRUE(m_poLink->m_vunProcessed.empty()) << "what came during the wait is dropped";
}

TEST_F(ComSyncTest, WithoutAnAnswerTheUserIsAskedWhetherToSendAgain)
{
    MakeActive();
    std::vector<long> vlBoxes;
    int nAsked = 0;
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        vlBoxes.push_back(oBox.GetMessageNumber());
        // Send again once, then give up.
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(++nAsked == 1 ? 5 : 0));
    });
    STW::ComMessageC oCommand;
    oCommand.SetMsgId(STW::MID_C_SlipfConfigEnd);
    STW::ComMessageC oAnswer;
    EXPECT_FALSE(m_poLink->SendSyncRepeat(oCommand, oAnswer, 1000));
    // One box for each silent try: the first led to a second send, the second ended the call.
    EXPECT_EQ(vlBoxes, (std::vector<long>{6502, 6502}));
    const std::vector<STW::ComProtocolC> vo = SentFrames();
    ASSERT_EQ(vo.size(), 2u);
    EXPECT_NE(vo[0].GetSeqNo(), vo[1].GetSeqNo()) << "a new number each time";

    // Answered at the second try.
    nAsked = 0;
    // Set only now, so the two sends above are not counted. The first send stays silent and brings
    // up the box, and the second is answered at once with its own number.
    OnSent = [this](const char*, const Bytes& str) {
        if (++m_nSends == 2)
        {
            STW::ComProtocolC o;
            o.Decode(reinterpret_cast<const uint8_t*>(str.data()), static_cast<uint16_t>(str.size()));
            Service::Instance().WriteFromDevice("RS232", Frame(STW::MID_A_MPCOk, 70, o.GetSeqNo()));
        }
    };
    EXPECT_TRUE(m_poLink->SendSyncRepeat(oCommand, oAnswer, 1000));
    EXPECT_EQ(nAsked, 1);
}
} // namespace

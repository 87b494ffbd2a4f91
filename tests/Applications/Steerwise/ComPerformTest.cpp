// What the total station tells and asks the machine PC: each event's id and values, the
// measurements that may go out, and the commands read by the answer the machine PC gives.
#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "MachinePcFrames.h"
#include "STW_ComPerform.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Service = ABL::SerialPortServiceC;

// ProcessMsg is overridden to do nothing, so what the tests see comes from the Send methods and
// the answers they wait for, not from any handling of other messages.
class PerformLinkC : public STW::ComPerformC
{
public:
    void ProcessMsg(STW::ComMessageC&) override {}
};

// The fixture plays the machine PC on the simulated port "LX24". A frame the link sends arrives in
// OnReceive, is decoded and stored in m_voSent, and is answered when m_fnReply is set. MakeActive
// must run first in a test that expects anything to go out.
class ComPerformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is a singleton shared with other tests, so its mode is kept here and put back
        // in TearDown.
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        // Drops compensator values that an earlier test may have set; the compensator test relies
        // on starting without inclinations.
        TPI::SimulatedInstrumentC::Instance().Reset();
        Service::DeviceS oDevice;
        oDevice.fnReceive = [this](const Bytes& str) { OnReceive(str); };
        // The port gets its device before the link is built. The device's callback holds this
        // fixture's pointer, so TearDown must detach it.
        ASSERT_TRUE(Service::Instance().AttachDevice("LX24", oDevice));
        m_poLink = std::make_unique<PerformLinkC>();
        // Give up at once when no answer comes.
        GUI::AppManagerC::Instance().SetModalAnswer(
            [this](const GUI::MessageDialogC& oBox) {
                // The message number is kept so that a test can tell whether the operator was
                // asked, and which question it was.
                m_vlBoxes.push_back(oBox.GetMessageNumber());
                return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
            });
        // Comes last, so that a report raised during the set-up does not count in a test that
        // looks at the reports.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The link goes first, while the device it talks to is still attached: the reverse of the
        // order in SetUp.
        m_poLink.reset();
        Service::Instance().DetachDevice("LX24");
        // The answer function also holds this fixture's pointer and must not outlive it.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // Runs events still queued, so that they do not reach the next test.
        GUI::AppManagerC::Instance().DispatchEvents();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
    }
    void OnReceive(const Bytes& str)
    {
        STW::ComMessageC o;
        // A failed ASSERT only leaves this callback. The test is marked failed but goes on, and
        // the frame is neither stored nor answered.
        ASSERT_TRUE(o.Decode(reinterpret_cast<const uint8_t*>(str.data()), static_cast<uint16_t>(str.size())));
        // Stored before any reply is made, so m_voSent also holds commands that stay unanswered.
        m_voSent.push_back(o);
        if (m_fnReply)
        {
            Service::Instance().WriteFromDevice("LX24", m_fnReply(o));
        }
    }
    // Lets the machine PC speak first: one test command comes in, and dispatching the events lets
    // the link take the port as its active one. Without this step events are lost and commands
    // fail, as the last test shows.
    void MakeActive()
    {
        ASSERT_TRUE(Service::Instance().WriteFromDevice("LX24", Frame(STW::MID_C_TestSteerwise, 17)));
        GUI::AppManagerC::Instance().DispatchEvents();
        ASSERT_TRUE(m_poLink->HasActivePort());
    }
    // The values are the same whatever the flags, so only the flags decide what counts as
    // measured. All of them are exact in binary; the float height 1.5F therefore widens to the
    // same eight bytes as Le64(1.5).
    static TPI::MeasDataC Meas(unsigned unFlags)
    {
        TPI::MeasDataC o;
        o.m_nMode = TPI::MeasDataC::MODE_Tracking;
        o.m_unFlags = unFlags;
        o.m_dHz = 0.5;
        o.m_dV = 1.5;
        o.m_dSlopeDistance = 42.25;
        o.m_fReflectorHeight = 1.5F;
        return o;
    }
    static constexpr unsigned ALL = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance;

    std::unique_ptr<PerformLinkC> m_poLink;
    std::vector<STW::ComMessageC> m_voSent;
    // Builds the answer to a received message, usually from its sequence number. While it is empty
    // the machine PC stays silent.
    std::function<Bytes(const STW::ComProtocolC&)> m_fnReply;
    std::vector<long> m_vlBoxes;
    bool m_bWasVirtual = false;
};

TEST_F(ComPerformTest, EachEventGoesOutUnderItsId)
{
    MakeActive();
    using Perform = STW::ComPerformC;
    // Pairs each call with the one id it must produce. SendSearchEvent appears with 0, 1 and 2,
    // each of which has its own id.
    const struct
    {
        std::function<bool(Perform&)> fnSend;
        uint16_t unId;
    } aEvents[] = {
        {[](Perform& o) { return o.SendTrackingStarted(); }, STW::MID_V_TrackingStarted},
        {[](Perform& o) { return o.SendTrackingStopped(); }, STW::MID_V_TrackingStopped},
        {[](Perform& o) { return o.SendMaxDist(); }, STW::MID_V_MaxDist},
        {[](Perform& o) { return o.SendCompUpdateTimeout(); }, STW::MID_V_CompUpdateTimeout},
        {[](Perform& o) { return o.SendCompUpdated(false); }, STW::MID_V_CompNotUpdated},
        {[](Perform& o) { return o.SendSearchEvent(0); }, STW::MID_V_PredictionSearch},
        {[](Perform& o) { return o.SendSearchEvent(1); }, STW::MID_V_ATRSearch},
        {[](Perform& o) { return o.SendSearchEvent(2); }, STW::MID_V_WideSweep},
        {[](Perform& o) { return o.SendWrongPrism(); }, STW::MID_V_WrongPrism},
        {[](Perform& o) { return o.SendPrismFound(true); }, STW::MID_V_PrismFound},
        {[](Perform& o) { return o.SendPrismFound(false); }, STW::MID_V_PrismNotFound},
        {[](Perform& o) { return o.SendStartup(); }, STW::MID_V_SteerwiseStartup},
        {[](Perform& o) { return o.SendShutdown(); }, STW::MID_V_SteerwiseShutdown},
    };
    for (const auto& oEvent : aEvents)
    {
        // Emptied in each round, so that index 0 is the frame of this event and a second frame
        // would show in the count.
        m_voSent.clear();
        EXPECT_TRUE(oEvent.fnSend(*m_poLink)) << oEvent.unId;
        ASSERT_EQ(m_voSent.size(), 1u) << oEvent.unId;
        EXPECT_EQ(m_voSent[0].GetMsgId(), oEvent.unId);
        EXPECT_EQ(m_voSent[0].GetAnswerSeqNo(), 0) << "unsolicited";
        EXPECT_EQ(m_voSent[0].GetDataLen(), 0);
    }
    m_voSent.clear();
    // 3 is the first value after the known kinds 0 to 2. It must send nothing, return false and
    // leave an assertion report, because a wrong kind is a mistake of the caller.
    EXPECT_FALSE(m_poLink->SendSearchEvent(3));
    EXPECT_TRUE(m_voSent.empty());
    ASSERT_FALSE(UTL::GetAssertionReports().empty());
    EXPECT_EQ(UTL::GetAssertionReports().back().strExpression, "false");
}

TEST_F(ComPerformTest, TrackingDataNeedsAHorizontalDistanceAndAThreeDimensionalPosition)
{
    MakeActive();
    const SensorData::PositionC o3d(1070.0, 2010.0, 101.5, 3, SensorData::PositionC::CK_Grid);
    const SensorData::PositionC o2d(1070.0, 2010.0, 0.0, 2, SensorData::PositionC::CK_Grid);
    // Both refusals are told apart: first a good position with no distance, then a full
    // measurement with a position of only two dimensions.
    EXPECT_FALSE(m_poLink->SendTrackingData(Meas(TPI::MeasDataC::FLAG_Angles), o3d)) << "angles only";
    EXPECT_FALSE(m_poLink->SendTrackingData(Meas(ALL), o2d));
    EXPECT_TRUE(m_voSent.empty());
    ASSERT_TRUE(m_poLink->SendTrackingData(Meas(ALL), o3d));
    ASSERT_EQ(m_voSent.size(), 1u);
    EXPECT_EQ(m_voSent[0].GetMsgId(), STW::MID_V_TrackingData);
    // Hz, V, slope distance, easting, northing, height, as the machine PC reads them.
    const Bytes strData(reinterpret_cast<const char*>(m_voSent[0].GetData()), m_voSent[0].GetDataLen());
    // Comparing the raw bytes checks order, width and byte order at once: six reals of 8 bytes, 48
    // in all, with no reflector height among them.
    EXPECT_EQ(strData, Le64(0.5) + Le64(1.5) + Le64(42.25) + Le64(1070.0) + Le64(2010.0) + Le64(101.5));
}

TEST_F(ComPerformTest, TheCompensatorsInclinationsGoOutWhenTheSensorHasThem)
{
    MakeActive();
    // SetUp's reset left the sensor without inclinations. The call still succeeds, but goes out as
    // "not updated", so true means sent and not that the inclinations went along.
    EXPECT_TRUE(m_poLink->SendCompUpdated(true));
    TPI::SimulatedInstrumentC::Instance().SetCompensator({1, std::make_pair(0.0012, -0.0004)});
    EXPECT_TRUE(m_poLink->SendCompUpdated(true));
    ASSERT_EQ(m_voSent.size(), 2u);
    EXPECT_EQ(m_voSent[0].GetMsgId(), STW::MID_V_CompNotUpdated) << "no inclinations";
    EXPECT_EQ(m_voSent[1].GetMsgId(), STW::MID_V_CompUpdated);
    const Bytes strData(reinterpret_cast<const char*>(m_voSent[1].GetData()), m_voSent[1].GetDataLen());
    EXPECT_EQ(strData, Le64(0.0012) + Le64(-0.0004));
}

TEST_F(ComPerformTest, AControlMeasurementIsReadByItsAnswer)
{
    MakeActive();
    const SensorData::PositionC oPos(1040.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid);
    // In the case whose text runs to the end, the four bytes are C, 0, 1, 0: two wide characters
    // and no terminator. The literal is split because \0 followed directly by 1 would be read as
    // one octal escape, and the length is given because the bytes contain zeros.
    const struct
    {
        const char* pszCase;
        std::function<Bytes(uint8_t)> fnAnswer;
        // False for a plain acknowledgement and for cut data alike. The id is then 0, the text
        // "C0" and the numbers 0, so nothing from a half-read answer gets through.
        bool bAnswered;
        uint16_t unId;
        const char* pszText;
        int16_t nCode;
        double dFirst;
        double dFourth;
        double dFifth;
    } aCases[] = {
        {"results",
         [](uint8_t uc) {
             // The text and the code stand between the second and the third real. Checking
             // adValues[0] and adValues[3] thus covers a value on either side of the text, whose
             // length varies.
             return Frame(STW::MID_D_CtrlMeasResults, 60, uc,
                          Le64(0.012) + Le64(-0.004) + Wide("C12") + Le16(3) + Le64(0.001) + Le64(0.002));
         },
         true, STW::MID_D_CtrlMeasResults, "C12", 3, 0.012, 0.002, 0.0},
        {"out of tolerance", [](uint8_t uc) { return Frame(STW::MID_D_CtrlMeasOutOfTol, 61, uc, Le64(0.15)); }, true,
         STW::MID_D_CtrlMeasOutOfTol, "C0", 0, 0.0, 0.0, 0.15},
        {"only acknowledged", [](uint8_t uc) { return Frame(STW::MID_A_MPCOk, 62, uc); }, false, 0, "C0", 0, 0.0, 0.0,
         0.0},
        // Values the machine PC did not send are not its results.
        {"results whose text runs to the data's end",
         [](uint8_t uc) { return Frame(STW::MID_D_CtrlMeasResults, 63, uc, Le64(0.012) + Le64(-0.004) + Bytes("C\0" "1\0", 4)); },
         false, 0, "C0", 0, 0.0, 0.0, 0.0},
        {"results without the last values",
         [](uint8_t uc) { return Frame(STW::MID_D_CtrlMeasResults, 64, uc, Le64(0.012) + Le64(-0.004) + Wide("C12") + Le16(3)); },
         false, 0, "C0", 0, 0.0, 0.0, 0.0},
        {"out of tolerance without its deviation",
         [](uint8_t uc) { return Frame(STW::MID_D_CtrlMeasOutOfTol, 65, uc, Bytes("\x01\x02", 2)); }, false, 0, "C0", 0,
         0.0, 0.0, 0.0},
    };
    for (const auto& oCase : aCases)
    {
        m_voSent.clear();
        // The answer repeats the sequence number of the command just received; that number ties it
        // to the waiting call.
        m_fnReply = [&oCase](const STW::ComProtocolC& o) { return oCase.fnAnswer(o.GetSeqNo()); };
        const STW::ComPerformC::CtrlMeasAnswerS oAnswer = m_poLink->SendCtrlMeas(L"CP1", Meas(ALL), oPos);
        EXPECT_EQ(oAnswer.bAnswered, oCase.bAnswered) << oCase.pszCase;
        EXPECT_EQ(oAnswer.unAnswerId, oCase.unId) << oCase.pszCase;
        EXPECT_EQ(oAnswer.strResult.ToUtf8(), oCase.pszText) << oCase.pszCase;
        EXPECT_EQ(oAnswer.nResultCode, oCase.nCode) << oCase.pszCase;
        EXPECT_DOUBLE_EQ(oAnswer.adValues[0], oCase.dFirst) << oCase.pszCase;
        EXPECT_DOUBLE_EQ(oAnswer.adValues[3], oCase.dFourth) << oCase.pszCase;
        EXPECT_DOUBLE_EQ(oAnswer.dFifthValue, oCase.dFifth) << oCase.pszCase;
        // One frame in every case: a refused or cut answer does not make the link send the command
        // again.
        ASSERT_EQ(m_voSent.size(), 1u) << oCase.pszCase;
        // Hz, V, slope distance, reflector height, the point id, then the position.
        const Bytes strData(reinterpret_cast<const char*>(m_voSent[0].GetData()), m_voSent[0].GetDataLen());
        // The reflector height is a float in the measurement but travels as an 8-byte real like
        // the other numbers.
        EXPECT_EQ(strData, Le64(0.5) + Le64(1.5) + Le64(42.25) + Le64(1.5) + Wide("CP1") + Le64(1040.0) +
                               Le64(2000.0) + Le64(100.0));
    }
    m_voSent.clear();
    EXPECT_FALSE(m_poLink->SendCtrlMeas(L"CP1", Meas(TPI::MeasDataC::FLAG_Angles), oPos).bAnswered);
    EXPECT_TRUE(m_voSent.empty()) << "no distance, nothing asked";
}

TEST_F(ComPerformTest, TheSlipformConfigurationTakesAnAcknowledgementAsAnAnswer)
{
    MakeActive();
    const SensorData::PositionC oPos(1040.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid);
    // Here a plain acknowledgement counts as an answer, unlike for a control measurement. An error
    // does not, nor does a result of 4 bytes where the real needs 8.
    const struct
    {
        std::function<Bytes(uint8_t)> fnAnswer;
        bool bAnswered;
        uint16_t unId;
        double dValue;
    } aCases[] = {
        {[](uint8_t uc) { return Frame(STW::MID_D_SlipfConfigResults, 70, uc, Le64(0.021)); }, true,
         STW::MID_D_SlipfConfigResults, 0.021},
        {[](uint8_t uc) { return Frame(STW::MID_D_SlipfOutOfTol, 71, uc); }, true, STW::MID_D_SlipfOutOfTol, 0.0},
        {[](uint8_t uc) { return Frame(STW::MID_A_MPCOk, 72, uc); }, true, STW::MID_A_MPCOk, 0.0},
        {[](uint8_t uc) { return Frame(STW::MID_E_CmdFailed, 73, uc); }, false, 0, 0.0},
        // A result without its value is no result.
        {[](uint8_t uc) { return Frame(STW::MID_D_SlipfConfigResults, 74, uc, Bytes("\x01\x02\x03\x04", 4)); }, false, 0,
         0.0},
    };
    for (const auto& oCase : aCases)
    {
        m_fnReply = [&oCase](const STW::ComProtocolC& o) { return oCase.fnAnswer(o.GetSeqNo()); };
        const STW::ComPerformC::SlipfAnswerS oAnswer = m_poLink->SendSlipfConfig(L"A", Meas(ALL), oPos);
        EXPECT_EQ(oAnswer.bAnswered, oCase.bAnswered) << oCase.unId;
        EXPECT_EQ(oAnswer.unAnswerId, oCase.unId);
        EXPECT_DOUBLE_EQ(oAnswer.dValue, oCase.dValue);
    }
    // Any message that names the command answers the parameterless ones, an error too.
    m_fnReply = [](const STW::ComProtocolC& o) { return Frame(STW::MID_E_CmdFailed, 80, o.GetSeqNo()); };
    // The reply is an error, yet the call returns true: for these commands true means that the
    // machine PC answered, not that it carried the command out.
    EXPECT_TRUE(m_poLink->SendTestMPC());
    EXPECT_TRUE(m_poLink->SendSlipfConfigStart());
    EXPECT_TRUE(m_poLink->SendSlipfConfigEnd());
    // No question came up in the whole test, not even for the refused answers. The box belongs to
    // a missing answer.
    EXPECT_TRUE(m_vlBoxes.empty());
}

// Each command that the machine PC acknowledges plainly logs that answer; another answer
// does not.
TEST_F(ComPerformTest, AnAcknowledgedCommandLogsItsAnswer)
{
    MakeActive();
    const SensorData::PositionC oPos(1040.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid);
    std::vector<std::string> vstrLines;
    // Level and sink are global, so the level is saved here and both are put back at the end.
    const UTL::LogLevelE eLevel = UTL::GetLogLevel();
    UTL::SetLogLevel(UTL::LOG_Debug);
    // The sink writes into a local vector by reference and has to be removed before that vector
    // goes out of scope.
    UTL::SetReportSink([&vstrLines](const std::string& strLine) { vstrLines.push_back(strLine); });
    const std::function<bool()> afnCommands[] = {
        [this] { return m_poLink->SendTestMPC(); }, [this] { return m_poLink->SendSlipfConfigStart(); },
        [this] { return m_poLink->SendSlipfConfigEnd(); },
        [this, &oPos] { return m_poLink->SendPrismSelection(L"P7", Meas(ALL), oPos); }};
    // Each command runs once per answer and returns true both times; only the log differs, with
    // one line for the acknowledgement and none for the error.
    for (const uint16_t unAnswer : {STW::MID_A_MPCOk, STW::MID_E_CmdFailed})
    {
        m_fnReply = [unAnswer](const STW::ComProtocolC& o) { return Frame(unAnswer, 90, o.GetSeqNo()); };
        for (const auto& fnCommand : afnCommands)
        {
            vstrLines.clear();
            EXPECT_TRUE(fnCommand());
            // Counts the lines rather than looking for one, so that an answer logged twice fails
            // too.
            const auto nOk = std::count_if(vstrLines.begin(), vstrLines.end(), [](const std::string& str) {
                return str.find("Received response MID_A_MPCOk") != std::string::npos;
            });
            EXPECT_EQ(nOk, unAnswer == STW::MID_A_MPCOk ? 1 : 0) << unAnswer << " " << m_voSent.back().GetMsgId();
        }
    }
    UTL::SetReportSink(nullptr);
    UTL::SetLogLevel(eLevel);
}

TEST_F(ComPerformTest, BeforeTheMachinePcSpokeEventsAreLostAndCommandsFailAfterTheQuestion)
{
    // MakeActive is left out on purpose: no message has come in, so the link has no active port.
    EXPECT_FALSE(m_poLink->SendStartup());
    EXPECT_FALSE(m_poLink->SendTestMPC());
    // Two calls but only one box: the event is dropped silently, while the command asks the
    // operator, gets F1 from the fixture and gives up.
    EXPECT_EQ(m_vlBoxes, std::vector<long>{6502});
    EXPECT_TRUE(m_voSent.empty());
}
} // namespace

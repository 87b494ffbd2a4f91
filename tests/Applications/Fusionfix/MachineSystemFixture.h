/*
 * Brings the application up afresh for each test against singletons that outlive it: clock,
 * instrument, application manager and GNSS machine. SetUp builds the world in dependency order and
 * TearDown takes it apart, application first. Tests then talk through Send or Answer, which put a
 * frame on the port, let time pass and read the machine's log. Reading takes the entries out, so
 * each read sees just what came since the one before.
 */
#pragma once
// Application 10142 running on a set-up instrument with the prism 40 m away, the GNSS
// machine system on RS232 from before the start and heard once.
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "FFX_TPS_Application.h"
#include "FFX_TPS_TpsConfigModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GnssFrames.h"
#include "GnssMachineOnPort.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class MachineSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        char szTemplate[] = "/tmp/fusionfix-gms-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        // The positioning test counts on these heights: 100.0 plus 1.6 puts the axis at 101.6, so
        // a point at 100 with a 2.0 reflector lies 0.4 above it.
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                          1.6F, 0.0, StringC(L"S1"));
        TPI::SimulatedInstrumentC::Instance().SetPrism({1040.0, 2010.0, 100.0}, 2.0F);
        GnssMachineOnPort::Plug("RS232");
        GUI::AppManagerC::Instance().StartApplication(new FFX::TPS::TpsFusionfixApplC(), 10142);
        GUI::AppManagerC::Instance().DispatchEvents();
        // The application finds its port by the machine's first frame, so one command must go out
        // before a test can expect events.
        Send("TPS_C_TestLink");
        // Drops the link answer and the startup events, or the first test read would count them.
        GnssMachineOnPort::Answers(true);
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GnssMachineOnPort::Unplug("RS232");
        TPI::SimulatedInstrumentC::Instance().Reset();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
        std::filesystem::remove_all(m_oRoot);
    }
    static void Send(const char* pszMessage, const Strings& vstrValues = {})
    {
        GnssMachineOnPort::Send(pszMessage, vstrValues);
    }
    // The answer to one command.
    static std::string Answer(const char* pszMessage, const Strings& vstrValues = {})
    {
        Send(pszMessage, vstrValues);
        const Strings vstr = GnssMachineOnPort::Answers();
        // Unread answers to an earlier Send would be counted here too, so take them with Answers
        // first.
        EXPECT_EQ(vstr.size(), 1U) << pszMessage;
        return vstr.empty() ? std::string() : vstr.front();
    }
    // The answer to a command made by hand, for values the machine system's codec will not
    // write (not finite ones).
    static std::string RawAnswer(uint16_t unId, const Bytes& strData)
    {
        // Shared by all tests of the process; the first frame carries 201, and after 255 it wraps
        // to 0.
        static uint8_t s_ucSeqNo = 200;
        SensorData::SimulatedGnssMachineC::Instance().SendRaw(GnssFrame(unId, ++s_ucSeqNo, 2, strData));
        GUI::AppManagerC::Instance().AdvanceClock(100);
        const Strings vstr = GnssMachineOnPort::Answers();
        EXPECT_EQ(vstr.size(), 1U) << std::hex << unId;
        return vstr.empty() ? std::string() : vstr.front();
    }
    static Strings WithoutTrackingData(const Strings& vstr)
    {
        Strings vstrLeft;
        // rfind from position 0 matches a prefix only, so the name is found whatever value follows
        // it.
        std::copy_if(vstr.begin(), vstr.end(), std::back_inserter(vstrLeft),
                     [](const std::string& str) { return str.rfind("TPS_V_TrackingData", 0) != 0; });
        return vstrLeft;
    }
    static FFX::TPS::TpsFusionfixApplC* Appl() { return FFX::TPS::GetAppl(); }
    // Needs state 3, as a start while tracking is refused. A failed ASSERT leaves only this
    // function, and the calling test goes on.
    static void Track()
    {
        ASSERT_EQ(Answer("TPS_C_StartTracking", {"0"}), "TPS_A_Ok");
        GUI::AppManagerC::Instance().AdvanceClock(500);
        // Takes the events of the start out of the log too, though it returns answers only.
        GnssMachineOnPort::Answers();
        ASSERT_EQ(Appl()->GetState(), 5);
    }

    std::filesystem::path m_oRoot;
    // The clock is shared, so its former mode is kept here for TearDown to restore.
    bool m_bWasVirtual = false;
};

} // namespace

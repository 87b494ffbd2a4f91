// The GUI thread's timer ticks on the framework's clock.
#include "GuiTestSupport.h"

#include "GUI/ClockC.h"
#include "GUI/TimerC.h"

namespace
{
// Notes the clock at each tick of one timer; can stop it from within a tick.
class TickRecorderC : public OBS::ObserverC
{
public:
    // Attaches itself to the timer's subject, so a recorder must be made before the timer starts
    // if it is to see the first tick.
    explicit TickRecorderC(GUI::TimerC& oTimer) : m_oTimer(oTimer) { oTimer.GetSubject().Attach(this); }
    void OnNotify(OBS::SubjectC*, long lEventId, long) override
    {
        EXPECT_EQ(m_oTimer.GetEventId(), lEventId);
        m_vTicks.push_back(GUI::ClockC::Instance().GetMilliseconds() - m_llStart);
        // The tick is recorded before this check, so the size is at least 1 here and a limit of 0
        // never stops the timer.
        if (m_vTicks.size() == m_nStopAfter)
        {
            m_oTimer.Stop();
        }
    }
    GUI::TimerC& m_oTimer;
    // Taken when the recorder is built; the recorded ticks are offsets from this moment, not from
    // the timer's start.
    int64_t m_llStart = GUI::ClockC::Instance().GetMilliseconds();
    std::vector<int64_t> m_vTicks;
    size_t m_nStopAfter = 0;
};

// Runs each test on the virtual clock, so tick times can be compared exactly instead of within a
// tolerance.
class TimerTest : public GuiSupport::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
    }
};

TEST_F(TimerTest, TicksFallAtTheirOwnTimesWithinOneWaitAndStopWhenAsked)
{
    struct CaseS
    {
        // Start takes the first delay and the period in ticks, while the expected times are in
        // clock milliseconds, hence the factor T in the table. A period of 0 makes the timer fire
        // once.
        const char* pszName;
        unsigned long ulFirst;
        unsigned long ulPeriod;
        size_t nStopAfter;
        std::vector<int64_t> vExpected;
        bool bRunningAfter;
    };
    const long T = GUI::TimerC::TickLength;
    const CaseS aCases[] = {
        {"periodic", 20, 20, 0, {20 * T, 40 * T, 60 * T, 80 * T, 100 * T}, true},
        {"first apart from the period", 5, 30, 0, {5 * T, 35 * T, 65 * T, 95 * T}, true},
        {"once", 30, 0, 0, {30 * T}, false},
        {"stopped from its own tick", 10, 10, 2, {10 * T, 20 * T}, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        GUI::TimerC oTimer;
        TickRecorderC oRecorder(oTimer);
        oRecorder.m_nStopAfter = oCase.nStopAfter;
        oTimer.Start(oCase.ulFirst, oCase.ulPeriod);
        EXPECT_TRUE(oTimer.IsRunning());
        // Half a tick beyond 100 ticks: the tick due at exactly 100 * T is included and the next
        // possible one is not. With 5 and 30 the ticks fall at 5, 35, 65 and 95, and 125 lies
        // outside.
        Manager().AdvanceClock(100 * T + T / 2);
        EXPECT_EQ(oCase.vExpected, oRecorder.m_vTicks);
        // A timer that fired once, or was stopped by its observer, must also report that it no
        // longer runs.
        EXPECT_EQ(oCase.bRunningAfter, oTimer.IsRunning());
    }
}

TEST_F(TimerTest, ARestartOrAStopDropsTheTicksToComeAndEachTimerHasItsOwnEventId)
{
    const long T = GUI::TimerC::TickLength;
    GUI::TimerC oTimer;
    TickRecorderC oRecorder(oTimer);
    oTimer.Start(10, 10);
    Manager().AdvanceClock(15 * T);
    // Restarted at 15 * T, so the old tick due at 20 * T is dropped and the single new one falls
    // at 15 + 50 = 65 * T.
    oTimer.Start(50, 0);
    Manager().AdvanceClock(60 * T);
    EXPECT_EQ((std::vector<int64_t>{10 * T, 65 * T}), oRecorder.m_vTicks);

    oTimer.Start(1, 1);
    oTimer.Stop();
    Manager().AdvanceClock(10 * T);
    // Still the two ticks from before: the stopped timer's tick at one tick length never came.
    EXPECT_EQ(2u, oRecorder.m_vTicks.size());
    EXPECT_EQ(0u, Manager().GetTimedEventCount());

    GUI::TimerC oOther;
    EXPECT_NE(oTimer.GetEventId(), oOther.GetEventId());
    {
        // Destroyed while running; its pending tick must go with it, or the queue would still hold
        // work for a timer that no longer exists.
        GUI::TimerC oGone;
        oGone.Start(1, 1);
    }
    EXPECT_EQ(0u, Manager().GetTimedEventCount());
}
} // namespace

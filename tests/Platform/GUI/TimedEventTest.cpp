// Work that falls due on the framework's clock runs at its own time, in order.
#include "GuiTestSupport.h"

#include "GUI/ClockC.h"

namespace
{
// Puts the framework on a virtual clock and checks when posted work runs as a test advances it.
// Each piece of work notes its name and the clock's offset from the start, so one list shows both
// the order and the due times. Work is posted under an owner's address, and that same address
// cancels what is still waiting.
class TimedEventTest : public GuiSupport::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
    }
};

TEST_F(TimedEventTest, AdvancingTheClockRunsEachPieceAtItsTimeAndWhatItQueues)
{
    GUI::ClockC& oClock = GUI::ClockC::Instance();
    const int64_t llStart = oClock.GetMilliseconds();
    std::vector<std::pair<std::string, int64_t>> vRan;
    const auto Note = [&](const std::string& strWhat) { vRan.emplace_back(strWhat, oClock.GetMilliseconds() - llStart); };
    const int nOwner = 0;
    // Posted before the work due at 100, yet expected after it: the due time decides, not the
    // order of posting.
    Manager().PostAt(&nOwner, llStart + 300, [&] { Note("b"); });
    Manager().PostAt(&nOwner, llStart + 100, [&] {
        Note("a");
        // Work posted while work runs: queued work right after, timed work at its time.
        Manager().Post(&nOwner, [&] { Note("a queued"); });
        Manager().PostAt(&nOwner, llStart + 200, [&] { Note("a timed"); });
    });
    // Due at the same moment as "b", so the expected list also fixes that ties run in posting
    // order.
    Manager().PostAt(&nOwner, llStart + 300, [&] { Note("c"); });
    Manager().PostAt(&nOwner, llStart + 900, [&] { Note("late"); });
    Manager().DispatchEvents();
    EXPECT_TRUE(vRan.empty());
    Manager().AdvanceClock(500);
    const std::vector<std::pair<std::string, int64_t>> vExpected = {
        {"a", 100}, {"a queued", 100}, {"a timed", 200}, {"b", 300}, {"c", 300}};
    EXPECT_EQ(vExpected, vRan);
    EXPECT_EQ(llStart + 500, oClock.GetMilliseconds());
    // Only "late", due at 900, is still waiting at 500.
    EXPECT_EQ(1u, Manager().GetTimedEventCount());
    Manager().Cancel(&nOwner);
    // Takes the clock to 1500, well past 900; the count stays at five because the cancelled work
    // never ran.
    Manager().AdvanceClock(1000);
    EXPECT_EQ(5u, vRan.size());
}
} // namespace

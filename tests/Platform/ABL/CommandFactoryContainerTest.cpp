// The framework's commands by number: one command a number, run only when it can run.
#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"

#include <gtest/gtest.h>

namespace
{
class CountingCommandC : public ABL::CommandFactoryI
{
public:
    CountingCommandC(long lId, bool bExecutable) : ABL::CommandFactoryI(lId, 65535, 0, 10040, 3), m_bExecutable(bExecutable) {}
    bool IsExecutable() override { return m_bExecutable; }
    void Execute() override { ++nRuns; }
    int nRuns = 0;

private:
    bool m_bExecutable;
};

TEST(CommandFactoryContainerTest, ACommandRunsByItsNumberOnlyWhenItCanRunNow)
{
    auto* poContainer = ABL::CommandFactoryContainerC::Instance();
    CountingCommandC oReady(9101, true);
    CountingCommandC oBusy(9102, false);
    CountingCommandC oSecond(9101, true);
    ASSERT_TRUE(poContainer->Register(9101, &oReady));
    ASSERT_TRUE(poContainer->Register(9102, &oBusy));
    // A taken number keeps its command; null is no command.
    EXPECT_FALSE(poContainer->Register(9101, &oSecond));
    EXPECT_FALSE(poContainer->Register(9103, nullptr));
    EXPECT_EQ(&oReady, poContainer->GetFactory(9101));

    EXPECT_TRUE(poContainer->ExecuteCommand(9101));
    EXPECT_FALSE(poContainer->ExecuteCommand(9102));
    EXPECT_FALSE(poContainer->ExecuteCommand(9103));
    EXPECT_EQ(1, oReady.nRuns);
    EXPECT_EQ(0, oBusy.nRuns);
    EXPECT_EQ(0, oSecond.nRuns);

    poContainer->Unregister(9101);
    poContainer->Unregister(9102);
    EXPECT_EQ(nullptr, poContainer->GetFactory(9101));
    EXPECT_FALSE(poContainer->ExecuteCommand(9101));
}
} // namespace

/*
 * Runs a member-function command once through a subject's notification and once directly, then
 * reads the outcome from the calls its receiver recorded and from the assertion reports. The
 * reports live outside the test's objects, so they are cleared before the first run and again at
 * the end.
 */
#include "BSS/TSK/CommandC.h"
#include "OBS/SubjectC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
class ReceiverC : public BSS::TSK::CommandC
{
public:
    void OnProgress(long lPercent, long lPhase) { m_vecCalls.emplace_back(lPercent, lPhase); }
    std::vector<std::pair<long, long>> m_vecCalls;
};

// A receiver whose classes add a level of their own.
class DerivedReceiverC : public ReceiverC
{
public:
    static constexpr int COMMAND_INHERITANCE_LEVEL = ReceiverC::COMMAND_INHERITANCE_LEVEL + 1;
};
} // namespace

TEST(TskCommand, RunsTheOperationOfItsLevelAndRefusesAnother)
{
    ReceiverC oReceiver;
    BSS::TSK::MemberCommandC<ReceiverC> oCommand(&oReceiver, &ReceiverC::OnProgress);
    OBS::SubjectC oSubject;
    oSubject.Attach(&oCommand);
    UTL::ClearAssertionReports();
    oSubject.Notify(40, 2);
    EXPECT_EQ((std::vector<std::pair<long, long>>{{40, 2}}), oReceiver.m_vecCalls);
    EXPECT_EQ(0UL, UTL::GetAssertionCount());

    // Made for the base's level, run on a receiver of the derived level: nothing runs.
    DerivedReceiverC oDerived;
    // The third argument is the level the command is made for. Left at the base's, it is one below
    // the level of DerivedReceiverC.
    BSS::TSK::MemberCommandC<DerivedReceiverC> oStale(&oDerived, &ReceiverC::OnProgress,
                                                      ReceiverC::COMMAND_INHERITANCE_LEVEL);
    oStale.Execute(10, 0);
    EXPECT_TRUE(oDerived.m_vecCalls.empty());
    // Fatal on purpose: back() below needs at least one report.
    ASSERT_EQ(1UL, UTL::GetAssertionCount());
    EXPECT_EQ("Param0.iInheritanceLevel == COMMAND_INHERITANCE_LEVEL", UTL::GetAssertionReports().back().strExpression);
    UTL::ClearAssertionReports();
}

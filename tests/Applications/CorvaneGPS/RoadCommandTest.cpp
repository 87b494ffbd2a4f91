// The GNSS build's framework command 10040: its factory registered at library load with
// its values, its executability, and the road application it starts, once at a time.
#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "CV_Application.h"
#include "GUI/AppManagerC.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr long CMD_ROAD = 10040;

TEST(GpsRoadCommand, TheFactoryOfCommand10040StartsTheRoadApplicationOnceAtATime)
{
    ABL::CommandFactoryI* poFactory = ABL::CommandFactoryContainerC::Instance()->GetFactory(CMD_ROAD);
    ASSERT_NE(nullptr, poFactory);
    EXPECT_EQ(CMD_ROAD, poFactory->GetCommandId());
    EXPECT_EQ(2, poFactory->GetKind());
    EXPECT_EQ(5259U, poFactory->GetReserved());
    EXPECT_EQ(0U, poFactory->GetMenuTok());
    EXPECT_EQ(static_cast<unsigned long>(CMD_ROAD), poFactory->GetApplType());
    EXPECT_TRUE(poFactory->IsExecutable());
    EXPECT_TRUE(poFactory->IsExecutableForMenu());
    std::unique_ptr<UTL::ExecuteTesterI> poTester(poFactory->CreateExecuteTester());
    EXPECT_NE(nullptr, poTester);

    std::unique_ptr<UTL::CommandI> poCommand(poFactory->CreateCommand());
    ASSERT_NE(nullptr, poCommand);
    EXPECT_TRUE(poCommand->IsExecutable());
    poCommand->Execute();
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    ASSERT_TRUE(oManager.IsRunning(CMD_ROAD));
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadApplicationC*>(oManager.GetActiveApplication()));
    // While it runs the load check lets no second one start.
    std::unique_ptr<UTL::CommandI> poSecond(poFactory->CreateCommand());
    poSecond->Execute();
    EXPECT_TRUE(oManager.IsRunning(CMD_ROAD));
    oManager.DeleteApplications();
    EXPECT_FALSE(oManager.IsRunning(CMD_ROAD));
}
} // namespace

// The demo-job folders of the whole run go when it ends.
#include "TasksTestSupport.h"

namespace
{
class TasksEnvironmentC : public ::testing::Environment
{
public:
    void TearDown() override { TasksTest::fs::remove_all(TasksTest::Root()); }
};

const ::testing::Environment* const s_poEnvironment = ::testing::AddGlobalTestEnvironment(new TasksEnvironmentC());
} // namespace

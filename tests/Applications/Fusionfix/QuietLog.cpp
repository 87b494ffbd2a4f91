// The message checks report through the assertion call; the tests keep standard error
// for their own failures.
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
class QuietLogEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        UTL::SetReportSink([](const std::string&) {});
    }
    void TearDown() override { UTL::SetReportSink(nullptr); }
};

const ::testing::Environment* const s_poQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLogEnvironment());
} // namespace

// The stringline model's own part of the stored records.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "CV_HeaderAccessor.h"
#include "CV_StringlineModel.h"

#include <string>
#include <vector>

using namespace RoadTest;

namespace
{
// A header accessor that keeps the task types written to it.
class TaskTypeRecorderC : public CV::DbHeaderAccessorC
{
public:
    void SetTaskType(const char* pszValue) override { m_vecWritten.emplace_back(pszValue); }
    std::vector<std::string> m_vecWritten;
};

class StringlineModelTest : public RoadFixture
{
};
} // namespace

TEST_F(StringlineModelTest, TheTaskTypeFollowsTheApplication)
{
    CV::StringlineModelC oModel;
    TaskTypeRecorderC oHeader;
    oModel.SetMethodName(oHeader);
    Container()->SetCheckSetoutActive(true);
    oModel.SetMethodName(oHeader);
    EXPECT_EQ((std::vector<std::string>{"Stake Stringline", "Check Stringline"}), oHeader.m_vecWritten);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

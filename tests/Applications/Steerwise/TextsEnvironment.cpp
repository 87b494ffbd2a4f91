// Every test of machine guidance sees the repository's text database.
#include "Common/TextDatabaseC.h"

#include <gtest/gtest.h>

namespace
{
class TextsEnvironmentC : public ::testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR)); }
};

const ::testing::Environment* const s_poTexts = ::testing::AddGlobalTestEnvironment(new TextsEnvironmentC());
} // namespace

// The configuration log stays in the folder of the job's device.
#include "ABL/AppConfigLogC.h"

#include <gtest/gtest.h>

namespace
{
TEST(AppConfigLogTest, OnlyAPlainFileNameIsALogFile)
{
    const struct
    {
        const wchar_t* pszName;
        bool bPlain;
    } aCases[] = {{L"road.log", true}, {L"Road log 1.txt", true}, {L"..log", true},  {L"", false},
                  {L".", false},       {L"..", false},            {L"../road.log", false}, {L"logs/road.log", false},
                  {L"C:road.log", false}, {L"\\\\server\\road.log", false}, {L"/tmp/road.log", false}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.bPlain, ABL::AppConfigLogC::IsPlainFileName(StringC(oCase.pszName))) << StringC(oCase.pszName).ToUtf8();
    }
    EXPECT_FALSE(ABL::AppConfigLogC::IsPlainFileName(StringC(std::wstring(L"road\0.log", 9))));
}
} // namespace

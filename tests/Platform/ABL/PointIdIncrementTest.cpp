/*
 * Checks how a point id is stepped on: what is refused, which id follows, and how many ids are
 * left. An id and an increment are set first, then Inc moves the current id, with the job's id
 * generator serving as the yardstick for the result. The capacity is checked by actually stepping
 * until Inc refuses. A refused call leaves the current id and increment as they were.
 */
#include "ABL/IdGeneratorC.h"
#include "ABL/PointIdIncrementC.h"

#include <gtest/gtest.h>

namespace
{
using Ids = ABL::PointIdIncrementC;
} // namespace

TEST(PointIdIncrementTest, EmptyAndTooLongIdsAndIncrementsBelowOneAreRefused)
{
    Ids oIds;
    EXPECT_EQ(0u, oIds.GetCapacity());
    EXPECT_FALSE(oIds.Inc());
    EXPECT_FALSE(oIds.SetID(StringC()));
    // Sixteen characters are the longest id taken. The one with seventeen is refused, and the id
    // set before it stays.
    EXPECT_TRUE(oIds.SetID(StringC(L"ABCDEFGHIJKLMNOP")));
    EXPECT_FALSE(oIds.SetID(StringC(L"ABCDEFGHIJKLMNOPQ")));
    EXPECT_EQ(StringC(L"ABCDEFGHIJKLMNOP"), oIds.GetID());
    EXPECT_FALSE(oIds.SetIncrement(0));
    EXPECT_FALSE(oIds.SetIncrement(-3));
    EXPECT_EQ(1, oIds.GetIncrement());
}

// Each step is the increment's count of single increments of the job's id generator.
TEST(PointIdIncrementTest, StepsFollowTheIdGeneratorsRule)
{
    struct CaseS
    {
        const wchar_t* pszStart;
        long lIncrement;
    };
    for (const CaseS& oCase : {CaseS{L"Scan0001", 1}, CaseS{L"A009", 1}, CaseS{L"P99", 3}, CaseS{L"X", 2},
                               CaseS{L"7", 5}, CaseS{L"B0998", 7}})
    {
        SCOPED_TRACE(StringC(oCase.pszStart).ToUtf8());
        Ids oIds;
        ASSERT_TRUE(oIds.SetID(StringC(oCase.pszStart)));
        ASSERT_TRUE(oIds.SetIncrement(oCase.lIncrement));
        StringC strExpected(oCase.pszStart);
        // Twenty steps carry the numbers over into further digits, as P99 does with its first step
        // of 3.
        for (int nStep = 0; nStep < 20; ++nStep)
        {
            for (long l = 0; l < oCase.lIncrement; ++l)
            {
                strExpected = ABL::IdGeneratorC::Increment(strExpected);
            }
            ASSERT_TRUE(oIds.Inc());
            EXPECT_EQ(strExpected, oIds.GetID());
        }
    }
}

// The capacity counts the current id and ends before an id would be too long; the last id it
// counts is the last Inc gives.
TEST(PointIdIncrementTest, TheCapacityEndsBeforeAnIdTooLong)
{
    struct CaseS
    {
        const wchar_t* pszStart;
        long lIncrement;
        unsigned long long ullCapacity;
    };
    // From N90 to N99 there are ten ids by ones, but four by threes: 90, 93, 96, 99. Fifteen
    // letters leave room for one digit, so the id itself and nine numbered ones make ten. With all
    // sixteen places used by letters or nines, only the current id counts.
    for (const CaseS& oCase : {CaseS{L"ABCDEFGHIJKLMN90", 1, 10}, CaseS{L"ABCDEFGHIJKLMN90", 3, 4},
                               CaseS{L"ABCDEFGHIJKLMNO", 1, 10}, CaseS{L"ABCDEFGHIJKLMNOP", 1, 1},
                               CaseS{L"ABCDEFGHIJKLMNO9", 1, 1}, CaseS{L"ABCDEFGHIJKLM999", 1, 1},
                               CaseS{L"9999999999999990", 4, 3}})
    {
        SCOPED_TRACE(StringC(oCase.pszStart).ToUtf8());
        Ids oIds;
        ASSERT_TRUE(oIds.SetID(StringC(oCase.pszStart)));
        ASSERT_TRUE(oIds.SetIncrement(oCase.lIncrement));
        EXPECT_EQ(oCase.ullCapacity, oIds.GetCapacity());
        // Counting starts at 1 because the capacity includes the current id: a capacity of 10
        // means nine successful calls of Inc.
        for (unsigned long long ull = 1; ull < oCase.ullCapacity; ++ull)
        {
            ASSERT_TRUE(oIds.Inc());
            EXPECT_LE(oIds.GetID().Std().size(), Ids::MAX_ID_LENGTH);
        }
        const StringC strLast = oIds.GetID();
        EXPECT_FALSE(oIds.Inc());
        EXPECT_EQ(strLast, oIds.GetID());
    }
}

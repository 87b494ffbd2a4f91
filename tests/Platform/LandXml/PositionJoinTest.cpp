// Which sections of a plain point-list surface are joined, and which give no line.
#include "LandXml/PositionJoinC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(PositionJoinTest, SectionsJoinNeighboursOfTheirCountAndLoneOnesGiveNoLines)
{
    struct CaseS
    {
        std::vector<size_t> vecCounts;
        std::string strJoinsBefore; // per section: 'j' joins the one before, '-' does not
        std::string strGivesLines;  // per section: 'y' or 'n'
    };
    const CaseS aCases[] = {
        {{3, 3, 3, 4, 4, 2}, "-jj-j-", "yyyyyn"},
        {{3}, "-", "n"},
        {{2, 3, 2}, "---", "nnn"},
        {{5, 5}, "-j", "yy"},
        {{4, 2, 2, 4}, "--j-", "nyyn"},
        {{}, "", ""},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(::testing::PrintToString(oCase.vecCounts));
        const LandXml::PositionJoinC oJoin(oCase.vecCounts);
        std::string strJoins, strLines;
        for (size_t k = 0; k < oCase.vecCounts.size(); ++k)
        {
            strJoins += oJoin.JoinsBefore(k) ? 'j' : '-';
            strLines += oJoin.GivesLines(k) ? 'y' : 'n';
        }
        EXPECT_EQ(strJoins, oCase.strJoinsBefore);
        EXPECT_EQ(strLines, oCase.strGivesLines);
    }
    EXPECT_EQ(LandXml::PositionJoinC::VertexName("Ground", 0), "Ground 1");
}
} // namespace

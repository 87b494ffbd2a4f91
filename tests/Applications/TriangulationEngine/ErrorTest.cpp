/*
 * Throws errors of chosen kinds and checks the kind, message and class that arrive in the handler,
 * together with the assertion texts reported on the way. The report list keeps growing, so each
 * case notes its size before throwing and compares only the entries added since.
 */
#include "TRI_Error.h"

#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::vector<std::string> ReportedSince(std::size_t nFrom)
{
    std::vector<std::string> vTexts;
    const auto& vReports = UTL::GetAssertionReports();
    for (std::size_t i = nFrom; i < vReports.size(); ++i)
    {
        vTexts.push_back(vReports[i].strExpression);
    }
    return vTexts;
}
} // namespace

TEST(TriangulationError, KindsCarryTheirMessagesAndReportFalse)
{
    struct CaseS
    {
        bool bLogical;
        int nKind;
        // Null means that the kind is expected to have no message.
        const char* pszMessage;
        std::vector<std::string> vAssertions;
    };
    // A kind outside its class's range reports the range expression first and then "false". Kind
    // 30004 thrown as a logical error gives both texts, yet still keeps its own kind and message.
    const CaseS aCases[] = {
        {false, 30001, "Internal error.", {"false"}},
        {true, 20009, "Could not triangulate: at least 3 distinct nodes are needed.", {"false"}},
        {true, 20014, nullptr, {"false"}},
        {true, 30004, "Cannot continue: an invalid feature has been detected.",
         {"20000 <= Kind && Kind <= 29999", "false"}},
        {false, 20000, "Could not insert edge: it intersects a constrained edge.",
         {"30000 <= Kind && Kind <= 39999", "false"}},
        {false, 30006, "An error occured while writing to the DB4 database.", {"false"}},
    };
    for (const CaseS& oCase : aCases)
    {
        const std::size_t nBefore = UTL::GetAssertionReports().size();
        try
        {
            if (oCase.bLogical)
            {
                throw TRI::LogicalErrorC(oCase.nKind);
            }
            throw TRI::RuntimeErrorC(oCase.nKind);
        }
        catch (const TRI::TriangulationErrorC& e)
        {
            EXPECT_EQ(e.GetKind(), oCase.nKind);
            if (oCase.pszMessage)
            {
                ASSERT_NE(e.GetMessage(), nullptr);
                EXPECT_STREQ(e.GetMessage(), oCase.pszMessage);
            }
            else
            {
                EXPECT_EQ(e.GetMessage(), nullptr);
            }
            // The pointer form of dynamic_cast gives null on a mismatch, so this also catches a
            // runtime error arriving as a logical one.
            EXPECT_EQ(oCase.bLogical, dynamic_cast<const TRI::LogicalErrorC*>(&e) != nullptr);
        }
        EXPECT_EQ(ReportedSince(nBefore), oCase.vAssertions) << oCase.nKind;
    }
}

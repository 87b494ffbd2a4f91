// A caught job-database error reaches the log and the screen: the framework's error box
// 9997 and the editors' error report 7777 both say the error's code and text, and both count
// as reported, so that the step that failed does not tell the user a second time.
#include "ABL/ReportDbError.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
struct ShownS
{
    long lKind;
    long lNumber;
    std::string strText;
};

class ReportDbErrorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([this](const std::string& strLine) { m_strLog += strLine; });
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vShown.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(0));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer({});
        UTL::SetReportSink(nullptr);
    }

    std::string m_strLog;
    std::vector<ShownS> m_vShown;
};

TEST_F(ReportDbErrorTest, EachReportShowsItsBoxWithTheErrorAndLogsIt)
{
    const struct
    {
        std::function<void(const ODM::DbErrorC&)> fnShow;
        long lKind;
        long lNumber;
    } aCases[] = {
        {ABL::ShowDbErrorMessage, 3, ABL::MSG_DbError},
        {ABL::ShowErrorReport, 1, ABL::MSG_ErrorReport},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lNumber);
        m_vShown.clear();
        m_strLog.clear();
        const unsigned long ulBefore = ABL::GetDbErrorReportCount();
        oCase.fnShow(ODM::DbErrorC(19, "constraint failed: Results.Name"));
        ASSERT_EQ(1u, m_vShown.size());
        EXPECT_EQ(oCase.lKind, m_vShown[0].lKind);
        EXPECT_EQ(oCase.lNumber, m_vShown[0].lNumber);
        EXPECT_EQ("Job database error 19:\nconstraint failed: Results.Name", m_vShown[0].strText);
        EXPECT_EQ(ulBefore + 1, ABL::GetDbErrorReportCount());
        EXPECT_NE(std::string::npos, m_strLog.find("(19)"));
        EXPECT_NE(std::string::npos, m_strLog.find("constraint failed: Results.Name"));
    }
}
} // namespace

// A settings archive the medium refuses is shown in the framework's error box with the cause
// the surveyor can act on, and its path and the system's reason go to the log.
#include "ABL/SettingsNotStored.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace
{
TEST(SettingsNotStoredTest, TheBoxSaysWhetherTheMediumIsFullOrCannotBeWritten)
{
    std::vector<std::pair<long, long>> vShown;
    std::string strLog;
    UTL::SetReportSink([&strLog](const std::string& strLine) { strLog += strLine; });
    GUI::AppManagerC::Instance().SetModalAnswer([&vShown](const GUI::MessageDialogC& oBox) {
        vShown.emplace_back(oBox.GetMessageKind(), oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(0));
    });
    const std::pair<int, long> aCases[] = {{ENOSPC, 10960}, {EDQUOT, 10960}, {EFBIG, 10960}, {EROFS, 10961},
                                           {EACCES, 10961}, {EPERM, 10961},  {EIO, 10962},   {0, 10962}};
    for (const auto& [nError, lNumber] : aCases)
    {
        SCOPED_TRACE(nError);
        vShown.clear();
        strLog.clear();
        ABL::ShowSettingsNotStored("/data/Settings/cfg_10040_26.csa", nError);
        EXPECT_EQ((std::vector<std::pair<long, long>>{{3, lNumber}}), vShown);
        EXPECT_NE(std::string::npos, strLog.find("/data/Settings/cfg_10040_26.csa")) << strLog;
    }
    GUI::AppManagerC::Instance().SetModalAnswer({});
    UTL::SetReportSink(nullptr);
}
} // namespace

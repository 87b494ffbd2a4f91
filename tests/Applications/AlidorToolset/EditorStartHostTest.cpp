// The editor started in the host: the task page, the message of the import task, the
// configuration opened over it and stored with F1, and the task chosen found again at the
// next start.
#include "AlidorTestSupport.h"
#include <cstdlib>

namespace AlidorTest
{
namespace
{
std::string RunEditor(const std::string& strData, const std::string& strKeys, const std::string& strOut)
{
    const std::string strWalk = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + strData +
                                " --load Alidor --start 10120 --screen text --keys " + strKeys + " >" + strOut +
                                " 2>&1";
    EXPECT_EQ(0, std::system(strWalk.c_str()));
    std::ifstream oIn(strOut);
    std::stringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}
} // namespace

TEST_F(DesignFileTest, TheEditorStartsOnItsTasksAndKeepsTheChosenOne)
{
    const std::string strData = (m_oRoot / "host").string();
    const std::string strFirst = RunEditor(strData, FIELD_SOURCE_DIR "/tests/Applications/AlidorToolset/editor-start.keys",
                                           (m_oRoot / "first.txt").string());
    for (const char* pszShown :
         {"> [2] (1) New design: (*)", "message box 3/6167: Create the new design first",
          "| > [1] Check the horizontal alignment: [x]", "|   [2] Tolerance Hz: 0.0031",
          "[2] Tolerance Hz: 0.0031  (disabled)", "tabs: Quality [Advanced]", "exit code: -1   (assertions: 0"})
    {
        EXPECT_NE(std::string::npos, strFirst.find(pszShown)) << pszShown << "\n" << strFirst;
    }
    const std::string strKeys = (m_oRoot / "again.keys").string();
    std::ofstream(strKeys) << "SHIFT F2\nESC\nESC\n";
    const std::string strAgain = RunEditor(strData, strKeys, (m_oRoot / "again.txt").string());
    for (const char* pszShown : {"> [4] (3) Import a reference as a new design: (*)",
                                 "| > [1] Check the horizontal alignment: [ ]", "exit code: -1   (assertions: 0"})
    {
        EXPECT_NE(std::string::npos, strAgain.find(pszShown)) << pszShown << "\n" << strAgain;
    }
}
} // namespace AlidorTest

// The editor started in the host: the task page, the message of the import task, the
// configuration opened over it and stored with F1, and the task chosen found again at the
// next start.
#include "AlidorTestSupport.h"
#include <cstdlib>
#include <iterator>
#include <sys/wait.h>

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

namespace AlidorTest
{
// A key script that ends on the check's question (an assignment beyond the alignment's end,
// box 6126, EDIT or ABORT) stops the run with its error at once, however often the editor
// would ask again: a bounded output and the host's error, not screens without end.
TEST_F(DesignFileTest, AScriptEndingOnTheChecksQuestionStopsTheRun)
{
    const std::filesystem::path oData = m_oRoot / "host";
    const std::filesystem::path oXml = oData / "LocalMemory" / "Data" / "XML";
    std::filesystem::create_directories(oXml);
    std::ifstream oIn(FIELD_SOURCE_DIR "/tests/Applications/AlidorToolset/bypass-saved.xml", std::ios::binary);
    std::string strDesign((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    const std::string strWide = "<CrossSect name=\"Wide\" sta=\"1300.000000\"";
    ASSERT_NE(std::string::npos, strDesign.find(strWide));
    strDesign.replace(strDesign.find(strWide), strWide.size(), "<CrossSect name=\"Wide\" sta=\"1900.000000\"");
    std::ofstream(oXml / "Bypass.xml", std::ios::binary) << strDesign;
    const std::string strKeys = (m_oRoot / "check.keys").string();
    std::ofstream(strKeys) << "SELECT 2\nF1\nF1\nSELECT 4\nENTER\nF5\n";
    const std::string strOut = (m_oRoot / "out.txt").string();
    const std::string strErr = (m_oRoot / "err.txt").string();
    const std::string strWalk = "timeout 60 " + std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + oData.string() +
                                " --load Alidor --start 10120 --screen text --keys " + strKeys + " 2>" + strErr +
                                " | head -c 4000000 >" + strOut + "; exit ${PIPESTATUS[0]}";
    const int nStatus = std::system(("bash -c '" + strWalk + "'").c_str());
    ASSERT_TRUE(WIFEXITED(nStatus));
    EXPECT_EQ(1, WEXITSTATUS(nStatus)) << "124: the run did not end";
    std::ifstream oErr(strErr);
    const std::string strError((std::istreambuf_iterator<char>(oErr)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strError.find("fieldhost: error: a message box opened and no answer was left")) << strError;
    std::ifstream oScreens(strOut);
    const std::string strScreens((std::istreambuf_iterator<char>(oScreens)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strScreens.find("6126")) << strScreens.substr(0, 4000);
    EXPECT_LT(strScreens.size(), 200000u) << "one screen of the box, not one for every question asked again";
}
} // namespace AlidorTest

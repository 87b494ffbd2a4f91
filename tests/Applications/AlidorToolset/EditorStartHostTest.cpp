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
    // The task page and the configuration's two pages name their help; the pages set their
    // groups of lines apart by empty lines.
    for (const char* pszShown :
         {"> [2] (1) New design: (*)", "message box 3/6167: Create the new design first",
          "| Alignment editor   (dialog 1, help 382.0)",
          "| Alignment editor   (dialog 1, help 388.0)\n| tabs: [Quality] Advanced\n"
          "| > [1] Check the horizontal alignment: [x]\n|   [2] Tolerance Hz: 0.0031\n|\n"
          "|   [3] Check the vertical alignment: [x]\n|   [4] Tolerance V: 0.0031\n|\n|\n"
          "|   [5] Confirm the end point of an element: [x]\n",
          "[2] Tolerance Hz: 0.0031  (disabled)",
          "| Alignment editor   (dialog 1, help 389.0)\n| tabs: Quality [Advanced]\n",
          "|       entries: *1=Parameter 2=Radius\n|\n|   [2] PVI design: [ ]\n|\n|   [3] PI design: [ ]\n",
          "exit code: -1   (assertions: 0"})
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

namespace AlidorTest
{
// The start point measured with the receiver as the sensor: the GNSS survey offers the
// editor's key to hand its point back, and the point it stored becomes the start.
TEST_F(DesignFileTest, TheStartPointMeasuredWithTheReceiverIsThePointTheSurveyStored)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (m_oRoot / "host").string();
    const std::string strImport = strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/demo-wall-gnss.txt" +
                                  " --job Site --coordsys EPSG:32632+5773 --data " + strData + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strKeys = (m_oRoot / "gnss.keys").string();
    std::ofstream(strKeys) << "SELECT 1\nF1\nTEXT Plan1\nF1\nSELECT 1\nENTER\nF3\nF5\nFIX FIXED\n"
                              "ROVER 465020.25 5247019.5 503 2\nWAIT 1000\nF1\nWAIT 3000\nF1\nF1\nF6\nF1\nESC\nSHIFT F6\n";
    const std::string strOut = (m_oRoot / "gnss.txt").string();
    EXPECT_EQ(0, std::system((strBin + " --data " + strData + " --load Alidor --sensor gnss --start 10120 --meas-job Site" +
                              " --screen text --keys " + strKeys + " >" + strOut + " 2>&1")
                                 .c_str()));
    std::ifstream oIn(strOut);
    std::stringstream oText;
    oText << oIn.rdbuf();
    const std::string strScreens = oText.str();
    const size_t nSurvey = strScreens.find("> F5\n");
    ASSERT_NE(std::string::npos, nSurvey) << strScreens;
    EXPECT_NE(std::string::npos, strScreens.find("F1:OCCUP F2:- F3:- F4:- F5:- F6:CONT", nSurvey)) << strScreens;
    const size_t nBack = strScreens.find("> F6\n", nSurvey);
    ASSERT_NE(std::string::npos, nBack) << strScreens;
    for (const char* pszShown : {"| > [2] Start easting: 465020.250", "|   [3] Start northing: 5247019.500"})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszShown, nBack)) << pszShown << "\n" << strScreens.substr(nBack);
    }
    EXPECT_NE(std::string::npos, strScreens.find("exit code: 3   (assertions: 0")) << strScreens;
}
} // namespace AlidorTest

namespace AlidorTest
{
// The file selection, the new design's page and the menu name their help. An arc of R 240
// over 2000 m, longer than its circle, and a straight ending on its start are refused with
// texts that say what to change; the profile's start point and the elevation at a chainage
// set their value lines apart by a rule.
TEST_F(DesignFileTest, TheMenuNamesItsHelpAndAnElementsRefusalSaysWhatToChange)
{
    const std::string strKeys = (m_oRoot / "pages.keys").string();
    std::ofstream(strKeys) << "SELECT 2\nF1\nESC\nSELECT 1\nF1\nTEXT Edit1\nDOWN\nDOWN\nDOWN\nDOWN\nSELECT 1\nDOWN\nSELECT 1\nF1\n"
                              "SELECT 1\nENTER\nF2\nSELECT 9\nDOWN\nSELECT 4\nF1\nDOWN\nSELECT 1\nDOWN\nTEXT 240\n"
                              "DOWN\nTEXT 2000\nF1\nF6\nESC\nF6\nESC\n"
                              "F2\nSELECT 8\nDOWN\nSELECT 3\nF1\nTEXT 0\nDOWN\nTEXT 0\nF1\nF6\nESC\nF6\nESC\nESC\n"
                              "SELECT 2\nENTER\nF3\nESC\nF2\nSELECT 8\nDOWN\nSELECT 3\nF1\nTEXT 150\nDOWN\nTEXT 2\n"
                              "RIGHT\nF4\nF1\nESC\nF6\nESC\nESC\nSHIFT F6\n";
    const std::string strShown =
        RunEditor((m_oRoot / "host").string(), strKeys, (m_oRoot / "pages.txt").string());
    for (const char* pszShown :
         {"| Open a design file   (dialog 1, help 384.0)", "| New design   (dialog 1, help 383.0)",
          "| Alignment editor   (dialog 1, help 387.0)",
          "message box 0/6173: A curve cannot be built from its values: check its radius against its length, its "
          "points or its grades.",
          "message box 0/6171: A straight needs a length: give it an end apart from its start.",
          "| Vertical start point   (dialog 1, help 395.0)\n| > [1] Elevation: 0.000\n|   ----\n"
          "|   [2] Start chainage: 0.000\n",
          "| Elevation at chainage   (dialog 1)\n| > [1] Station: 0.000\n|   ----\n|   [2] Elevation: 0.000",
          "exit code: 3   (assertions: 0"})
    {
        EXPECT_NE(std::string::npos, strShown.find(pszShown)) << pszShown << "\n" << strShown;
    }
}
} // namespace AlidorTest

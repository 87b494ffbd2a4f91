// The demo's walk of the editor in the host: a new design renamed in the file manager,
// another program's design opened with its file kept as backup, a station equation added
// and one refused, the design converted into a road job that road stake-out then defines
// on; then a design imported from that road job.
#include "AlidorTestSupport.h"
#include "LandXmlChecker.h"

#include <cstdlib>

namespace AlidorTest
{
namespace
{
// A file that cannot be opened gives an empty string, not an error. Searches in the result then
// fail, and the test reports the missing text.
std::string ReadText(const std::filesystem::path& oPath)
{
    std::ifstream oIn(oPath, std::ios::binary);
    std::stringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// Collects what the command prints on its standard output; callers add 2>&1 where they want the
// error output too. The exit status is dropped, so a caller has to look for success in the text.
// If the pipe cannot be opened, the result is empty.
std::string RunCommand(const std::string& strCommand)
{
    std::string strOut;
    if (FILE* poPipe = ::popen(strCommand.c_str(), "r"))
    {
        char szBuffer[512];
        // Lines longer than the buffer arrive in several pieces and are joined again here, because
        // fgets keeps the line end and nothing is added between the pieces.
        while (std::fgets(szBuffer, sizeof(szBuffer), poPipe) != nullptr)
        {
            strOut += szBuffer;
        }
        ::pclose(poPipe);
    }
    return strOut;
}
} // namespace

// The host is started several times on one data folder, and each run builds on the files of the
// run before: the measurement job, then the designs and the road job, then the import. The steps
// cannot be reordered.
TEST_F(DesignFileTest, TheDemoWalkMakesRenamesOpensAndConvertsDesigns)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::filesystem::path oData = m_oRoot / "host";
    const std::filesystem::path oXml = oData / "LocalMemory" / "Data" / "XML";
    std::filesystem::create_directories(oXml);
    // The design from the other program is placed before the editor starts, so that the walk finds
    // it in the file list.
    std::filesystem::copy_file(FIELD_SOURCE_DIR "/demo/data/demo-design.xml", oXml / "Bypass.xml");
    // This run creates DemoMeas, the job the two editor runs below are started with. Its output is
    // discarded, so the exit status is all there is to check.
    ASSERT_EQ(0, std::system((strBin + " --import-landxml " FIELD_SOURCE_DIR "/demo/data/demo-road.xml" +
                              " --job DemoMeas --device local --data " + oData.string() + " --kind data >/dev/null 2>&1")
                                 .c_str()));
    const std::string strScreens =
        RunCommand(strBin + " --data " + oData.string() + " --load Alidor --start 10120 --meas-job DemoMeas --screen json" +
            " --keys " FIELD_SOURCE_DIR "/demo/alidor-files.keys 2>&1");
    for (const char* pszShown : {"\"number\":6114", "\"number\":6155", "Ring2", "Backups of the designs",
                                 "0+400.000", "{\"exit\":-1,\"assertions\":0"})
    {
        // The beginning of the output is added to the failure message, cut to 4000 characters to
        // keep the log readable.
        EXPECT_NE(std::string::npos, strScreens.find(pszShown)) << pszShown << "\n" << strScreens.substr(0, 4000);
    }
    EXPECT_EQ(std::string::npos, strScreens.find("not taken"));

    // Renaming must move the file: the new name exists, the old one is gone, and no temporary file
    // is left.
    EXPECT_TRUE(std::filesystem::exists(oXml / "Ring2.xml"));
    EXPECT_FALSE(std::filesystem::exists(oXml / "Ring.xml"));
    EXPECT_FALSE(std::filesystem::exists(oXml / "xmt.tmp"));
    // The backup has to match the other program's file byte for byte, so it must be made from the
    // file itself and not from the design after reading.
    EXPECT_EQ(ReadText(FIELD_SOURCE_DIR "/demo/data/demo-design.xml"), ReadText(oXml / "Bypass.xmb"));
    const std::string strBypass = ReadText(oXml / "Bypass.xml");
    // The order of the attributes and the six decimals are part of the searched text, so a change
    // in how numbers are written fails here too.
    EXPECT_NE(std::string::npos, strBypass.find("staAhead=\"420.000000\" staBack=\"400.000000\"")) << strBypass;
    for (const char* pszFile : {"Bypass.xml", "Ring2.xml"})
    {
        EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml((oXml / pszFile).string())) << pszFile;
        EXPECT_EQ("", TestSupport::DesignSchemaErrors((oXml / pszFile).string())) << pszFile;
        EXPECT_EQ("", TestSupport::Xmllint((oXml / pszFile).string())) << pszFile;
    }
    EXPECT_NE(std::string::npos, ReadText(oXml / "Ring2.xml").find("desc=\"Ring road around the old town\""));

    // The sqlite3 command line tool separates columns with a bar and ends each row with a line
    // break. Comparing the whole output therefore also proves that the job has exactly one header
    // row.
    EXPECT_EQ("Bypass|Designer|Demo design from a design program|1\n",
              RunCommand("sqlite3 " + (oData / "LocalMemory" / "Bypass.tdb").string() +
                  " 'select name, creator, description, sub_kind from job_header'"));
    // The road application now works on the job the conversion created, which shows that the job
    // can be used and not just that its header is right.
    const std::string strRoad = RunCommand(strBin + " --data " + oData.string() + " --load CorvaneTPS --start 10051" +
                                    " --screen text --keys " FIELD_SOURCE_DIR "/demo/alidor-road.keys 2>&1");
    for (const char* pszShown : {"[7] Road Job: Bypass", "[5] Stringline: Bypass", "CL:Surface", "exit code: 2"})
    {
        EXPECT_NE(std::string::npos, strRoad.find(pszShown)) << pszShown << "\n" << strRoad;
    }

    // Task 3: the road job's alignment imported as the new design Imported, saved whole.
    const std::string strImport =
        RunCommand(strBin + " --data " + oData.string() + " --load Alidor --start 10120 --meas-job DemoMeas --screen json" +
            " --keys " FIELD_SOURCE_DIR "/demo/alidor-import.keys 2>&1");
    for (const char* pszShown : {"\"number\":6167", "\"number\":6165", "Bypass is taken over as the design.",
                                 "{\"exit\":-1,\"assertions\":0"})
    {
        EXPECT_NE(std::string::npos, strImport.find(pszShown)) << pszShown << "\n" << strImport.substr(0, 4000);
    }
    // The run stops here if the file is missing, since every check below reads it.
    ASSERT_TRUE(std::filesystem::exists(oXml / "Imported.xml"));
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml((oXml / "Imported.xml").string()));
    EXPECT_EQ("", TestSupport::DesignSchemaErrors((oXml / "Imported.xml").string()));
    EXPECT_EQ("", TestSupport::Xmllint((oXml / "Imported.xml").string()));
    // A design with an empty Alignments element would pass the checkers as well. Finding a line
    // element shows that geometry was really taken over.
    EXPECT_NE(std::string::npos, ReadText(oXml / "Imported.xml").find("<Line"));
}
} // namespace AlidorTest

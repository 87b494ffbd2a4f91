// Every program of the project answers --help with its usage on standard output and refuses
// an option it does not know, without writing anything: an option never becomes a folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;

struct RunS
{
    int nStatus = -1;
    std::string strOut;
};

// The shell's line run, what it writes on its standard output kept.
RunS Run(const std::string& strShell)
{
    RunS oRun;
    if (FILE* poPipe = ::popen(strShell.c_str(), "r"))
    {
        char aBuffer[512];
        while (std::fgets(aBuffer, sizeof aBuffer, poPipe) != nullptr)
        {
            oRun.strOut += aBuffer;
        }
        const int nStatus = ::pclose(poPipe);
        oRun.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }
    return oRun;
}

// The command run in the folder, its standard output kept and its standard error dropped.
RunS RunIn(const fs::path& oFolder, const std::string& strCommand)
{
    return Run("cd '" + oFolder.string() + "' && " + strCommand + " 2>/dev/null");
}

TEST(ProgramOptionsTest, EveryProgramAnswersHelpAndRefusesAnUnknownOption)
{
    const fs::path oFolder = fs::temp_directory_path() / ("program-options-" + std::to_string(::getpid()));
    fs::remove_all(oFolder);
    fs::create_directories(oFolder);
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/";
    const std::string strSource = FIELD_SOURCE_DIR;
    // The scripts as the demo and the tests run them, with the system's own Python.
    const std::string strPython = "/usr/bin/python3 " + strSource;
    const struct
    {
        std::string strProgram;
        std::string strUnknown; // the program with an option it does not know
    } aCases[] = {
        {strBin + "fieldhost", strBin + "fieldhost --frobnicate 1"},
        {strBin + "fieldhost --import-points x.txt --job J", strBin + "fieldhost --import-points x.txt --job J --frob 1"},
        {strBin + "fieldpeer", strBin + "fieldpeer --frobnicate /dev/null"},
        {strBin + "lxml2job", strBin + "lxml2job --import-landxml x.xml --job J --frob 1"},
        {strBin + "solidcalc-demo", strBin + "solidcalc-demo --frobnicate"},
        {strBin + "fuzz_PointFile", strBin + "fuzz_PointFile --frobnicate"},
        {strSource + "/demo/run-demo", strSource + "/demo/run-demo --frobnicate out"},
        {strSource + "/run", strSource + "/run setup --frobnicate"},
        {strSource + "/.ci/run", strSource + "/.ci/run --frobnicate"},
        {strBin + "solidcalc_c_client", strBin + "solidcalc_c_client --frobnicate"},
        {strPython + "/demo/data/make-demo-design.py", strPython + "/demo/data/make-demo-design.py --frob out.xml"},
        {strPython + "/demo/data/make-demo-face.py", strPython + "/demo/data/make-demo-face.py --frobnicate"},
        {strPython + "/demo/data/make-demo-pile.py", strPython + "/demo/data/make-demo-pile.py --frob out.txt"},
        {strPython + "/demo/data/make-demo-rail.py", strPython + "/demo/data/make-demo-rail.py --frobnicate"},
        {strPython + "/demo/data/make-demo-road-points.py", strPython + "/demo/data/make-demo-road-points.py --frob"},
        {strPython + "/demo/data/make-demo-road.py", strPython + "/demo/data/make-demo-road.py --frobnicate"},
        {strPython + "/demo/data/make-demo-rover.py", strPython + "/demo/data/make-demo-rover.py --frob out.nmea"},
        {strPython + "/demo/data/make-demo-terrain.py", strPython + "/demo/data/make-demo-terrain.py --frob out"},
        {strPython + "/demo/data/make-demo-tunnel.py", strPython + "/demo/data/make-demo-tunnel.py --frobnicate"},
        {strPython + "/demo/data/make-demo-zones.py", strPython + "/demo/data/make-demo-zones.py --frob out"},
        {strPython + "/tests/Support/read_cutsheet.py", strPython + "/tests/Support/read_cutsheet.py --frob csv x"},
        {strPython + "/tests/Support/same-xml.py", strPython + "/tests/Support/same-xml.py --frob a b"},
        {strPython + "/tests/Build/layering.py", strPython + "/tests/Build/layering.py --frob ."},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strProgram);
        const RunS oHelp = RunIn(oFolder, oCase.strProgram + " --help");
        EXPECT_EQ(0, oHelp.nStatus);
        EXPECT_EQ(0u, oHelp.strOut.find("usage: ")) << oHelp.strOut;
        const RunS oUnknown = RunIn(oFolder, oCase.strUnknown);
        EXPECT_NE(0, oUnknown.nStatus);
        EXPECT_TRUE(oUnknown.strOut.empty()) << oUnknown.strOut;
        EXPECT_TRUE(fs::is_empty(oFolder)) << "nothing is written for an option";
    }
    fs::remove_all(oFolder);
}

// The first line a command writes on its standard error, its standard output dropped.
std::string FirstErrorLine(const std::string& strCommand)
{
    const std::string strErr = Run(strCommand + " 2>&1 >/dev/null").strOut;
    return strErr.substr(0, strErr.find('\n') + 1);
}

// An option a program does not know is called unknown, given last or with a value behind it;
// one it knows, given last without its value, misses the value.
TEST(ProgramOptionsTest, AnUnknownOptionIsCalledUnknownWhereverItStands)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/";
    const struct
    {
        std::string strCommand;
        std::string strError;
    } aCases[] = {
        {"fieldhost --data /nonexistent --frobnicate", "fieldhost: unknown option --frobnicate\n"},
        {"fieldhost --frobnicate 1", "fieldhost: unknown option --frobnicate\n"},
        {"fieldhost --data /nonexistent --load", "fieldhost: missing value of --load\n"},
        {"lxml2job --bogus", "lxml2job: unknown option --bogus\n"},
        {"lxml2job --import-landxml x.xml --job J --frob 1", "lxml2job: unknown option --frob\n"},
        {"lxml2job --import-landxml x.xml --job", "lxml2job: missing value of --job\n"},
        {"lxml2job --import-landxml x.xml --job J --kind bridge", "lxml2job: not a value of --kind: bridge\n"},
        {"fieldhost --import-landxml x.xml --job J --bogus", "fieldhost: unknown option --bogus\n"},
        {"fieldpeer --bogus", "fieldpeer: unknown option --bogus\n"},
        {"fieldpeer machine-pc --bogus", "fieldpeer: unknown option --bogus\n"},
    };
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.strError, FirstErrorLine(strBin + oCase.strCommand)) << oCase.strCommand;
    }
}

// What an import took, counted as it reads: one point, two points.
TEST(ProgramOptionsTest, TheImportsCountWhatTheyTook)
{
    const fs::path oFolder = fs::temp_directory_path() / ("import-counts-" + std::to_string(::getpid()));
    fs::remove_all(oFolder);
    fs::create_directories(oFolder);
    std::ofstream(oFolder / "one.txt") << "P1,100,200,10\n";
    std::ofstream(oFolder / "two.txt") << "P2,101,200,10\nP3,102,200,10\n";
    std::ofstream(oFolder / "codes.txt") << "TREE,3,A tree\n";
    const std::string strHost = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data data ";
    const struct
    {
        std::string strCommand;
        std::string strOut;
    } aCases[] = {
        {"--import-points one.txt --job J", "imported 1 point of one.txt into the job \"J\"\n"},
        {"--import-points two.txt --job J --add", "added 2 points of two.txt to the job \"J\"\n"},
        {"--import-codes codes.txt --job J", "imported 1 code of codes.txt into the job \"J\"\n"},
    };
    for (const auto& oCase : aCases)
    {
        const RunS oRun = RunIn(oFolder, strHost + oCase.strCommand);
        EXPECT_EQ(0, oRun.nStatus) << oCase.strCommand;
        EXPECT_EQ(oCase.strOut, oRun.strOut);
    }
    fs::remove_all(oFolder);
}

// What the host's page offers, its usage names: no option is only on the page.
TEST(ProgramOptionsTest, TheHostsUsageNamesEveryOptionOfItsPage)
{
    std::ifstream oPage(std::string(FIELD_SOURCE_DIR) + "/docs/host.md");
    const std::string strPage((std::istreambuf_iterator<char>(oPage)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(strPage.empty());
    const RunS oHelp = RunIn(fs::temp_directory_path(), std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --help");
    // The options in backquotes, as the page writes them; --help is the usage itself.
    static const std::regex s_oQuoted("`[^`]*`");
    static const std::regex s_oOption("--[a-z][a-z0-9-]*");
    std::set<std::string> setOptions;
    for (std::sregex_iterator it(strPage.begin(), strPage.end(), s_oQuoted), itEnd; it != itEnd; ++it)
    {
        const std::string strQuoted = it->str();
        for (std::sregex_iterator itOption(strQuoted.begin(), strQuoted.end(), s_oOption); itOption != itEnd; ++itOption)
        {
            setOptions.insert(itOption->str());
        }
    }
    ASSERT_GT(setOptions.size(), 20U);
    for (const std::string& strOption : setOptions)
    {
        if (strOption != "--help")
        {
            EXPECT_NE(oHelp.strOut.find(strOption + " "), std::string::npos) << strOption;
        }
    }
}
} // namespace

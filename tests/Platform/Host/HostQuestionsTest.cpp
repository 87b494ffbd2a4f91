// Every question the applications ask, answered by each key: the key captioned yes carries
// it out, the key captioned no leaves the job and the files as they were, and a key the box
// does not offer is not taken, leaves the box open and carries nothing out.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <functional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
enum class SetupE
{
    RoadJobs,
    PwkOnSdCard,
    // The demo's PWK files stored as the line CL of the job PickerMeas, whose start
    // chainage was then edited to 1000.
    PickerLineMoved,
    PilePoints
};

enum class AnswerE
{
    Yes,
    No,
    NotOffered
};

struct QuestionS
{
    const char* pszName;
    SetupE eSetup;
    std::string strOptions;
    // The keys that lead to the question; the last of them asks it.
    std::function<std::string()> fnToQuestion;
    const char* pszText;
    const char* pszNoKey;
    // Whether what the question asked for was done, from the data folder and the screens
    // after the answer.
    std::function<bool(const fs::path&, const std::vector<Tree>&)> fnDone;
};

std::string ReadText(const fs::path& oFile)
{
    std::ifstream oIn(oFile);
    return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
}

// The demo's walk on the stockpile up to (not including) the text given, which must be there.
std::string PileWalkUpTo(const std::string& strMark)
{
    const std::string strWalk = ReadText(fs::path(FIELD_SOURCE_DIR) / "demo" / "terravol-pile.keys");
    const size_t nMark = strWalk.find(strMark);
    return nMark == std::string::npos ? std::string("# no mark ") + strMark + "\n" : strWalk.substr(0, nMark);
}

// The demo's walk on the stockpile until its boundary is the convex hull, then an entry of
// the boundary page's extras, counted from the convex hull that the menu remembers.
std::string PileBoundaryExtra(int nDown)
{
    const std::string strHull = "F5\nDOWN\nDOWN\nDOWN\nDOWN\nF1\n";
    std::string strKeys = PileWalkUpTo(strHull) + strHull + "F6\nF6\nF5\n";
    for (int n = 0; n < nDown; ++n)
    {
        strKeys += "DOWN\n";
    }
    return strKeys + "F1\n";
}

// The demo's walk of the PWK picker up to its last F1, which stores the line.
std::string PickerStore()
{
    const std::string strWalk = ReadText(fs::path(FIELD_SOURCE_DIR) / "demo" / "pwk-picker.keys");
    return strWalk.substr(0, strWalk.rfind("F1\n") + 3);
}

// A new surface Pile of all 31 points of the demo stockpile, on its points page.
std::string PileWithAllPoints()
{
    std::string strKeys = "SELECT 4\nF1\nTEXT Pile\nF1\nF2\n";
    for (int n = 1; n <= 31; ++n)
    {
        strKeys += "SELECT " + std::to_string(n) + "\n";
    }
    return strKeys + "F1\n";
}

bool ScreenShows(const std::vector<Tree>& vScreens, const std::string& strPath, const std::string& strValue)
{
    for (const Tree& oScreen : vScreens)
    {
        if (oScreen.get<std::string>(strPath, "") == strValue)
        {
            return true;
        }
    }
    return false;
}

size_t RowsShown(const Tree& oScreen)
{
    size_t nRows = 0;
    for (const auto& oLine : oScreen.get_child("screen.lines"))
    {
        if (const auto oRows = oLine.second.get_child_optional("rows"))
        {
            nRows += oRows->size();
        }
    }
    return nRows;
}

const std::string TERRAVOL = "--load Terravol --start 16002 --meas-job DemoPile";

const QuestionS s_aQuestions[] = {
    {"delete a road job", SetupE::RoadJobs, "--load CorvaneTPS --start 10051",
     [] { return std::string("DOWN\nDOWN\nLIST\nDOWN\nF4\n"); }, "Delete Road job RoadJobA?", "F1",
     [](const fs::path& oData, const std::vector<Tree>&) { return !fs::exists(oData / "LocalMemory" / "RoadJobA.tdb"); }},
    {"overwrite a road task", SetupE::RoadJobs, "--load CorvaneTPS --start 10051",
     [] {
         return std::string("TEXT DemoMeas\nF1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF5\nF1\nF5\nTEXT Stringline1\nF1\n");
     },
     "A task named Stringline1 exists. Overwrite it?", "F1",
     [](const fs::path&, const std::vector<Tree>& vAfter) {
         return !vAfter.empty() && vAfter.front().get<std::string>("screen.dialog.title", "") != "Save Task";
     }},
    {"copy a PWK file to the local memory", SetupE::PwkOnSdCard, "--load PwkPicker --start 99002",
     [] { return std::string("ENTER\nF6\nF6\nF3\n"); }, "Copy ALN_CL to the local memory?", "F4",
     [](const fs::path& oData, const std::vector<Tree>&) { return fs::exists(oData / "LocalMemory" / "PWK" / "ALN_CL.PWK"); }},
    {"remove all points from a surface", SetupE::PilePoints, TERRAVOL, [] { return PileWithAllPoints() + "SHIFT F5\n"; },
     "Remove all points from the surface?", "F1",
     [](const fs::path&, const std::vector<Tree>& vAfter) { return !vAfter.empty() && RowsShown(vAfter.front()) == 0; }},
    {"delete a surface", SetupE::PilePoints, TERRAVOL,
     [] { return std::string("SELECT 4\nF1\nTEXT Pile\nF1\nESC\nSELECT 5\nF1\nSHIFT F4\n"); }, "Delete the surface Pile?",
     "F1",
     [](const fs::path&, const std::vector<Tree>& vAfter) {
         return !vAfter.empty() && vAfter.front().get<std::string>("screen.dialog.title", "") == "Surfaces and volumes";
     }},
    {"make the convex hull the boundary", SetupE::PilePoints, TERRAVOL,
     [] { return PileWalkUpTo("F5\nDOWN\nDOWN\nDOWN\nDOWN\nF1\n") + "F5\nDOWN\nDOWN\nDOWN\nDOWN\nF1\n"; },
     "Make the convex hull the boundary?", "F1",
     [](const fs::path&, const std::vector<Tree>& vAfter) {
         return ScreenShows(vAfter, "screen.box.text", "The boundary was put in order.");
     }},
    {"order the boundary by time", SetupE::PilePoints, TERRAVOL, [] { return PileBoundaryExtra(3); },
     "Order the boundary by the time its points were added?", "F1",
     [](const fs::path&, const std::vector<Tree>& vAfter) {
         return ScreenShows(vAfter, "screen.box.text", "The boundary was put in order.");
     }},
    {"order the boundary by nearest neighbour", SetupE::PilePoints, TERRAVOL, [] { return PileBoundaryExtra(4); },
     "Order the boundary by nearest neighbour?", "F1",
     [](const fs::path&, const std::vector<Tree>& vAfter) {
         return ScreenShows(vAfter, "screen.box.text", "The boundary was put in order.");
     }},
    {"overwrite a job line", SetupE::PickerLineMoved, "--load PwkPicker --start 99002", PickerStore,
     "Job PickerMeas holds a line of this name with another geometry. Overwrite it?", "F1",
     [](const fs::path&, const std::vector<Tree>& vAfter) {
         return ScreenShows(vAfter, "screen.message", "CL: start 0+000.000, length 540.000");
     }},
    {"overwrite a DXF file", SetupE::PilePoints, TERRAVOL,
     [] { return PileWalkUpTo("# F4 writes it to Pile.dxf") + "F4\nF1\n"; }, "Pile.dxf exists already. Overwrite it?", "F1",
     [](const fs::path& oData, const std::vector<Tree>&) { return ReadText(oData / "LocalMemory" / "Pile.dxf") != "old\n"; }},
};

class HostQuestionsTest : public HostRun::FolderTest
{
protected:
    HostQuestionsTest() : FolderTest("questions") {}

    void Prepare(SetupE eSetup) const
    {
        const fs::path oData = Data();
        switch (eSetup)
        {
        case SetupE::RoadJobs:
            ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
            ASSERT_EQ(0, System(HOST + " --import-landxml " + FIELD_SOURCE_DIR + "/demo/data/demo-road.xml --job RoadJobA"
                                       " --kind road --data " + Data()));
            break;
        case SetupE::PwkOnSdCard:
        case SetupE::PickerLineMoved:
            fs::create_directories(oData / "SDCard" / "PWK");
            for (const char* pszFile : {"ALN_CL.PWK", "PRF_CL.PWK"})
            {
                fs::copy_file(fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / pszFile, oData / "SDCard" / "PWK" / pszFile);
            }
            if (eSetup == SetupE::PickerLineMoved)
            {
                const std::string strPicker = HOST + " --data " + Data() + " --load PwkPicker --start 99002 --keys ";
                ASSERT_EQ(0, System(strPicker + FIELD_SOURCE_DIR + "/demo/pwk-picker.keys")) << Errors();
                std::ofstream(m_oFolder / "edit") << "DOWN\nDOWN\nENTER\nF3\nDOWN\nTEXT 1000\nF1\nF1\nESC\n";
                ASSERT_EQ(0, System(strPicker + (m_oFolder / "edit").string())) << Errors();
            }
            break;
        case SetupE::PilePoints:
            ASSERT_EQ(0, System(HOST + " --import-points " + FIELD_SOURCE_DIR + "/demo/data/demo-pile.txt --job DemoPile --data " +
                                Data()));
            std::ofstream(oData / "LocalMemory" / "Pile.dxf") << "old\n";
            break;
        }
    }
};

TEST_F(HostQuestionsTest, EachAnswerDoesWhatItsCaptionSays)
{
    for (const QuestionS& oQuestion : s_aQuestions)
    {
        const std::pair<const char*, AnswerE> aAnswers[] = {
            {"F6", AnswerE::Yes}, {oQuestion.pszNoKey, AnswerE::No}, {"ESC", AnswerE::NotOffered}, {"F2", AnswerE::NotOffered}};
        for (const auto& [pszKey, eAnswer] : aAnswers)
        {
            SCOPED_TRACE(std::string(oQuestion.pszName) + ", answered " + pszKey);
            fs::remove_all(m_oFolder);
            fs::create_directories(m_oFolder);
            Prepare(oQuestion.eSetup);
            const std::string strToQuestion = oQuestion.fnToQuestion();
            std::ofstream(m_oFolder / "keys") << strToQuestion << pszKey << "\nESC\nESC\nESC\nESC\nESC\nESC\n";
            const int nStatus = System(HOST + " --data " + Data() + " " + oQuestion.strOptions + " --screen json --keys " +
                                       (m_oFolder / "keys").string());
            const std::vector<Tree> vScreens = HostJson::ReadLines(m_oFolder / "out");

            // The question, with its captions.
            size_t nAsked = 0;
            while (nAsked < vScreens.size() && vScreens[nAsked].get<std::string>("screen.box.text", "") != oQuestion.pszText)
            {
                ++nAsked;
            }
            ASSERT_LT(nAsked, vScreens.size()) << Errors();
            std::set<std::pair<std::string, std::string>> setKeys;
            for (const auto& oKey : vScreens[nAsked].get_child("screen.box.keys"))
            {
                setKeys.emplace(oKey.second.get<std::string>("key"), oKey.second.get<std::string>("caption"));
            }
            EXPECT_EQ((std::set<std::pair<std::string, std::string>>{{oQuestion.pszNoKey, "NO"}, {"F6", "YES"}}), setKeys);
            ASSERT_LT(nAsked + 1, vScreens.size()) << Errors();
            // An answer shows no screen of its own: the next is that of the key that asked, or
            // of a box that follows; a key not taken shows the question still open.
            const Tree& oAnswered = vScreens[nAsked + 1];
            const bool bStillAsked = oAnswered.get<std::string>("screen.box.text", "") == oQuestion.pszText;
            EXPECT_EQ(eAnswer == AnswerE::NotOffered, bStillAsked);
            const std::vector<Tree> vAfter(vScreens.begin() + static_cast<long>(nAsked) + 1, vScreens.end());
            const bool bDone = oQuestion.fnDone(m_oFolder / "data", vAfter);
            EXPECT_EQ(eAnswer == AnswerE::Yes, bDone);
            if (eAnswer == AnswerE::NotOffered)
            {
                EXPECT_EQ(pszKey, oAnswered.get<std::string>("command"));
                EXPECT_FALSE(oAnswered.get<bool>("taken"));
                EXPECT_EQ(1, nStatus);
                EXPECT_NE(std::string::npos, Errors().find("no answer was left")) << Errors();
            }
        }
    }
}
} // namespace

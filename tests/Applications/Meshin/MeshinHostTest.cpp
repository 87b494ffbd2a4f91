// The DTM import through the host: the demo walk on the drawing ezdxf writes, read from its
// JSON screens and from the job file; and the file list of a device in any letter case.
#include "../../Platform/Host/HostJobFile.h"
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

// Gives each test its own data tree for the host program and removes it afterwards. The process id
// in the directory name keeps test processes running side by side apart. Tests within one process
// share the path, so they rely on the clean-up between them.
class MeshinHostTest : public ::testing::Test
{
protected:
    // Clearing first matters because a run that died before TearDown may have left files under a
    // process id that is now used again; remove_all accepts a path that does not exist. Creating
    // Data() also creates LocalMemory above it, so both storage places exist before the host
    // starts.
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-meshin-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(Data());
        fs::create_directories(m_oDir / "data" / "SDCard");
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    fs::path Data() const { return m_oDir / "data" / "LocalMemory" / "Data"; }

    // Runs the host once as a separate process and returns its screens, one tree for each line of
    // JSON it printed. strKeys is the path of a key file, not the keys themselves, and must be
    // complete on disk before the call. The path goes into a shell command unquoted, so it must
    // hold no blanks.
    std::vector<Tree> Walk(const std::string& strKeys) const
    {
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oDir / "data").string() +
                                       " --load Meshin --start 14002 --screen json --keys " + strKeys + " >" +
                                       (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()) & 0xff);
        return HostJson::ReadLines(m_oDir / "out");
    }
    fs::path m_oDir;
};

TEST_F(MeshinHostTest, TheDemoWalkImportsTheTerrainAndRefusesItsNameAgain)
{
    const std::string strMake = "/usr/bin/python3 " + std::string(FIELD_SOURCE_DIR) +
                                "/demo/data/make-demo-terrain.py " + Data().string();
    // The drawing has to exist before the host starts, so a failing generator ends the test here
    // rather than as a puzzling difference in the screens.
    ASSERT_EQ(0, std::system(strMake.c_str()));
    const std::vector<Tree> vecScreens = Walk(std::string(FIELD_SOURCE_DIR) + "/demo/meshin.keys");
    ASSERT_FALSE(vecScreens.empty());
    // The count is read from the last screen, after the whole key script has run.
    EXPECT_EQ(0, vecScreens.back().get<int>("assertions"));
    EXPECT_EQ("demo-terrain", HostJson::ValueLabelled(vecScreens.front(), "DXF file"));
    EXPECT_EQ("demo-terrain", HostJson::ValueLabelled(vecScreens.front(), "DTM job name"));
    const std::vector<std::pair<int, std::string>> vecBoxes = HostJobFile::MessageBoxes(vecScreens);
    // One box for the import and one for the second attempt under the same name. ASSERT protects
    // the indexing below.
    ASSERT_EQ(2u, vecBoxes.size());
    EXPECT_EQ(8657, vecBoxes[0].first);
    EXPECT_EQ("129 faces imported into the DTM job. Import another file?", vecBoxes[0].second);
    EXPECT_EQ(8651, vecBoxes[1].first);

    // This job is expected on SDCard, while the jobs of the later tests are expected in
    // LocalMemory.
    const fs::path oJob = m_oDir / "data" / "SDCard" / "demo-terrain.tdb";
    // The job records the importer that made it and its version.
    EXPECT_EQ(std::vector<std::string>{"demo-terrain|Meshin|v1.0.0|4"},
              HostJobFile::Query(oJob, "SELECT name, creator, description, sub_kind FROM job_header"));
    EXPECT_EQ((std::vector<std::string>{"BASE", "TOPO"}),
              HostJobFile::Query(oJob, "SELECT name FROM features WHERE type = 15 ORDER BY name"));
    EXPECT_TRUE(fs::exists(m_oDir / "data" / "LocalMemory" / "Meshin.log"));
}

// The main page and, behind F2, the settings' DXF page carry their own help numbers.
TEST_F(MeshinHostTest, TheMainPageAndTheDxfSettingsPageCarryTheirHelpNumbers)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Walk starts the process that reads it.
    std::ofstream(m_oDir / "keys") << "F2\nESC\nESC\n";
    const std::vector<Tree> vecScreens = Walk((m_oDir / "keys").string());
    // Screen 0 is the page before any key takes effect, screen 1 the answer to F2.
    ASSERT_GE(vecScreens.size(), 2u);
    EXPECT_EQ(619, vecScreens[0].get<long>("screen.dialog.help.id", 0));
    ASSERT_EQ("F2", vecScreens[1].get<std::string>("command"));
    ASSERT_EQ(1u, vecScreens[1].get_child("screen.tabs").size());
    EXPECT_EQ("DXF", vecScreens[1].get_child("screen.tabs").front().second.get<std::string>("title"));
    EXPECT_EQ(620, vecScreens[1].get<long>("screen.dialog.help.id", 0));
}

TEST_F(MeshinHostTest, AFileListedInUpperCaseIsTheFileOpenedAndAnEmptyDrawingLeavesNoJob)
{
    // One triangle with CRLF line ends. A 3DFACE has four corners, so the third is repeated as the
    // fourth: (0,0,1), (1,0,1), (0,1,1), (0,1,1).
    std::ofstream(Data() / "TERRAIN.DXF", std::ios::binary)
        << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n3DFACE\r\n8\r\nG\r\n10\r\n0\r\n20\r\n0\r\n30\r\n1\r\n11\r\n1\r\n"
           "21\r\n0\r\n31\r\n1\r\n12\r\n0\r\n22\r\n1\r\n32\r\n1\r\n13\r\n0\r\n23\r\n1\r\n33\r\n1\r\n0\r\nENDSEC\r\n"
           "0\r\nEOF\r\n";
    // Well formed with LF line ends, but its ENTITIES section is empty.
    std::ofstream(Data() / "blank.dxf", std::ios::binary) << "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    // A folder whose name ends like a drawing's, to show that the extension alone does not put an
    // entry in the list.
    fs::create_directories(Data() / "old.dxf");
    const fs::path oKeys = m_oDir / "k.keys";
    // The files in the search's order, the folder not listed: TERRAIN, then blank.
    std::ofstream(oKeys) << "DOWN\nSELECT 0\nF1\nF6\nSELECT 1\nF1\nF6\nESC\n";
    const std::vector<Tree> vecScreens = Walk(oKeys.string());
    // The entries show the names without extension but in the letter case of the disk. On a
    // case-sensitive file system that case is needed to find TERRAIN.DXF again.
    const Tree oFiles = HostJson::LineOf(vecScreens.front(), 3);
    std::vector<std::string> vecNames;
    for (const auto& oEntry : oFiles.get_child("entries"))
        vecNames.push_back(oEntry.second.get<std::string>("text"));
    EXPECT_EQ((std::vector<std::string>{"TERRAIN", "blank"}), vecNames);
    const std::vector<std::pair<int, std::string>> vecBoxes = HostJobFile::MessageBoxes(vecScreens);
    ASSERT_EQ(2u, vecBoxes.size());
    // 8657 reports the import, 8654 the drawing without faces. The box text is printed on failure
    // because the number alone says little.
    EXPECT_EQ(8657, vecBoxes[0].first) << vecBoxes[0].second;
    EXPECT_EQ(8654, vecBoxes[1].first) << vecBoxes[1].second;
    EXPECT_TRUE(fs::exists(m_oDir / "data" / "LocalMemory" / "TERRAIN.tdb"));
    EXPECT_FALSE(fs::exists(m_oDir / "data" / "LocalMemory" / "blank.tdb")) << "no face, no job";
}
TEST_F(MeshinHostTest, ARefusedDrawingLeavesNoJobAndPolylinesBesideTheFacesAreSkipped)
{
    // A binary DXF, which the import refuses; and faces with 3D polylines around them.
    constexpr char aBINARY[] = "AutoCAD Binary DXF\r\n\x1a\0\0\0";
    // The length is passed explicitly because the signature contains zero bytes: 24 bytes are
    // written, where a string built from the pointer alone would stop after 21.
    std::ofstream(Data() / "BINARY.DXF", std::ios::binary) << std::string(aBINARY, sizeof aBINARY - 1);
    // Flag 70 with value 8 marks a 3D polyline. Its vertices use the same group codes 10, 20 and
    // 30 as a face's first corner, so the import must tell them apart by entity. The block stands
    // both before and after the face to cover entering and leaving it.
    const std::string strPolyline = "0\nPOLYLINE\n8\nL\n66\n1\n70\n8\n0\nVERTEX\n8\nL\n10\n0\n20\n0\n30\n1\n"
                                    "0\nVERTEX\n8\nL\n10\n3\n20\n4\n30\n2\n0\nSEQEND\n8\nL\n";
    std::ofstream(Data() / "LINES.DXF", std::ios::binary)
        << "0\nSECTION\n2\nENTITIES\n" + strPolyline +
               "0\n3DFACE\n8\nG\n10\n0\n20\n0\n30\n1\n11\n1\n21\n0\n31\n1\n12\n0\n22\n1\n32\n1\n13\n0\n23\n1\n"
               "33\n1\n" +
               strPolyline + "0\nENDSEC\n0\nEOF\n";
    // BINARY is expected as entry 0 and LINES as entry 1, which the order of the boxes below
    // confirms.
    const fs::path oKeys = m_oDir / "k.keys";
    std::ofstream(oKeys) << "DOWN\nSELECT 0\nF1\nF6\nSELECT 1\nF1\nF6\nESC\n";
    const std::vector<std::pair<int, std::string>> vecBoxes = HostJobFile::MessageBoxes(Walk(oKeys.string()));
    ASSERT_EQ(2u, vecBoxes.size());
    EXPECT_EQ(8656, vecBoxes[0].first) << vecBoxes[0].second;
    EXPECT_EQ(8657, vecBoxes[1].first) << vecBoxes[1].second;
    EXPECT_FALSE(fs::exists(m_oDir / "data" / "LocalMemory" / "BINARY.tdb"));
    EXPECT_TRUE(fs::exists(m_oDir / "data" / "LocalMemory" / "LINES.tdb"));
    // Nor a job under its temporary name.
    std::vector<std::string> vecJobs;
    // Collects finished jobs and names beginning with .newjob-; rfind with position 0 is a test
    // for a prefix. Only one name may remain, so the unspecified order of the directory iterator
    // does not matter.
    for (const auto& oEntry : fs::directory_iterator(m_oDir / "data" / "LocalMemory"))
        if (oEntry.path().extension() == ".tdb" || oEntry.path().filename().string().rfind(".newjob-", 0) == 0)
            vecJobs.push_back(oEntry.path().filename().string());
    EXPECT_EQ(std::vector<std::string>{"LINES.tdb"}, vecJobs);
}
} // namespace

// The LandXML export in the host: the demo's walks on the demo stockpile, the file read back
// as XML against the job's points, the overwrite question before a second run, the settings'
// version and design job, DemoRoad's alignments read back by the LandXML import, and the
// export through the demo's style sheet against what xsltproc makes of the same LandXML.
#include "HostJson.h"
#include "HostRunFolder.h"
#include "LandXmlChecker.h"
#include "LandXmlToJbX/LandXmlReaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
// A std::string, so that a path literal can be appended with +, which two literals do not allow.
const std::string SOURCE = FIELD_SOURCE_DIR;

// The demo jobs are not imported for every test: those that need them call ImportDemo first, and
// the WGS84 test stores a job of its own. The host runs as a separate process on Data(), and the
// tests then compare its JSON screens and the files it left there.
class HostXportalTest : public HostRun::FolderTest
{
protected:
    HostXportalTest() : FolderTest("xportal") {}

    // Where the exports are found. The style sheets are put in "Format" beside this "Data" folder.
    fs::path DataFile(const std::string& strName) const { return fs::path(Data()) / "LocalMemory" / "Data" / strName; }

    // The job's points by id: northing, easting and height as the file writes them.
    std::map<std::string, std::string> JobPoints(const std::string& strJob) const
    {
        // The data root is set on the class, not on a connection, so it comes before Open. It is
        // the same folder that the host is given with --data.
        ODM::DbStorageC::SetDataRoot(Data());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC::FromUtf8(strJob), ODM::DbDatabaseC::OM_Read);
        std::map<std::string, std::string> mapPoints;
        ODM::DbPointS oPoint;
        for (const ODM::DbObjectC& oRef : oDb.FindPoints(ODM::DbPointFilterS()))
        {
            oDb.LoadPoint(oRef, oPoint);
            char szText[96];
            // The test prints the numbers read from the file with this same format, so both sides
            // compare as text whatever trailing zeros the file has: 120.0370 and 120.037 both
            // become "120.037".
            std::snprintf(szText, sizeof(szText), "%.15g %.15g %.15g", oPoint.m_dNorth, oPoint.m_dEast, oPoint.m_dHeight);
            // Keyed by id, so the order in which the points are found does not matter for the
            // comparison.
            mapPoints[oPoint.m_strId.ToUtf8()] = szText;
        }
        return mapPoints;
    }

    // Whether the screen shows a line of that label.
    static bool Shows(const Tree& oScreen, const std::string& strLabel)
    {
        for (const auto& oEntry : oScreen.get_child("screen.lines"))
        {
            if (oEntry.second.get<std::string>("label") == strLabel)
            {
                return true;
            }
        }
        return false;
    }

    // Gives the pile as the job to export and the road as the design job that can be chosen later
    // in the walk.
    void ImportDemo()
    {
        ASSERT_EQ(0, System(HOST + " --import-points " + SOURCE + "/demo/data/demo-pile.txt --job DemoPile --data " + Data()));
        ASSERT_EQ(0, System(HOST + " --import-landxml " + SOURCE + "/demo/data/demo-road.xml --job DemoRoad --device local --data " +
                            Data() + " --kind road"));
    }

    // Binary mode keeps line ends as they are, which the byte-for-byte comparison of the CSV
    // relies on. A file that cannot be opened reads as an empty string.
    static std::string Read(const fs::path& oPath)
    {
        std::ifstream oIn(oPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
};

// One walk makes all the exports, so the checks follow its order and each found index is the
// starting point of the next search.
TEST_F(HostXportalTest, TheDemoPileGoesOutAsLandXmlThenAs10ThenWithTheDemoRoad)
{
    ImportDemo();
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Xportal --start 14052 --meas-job DemoPile --screen json --keys " +
                        SOURCE + "/demo/xportal-export.keys"))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    // The first line is the start screen, before any key is taken.
    const Tree& oStart = vLines.front();
    EXPECT_EQ("LandXML export", oStart.get<std::string>("screen.dialog.title"));
    // The default 0 turns a missing help id into a plain mismatch.
    EXPECT_EQ(314, oStart.get<long>("screen.dialog.help.id", 0));
    EXPECT_EQ("DemoPile", HostJson::ValueLabelled(oStart, "Job"));
    EXPECT_EQ("DemoPile.xml", HostJson::ValueLabelled(oStart, "File name"));
    EXPECT_EQ("Data", HostJson::ValueLabelled(oStart, "Directory"));
    EXPECT_EQ("Local memory", HostJson::ValueLabelled(oStart, "Export to"));
    EXPECT_EQ("None", HostJson::ValueLabelled(oStart, "Design kind"));
    // With the design kind "None" there is no job to choose, so its line must be absent, not just
    // empty.
    EXPECT_FALSE(Shows(oStart, "Design job"));
    const size_t nWritten = HostJson::Find(vLines, "(message box)");
    EXPECT_EQ(8001, vLines[nWritten].get<long>("screen.box.number"));
    EXPECT_EQ("Written: 31 points, 0 lines and areas, 0 set-ups, 0 observations, 0 surfaces and alignments. Another export?",
              vLines[nWritten].get<std::string>("screen.box.text"));
    // The settings: 1.0 takes the design job's line away at once.
    const size_t nSettings = HostJson::Find(vLines, "F2", nWritten);
    EXPECT_EQ("LandXML export settings", vLines[nSettings].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("[x]", HostJson::ValueLabelled(vLines[nSettings], "Set-ups"));
    EXPECT_EQ("[ ]", HostJson::ValueLabelled(vLines[nSettings], "Observations"));
    EXPECT_EQ(315, vLines[nSettings].get<long>("screen.dialog.help.id", 0));
    // The LandXML page: its option first, then the version and the design job's box.
    EXPECT_EQ(316, vLines[nSettings + 1].get<long>("screen.dialog.help.id", 0));
    EXPECT_EQ("Yes", HostJson::ValueLabelled(vLines[nSettings + 1], "LandXML option"));
    EXPECT_EQ("[x]", HostJson::ValueLabelled(vLines[nSettings + 1], "Offer a design job"));
    // Counted from the F2 that opened the settings: one key on is the LandXML page, three keys on
    // the version is 1.0 and the box has gone from that same page.
    EXPECT_FALSE(Shows(vLines[nSettings + 3], "Offer a design job"));
    EXPECT_EQ("1.0", HostJson::ValueLabelled(vLines[nSettings + 3], "LandXML version"));
    // One key further the export screen itself has lost the design kind, so the version chosen in
    // the settings reaches it too.
    EXPECT_FALSE(Shows(vLines[nSettings + 4], "Design kind"));
    // Yes kept the page; the second F1 asks before it overwrites.
    const size_t nAsked = HostJson::Find(vLines, "(message box)", nSettings);
    EXPECT_EQ(8004, vLines[nAsked].get<long>("screen.box.number"));
    EXPECT_EQ("The file DemoPile.xml exists. Overwrite it?", vLines[nAsked].get<std::string>("screen.box.text"));
    // 1.2 again with its design job offered, and the kind road: the job line offers the road
    // jobs, the file is named after DemoRoad, and the job's coordinate system goes.
    const size_t nOffered = HostJson::Find(vLines, "ENTER", HostJson::Find(vLines, "F2", nAsked));
    EXPECT_EQ("[x]", HostJson::ValueLabelled(vLines[nOffered], "Offer a design job"));
    // Starts one line past the ENTER just checked, so that only a later SELECT 1 can match.
    const size_t nRoad = HostJson::Find(vLines, "SELECT 1", nOffered + 1);
    EXPECT_EQ("Road", HostJson::ValueLabelled(vLines[nRoad], "Design kind"));
    EXPECT_EQ("DemoRoad", HostJson::ValueLabelled(vLines[nRoad], "Job"));
    EXPECT_EQ("DemoRoad.xml", HostJson::ValueLabelled(vLines[nRoad], "File name"));
    EXPECT_FALSE(Shows(vLines[nRoad], "Coord. system"));
    const size_t nLast = HostJson::Find(vLines, "(message box)", nRoad);
    // The design job replaces the measured one as the source: no points are counted now, only the
    // road's 5 surfaces and alignments.
    EXPECT_EQ("Written: 0 points, 0 lines and areas, 0 set-ups, 0 observations, 5 surfaces and alignments. Another export?",
              vLines[nLast].get<std::string>("screen.box.text"));
    // The last line is no screen: it carries the exit value and the assertion count at its top
    // level.
    EXPECT_EQ(3, vLines.back().get<long>("exit"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));

    // The pile's points as the 1.0 export left them; DemoRoad's file of its alignments.
    const fs::path oFile = DataFile("DemoRoad.xml");
    // Three separate checks of the road's file, each of which gives an empty result when it finds
    // nothing wrong.
    EXPECT_EQ("", TestSupport::Xmllint(oFile.string()));
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(oFile.string()));
    EXPECT_EQ("", TestSupport::SchemaErrors(oFile.string()));
    pugi::xml_document oDocument;
    ASSERT_TRUE(oDocument.load_file(DataFile("DemoPile.xml").c_str()));
    // The application that wrote the file, with its version.
    EXPECT_STREQ("Xportal", oDocument.child("LandXML").child("Application").attribute("name").value());
    EXPECT_STREQ("1.0", oDocument.child("LandXML").child("Application").attribute("version").value());
    std::map<std::string, std::string> mapWritten;
    for (const pugi::xml_node oPoint : oDocument.child("LandXML").child("CgPoints").children("CgPoint"))
    {
        // Numbers that sscanf does not reach stay 0 instead of being undefined.
        double adValue[3] = {};
        std::sscanf(oPoint.text().get(), "%lf %lf %lf", &adValue[0], &adValue[1], &adValue[2]);
        char szText[96];
        std::snprintf(szText, sizeof(szText), "%.15g %.15g %.15g", adValue[0], adValue[1], adValue[2]);
        mapWritten[oPoint.attribute("name").value()] = szText;
    }
    // Comparing whole maps catches a lost point, an added one and a changed coordinate alike.
    EXPECT_EQ(JobPoints("DemoPile"), mapWritten);
    // The alignments as the demo design gives them, read back by the LandXML import.
    LandXmlToJbX::LandXmlReaderC oReader;
    // The written file and the demo's source go through the same reader, so the designs are
    // compared and not their XML text, which may differ in layout.
    const LandXmlToJbX::LandXmlDesignC oWritten = oReader.ReadText(Read(oFile));
    const LandXmlToJbX::LandXmlDesignC oDesign = oReader.ReadText(Read(SOURCE + "/demo/data/demo-road.xml"));
    // With the counts equal, looking up each design alignment by name is enough, and the order in
    // the file is free to differ.
    ASSERT_EQ(oDesign.m_vecAlignments.size(), oWritten.m_vecAlignments.size());
    for (const auto& oLine : oDesign.m_vecAlignments)
    {
        SCOPED_TRACE(oLine.strName);
        const auto* poBack = oWritten.FindAlignment(oLine.strName);
        // Fatal, because the pointer is used on the next line.
        ASSERT_NE(nullptr, poBack);
        EXPECT_NEAR(oLine.dLength, poBack->dLength, 1e-6);
        // The element counts must agree before the loops below use one index for both designs.
        ASSERT_EQ(oLine.vecHz.size(), poBack->vecHz.size());
        ASSERT_EQ(oLine.vecVt.size(), poBack->vecVt.size());
        for (size_t n = 0; n < oLine.vecHz.size(); ++n)
        {
            // A tolerance is used because the coordinates have been through decimal text on their
            // way out and back.
            EXPECT_NEAR(oLine.vecHz[n].oEnd.dEast, poBack->vecHz[n].oEnd.dEast, 1e-6);
            EXPECT_NEAR(oLine.vecHz[n].oEnd.dNorth, poBack->vecHz[n].oEnd.dNorth, 1e-6);
            EXPECT_NEAR(oLine.vecHz[n].dStation, poBack->vecHz[n].dStation, 1e-6);
        }
        for (size_t n = 0; n < oLine.vecVt.size(); ++n)
        {
            EXPECT_NEAR(oLine.vecVt[n].dStartHeight, poBack->vecVt[n].dStartHeight, 1e-6);
            EXPECT_NEAR(oLine.vecVt[n].dStation, poBack->vecVt[n].dStation, 1e-6);
        }
    }
}

// A point kept in WGS84 goes out in the job's grid, as the text export gives it; one kept in a
// frame the job cannot give in its grid is left out, and a box of its own says how many before
// the counts of what was written.
TEST_F(HostXportalTest, AWgs84PointGoesOutInTheGridAndOneOfNoGridIsLeftOutAndSaid)
{
    // The WGS84 point is stored in radians: longitude 8.4 degrees is about 0.146608 and latitude
    // 47.2 degrees about 0.823795.
    constexpr double RAD_PER_DEG = 3.14159265358979323846 / 180.0;
    {
        // The job is written straight through the ODM classes. The block around it ends the
        // database and connection objects before the host is started on the same folder.
        ODM::DbStorageC::SetDataRoot(Data());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Geo"), ODM::DbDatabaseC::OM_OpenOrCreate);
        // A transverse Mercator grid whose origin, latitude 47.2 and longitude 8.4, has the
        // coordinates east 2000 and north 5000. A point stored exactly there has a known grid
        // position without any projection being calculated in the test.
        oDb.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"),
                                    "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m");
        // One point for each outcome: P1 with kind 3 is written as stored, G7 with kind 1 holds
        // longitude and latitude at the grid's origin and is converted, and X1 with kind 2 is the
        // one left out.
        const struct
        {
            const wchar_t* pszId;
            double dEast, dNorth, dHeight;
            short nKind;
        } aPoints[] = {{L"P1", 1000.5, 2000.25, 10.125, 3},
                       {L"G7", 8.4 * RAD_PER_DEG, 47.2 * RAD_PER_DEG, 500.0, 1},
                       {L"X1", 6.0e5, 4.0e6, 4.7e6, 2}};
        for (const auto& oStored : aPoints)
        {
            // A new object for each point, so no field is carried over from the one before.
            ODM::DbPointS oPoint;
            oPoint.m_strId = oStored.pszId;
            oPoint.m_dEast = oStored.dEast;
            oPoint.m_dNorth = oStored.dNorth;
            oPoint.m_dHeight = oStored.dHeight;
            oPoint.m_nCoordSystemKind = oStored.nKind;
            oDb.StorePoint(oPoint);
        }
    }
    // F1 starts the export, ENTER leaves the first box and the last F1 answers the second.
    std::ofstream(m_oFolder / "keys") << "F1\nENTER\nF1\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Xportal --start 14052 --meas-job Geo --screen json --keys " +
                        (m_oFolder / "keys").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    std::vector<std::string> vBoxes;
    for (const Tree& oLine : vLines)
    {
        // Lines without a box, the closing line among them, read as 0 and are passed over.
        if (oLine.get<long>("screen.box.number", 0) != 0)
        {
            vBoxes.push_back(std::to_string(oLine.get<long>("screen.box.number")) + " " + oLine.get<std::string>("screen.box.text"));
        }
    }
    // Fixes the number of boxes and their order as well as their text. The counts add up to the
    // three stored points: 1 left out and 2 written.
    EXPECT_EQ((std::vector<std::string>{"1920 Points not written, kept in a frame that cannot be given in the job's "
                                        "coordinate system: 1.",
                                        "8001 Written: 2 points, 0 lines and areas, 0 set-ups, 0 observations, 0 surfaces and "
                                        "alignments. Another export?"}),
              vBoxes);
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
    pugi::xml_document oDocument;
    ASSERT_TRUE(oDocument.load_file(DataFile("Geo.xml").c_str()));
    std::map<std::string, std::string> mapWritten;
    for (const pugi::xml_node oPoint : oDocument.child("LandXML").child("CgPoints").children("CgPoint"))
    {
        // The file's own text is kept here, unlike in the pile's test, so the check of P1 also
        // covers how the numbers are written: northing first and no trailing zeros.
        mapWritten[oPoint.attribute("name").value()] = oPoint.text().get();
    }
    // Two entries, with P1 and G7 both checked below, leave no room for X1.
    ASSERT_EQ(2u, mapWritten.size());
    EXPECT_EQ("2000.25 1000.5 10.125", mapWritten["P1"]);
    double adValue[3] = {};
    // Fatal unless all three numbers are read. If G7 were missing, the map would give an empty
    // text and the scan would fail here.
    ASSERT_EQ(3, std::sscanf(mapWritten["G7"].c_str(), "%lf %lf %lf", &adValue[0], &adValue[1], &adValue[2]));
    // The grid's origin again, northing before easting. The converted values are compared with a
    // tolerance, as a projection does not give exact decimals.
    EXPECT_NEAR(5000.0, adValue[0], 1e-4);
    EXPECT_NEAR(2000.0, adValue[1], 1e-4);
    EXPECT_NEAR(500.0, adValue[2], 1e-4);
}

// The same sheet is applied twice to the same job, once by the host and once by xsltproc to the
// host's LandXML export, and the two files must be identical.
TEST_F(HostXportalTest, TheStyleSheetsFileIsWhatXsltprocMakesOfTheLandXml)
{
    ImportDemo();
    const fs::path oFormat = fs::path(Data()) / "LocalMemory" / "Format";
    // The sheet has to be in place before the host starts, since the start screen already shows
    // it.
    fs::create_directories(oFormat);
    fs::copy_file(SOURCE + "/demo/data/points-csv.xsl", oFormat / "points-csv.xsl");
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Xportal --start 14056 --meas-job DemoPile --screen json --keys " +
                        SOURCE + "/demo/xportal-stylesheet.keys"))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    const Tree& oStart = vLines.front();
    EXPECT_EQ("Export through a style sheet", oStart.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(644, oStart.get<long>("screen.dialog.help.id", 0));
    EXPECT_EQ("points-csv.xsl", HostJson::ValueLabelled(oStart, "Style sheet"));
    // The sheet's description below its heading, and the file name last.
    EXPECT_EQ("Description", HostJson::LineOf(oStart, 8).get<std::string>("value"));
    EXPECT_EQ("Points as CSV: name, easting, northing, height, code", HostJson::LineOf(oStart, 9).get<std::string>("value"));
    EXPECT_EQ("DemoPile.csv", HostJson::ValueLabelled(oStart, "File name"));
    // The line with id 3 is the file name's; being last here, it stands below the sheet's
    // description.
    EXPECT_EQ(3, oStart.get_child("screen.lines").back().second.get<long>("id"));
    EXPECT_EQ(8001, vLines[HostJson::Find(vLines, "(message box)")].get<long>("screen.box.number"));
    EXPECT_EQ(3, vLines.back().get<long>("exit"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));

    // The LandXML of the same job, and xsltproc on it.
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Xportal --start 14052 --meas-job DemoPile --keys " +
                        SOURCE + "/demo/xportal-stylesheet.keys"))
        << Errors();
    const std::string strExpected =
        TestSupport::Xsltproc((oFormat / "points-csv.xsl").string(), DataFile("DemoPile.xml").string());
    // An empty result would match a missing CSV file, which Read also gives as an empty string.
    ASSERT_FALSE(strExpected.empty());
    const std::string strWritten = Read(DataFile("DemoPile.csv"));
    EXPECT_EQ(strExpected, strWritten);
    // The comparison alone could not show a mistake that both sides share, so the heading and
    // first row are fixed too. Position 0 means nothing stands before the heading. The sheet puts
    // easting first, while the LandXML has northing first.
    EXPECT_EQ(0U, strWritten.find("Name,Easting,Northing,Height,Code\n1,3014.888,6001.828,120.037,BASE\n"));
}

TEST_F(HostXportalTest, ABrokenStyleSheetSaysWhyOnTheScreenAndWritesNothing)
{
    ImportDemo();
    const fs::path oFormat = fs::path(Data()) / "LocalMemory" / "Format";
    fs::create_directories(oFormat);
    // Only this sheet is copied, so the export has no working one to use in its place.
    fs::copy_file(SOURCE + "/tests/Platform/Jbx2Xml/sheets/broken.xsl", oFormat / "broken.xsl");
    const fs::path oKeys = m_oFolder / "broken.keys";
    std::ofstream(oKeys) << "F1\nF6\nESC\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Xportal --start 14056 --meas-job DemoPile --screen json --keys " +
                        oKeys.string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    const size_t nBox = HostJson::Find(vLines, "(message box)");
    EXPECT_EQ(8010, vLines[nBox].get<long>("screen.box.number"));
    const std::string strText = vLines[nBox].get<std::string>("screen.box.text");
    // Position 0 means that the text begins with this sentence; the reason follows it and must
    // name the sheet.
    EXPECT_EQ(0U, strText.find("The style sheet failed, nothing was written: ")) << strText;
    EXPECT_NE(std::string::npos, strText.find("broken.xsl")) << strText;
    EXPECT_EQ(2, vLines.back().get<long>("exit"));
    // Neither the file nor anything beside it.
    EXPECT_TRUE(fs::is_empty(fs::path(Data()) / "LocalMemory" / "Data"));
}

// A data folder that cannot be written, as on a write-protected card: the box says so, and
// nothing is written. Run as "nobody" when the tests run as root, who writes through any
// permission.
TEST_F(HostXportalTest, AFolderThatCannotBeWrittenIsSaidToBeWriteProtected)
{
    ImportDemo();
    const fs::path oTarget = fs::path(Data()) / "LocalMemory" / "Data";
    // The folder must exist before its write permission can be taken away; if it is already there,
    // this does nothing.
    fs::create_directories(oTarget);
    // Stays empty for an ordinary user, and the host is then started directly.
    std::string strAs;
    if (geteuid() == 0)
    {
        constexpr uid_t NOBODY = 65534;
        // Tries out whether that user can start the host and enter the data folder. A missing
        // setpriv also gives a non-zero status, so the test is skipped there as well.
        if (std::system(("setpriv --reuid=65534 --regid=65534 --clear-groups sh -c '" + HOST +
                         " --help >/dev/null 2>&1 && test -x " + Data() + "'")
                            .c_str()) != 0)
        {
            GTEST_SKIP() << "the unprivileged user cannot reach the host here";
        }
        // The host must still be able to write everywhere else in the data folder, or it could
        // fail for another reason than the one tested. The target keeps root as its owner, so the
        // unprivileged user falls under the permissions for others.
        for (const fs::directory_entry& oEntry : fs::recursive_directory_iterator(Data()))
        {
            if (oEntry.path() != oTarget)
            {
                ASSERT_EQ(0, chown(oEntry.path().c_str(), NOBODY, NOBODY)) << oEntry.path();
            }
        }
        // The recursive iterator gives the entries below Data() but not Data() itself.
        ASSERT_EQ(0, chown(Data().c_str(), NOBODY, NOBODY));
        strAs = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    // Taken away for owner, group and others, so it holds whoever runs the host: 0755 becomes
    // 0555. It comes after the import and the change of owners.
    fs::permissions(oTarget, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const fs::path oKeys = m_oFolder / "protected.keys";
    std::ofstream(oKeys) << "F1\nF6\nESC\n";
    // The status is kept and checked only after the permission is back, because a failing ASSERT
    // leaves the test at once and the folder would stay read-only.
    const int nExit = System(strAs + HOST + " --data " + Data() + " --load Xportal --start 14052 --meas-job DemoPile --screen json --keys " +
                             oKeys.string());
    fs::permissions(oTarget, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(0, nExit) << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    const size_t nBox = HostJson::Find(vLines, "(message box)");
    // The broken style sheet gives the same box number, so only the text tells the two causes
    // apart.
    EXPECT_EQ(8010, vLines[nBox].get<long>("screen.box.number"));
    EXPECT_EQ("The medium is write-protected: the file could not be written; an older file of that name is unchanged.",
              vLines[nBox].get<std::string>("screen.box.text"));
    // No partly written file may be left behind either.
    EXPECT_TRUE(fs::is_empty(oTarget));
}
} // namespace

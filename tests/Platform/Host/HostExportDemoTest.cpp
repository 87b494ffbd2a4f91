// The simple ASCII export in the host: the demo's walks on the demo stockpile, a job whose
// codes hold delimiters, quotes and tabs written with each delimiter, each file read back by
// Python's csv module against the job's points read with sqlite3, and a coded job with a
// point kept in WGS84 and one that cannot be converted.
#include "HostJson.h"
#include "HostRunFolder.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbVariantC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbUndefined.h"

#include <fstream>
#include <numbers>
#include <tuple>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
// CHECK is built from SOURCE, so SOURCE must stay defined before it: constants of one file are
// initialised in the order they are written.
const std::string SOURCE = FIELD_SOURCE_DIR;
// The blank at the end matters, since the callers append the exported file, the job's database and
// the delimiter's name directly to this string.
const std::string CHECK = "/usr/bin/python3 " + SOURCE + "/tests/Applications/Plaintab/check_ascii_export.py ";

// Each test brings a job into the data folder, lets the host walk through the export with a file
// of keys, then judges two things: the screens the host printed as JSON and the file it wrote.
class HostExportDemoTest : public HostRun::FolderTest
{
protected:
    HostExportDemoTest() : FolderTest("plaintab") {}

    // Runs the export application on a job with the keys of a file and returns the host's exit
    // status. The host's output is moved from "out" to "screens" before the status is returned, so
    // a later System call, such as the Python check, does not write over the screens, and they can
    // be read after a failed run too.
    int Export(const std::string& strJob, const std::string& strKeys)
    {
        const int nStatus = System(HOST + " --data " + Data() + " --load Plaintab --start 14055 --meas-job " + strJob +
                                   " --screen json --keys " + strKeys);
        fs::rename(m_oFolder / "out", m_oFolder / "screens");
        return nStatus;
    }
    // Exported files lie in LocalMemory/Data, while the job databases (.tdb) lie one level higher,
    // in LocalMemory itself.
    fs::path DataFile(const std::string& strName) const { return fs::path(Data()) / "LocalMemory" / "Data" / strName; }
    // Opened in binary so that the line ends are compared byte for byte. A file that cannot be
    // opened reads as an empty string, which then fails the comparison with the expected text.
    static std::string Read(const fs::path& oPath)
    {
        std::ifstream oIn(oPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
};

TEST_F(HostExportDemoTest, TheDemoPileGoesOutWithItsCodesAndIsOverwrittenOnlyWhenTheAnswerIsYes)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + SOURCE + "/demo/data/demo-pile.txt --job DemoPile --data " + Data()));
    ASSERT_EQ(0, Export("DemoPile", SOURCE + "/demo/plaintab-export.keys")) << Errors();
    std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    ASSERT_FALSE(vLines.empty());
    // The first line is the page as it opens, before any key: the file name is proposed from the
    // job's name, and the example shows commas and no code column. The settings made by the keys
    // change both, as the example after F1 shows.
    const Tree& oStart = vLines.front();
    EXPECT_EQ("ASCII export", oStart.get<std::string>("screen.dialog.title"));
    // The default 0 makes a screen without a help number fail here as an unequal value.
    EXPECT_EQ(617, oStart.get<long>("screen.dialog.help.id", 0));
    EXPECT_EQ("DemoPile", HostJson::ValueLabelled(oStart, "Job"));
    EXPECT_EQ("DemoPile.txt", HostJson::ValueLabelled(oStart, "File name"));
    EXPECT_EQ("PtID,East,North,Elev", HostJson::ValueLabelled(oStart, "Example"));
    const size_t nBack = HostJson::Find(vLines, "F1");
    EXPECT_EQ("PtID;East;North;Elev;Code", HostJson::ValueLabelled(vLines[nBack], "Example"));
    // The search starts at the screen after F1, so a box shown earlier would not be taken for the
    // one that ends the export.
    const size_t nDone = HostJson::Find(vLines, "(message box)", nBack);
    EXPECT_EQ(1067, vLines[nDone].get<long>("screen.box.number"));
    // No further export: the application ends, with -1 whatever way its export ended.
    EXPECT_EQ(-1, vLines.back().get<long>("exit"));

    const std::string strFile = Read(DataFile("DemoPile.txt"));
    // Position 0 means that the file begins with this point, with no heading line before it. The
    // row has the five columns of the example: id, east, north and height with three decimals,
    // then the code.
    EXPECT_EQ(0u, strFile.find("1;3014.888;6001.828;120.037;BASE\n"));
    const std::string strJob = (fs::path(Data()) / "LocalMemory" / "DemoPile.tdb").string();
    // The script's exit status is the verdict on the whole file; if it is not 0, the script's own
    // output is added to the failure.
    EXPECT_EQ(0, System(CHECK + DataFile("DemoPile.txt").string() + " " + strJob + " semicolon")) << Read(m_oFolder / "out");

    // The second walk: no, which keeps the file and puts the cursor on its name; then yes.
    std::ofstream(DataFile("DemoPile.txt")) << "kept\n";
    // Takes away the first walk's screens, so that what is read next can only come from the second
    // walk.
    fs::remove(m_oFolder / "screens");
    ASSERT_EQ(0, Export("DemoPile", SOURCE + "/demo/plaintab-again.keys")) << Errors();
    vLines = HostJson::ReadLines(m_oFolder / "screens");
    const size_t nAsked = HostJson::Find(vLines, "(message box)");
    EXPECT_EQ(1060, vLines[nAsked].get<long>("screen.box.number"));
    EXPECT_EQ("The file DemoPile.txt on Local memory exists already. Overwrite it?",
              vLines[nAsked].get<std::string>("screen.box.text"));
    // The F1 looked for is the first one after the question, the key that answers it with no.
    const size_t nNo = HostJson::Find(vLines, "F1", nAsked);
    EXPECT_TRUE(HostJson::LineOf(vLines[nNo], 6).get<bool>("focus"));
    // The export is started again from the page, so the same question comes a second time; this
    // time it is answered with yes and the next screen is the closing box.
    EXPECT_EQ(1060, vLines[nNo + 1].get<long>("screen.box.number"));
    EXPECT_EQ(1067, vLines[nNo + 2].get<long>("screen.box.number"));
    // Equality with the whole first export shows that "kept" was replaced and that nothing was
    // appended to it.
    EXPECT_EQ(strFile, Read(DataFile("DemoPile.txt")));
}

// The settings give their help number; SHIFT F5 on them names the application, its version
// with the version's date and its number.
TEST_F(HostExportDemoTest, TheSettingsAboutBoxGivesTheVersionWithItsDate)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + SOURCE + "/demo/data/demo-pile.txt --job DemoPile --data " + Data()));
    // One key a line: F2 opens the settings, SHIFT F5 the box, ENTER closes it, ESC leaves the
    // settings and SHIFT F6 quits without an export.
    std::ofstream(m_oFolder / "about.keys") << "F2\nSHIFT F5\nENTER\nESC\nSHIFT F6\n";
    ASSERT_EQ(0, Export("DemoPile", (m_oFolder / "about.keys").string())) << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    const size_t nSettings = HostJson::Find(vLines, "F2");
    // The index is checked before it is used as a subscript; an ASSERT ends the test here, where
    // an EXPECT would go on to read the element.
    ASSERT_LT(nSettings, vLines.size());
    EXPECT_EQ(618, vLines[nSettings].get<long>("screen.dialog.help.id", 0));
    const size_t nAbout = HostJson::Find(vLines, "(message box)", nSettings);
    ASSERT_LT(nAbout, vLines.size());
    const std::string strText = vLines[nAbout].get<std::string>("screen.box.text", "");
    // The line breaks in the pattern pin the version and its date to a line of their own, with the
    // application's number at the start of the next.
    EXPECT_NE(std::string::npos, strText.find("\nV1.00 / 02.01.2027\n14055")) << strText;
    // Quit with SHIFT F6 ends the application as an export does.
    EXPECT_EQ(-1, vLines.back().get<long>("exit"));
}

TEST_F(HostExportDemoTest, FieldsWithTheDelimiterQuotesOrTabsAreReadBackWhateverTheDelimiter)
{
    // The test writes the job itself, so its own database layer must use the same root folder that
    // the host is given with --data.
    ODM::DbStorageC::SetDataRoot(Data());
    // No import has run in this test to lay out the data folder, so the folder for the job is made
    // here.
    fs::create_directories(fs::path(Data()) / "LocalMemory");
    {
        // The inner block ends the lives of the database and then its connection before the host,
        // a process of its own, opens the job. The connection is declared first because the
        // database holds a pointer to it.
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Codes"), ODM::DbDatabaseC::OM_OpenOrCreate);
        // Eastings count up from 100 with the codes, so "a,b" belongs to C100 and "gone" to C106.
        // The sixth, empty code goes to C105, the point without a height, and the last to the
        // point marked as removed.
        const wchar_t* apszCodes[] = {L"a,b", L"6\" pipe", L"semi;colon", L"big tree", L"x\ty", L"", L"gone"};
        double dEast = 100.0;
        for (const wchar_t* pszCode : apszCodes)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = (L"C" + std::to_wstring(static_cast<int>(dEast))).c_str();
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = 200.0 + dEast / 1000.0;
            // Comparing doubles with == is exact here, because 100.0 raised in steps of 1.0 has no
            // rounding error.
            oPoint.m_dHeight = dEast == 105.0 ? ODM::DB_UNDEFINED_DOUBLE : 3.25;
            oPoint.m_nDimension = dEast == 105.0 ? 2 : 3;
            oPoint.m_strCode = pszCode;
            oPoint.m_nCoordSystemKind = 3;
            oPoint.m_ulFlags = dEast == 106.0 ? static_cast<unsigned long>(ODM::PF_Removed) : 0UL;
            oDb.StorePoint(oPoint);
            dEast += 1.0;
        }
    }
    // The position in this array is also the number sent with SELECT, so the order must match the
    // settings' list of delimiters. Semicolon has to stay last, because the text compared after
    // the loop is the file of the last round.
    const char* const apszDelimiters[] = {"comma", "blank", "tab", "semicolon"};
    for (int nDelimiter = 0; nDelimiter < 4; ++nDelimiter)
    {
        const fs::path oKeys = m_oFolder / "columns.keys";
        // SELECT sets the delimiter, five times DOWN leads from there to the fifth column, and
        // SELECT 5 puts the code into it. The F1 keys then take the settings, export and answer
        // the closing box.
        std::ofstream(oKeys) << "F2\nSELECT " << nDelimiter << "\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nSELECT 5\nF1\nF1\nF1\n";
        // Without this the second round would find the file of the first and be asked whether to
        // overwrite it, a question these keys do not expect.
        fs::remove(DataFile("Codes.txt"));
        fs::remove(m_oFolder / "screens");
        ASSERT_EQ(0, Export("Codes", oKeys.string())) << Errors();
        EXPECT_EQ(0, System(CHECK + DataFile("Codes.txt").string() + " " +
                            (fs::path(Data()) / "LocalMemory" / "Codes.tdb").string() + " " + apszDelimiters[nDelimiter]))
            << apszDelimiters[nDelimiter] << "\n"
            << Read(m_oFolder / "out");
    }
    // With the semicolon as delimiter only two codes need quotes: the one holding a quote, which
    // is doubled, and the one holding a semicolon. Comma, blank and tab stay bare. C105 ends in
    // two delimiters, as its height and code are both empty, and the removed C106 has no row.
    EXPECT_EQ("C100;100.000;200.100;3.250;a,b\nC101;101.000;200.101;3.250;\"6\"\" pipe\"\n"
              "C102;102.000;200.102;3.250;\"semi;colon\"\nC103;103.000;200.103;3.250;big tree\n"
              "C104;104.000;200.104;3.250;x\ty\nC105;105.000;200.105;;\n",
              Read(DataFile("Codes.txt")));
}

// The surveyor's columns of a coded job: the code with the description the code list gives
// it, the point's first attribute value and its point information; a point the receiver kept
// in WGS84 is written in the job's grid, one in no frame the job knows is left out and said.
TEST_F(HostExportDemoTest, CodesAttributesPointInformationAndAPointInWgs84GoIntoTheirColumns)
{
    // The projection's origin, 47.2 degrees north and 8.4 east, is given the grid values 2000 east
    // and 5000 north, so a point placed there has coordinates known without computing a
    // projection.
    const std::string strSite = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";
    // One row is parted by commas and the other by semicolons, and both end in CR LF; the expected
    // file below requires both to be imported.
    std::ofstream(m_oFolder / "coded.txt") << "P1,1000.5,2000.25,10.125,TREE\r\nP2;1001;2001;11;WALL\r\n";
    std::ofstream(m_oFolder / "codes.txt") << "# code, type, description, attributes\nTREE,3,Deciduous tree,Species,Girth:real\n"
                                              "WALL;3;Garden wall;Material\n";
    // The single quotes keep the definition, which contains blanks, together as one argument of
    // the command.
    ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "coded.txt").string() + " --job Coded --coordsys '" +
                        strSite + "' --data " + Data()));
    // The code list goes into the job made by the import before it, so the two commands must keep
    // this order.
    ASSERT_EQ(0, System(HOST + " --import-codes " + (m_oFolder / "codes.txt").string() + " --job Coded --data " + Data()));
    ODM::DbStorageC::SetDataRoot(Data());
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Coded"));
        // The values a survey records with a coded point, and the point information of another.
        ODM::DbGenericResultC oCoding = oDb.CreateRecord(oDb.FindPoint(StringC(L"P1")), "PointCoding");
        oCoding.SetField("Attr00", ODM::DbVariantC(ODM::VT_WText, L"Oak", -1));
        // A second attribute value, which must not show up in the file: the column chosen gives
        // the first one, "Oak", only.
        oCoding.SetField("Attr01", ODM::DbVariantC(ODM::VT_Double, 0.85, ODM::UK_Length));
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations(&oDb);
        // The point has to be attached first, since SetPointAnnotation takes only a number and a
        // text and no point.
        oAnnotations.AttachPoint(oDb.FindPoint(StringC(L"P2")));
        ASSERT_EQ(ODM::DbTechnicalPointGenResultAccessorC::RARC_OK, oAnnotations.SetPointAnnotation(4, L"checked"));
        // The angles of the WGS84 point are stored in radians, with the longitude as east and the
        // latitude as north.
        constexpr double RAD = std::numbers::pi / 180.0;
        // G1 lies on the projection's origin and so must come out as 2000.000, 5000.000. The kinds
        // are written as short{...} because both tuples must have the same type for the list to be
        // deduced.
        for (const auto& [pszId, dEast, dNorth, dHeight, nKind] :
             {std::tuple{L"G1", 8.4 * RAD, 47.2 * RAD, 500.0, short{1}}, std::tuple{L"X1", 4.2e6, 6.5e5, 4.7e6, short{2}}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = pszId;
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = dNorth;
            oPoint.m_dHeight = dHeight;
            oPoint.m_nCoordSystemKind = nKind;
            oPoint.m_nDatumKind = 2;
            oPoint.m_nHeightKind = 1;
            oDb.StorePoint(oPoint);
        }
    }
    const fs::path oKeys = m_oFolder / "coded.keys";
    // After the delimiter's line and four columns left as they are, the fifth to eighth columns
    // get the choices 5, 6, 7 and 12: code, description, first attribute value and point
    // information. F1 takes the settings, F1 exports, each ENTER closes a box, and SHIFT F6 quits.
    std::ofstream(oKeys) << "F2\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nSELECT 5\nDOWN\nSELECT 6\nDOWN\nSELECT 7\nDOWN\nSELECT 12\n"
                            "F1\nF1\nENTER\nENTER\nSHIFT F6\n";
    ASSERT_EQ(0, Export("Coded", oKeys.string())) << Errors();
    // Every row has eight fields, empty ones included: P1 ends with a comma for its missing point
    // information, and G1, which has no code, ends with four. X1 has no row.
    EXPECT_EQ("P1,1000.500,2000.250,10.125,TREE,Deciduous tree,Oak,\n"
              "P2,1001.000,2001.000,11.000,WALL,Garden wall,,checked\n"
              "G1,2000.000,5000.000,500.000,,,,\n",
              Read(DataFile("Coded.txt")));
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    const size_t nWhy = HostJson::Find(vLines, "(message box)");
    EXPECT_EQ(1694, vLines[nWhy].get<long>("screen.box.number"));
    EXPECT_EQ("The position cannot be transformed into the coordinate system of the job.",
              vLines[nWhy].get<std::string>("screen.box.text"));
    // Starting one line further skips the box that gave the reason and finds the one with the
    // counts, where 3 exported and 1 left out make up the four points of the job.
    const size_t nCounts = HostJson::Find(vLines, "(message box)", nWhy + 1);
    EXPECT_EQ(1920, vLines[nCounts].get<long>("screen.box.number"));
    EXPECT_EQ("Not every point could be exported: 3 points exported, 1 left out.",
              vLines[nCounts].get<std::string>("screen.box.text"));
    EXPECT_EQ("ASCII export", vLines[nCounts + 1].get<std::string>("screen.dialog.title")) << "the export stays open";
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));
}

// F6 offers the job's own coordinate system and none: ESC keeps the page as it was; none,
// taken with F1, is shown on the page and leaves out the point the receiver kept in WGS84,
// which only the job's system can give in the grid.
TEST_F(HostExportDemoTest, TheCoordinateSystemChosenWithF6IsShownAndUsedByTheExport)
{
    std::ofstream(m_oFolder / "grid.txt") << "P1,1000.5,2000.25,10.125\n";
    ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "grid.txt").string() +
                        " --job Site --coordsys '+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 "
                        "+datum=WGS84 +units=m' --data " + Data()));
    ODM::DbStorageC::SetDataRoot(Data());
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Site"));
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"G1";
        oPoint.m_dEast = 8.4 * std::numbers::pi / 180.0;
        oPoint.m_dNorth = 47.2 * std::numbers::pi / 180.0;
        oPoint.m_dHeight = 500.0;
        oPoint.m_nCoordSystemKind = 1;
        oPoint.m_nDatumKind = 2;
        oPoint.m_nHeightKind = 1;
        oDb.StorePoint(oPoint);
    }
    const fs::path oKeys = m_oFolder / "csys.keys";
    // The first F6 is left with ESC. After the second, SELECT 0 picks "None" and F1 takes it; the
    // next F1 exports, and the two ENTER close the reason and the counts.
    std::ofstream(oKeys) << "F6\nESC\nF6\nSELECT 0\nF1\nF1\nENTER\nENTER\nSHIFT F6\n";
    ASSERT_EQ(0, Export("Site", oKeys.string())) << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    // The system's name is read from the opening page instead of being written here. It must not
    // be empty, or the comparisons below could hold between two empty fields.
    const std::string strJobSystem = HostJson::ValueLabelled(vLines.front(), "Coord. system");
    ASSERT_FALSE(strJobSystem.empty());
    const size_t nOpened = HostJson::Find(vLines, "F6");
    EXPECT_EQ("Coord. system", vLines[nOpened].get<std::string>("screen.dialog.title"));
    EXPECT_EQ(strJobSystem, HostJson::ValueLabelled(vLines[nOpened], "Coord. system"));
    const size_t nLeft = HostJson::Find(vLines, "ESC", nOpened);
    EXPECT_EQ("ASCII export", vLines[nLeft].get<std::string>("screen.dialog.title"));
    EXPECT_EQ(strJobSystem, HostJson::ValueLabelled(vLines[nLeft], "Coord. system"));
    // Searching from the ESC screen finds the F1 that takes the choice, which comes before the F1
    // that exports.
    const size_t nTaken = HostJson::Find(vLines, "F1", nLeft);
    EXPECT_EQ("ASCII export", vLines[nTaken].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("None", HostJson::ValueLabelled(vLines[nTaken], "Coord. system"));
    EXPECT_EQ("P1,1000.500,2000.250,10.125\n", Read(DataFile("Site.txt")));
    // The inner search finds the box with the reason, and the outer one starts a line after it to
    // reach the counts.
    const size_t nCounts = HostJson::Find(vLines, "(message box)", HostJson::Find(vLines, "(message box)", nTaken) + 1);
    EXPECT_EQ(1920, vLines[nCounts].get<long>("screen.box.number"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
// A job chosen after "None" is exported in its own system, and the page says so also when
// it comes back from the settings.
TEST_F(HostExportDemoTest, AJobChosenAfterNoneShowsItsOwnSystemAlsoBackFromTheSettings)
{
    std::ofstream(m_oFolder / "grid.txt") << "P1,1000.5,2000.25,10.125\n";
    // Both jobs get the same coordinate system, so the text read from the opening page for Site is
    // also the one expected after the change, whichever of the two SELECT 0 picks.
    for (const char* pszJob : {"Other", "Site"})
    {
        ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "grid.txt").string() + " --job " + pszJob +
                            " --coordsys '+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 "
                            "+datum=WGS84 +units=m' --data " + Data()));
    }
    const fs::path oKeys = m_oFolder / "again.keys";
    // SELECT 0 stands here twice: first for "None" in the choice of systems, then, two lines down
    // on the page, for a job. F2 and ESC go into the settings and back.
    std::ofstream(oKeys) << "F6\nSELECT 0\nF1\nDOWN\nDOWN\nSELECT 0\nF2\nESC\nSHIFT F6\n";
    Export("Site", oKeys.string());
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    const std::string strJobSystem = HostJson::ValueLabelled(vLines.front(), "Coord. system");
    ASSERT_FALSE(strJobSystem.empty());
    EXPECT_EQ("None", HostJson::ValueLabelled(vLines[HostJson::Find(vLines, "F1")], "Coord. system"));
    // The search begins at F1 to pass over the first SELECT 0, which chose "None", and reach the
    // one that chose the job.
    EXPECT_EQ(strJobSystem, HostJson::ValueLabelled(vLines[HostJson::Find(vLines, "SELECT 0", HostJson::Find(vLines, "F1"))],
                                                    "Coord. system"));
    EXPECT_EQ(strJobSystem, HostJson::ValueLabelled(vLines[HostJson::Find(vLines, "ESC")], "Coord. system"))
        << "the settings left, the page shows the system the job is exported in";
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
} // namespace

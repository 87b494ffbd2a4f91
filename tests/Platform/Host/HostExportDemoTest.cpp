// The simple ASCII export in the host: the demo's walks on the demo stockpile, and a job
// whose codes hold delimiters, quotes and tabs written with each delimiter, each file read
// back by Python's csv module against the job's points read with sqlite3.
#include "HostJson.h"
#include "HostRunFolder.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbUndefined.h"

#include <fstream>

namespace fs = std::filesystem;
using boost::property_tree::ptree;
using HostRun::HOST;

namespace
{
const std::string SOURCE = FIELD_SOURCE_DIR;
const std::string CHECK = "/usr/bin/python3 " + SOURCE + "/tests/Applications/Plaintab/check_ascii_export.py ";

class HostExportDemoTest : public HostRun::FolderTest
{
protected:
    HostExportDemoTest() : FolderTest("plaintab") {}

    int Export(const std::string& strJob, const std::string& strKeys)
    {
        const int nStatus = System(HOST + " --data " + Data() + " --load Plaintab --start 14055 --meas-job " + strJob +
                                   " --screen json --keys " + strKeys);
        fs::rename(m_oFolder / "out", m_oFolder / "screens");
        return nStatus;
    }
    fs::path DataFile(const std::string& strName) const { return fs::path(Data()) / "LocalMemory" / "Data" / strName; }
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
    std::vector<ptree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    ASSERT_FALSE(vLines.empty());
    const ptree& oStart = vLines.front();
    EXPECT_EQ("ASCII export", oStart.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("DemoPile", HostJson::ValueLabelled(oStart, "Job"));
    EXPECT_EQ("DemoPile.txt", HostJson::ValueLabelled(oStart, "File name"));
    EXPECT_EQ("PtID,East,North,Elev", HostJson::ValueLabelled(oStart, "Example"));
    const size_t nBack = HostJson::Find(vLines, "F1");
    EXPECT_EQ("PtID;East;North;Elev;Code", HostJson::ValueLabelled(vLines[nBack], "Example"));
    const size_t nDone = HostJson::Find(vLines, "(message box)", nBack);
    EXPECT_EQ(1067, vLines[nDone].get<long>("screen.box.number"));
    // No further export: the application ends.
    EXPECT_EQ(1, vLines.back().get<long>("exit"));

    const std::string strFile = Read(DataFile("DemoPile.txt"));
    EXPECT_EQ(0u, strFile.find("1;3014.888;6001.828;120.037;BASE\n"));
    const std::string strJob = (fs::path(Data()) / "LocalMemory" / "DemoPile.tdb").string();
    EXPECT_EQ(0, System(CHECK + DataFile("DemoPile.txt").string() + " " + strJob + " semicolon")) << Read(m_oFolder / "out");

    // The second walk: no, which keeps the file and puts the cursor on its name; then yes.
    std::ofstream(DataFile("DemoPile.txt")) << "kept\n";
    fs::remove(m_oFolder / "screens");
    ASSERT_EQ(0, Export("DemoPile", SOURCE + "/demo/plaintab-again.keys")) << Errors();
    vLines = HostJson::ReadLines(m_oFolder / "screens");
    const size_t nAsked = HostJson::Find(vLines, "(message box)");
    EXPECT_EQ(1060, vLines[nAsked].get<long>("screen.box.number"));
    EXPECT_EQ("The file DemoPile.txt on Local memory exists already. Overwrite it?",
              vLines[nAsked].get<std::string>("screen.box.text"));
    const size_t nNo = HostJson::Find(vLines, "F1", nAsked);
    EXPECT_TRUE(HostJson::LineOf(vLines[nNo], 6).get<bool>("focus"));
    EXPECT_EQ(1060, vLines[nNo + 1].get<long>("screen.box.number"));
    EXPECT_EQ(1067, vLines[nNo + 2].get<long>("screen.box.number"));
    EXPECT_EQ(strFile, Read(DataFile("DemoPile.txt")));
}

TEST_F(HostExportDemoTest, FieldsWithTheDelimiterQuotesOrTabsAreReadBackWhateverTheDelimiter)
{
    ODM::DbStorageC::SetDataRoot(Data());
    fs::create_directories(fs::path(Data()) / "LocalMemory");
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Codes"), ODM::DbDatabaseC::OM_OpenOrCreate);
        const wchar_t* apszCodes[] = {L"a,b", L"6\" pipe", L"semi;colon", L"big tree", L"x\ty", L"", L"gone"};
        double dEast = 100.0;
        for (const wchar_t* pszCode : apszCodes)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = (L"C" + std::to_wstring(static_cast<int>(dEast))).c_str();
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = 200.0 + dEast / 1000.0;
            oPoint.m_dHeight = dEast == 105.0 ? ODM::DB_UNDEFINED_DOUBLE : 3.25;
            oPoint.m_nDimension = dEast == 105.0 ? 2 : 3;
            oPoint.m_strCode = pszCode;
            oPoint.m_nCoordSystemKind = 3;
            oPoint.m_ulFlags = dEast == 106.0 ? static_cast<unsigned long>(ODM::PF_Removed) : 0UL;
            oDb.StorePoint(oPoint);
            dEast += 1.0;
        }
    }
    const char* const apszDelimiters[] = {"comma", "blank", "tab", "semicolon"};
    for (int nDelimiter = 0; nDelimiter < 4; ++nDelimiter)
    {
        const fs::path oKeys = m_oFolder / "columns.keys";
        std::ofstream(oKeys) << "F2\nSELECT " << nDelimiter << "\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nSELECT 5\nF1\nF1\nF1\n";
        fs::remove(DataFile("Codes.txt"));
        fs::remove(m_oFolder / "screens");
        ASSERT_EQ(0, Export("Codes", oKeys.string())) << Errors();
        EXPECT_EQ(0, System(CHECK + DataFile("Codes.txt").string() + " " +
                            (fs::path(Data()) / "LocalMemory" / "Codes.tdb").string() + " " + apszDelimiters[nDelimiter]))
            << apszDelimiters[nDelimiter] << "\n"
            << Read(m_oFolder / "out");
    }
    EXPECT_EQ("C100;100.000;200.100;3.250;a,b\nC101;101.000;200.101;3.250;\"6\"\" pipe\"\n"
              "C102;102.000;200.102;3.250;\"semi;colon\"\nC103;103.000;200.103;3.250;big tree\n"
              "C104;104.000;200.104;3.250;x\ty\nC105;105.000;200.105;;\n",
              Read(DataFile("Codes.txt")));
}
} // namespace

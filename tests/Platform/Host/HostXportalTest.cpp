// The LandXML export in the host: the demo's walk on the demo stockpile, the file read back
// as XML against the job's points, and the overwrite question before a second run.
#include "HostJson.h"
#include "HostRunFolder.h"
#include "LandXmlChecker.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <pugixml.hpp>

#include <map>

namespace fs = std::filesystem;
using boost::property_tree::ptree;
using HostRun::HOST;

namespace
{
const std::string SOURCE = FIELD_SOURCE_DIR;

class HostXportalTest : public HostRun::FolderTest
{
protected:
    HostXportalTest() : FolderTest("xportal") {}

    fs::path DataFile(const std::string& strName) const { return fs::path(Data()) / "LocalMemory" / "Data" / strName; }

    // The job's points by id: northing, easting and height as the file writes them.
    std::map<std::string, std::string> JobPoints(const std::string& strJob) const
    {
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
            std::snprintf(szText, sizeof(szText), "%.15g %.15g %.15g", oPoint.m_dNorth, oPoint.m_dEast, oPoint.m_dHeight);
            mapPoints[oPoint.m_strId.ToUtf8()] = szText;
        }
        return mapPoints;
    }
};

TEST_F(HostXportalTest, TheDemoPileGoesOutAsLandXmlAndIsOverwrittenAfterTheQuestion)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + SOURCE + "/demo/data/demo-pile.txt --job DemoPile --data " + Data()));
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Xportal --start 14052 --meas-job DemoPile --screen json --keys " +
                        SOURCE + "/demo/xportal-export.keys"))
        << Errors();
    const std::vector<ptree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    const ptree& oStart = vLines.front();
    EXPECT_EQ("LandXML export", oStart.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("DemoPile", HostJson::ValueLabelled(oStart, "Job"));
    EXPECT_EQ("DemoPile.xml", HostJson::ValueLabelled(oStart, "File name"));
    EXPECT_EQ("Data", HostJson::ValueLabelled(oStart, "Directory"));
    EXPECT_EQ("Local memory", HostJson::ValueLabelled(oStart, "Export to"));
    const size_t nWritten = HostJson::Find(vLines, "(message box)");
    EXPECT_EQ(8001, vLines[nWritten].get<long>("screen.box.number"));
    EXPECT_EQ("Written: 31 points, 0 lines and areas, 0 set-ups, 0 observations, 0 surfaces and alignments. Another export?",
              vLines[nWritten].get<std::string>("screen.box.text"));
    // Yes kept the page; the second F1 asks before it overwrites.
    const size_t nAsked = HostJson::Find(vLines, "(message box)", nWritten + 1);
    EXPECT_EQ(8004, vLines[nAsked].get<long>("screen.box.number"));
    EXPECT_EQ("The file DemoPile.xml exists. Overwrite it?", vLines[nAsked].get<std::string>("screen.box.text"));
    EXPECT_EQ(3, vLines.back().get<long>("exit"));

    const fs::path oFile = DataFile("DemoPile.xml");
    EXPECT_EQ("", TestSupport::Xmllint(oFile.string()));
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(oFile.string()));
    pugi::xml_document oDocument;
    ASSERT_TRUE(oDocument.load_file(oFile.c_str()));
    std::map<std::string, std::string> mapWritten;
    for (const pugi::xml_node oPoint : oDocument.child("LandXML").child("CgPoints").children("CgPoint"))
    {
        double adValue[3] = {};
        std::sscanf(oPoint.text().get(), "%lf %lf %lf", &adValue[0], &adValue[1], &adValue[2]);
        char szText[96];
        std::snprintf(szText, sizeof(szText), "%.15g %.15g %.15g", adValue[0], adValue[1], adValue[2]);
        mapWritten[oPoint.attribute("name").value()] = szText;
    }
    EXPECT_EQ(JobPoints("DemoPile"), mapWritten);
}
} // namespace

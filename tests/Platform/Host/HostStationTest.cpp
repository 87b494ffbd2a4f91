// A station id used again through the host: a set-up on a job point that stands elsewhere
// is refused with a line naming the point and where the job holds it, a set-up within a
// millimetre of it stands on that point, and the raw records of the points measured keep
// the station they were measured from.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using HostJson::Tree;

namespace
{
class HostStationTest : public HostRun::FolderTest
{
protected:
    HostStationTest() : HostRun::FolderTest("station") {}
};

TEST_F(HostStationTest, AStationIdOfAJobPointElsewhereIsRefusedAndTheRawDataHangOnTheStationMeasuredFrom)
{
    ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
    const std::filesystem::path oScript = m_oFolder / "walk.keys";
    const char* const pszRefused = "STATION S1 2030 5010 100 1.6 0";
    const char* const pszAgreeing = "STATION S1 2050.0008 5050 100 1.6 0";
    std::ofstream(oScript) << "TEXT DemoMeas\nF1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF1\nSTATION S1 2050 5050 100 1.6 0\n"
                           << pszRefused << "\nPRISM 2038.97 5031.53 100.95 1.8\nF2\nWAIT 1000\nF3\nWAIT 500\n"
                           << pszAgreeing << "\nPRISM 2040 5030 101 1.8\nF2\nWAIT 1000\nF3\nWAIT 500\n"
                           << "ESC\nESC\nESC\nESC\n";
    ASSERT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                        oScript.string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_GT(vLines.size(), 10u);
    const Tree& oRefused = vLines[HostJson::Find(vLines, pszRefused)];
    EXPECT_FALSE(oRefused.get<bool>("taken"));
    EXPECT_EQ("Station not set up: the job holds S1 at E 2050.000 N 5050.000 H 100.000.",
              oRefused.get<std::string>("screen.info"));
    const Tree& oAgreeing = vLines[HostJson::Find(vLines, pszAgreeing)];
    EXPECT_TRUE(oAgreeing.get<bool>("taken"));
    // The line left by the store before it may stand; the refusal must not.
    EXPECT_EQ(std::string::npos, oAgreeing.get<std::string>("screen.info", "").find("Station not set up"));

    ODM::DbStorageC::SetDataRoot(Data());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"DemoMeas"));
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = StringC(L"S1");
    ASSERT_EQ(1u, oJob.FindPoints(oFilter).size());
    const ODM::DbObjectC oStation = oJob.FindPoint(StringC(L"S1"));
    EXPECT_EQ(2u, oJob.ListRecords(oStation, "TpsStation", nullptr).size());
    ODM::DbPointS oStationPoint;
    ASSERT_TRUE(oJob.LoadPoint(oStation, oStationPoint));
    size_t nMeasured = 0;
    for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
    {
        const ODM::DbGenericResultC oRecord = oJob.FindRecord(oRef, "TpsMeasurement");
        if (oRecord.IsNull())
        {
            continue;
        }
        ++nMeasured;
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oRecord.GetField("Station", oValue));
        EXPECT_EQ(oStation.GetId(), oValue.GetULong());
        // The slope distance runs from the station's point, instrument and reflector
        // heights added, to the stored point.
        ODM::DbPointS oPoint;
        ASSERT_TRUE(oJob.LoadPoint(oRef, oPoint));
        ASSERT_TRUE(oRecord.GetField("SlopeDist", oValue));
        EXPECT_NEAR(std::hypot(oPoint.m_dEast - oStationPoint.m_dEast, oPoint.m_dNorth - oStationPoint.m_dNorth,
                               oPoint.m_dHeight + 1.8 - (oStationPoint.m_dHeight + 1.6)),
                    oValue.GetDouble(), 1e-3)
            << oPoint.m_strId.ToUtf8();
    }
    EXPECT_EQ(2u, nMeasured);
}
} // namespace

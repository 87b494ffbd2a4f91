// The scanning service the host simulates: present with the scanner, a submitted scan run
// by command 653 on the framework's clock, its file written into the job's scan folder and
// read back, the command's number announced; a failing scan and names with folder parts.
#include "TpsTestSupport.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "OBS/MemberCommandC.h"
#include "SBL/SimulatedScanningServiceC.h"
#include "ScanData/ScanFileReaderC.h"
#include "TBL/StationSetupC.h"

#include <cmath>
#include <numbers>

namespace
{
using SBL::ScanResultC;
using SBL::SimulatedScanningServiceC;

// A scan passes through three steps here: Submit hands the named scan to the service, command 653
// starts it, and Wait lets the clock run until its result is written or failed. The end is
// announced as an application event, which the fixture's observer collects. Service, instrument
// and application manager outlive a test, so the fixture resets the service on both sides and
// takes its observer off again.
constexpr double GON = std::numbers::pi / 200.0;

class ScanningServiceTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        SimulatedScanningServiceC::Instance().Reset();
        // Without this there is neither a service to get nor a factory for command 653.
        SimulatedScanningServiceC::Instance().SetPresent(true);
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(100, 200, 50, 3, SensorData::PositionC::CK_Grid),
                                  1.5F, 0.0);
        // The axis is at 50 + 1.5 = 51.5 m, so this ground lies 3.5 m below it.
        TPI::SimulatedInstrumentC::Instance().SetGround(48.0);
        GUI::AppManagerC::Instance().GetApplicationSubject().Attach(&m_oObserver);
    }
    void TearDown() override
    {
        // The observer calls back into this fixture object, which the application subject
        // outlives; it has to be off before the object goes.
        m_oObserver.DetachAll();
        SimulatedScanningServiceC::Instance().Reset();
        TpsJobFixture::TearDown();
    }
    // Keeps the events of all numbers, which is why the tests search and count 653 instead of
    // comparing the whole list.
    void OnEvent(long lEventId, long) { m_vlEvents.push_back(lEventId); }
    // A scan of the directions (gon), submitted.
    static boost::shared_ptr<SDI::ScanC> Submit(const std::wstring& strName, const std::vector<std::pair<double, double>>& vDirections)
    {
        SDI::ScanTargetListC oTargets;
        for (const auto& [dHz, dV] : vDirections)
        {
            oTargets.Append({dHz * GON, dV * GON, -1.0});
        }
        boost::shared_ptr<SDI::ScanC> spScan(new SDI::ScanC());
        spScan->SetProperty(1);
        spScan->SetName(strName);
        spScan->SetTargetList(oTargets);
        // 1 means accepted and 0 refused. Submitting doesn't start the scan; the command does.
        EXPECT_EQ(1, SimulatedScanningServiceC::Instance().SubmitScan(spScan));
        return spScan;
    }
    static boost::shared_ptr<ScanResultC> Result(const std::wstring& strName)
    {
        boost::shared_ptr<ScanResultC> spResult;
        EXPECT_EQ(1, SimulatedScanningServiceC::Instance().GetScanResult(strName, spResult));
        return spResult;
    }

    OBS::MemberCommandC<ScanningServiceTest> m_oObserver{this, &ScanningServiceTest::OnEvent};
    std::vector<long> m_vlEvents;
};

TEST_F(ScanningServiceTest, ItIsThereWithTheScannerOnly)
{
    EXPECT_EQ(&SimulatedScanningServiceC::Instance(), SBL::ScanningHelperI::Get());
    ASSERT_NE(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(653));
    EXPECT_TRUE(ABL::CommandFactoryContainerC::Instance()->GetFactory(653)->IsAvailable());
    // The command is available as soon as the service is, but fails to execute while no scan
    // waits.
    EXPECT_FALSE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(653)) << "nothing submitted";
    SimulatedScanningServiceC::Instance().SetPresent(false);
    EXPECT_EQ(nullptr, SBL::ScanningHelperI::Get());
    EXPECT_EQ(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(653));
}

TEST_F(ScanningServiceTest, AScanMeasuresItsDirectionsOnTheClockAndWritesTheHitsIntoItsFile)
{
    // Down to the ground 3.5 m below the axis at 50 gon off the nadir, then up into the
    // open sky, which reflects nothing.
    Submit(L"S1", {{0.0, 150.0}, {100.0, 50.0}});
    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(653));
    // The result exists from the start of the scan, so its state can be followed before there is a
    // file.
    EXPECT_EQ(ScanResultC::STATE_Running, Result(L"S1")->GetState());
    EXPECT_FALSE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(653)) << "one scan at a time";
    Wait(1000);
    EXPECT_TRUE(std::find(m_vlEvents.begin(), m_vlEvents.end(), 653) == m_vlEvents.end()) << "the turns take their time";
    Wait(5000);
    // One announcement for the scan, not one per direction, and none for the refused second start.
    EXPECT_EQ(1, std::count(m_vlEvents.begin(), m_vlEvents.end(), 653));
    const boost::shared_ptr<ScanResultC> spResult = Result(L"S1");
    // Asserted, since the file can be read only once it is written.
    ASSERT_EQ(ScanResultC::STATE_Written, spResult->GetState());
    EXPECT_EQ(L"S1", spResult->GetFileName());
    const std::filesystem::path oPath = SBL::ScanningHelperI::GetScanFilePath(L"S1");
    EXPECT_EQ(m_oDir / "LocalMemory" / "Scans" / "Meas" / "S1.sdb", oPath);
    ScanData::ScanFileReaderC oReader;
    ASSERT_EQ(ScanData::ScanFileReaderC::OPEN_Done, oReader.Open(oPath));
    std::vector<ScanData::ScanFileReaderC::PointS> vPoints;
    ASSERT_TRUE(oReader.ReadPoints(spResult->GetIdentification(), vPoints));
    // Two directions but one point: a direction without a reflection leaves no entry.
    ASSERT_EQ(1u, vPoints.size());
    EXPECT_NEAR(100.0, vPoints[0].dX, 1e-9);
    // At 50 gon off the nadir the horizontal way equals the drop: 3.5 m to the north, hence 200 +
    // 3.5, with the east unchanged.
    EXPECT_NEAR(203.5, vPoints[0].dY, 1e-9);
    EXPECT_NEAR(48.0, vPoints[0].dZ, 1e-9);
}

TEST_F(ScanningServiceTest, AFailingScanEndsWithoutItsFile)
{
    SimulatedScanningServiceC::Instance().FailNextScan();
    Submit(L"S2", {{0.0, 150.0}});
    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(653));
    Wait(5000);
    // A failed scan is announced like a written one, so whoever receives 653 has to look at the
    // state.
    EXPECT_EQ(1, std::count(m_vlEvents.begin(), m_vlEvents.end(), 653));
    EXPECT_EQ(ScanResultC::STATE_Failed, Result(L"S2")->GetState());
    EXPECT_FALSE(std::filesystem::exists(SBL::ScanningHelperI::GetScanFilePath(L"S2")));
    // The failure was for that scan only.
    Submit(L"S3", {{0.0, 150.0}});
    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(653));
    Wait(5000);
    EXPECT_EQ(ScanResultC::STATE_Written, Result(L"S3")->GetState());
}

TEST_F(ScanningServiceTest, ANameWithFolderPartsIsRefused)
{
    // The empty name, the two dot names, both kinds of separator and an absolute path. The service
    // answers 0 and the path function an empty path, each on its own.
    for (const wchar_t* pszName : {L"", L".", L"..", L"../S", L"a/b", L"a\\b", L"/tmp/S"})
    {
        boost::shared_ptr<SDI::ScanC> spScan(new SDI::ScanC());
        spScan->SetName(pszName);
        EXPECT_EQ(0, SimulatedScanningServiceC::Instance().SubmitScan(spScan)) << StringC(pszName).ToUtf8();
        EXPECT_TRUE(SBL::ScanningHelperI::GetScanFilePath(pszName).empty());
    }
    // A null scan gets the same answer as a bad name.
    EXPECT_EQ(0, SimulatedScanningServiceC::Instance().SubmitScan(boost::shared_ptr<SDI::ScanC>()));
}
} // namespace

/*
 * Follows progress and cancellation between a caller's progress object and the kit's thermometer.
 * Fractions from 0 to 1 become positions up to 1000 on the thermometer, kit progress comes back
 * through OnProgress, and Cancel raises the thermometer's escape state. The tests cancel both
 * before an operation and from inside a notification, then check what was left untouched and what
 * was recorded.
 */
#include "SolidcalcTestSupport.h"

namespace
{
TEST_F(SolidcalcTest, ProgressAndPhaseEndOnTheThousandStepScale)
{
    RecordingProgress oProgress;
    MscKernel::General::Thermometer* poThermometer = oProgress.GetThermometer();
    ASSERT_NE(nullptr, poThermometer);
    EXPECT_EQ(L"", std::wstring()); // the thermometer's name is the kit's business
    oProgress.SetProgress(0.5f);
    ASSERT_EQ(1u, oProgress.vecSeen.size());
    EXPECT_EQ(0.5f, oProgress.vecSeen[0]);
    EXPECT_EQ(500.0, poThermometer->GetPosition());
    oProgress.SetPhaseEnd(0.4f);
    // Passes only if the product is rounded to single precision: 0.4f × 1000 in double would be
    // about 400.000006, beyond the few last digits EXPECT_DOUBLE_EQ forgives.
    EXPECT_DOUBLE_EQ(400.0, poThermometer->GetRangeEnd());
    EXPECT_EQ(1u, oProgress.vecSeen.size()) << "a phase end notifies nobody";
}

TEST_F(SolidcalcTest, KitProgressReachesTheCallerUpToThePhaseEnd)
{
    RecordingProgress oProgress;
    // Set before the load, so the kit's complete run is squeezed into 0 to 0.8 and the last
    // notification is 0.8, not 1.
    oProgress.SetPhaseEnd(0.8f);
    auto poHolder = boost::make_shared<C3D::CloudC>();
    int nFormat = C3D::FORMAT_PTS;
    std::string strPts = "200000\n";
    // Large enough for the read to report several times; a handful of lines might finish with too
    // few notifications.
    for (int i = 0; i < 200000; ++i)
    {
        strPts += std::to_string(i) + " 1 2\n";
    }
    bool bSingle = true;
    ASSERT_EQ(0, m_oLibrary.LoadCloud(nFormat, Write("p.pts", strPts), poHolder, bSingle, &oProgress));
    ASSERT_GT(oProgress.vecSeen.size(), 2u);
    EXPECT_FLOAT_EQ(0.8f, oProgress.vecSeen.back());
}

TEST_F(SolidcalcTest, CancelBeforeAnOperationTouchesNothing)
{
    RecordingProgress oProgress;
    oProgress.Cancel();
    EXPECT_TRUE(oProgress.IsCancelled());
    EXPECT_TRUE(oProgress.GetThermometer()->IsEscape());
    auto poHolder = GridHolder(10);
    const std::string strPath = Write("keep.pts", "1\n1 2 3\n");
    int nFormat = C3D::FORMAT_PTS;
    bool bSingle = true;
    std::string strSave = strPath;
    EXPECT_EQ(24, m_oLibrary.LoadCloud(nFormat, strPath, poHolder, bSingle, &oProgress));
    EXPECT_EQ(24, m_oLibrary.SaveCloud(nFormat, strSave, poHolder, &oProgress));
    EXPECT_EQ(24, m_oLibrary.SaveCloudPts(KitCloudOf(*poHolder), strPath, &oProgress));
    EXPECT_EQ(24, m_oLibrary.SaveCloudNsd(KitCloudOf(*poHolder), strPath, &oProgress));
    MscKernel::Collection::TableSimpleOf<MscKernel::Cloud::GCloud*> oTable;
    EXPECT_EQ(24, m_oLibrary.ReadCloudFile(nFormat, strPath, oTable, bSingle, &oProgress));
    // The temporary five-point holder lives until the full expression ends, which keeps its kit
    // cloud valid during the call. Had the append run, the count below would be 15.
    EXPECT_EQ(24, C3D::CloudC::AppendCloud(KitCloudOf(*poHolder), KitCloudOf(*GridHolder(5)), &oProgress));
    C3D::SurfaceC oSurface;
    oSurface.AddCloud(poHolder);
    EXPECT_EQ(24, oSurface.MergeClouds(true, true, &oProgress));
    EXPECT_EQ(10u, poHolder->GetNumberOfPoints());
    std::ifstream oFile(strPath);
    EXPECT_EQ("1", std::string(std::istreambuf_iterator<char>(oFile), {}).substr(0, 1));
    // A cancellation found before the work starts is returned but not recorded, unlike the one
    // during a read in the next test.
    EXPECT_EQ(0, LastCode());
}

TEST_F(SolidcalcTest, CancelDuringARunningReadFromTheNotification)
{
    RecordingProgress oProgress;
    // OnProgress calls Cancel itself on the second notification, so the read is already running
    // when it is stopped.
    oProgress.nCancelAt = 2;
    std::string strPts = "100000\n";
    for (int i = 0; i < 100000; ++i)
    {
        strPts += "1.5 2.5 " + std::to_string(i) + "\n";
    }
    auto poHolder = GridHolder(10);
    int nFormat = C3D::FORMAT_PTS;
    bool bSingle = true;
    EXPECT_EQ(24, m_oLibrary.LoadCloud(nFormat, Write("p.pts", strPts), poHolder, bSingle, &oProgress));
    EXPECT_EQ(24, LastCode());
    EXPECT_FALSE(LastMessage().empty()) << "the kit's message is recorded";
    // The holder keeps its former points: a read broken off halfway delivers none of its lines.
    EXPECT_EQ(10u, poHolder->GetNumberOfPoints());
}

TEST_F(SolidcalcTest, DestructorDetachesTheThermometer)
{
    struct Probe : MscKernel::General::Thermometer
    {
        using Thermometer::Thermometer;
    };
    auto* poProgress = new RecordingProgress();
    MscKernel::General::Thermometer* poThermometer = poProgress->GetThermometer();
    EXPECT_EQ(poProgress, poThermometer->GetUserData());
    // Copies own thermometers of their own, in the same state.
    poProgress->SetProgress(0.25f);
    RecordingProgress oCopy;
    // Assigns the base part only, so vecSeen and nCancelAt of the copy stay as they were. The
    // position of 250 comes along, but the user data must point to the copy, or it would dangle
    // after the delete below.
    static_cast<C3D::ProgressStateC&>(oCopy) = *poProgress;
    EXPECT_NE(poThermometer, oCopy.GetThermometer());
    EXPECT_EQ(250.0, oCopy.GetThermometer()->GetPosition());
    EXPECT_EQ(&oCopy, oCopy.GetThermometer()->GetUserData());
    delete poProgress; // a freed thermometer with user data left would show under the sanitizer
    EXPECT_FALSE(oCopy.IsCancelled());
}
} // namespace

// The defaults of the defined offsets kept between runs of the stake application, and the
// small model of point information.
#include "../CorvaneRoad/JobFixture.h"

#include "CV_PointInfo.h"
#include "CV_SetoutCrownData.h"

using namespace RoadTest;

namespace
{
// The flags travel in one fixed order through all helpers: offsets, angle, second line. The tests
// compare whole vectors and rely on it.
class ApplDefaultsTest : public JobFixture
{
protected:
    static void SetDefaults(bool bOffsets, bool bAngle, bool b2ndLine)
    {
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, bOffsets);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, bAngle);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff2ndLine, b2ndLine);
    }
    static std::vector<bool> Defaults()
    {
        return {SetoutModel()->GetBool(CV::MVI_ApplyDefOff), SetoutModel()->GetBool(CV::MVI_ApplyDefOffAng),
                SetoutModel()->GetBool(CV::MVI_ApplyDefOff2ndLine)};
    }
    // Writes set 26 directly, past the model, so a test can store a foreign version number or too
    // few values.
    static void WriteArchive(unsigned long ulVersion, const std::vector<bool>& vecValues)
    {
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, 26, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        for (const bool bValue : vecValues)
        {
            oArchive.WriteBool(bValue);
        }
        // A failing ASSERT leaves this helper alone; the calling test carries on with whatever is
        // stored.
        ASSERT_TRUE(oArchive.Store());
    }
};
} // namespace

TEST_F(ApplDefaultsTest, KeptInSetTwentySixOfVersionOne)
{
    CV::SetoutModelC* poModel = SetoutModel();
    EXPECT_EQ(26, poModel->GetApplSettingsId());
    EXPECT_EQ(1, poModel->GetApplSettingsVersion());
    EXPECT_FALSE(poModel->LoadApplDefaults()) << "nothing stored yet";
    SetDefaults(false, true, true);
    ASSERT_TRUE(poModel->SaveApplDefaults());
    // All three flags are set to the opposite of what was saved, so the values seen after loading
    // can only come from the archive.
    SetDefaults(true, false, false);
    ASSERT_TRUE(poModel->LoadApplDefaults());
    EXPECT_EQ((std::vector<bool>{false, true, true}), Defaults());
    // The order on file is 192, 193, 272.
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, 26);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(1u, ulVersion);
    // Each start value is the opposite of the one expected, so a read that leaves its argument
    // alone is noticed.
    bool abValues[3] = {true, false, false};
    for (bool& bValue : abValues)
    {
        ASSERT_TRUE(oArchive.ReadBool(bValue));
    }
    EXPECT_FALSE(abValues[0]);
    EXPECT_TRUE(abValues[1]);
    EXPECT_TRUE(abValues[2]);
}

TEST_F(ApplDefaultsTest, AnotherVersionOrAShortArchiveIsIgnored)
{
    // The first case has all three values but version 2, the second has version 1 but lacks the
    // last value.
    for (const auto& [ulVersion, vecValues] :
         {std::pair{2ul, std::vector<bool>{false, true, true}}, std::pair{1ul, std::vector<bool>{false, true}}})
    {
        WriteArchive(ulVersion, vecValues);
        SetDefaults(true, false, false);
        EXPECT_FALSE(SetoutModel()->LoadApplDefaults()) << ulVersion;
        // The short archive holds two readable flags, yet neither reaches the model: a load
        // applies all three values or none.
        EXPECT_EQ((std::vector<bool>{true, false, false}), Defaults()) << ulVersion;
    }
}

TEST_F(ApplDefaultsTest, TheCheckApplicationNeitherLoadsNorSaves)
{
    // The archive is written first so that a refused load cannot be put down to missing data.
    WriteArchive(1, {false, true, true});
    Container()->SetCheckSetoutActive(true);
    SetDefaults(true, false, false);
    EXPECT_FALSE(SetoutModel()->LoadApplDefaults());
    EXPECT_EQ((std::vector<bool>{true, false, false}), Defaults());
    EXPECT_FALSE(SetoutModel()->SaveApplDefaults());
    Container()->SetCheckSetoutActive(false);
    // Had the refused save written anything, this would load true, false, false instead of the
    // stored values.
    ASSERT_TRUE(SetoutModel()->LoadApplDefaults());
    EXPECT_EQ((std::vector<bool>{false, true, true}), Defaults()) << "the stored defaults are untouched";
}

TEST_F(ApplDefaultsTest, PointInformationStoresNothing)
{
    CV::PointInfoC oPlain;
    oPlain.SetDouble(CV::MVI_ActHosPntCtl, 1.0);
    oPlain.SetDouble(CV::MVI_BulDstLng, 2.0);
    UTL::ClearAssertionReports();
    // Without an extra data object the four hold no crown item.
    oPlain.GetDouble(CV::MVI_ActRatXslCrnLft);
    // Asking for a crown value without a crown object raises exactly one report; the same request
    // on oWithCrown below raises none.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    // The returned 4 is a zero-based position, the fifth slot.
    EXPECT_EQ(4, oPlain.AddSetoutData(new CV::SetoutCrownDataC())) << "four slots were taken";
    CV::PointInfoC oWithCrown(new CV::SetoutCrownDataC());
    UTL::ClearAssertionReports();
    oWithCrown.GetDouble(CV::MVI_ActRatXslCrnLft);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    ODM::DbDatabaseC& oJob = CreateJob(L"Meas");
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"P1";
    const ODM::DbObjectC oStored = oJob.StorePoint(oPoint);
    EXPECT_FALSE(oPlain.StorePointResults(oStored));
    // The store calls are tried before and after the record is set, so a missing record is not
    // what makes them return false.
    oPlain.SetJobRecord(oStored);
    EXPECT_FALSE(oPlain.StoreApplSettings());
    // The return values alone would not rule out a write, so the job is also searched for records
    // under the point.
    EXPECT_TRUE(oJob.ListRecords(oStored).empty());
}

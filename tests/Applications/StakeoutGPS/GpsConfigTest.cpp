// The receiver's stake-out settings: the stake mode and what it announces, a first use
// oriented to north, the configuration set holding the framework's record alone, and the
// orientations of its page.
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "STO_GPS_ConfigController.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_GeneralPageDialog.h"
#include "STO_GPS_VisualAudioPageDialog.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace StakeoutTest
{
namespace
{
using STO::GPS::GpsConfigControllerC;
using STO::GPS::StoGpsConfigModelC;

class GpsConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/stgpscfg-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/settings");
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        std::filesystem::remove_all(m_strRoot);
    }
    std::string m_strRoot;
    std::string m_strSettings;
};

// A new model has stake mode 0 and announces a change of it alone; copies carry it.
TEST_F(GpsConfigTest, TheStakeModeStartsAtZeroAndAnnouncesItselfAlone)
{
    HeldC<StoGpsConfigModelC> oModel(new StoGpsConfigModelC());
    EXPECT_EQ(0, oModel->GetStakeMode());
    EXPECT_EQ(ABL::AppConfigModelC::SK_GNSS, oModel->GetSensorKind());
    ChangeRecorderC oChanges(oModel->GetNotifier());
    oModel->SetStakeMode(1);
    EXPECT_EQ(std::vector<long>{5001}, oChanges.m_vIds);
    oModel->SetNotifyEnabled(false);
    oModel->SetStakeMode(1);
    EXPECT_EQ(std::vector<long>{5001}, oChanges.m_vIds);
    HeldC<StoGpsConfigModelC> oCopy(new StoGpsConfigModelC(*oModel.Get()));
    EXPECT_EQ(1, oCopy->GetStakeMode());
    HeldC<StoGpsConfigModelC> oOther(new StoGpsConfigModelC());
    *oOther.Get() = *oModel.Get();
    EXPECT_EQ(1, oOther->GetStakeMode());
}

// A first use takes the framework's defaults, stake mode 1 among them, and is oriented to
// north once more: one 5005 more than the framework's defaults announce.
TEST_F(GpsConfigTest, AFirstUseIsOrientedToNorthOnceMore)
{
    HeldC<TestConfigModelC> oFramework(new TestConfigModelC());
    ChangeRecorderC oFrameworkChanges(oFramework->GetNotifier());
    oFramework->SetDefaults();
    const auto nFrameworkOrientations = std::count(oFrameworkChanges.m_vIds.begin(), oFrameworkChanges.m_vIds.end(), 5005);

    HeldC<StoGpsConfigModelC> oModel(new StoGpsConfigModelC());
    oModel->SetOrientation(3);
    ChangeRecorderC oChanges(oModel->GetNotifier());
    GpsConfigControllerC oController(oModel.Get());
    EXPECT_TRUE(oModel->IsLoaded());
    EXPECT_EQ(1, oModel->GetStakeMode());
    EXPECT_EQ(0, oModel->GetOrientation());
    EXPECT_EQ(1ul, oModel->GetConfigNumber());
    EXPECT_EQ(nFrameworkOrientations + 1, std::count(oChanges.m_vIds.begin(), oChanges.m_vIds.end(), 5005));
    EXPECT_EQ(5005, oChanges.m_vIds.back());
}

// The set holds the framework's record and nothing after it; version 1 only.
TEST_F(GpsConfigTest, TheSetHoldsTheFrameworksRecordAlone)
{
    HeldC<StoGpsConfigModelC> oModel(new StoGpsConfigModelC());
    GpsConfigControllerC oController(oModel.Get());
    oModel->SetStakeMode(0);
    oModel->SetOrientation(10);
    ASSERT_TRUE(oController.StoreConfigData());
    {
        HeldC<TestConfigModelC> oFramework(new TestConfigModelC());
        STO::ConfigControllerC oReader(10005);
        oReader.SetModel(oFramework.Get());
        ConfigSetArchiveC oArchive(10005, 1);
        ASSERT_TRUE(oReader.ReadConfigData(1, &oArchive));
        EXPECT_EQ(10, oFramework->GetOrientation());
        unsigned short unMore = 0;
        EXPECT_FALSE(oArchive.ReadUShort(unMore));
    }
    ConfigSetArchiveC oArchive(10005, 1);
    EXPECT_TRUE(oController.AcceptsConfigVersion(1, &oArchive, 1, 1));
    EXPECT_FALSE(oController.AcceptsConfigVersion(1, &oArchive, 2, 1));
    HeldC<StoGpsConfigModelC> oAgain(new StoGpsConfigModelC());
    GpsConfigControllerC oAgainController(oAgain.Get());
    EXPECT_EQ(0, oAgain->GetStakeMode());
    EXPECT_EQ(10, oAgain->GetOrientation());

    HeldC<TestConfigModelC> oOther(new TestConfigModelC());
    GpsConfigControllerC oOtherController(oOther.Get());
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oOtherController.AcceptsConfigVersion(1, &oArchive, 1, 1));
    EXPECT_FALSE(oOtherController.StoreConfigData(1, &oArchive));
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
}

// The receiver offers north, the sun and the framework's references, not the total
// station's 7, 8 and 9; its General page has the framework's lines alone.
TEST_F(GpsConfigTest, ThePagesOfferTheReceiversChoices)
{
    HeldC<StoGpsConfigModelC> oModel(new StoGpsConfigModelC());
    STO::GPS::StoGpsVisualAudioPageDialogC oPage(10005, oModel.Get());
    GUI::ComboBoxDynCtrlC* poKinds =
        dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(STO::VisualAudioPageDialogC::LINE_Orientation))->GetComboBoxInputCtrl();
    std::vector<short> vnKinds;
    for (size_t n = 0; n < poKinds->GetItemCount(); ++n)
        vnKinds.push_back(poKinds->GetItemId(n));
    EXPECT_EQ((std::vector<short>{0, 10, 2, 3, 4, 5, 6, 1}), vnKinds);
    oModel->SetOrientation(10);
    oModel->SetStakeMode(1);
    oPage.UpdateCtrls();
    EXPECT_EQ(10, poKinds->GetSelectedId());
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());

    STO::GPS::StoGpsGeneralPageDialogC oGeneral(10005, oModel.Get());
    for (const long lId : {STO::GeneralPageDialogC::LINE_NextPointById, STO::GeneralPageDialogC::LINE_UseDisplayMask,
                           STO::GeneralPageDialogC::LINE_StorePtId, STO::GeneralPageDialogC::LINE_Prefix})
        EXPECT_NE(nullptr, oGeneral.GetCtrl(lId)) << lId;
}
} // namespace
} // namespace StakeoutTest

// The seismic settings' pages: the zone settings' page second among the receiver's, its
// message box offered only while the position is tested, and what its store announces.
#include "Common/ConfigSetArchiveC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/SubjectC.h"
#include "SES_ConfigController.h"
#include "SES_ConfigModel.h"
#include "SES_ParamDialog.h"
#include "STO_VisualAudioPageDialog.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
using SES::ParamDialogC;

class ChangesC : public OBS::ObserverC
{
public:
    explicit ChangesC(OBS::SubjectC& oSubject) { oSubject.Attach(this); }
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vIds.push_back(lEventId); }
    std::vector<long> m_vIds;
};

class SeismicConfigPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/sespages-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/settings");
        m_poModel = new SES::ConfigModelC();
        m_poModel->AddRef();
        m_poModel->SetNotifyEnabled(true);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        m_poModel->Release();
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        std::filesystem::remove_all(m_strRoot);
    }
    static GUI::CheckBoxCtrlC* Box(ParamDialogC& oPage, long lId)
    {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(lId));
    }
    static GUI::ComboLineNumberInputC* Radius(ParamDialogC& oPage)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(ParamDialogC::LINE_ZoneRadius))->GetDistanceInputCtrl();
    }

    std::string m_strRoot;
    std::string m_strSettings;
    SES::ConfigModelC* m_poModel = nullptr;
};

// General, Parameters, Checks, Heights, Visual/Audio and the log, in that order.
TEST_F(SeismicConfigPagesTest, TheZonePageStandsSecond)
{
    SES::ConfigControllerC oController(m_poModel);
    oController.Setup();
    GUI::TabbedDialogC* poTabs = oController.GetTabbedDialog();
    ASSERT_EQ(6, poTabs->GetPageCount());
    EXPECT_NE(nullptr, dynamic_cast<ParamDialogC*>(poTabs->GetPage(1)));
    EXPECT_EQ(L"Parameters", poTabs->GetPageTitle(1).Std());
    EXPECT_NE(nullptr, dynamic_cast<STO::VisualAudioPageDialogC*>(poTabs->GetPage(4)));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// F1 checks the orientation on its page wherever the page stands, and stores.
TEST_F(SeismicConfigPagesTest, FOneFindsTheOrientationPageBehindTheZonePage)
{
    SES::ConfigControllerC oController(m_poModel);
    oController.Setup();
    m_poModel->m_nMaxZones = 33;
    oController.OnF1Pressed();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    auto* poStored = new SES::ConfigModelC();
    poStored->AddRef();
    SES::ConfigControllerC oReader(poStored);
    EXPECT_EQ(33, poStored->m_nMaxZones);
    poStored->Release();
}

// Unticking the position test greys the message box out and keeps its value.
TEST_F(SeismicConfigPagesTest, TheMessageIsOfferedOnlyWhileThePositionIsTested)
{
    ParamDialogC oPage(m_poModel);
    oPage.UpdateCtrls();
    GUI::CheckBoxCtrlC* poMessage = Box(oPage, ParamDialogC::LINE_InsideZoneMessage);
    EXPECT_NE(GUI::BaseCtrlC::CS_Disabled, poMessage->GetCtrlState());
    ASSERT_TRUE(Box(oPage, ParamDialogC::LINE_CheckInsideZone)->OnEnter());
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, poMessage->GetCtrlState());
    EXPECT_TRUE(poMessage->IsChecked());
    ASSERT_TRUE(Box(oPage, ParamDialogC::LINE_CheckInsideZone)->OnEnter());
    EXPECT_NE(GUI::BaseCtrlC::CS_Disabled, poMessage->GetCtrlState());
}

// A store writes the page's values and announces 5001 once; nothing changed, or a radius
// within 1e-10 of the stored one, announces nothing and leaves the model unmodified.
TEST_F(SeismicConfigPagesTest, AStoreAnnouncesOnlyAChange)
{
    ParamDialogC oPage(m_poModel);
    oPage.UpdateCtrls();
    m_poModel->SetModified(false);
    ChangesC oChanges(m_poModel->GetNotifier());
    Radius(oPage)->SetValue(5000.0 + 1e-11);
    oPage.StoreCtrls();
    EXPECT_TRUE(oChanges.m_vIds.empty());
    EXPECT_FALSE(m_poModel->IsModified());

    Radius(oPage)->SetValue(750.0);
    Box(oPage, ParamDialogC::LINE_ZonesActive)->SetChecked(false);
    Box(oPage, ParamDialogC::LINE_InnerPolygonZones)->SetChecked(true);
    oPage.StoreCtrls();
    EXPECT_EQ(std::vector<long>{5001}, oChanges.m_vIds);
    EXPECT_TRUE(m_poModel->IsModified());
    EXPECT_DOUBLE_EQ(750.0, m_poModel->m_dZoneRadius);
    EXPECT_FALSE(m_poModel->m_bZonesActive);
    EXPECT_TRUE(m_poModel->m_bInnerPolygonZones);
    EXPECT_TRUE(m_poModel->m_bCheckInsideZone);

    m_poModel->m_dZoneRadius = 20.0;
    oPage.OnDialogActivated();
    EXPECT_DOUBLE_EQ(20.0, Radius(oPage)->GetValue());
}
} // namespace

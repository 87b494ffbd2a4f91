// The tunnel add-on once loaded: its configuration is the active one, answers for tunnel
// work, and its models are registered beside the road's.
#include "CVN_TunnelConfig.h"
#include "CVN_TunnelConfigController.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelJobConfig.h"
#include "CV_ConfigContainer.h"
#include "CV_JobComboLine.h"
#include "CV_JobComboBox.h"
#include "CV_MenuConfig.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "Common/TextDatabaseC.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Looks the configuration up by its application id on each call and gives null while none is
// registered under that id, which the first test asserts before it goes further.
CV::ConfigI* Tunnel() { return CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl); }

// Turns each menu item into a row of six numbers, in the order controller, text, second text,
// application type, bitmap, second bitmap. One comparison of the whole list then checks the number
// of items and their order as well as their values.
std::vector<std::vector<long>> Entries(const CV::MenuConfigC& oMenu)
{
    std::vector<std::vector<long>> vecEntries;
    for (unsigned short un = 0; un < oMenu.GetItemCount(); ++un)
    {
        const CV::MenuItemS* poItem = oMenu.GetItem(un);
        // The bitmap ids are cast because a braced list of long refuses a narrowing conversion.
        vecEntries.push_back({poItem->m_lControllerId, poItem->m_unTextTok, poItem->m_unText2Tok, poItem->m_lApplType,
                              static_cast<long>(poItem->m_ulBitmapId), static_cast<long>(poItem->m_ulBitmap2Id)});
    }
    return vecEntries;
}

TEST(TunnelEntryTest, TheLoadedAddOnIsTheActiveConfigurationBesideTheRoads)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    ASSERT_NE(nullptr, Tunnel());
    EXPECT_EQ(Tunnel(), poContainer->GetActiveConfig());
    EXPECT_NE(nullptr, poContainer->FindConfig(10040));
    EXPECT_EQ(10130, Tunnel()->GetApplType());
    EXPECT_EQ(12u, Tunnel()->GetModelId(false));
    EXPECT_EQ(13u, Tunnel()->GetModelId(true));
    // The cast checks the class along with the registration: a model of another class under 12
    // gives null too, as does an empty place.
    EXPECT_NE(nullptr, dynamic_cast<CVN::TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(12)));
    EXPECT_NE(nullptr, dynamic_cast<CV::ObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(13)));
    // The road application reaches the tunnel's models through the active configuration.
    EXPECT_EQ(CV::ModelManagerC::Instance()->GetModel(12), poContainer->GetActiveRoadConfigModel());
    EXPECT_EQ(CV::ModelManagerC::Instance()->GetModel(13), poContainer->GetActiveObjectWizardModel());
    // Besides the four methods of the menus, 0 has to be answered with yes as well.
    for (const long lMethod : {51L, 52L, 551L, 552L, 0L})
    {
        EXPECT_TRUE(Tunnel()->IsSetoutMethodAvailable(lMethod)) << lMethod;
    }
    std::unique_ptr<GUI::ControllerC> poScreen(Tunnel()->CreateConfigurationController());
    EXPECT_NE(nullptr, dynamic_cast<CVN::TunnelConfigControllerC*>(poScreen.get()));
}

TEST(TunnelEntryTest, TheMenusOfferTheTunnelMethodsWithTheirTexts)
{
    // Read in the order of Entries: method 51 shows text 748 and second text 844 of application
    // 10040, with the bitmaps 852 and 849. The second bitmap is the same in all four rows.
    const std::vector<std::vector<long>> vecStake = {{51, 748, 844, 10040, 852, 849}, {52, 749, 845, 10040, 853, 849}};
    const std::vector<std::vector<long>> vecCheck = {{551, 750, 846, 10040, 850, 849},
                                                     {552, 751, 847, 10040, 851, 849}};
    EXPECT_EQ(vecStake, Entries(*Tunnel()->GetStakeMenuConfig()));
    EXPECT_EQ(vecCheck, Entries(*Tunnel()->GetCheckMenuConfig()));
    // The texts are loaded before the look-ups below; the tokens are those in the second and third
    // columns of the rows above.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    for (const unsigned long ulTok : {748UL, 749UL, 750UL, 751UL, 844UL, 845UL, 846UL, 847UL})
    {
        EXPECT_FALSE(StringC(10040, ulTok).IsEmpty()) << ulTok;
    }
}

TEST(TunnelEntryTest, TheJobLineListsTunnelJobsUnderItsLabel)
{
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    CV::JobConfigI* poJobs = Tunnel()->GetJobConfig();
    ASSERT_NE(nullptr, dynamic_cast<CVN::TunnelJobConfig*>(poJobs));
    EXPECT_EQ(3, poJobs->GetJobSubKind());
    std::unique_ptr<GUI::ComboLineCtrlC> poLine(poJobs->CreateJobComboLine());
    auto* poJobLine = dynamic_cast<CV::JobComboLineC*>(poLine.get());
    ASSERT_NE(nullptr, poJobLine);
    // The label is compared with the text looked up, not with a literal, so its wording can change
    // without touching the test.
    EXPECT_EQ(StringC(10040, 759), poJobLine->GetLabel());
    ASSERT_NE(nullptr, poJobLine->GetJobComboBox());
    // The label's text belongs to application 10040, while the jobs listed are those of type
    // 10130, the tunnel configuration's own.
    EXPECT_EQ(10130, poJobLine->GetJobComboBox()->GetJobApplType());
}
} // namespace

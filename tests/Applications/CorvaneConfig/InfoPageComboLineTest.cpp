// The selection lines of the display-mask editor: their labels, their entries, and the
// tokens of items that are not the road's own, asked of the framework once.
#include "CV_InfoPageConfig.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_SetoutValueItems.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using namespace CV;

// The tests compare this with whole reported expressions, so it has to match the asserted
// condition character for character. Rewording or re-spacing that condition means changing this
// text too.
const char* const ADD_ITEM_ASSERTION =
    "-1 != poComboLine->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, "
    "GetData()->m_vecInfoMaskItems[unItem].m_unItemTok), (short)GetData()->m_vecInfoMaskItems[unItem].m_lCombolineId)";

// Copies out the expressions reported since the last ClearAssertionReports(), in the order they
// were raised. Comparing the whole vector therefore checks number and order as well as text.
std::vector<std::string> Reported()
{
    std::vector<std::string> v;
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        v.push_back(oReport.strExpression);
    }
    return v;
}

struct EntryS
{
    short nId;
    std::wstring strText;
    bool operator==(const EntryS& o) const { return nId == o.nId && strText == o.strText; }
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryS. A failed comparison then prints 49=Chainage instead of raw bytes.
void PrintTo(const EntryS& o, std::ostream* pOut)
{
    *pOut << o.nId << "=" << StringC(o.strText).ToUtf8();
}

// Reads the box back by position, so comparing two results also compares the order of the entries.
std::vector<EntryS> Entries(const GUI::ComboLineCtrlC& oLine)
{
    std::vector<EntryS> v;
    const GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
    for (size_t n = 0; n < poBox->GetItemCount(); ++n)
    {
        v.push_back({poBox->GetItemId(n), poBox->GetEntryText(n).Std()});
    }
    return v;
}

class InfoPageComboLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep test processes that run side by side out of each
        // other's folder.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("infocombo_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The framework object is a singleton that outlives the test, so entries a test registered
        // are taken out here, even when an ASSERT ended it early.
        ABL::AppSystemInfoC::Instance()->RemoveValueItem(57, 12050);
        ABL::AppSystemInfoC::Instance()->RemoveValueItem(300, 12050);
        // One test removes item 154 to provoke a missing token. Registering it again here gives
        // the following tests token 1190 back.
        ABL::AppSystemInfoC::Instance()->RegisterValueItem(154, 0, 1190);
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }
    std::filesystem::path m_oFolder;
};

TEST_F(InfoPageComboLineTest, EachLineHasItsCommonTextAsLabel)
{
    const unsigned long aulTokens[] = {5593, 5594, 5595, 5596, 5601, 5600, 5599, 5597,
                                       5598, 5602, 5605, 5606, 5607, 5604, 5603, 5608};
    InfoPageConfigC oConfig(1, 129);
    ASSERT_TRUE(oConfig.AddInfoMaskItem(MVI_ActSta));
    for (unsigned short unLine = 1; unLine <= 16; ++unLine)
    {
        SCOPED_TRACE(unLine);
        std::unique_ptr<GUI::ComboLineCtrlC> poLine(oConfig.CreateInfoLineComboLine(unLine));
        EXPECT_EQ(GUI::ComboLineCtrlC::IC_ComboBox, poLine->GetInputType());
        // Both start with values that differ from the expected ones, so a call that leaves them
        // unwritten fails the checks below.
        long lModule = -1;
        unsigned long ulToken = 0;
        EXPECT_TRUE(poLine->GetLabel(lModule, ulToken));
        EXPECT_EQ(0, lModule);
        EXPECT_EQ(aulTokens[unLine - 1], ulToken);
        EXPECT_EQ(StringC(L"Line ") + StringC(std::to_wstring(unLine)), poLine->GetLabel());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // The two neighbours of the valid range. Lines count from 1 to 16 here, whereas GetInfoLineId
    // and SetInfoLineId count from 0 to 15.
    for (const unsigned short unLine : {0, 17})
    {
        SCOPED_TRACE(unLine);
        UTL::ClearAssertionReports();
        std::unique_ptr<GUI::ComboLineCtrlC> poLine(oConfig.CreateInfoLineComboLine(unLine));
        EXPECT_EQ(StringC(), poLine->GetLabel());
        EXPECT_EQ(std::vector<std::string>{"false"}, Reported());
        EXPECT_EQ((std::vector<EntryS>{{MVI_ActSta, L"Chainage"}}), Entries(*poLine)) << "the items are listed anyway";
    }
}

TEST_F(InfoPageComboLineTest, EveryMaskItemBecomesAnEntryInTheOrderAdded)
{
    std::unique_ptr<InfoPageConfigC> poConfig(new StakeCrownInfoPageConfigC());
    std::unique_ptr<GUI::ComboLineCtrlC> poLine(poConfig->CreateInfoLineComboLine(1));
    const std::vector<EntryS> vEntries = Entries(*poLine);
    ASSERT_EQ(poConfig->GetInfoMaskItemCount(), vEntries.size());
    for (size_t n = 0; n < vEntries.size(); ++n)
    {
        const InfoMaskItemC* poItem = poConfig->GetInfoMaskItem(n);
        // The page keeps its ids as long, the combo box as short, hence the cast before comparing.
        EXPECT_EQ(static_cast<short>(poItem->m_lCombolineId), vEntries[n].nId);
        EXPECT_EQ(StringC(10040, poItem->m_unItemTok).Std(), vEntries[n].strText);
    }
    // Counted from the end because the two spacers close the list: with the 50 items of this page
    // it is index 47.
    EXPECT_EQ((EntryS{MVI_3DCoordQuality, L"3D CQ"}), vEntries[vEntries.size() - 3])
        << "item 251 takes the token of the framework's item 154";
    EXPECT_EQ((EntryS{1, L"Half Line Space"}), vEntries[vEntries.size() - 2]);
    EXPECT_EQ((EntryS{0, L"Full Line Space"}), vEntries.back());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(InfoPageComboLineTest, TokensOfForeignItemsAreResolvedOnceAndStored)
{
    InfoPageConfigC oConfig(1, 129);
    ASSERT_TRUE(oConfig.AddInfoMaskItem(MVI_ActSta));
    ASSERT_TRUE(oConfig.AddInfoMaskItem(300, 12050));
    ASSERT_TRUE(oConfig.AddInfoMaskItem(1, 0));
    ASSERT_TRUE(oConfig.AddInfoMaskItem(0, 0));
    // Starts at 1 because item 0 is the road's own and is not one of the items whose token is
    // looked up later.
    for (size_t n = 1; n < 4; ++n)
    {
        EXPECT_EQ(ITEM_TOK_UNKNOWN, oConfig.GetInfoMaskItem(n)->m_unItemTok) << "not known before the first line";
    }
    // Registered only after the item was added, so token 567 can come from nowhere but the look-up
    // made while the first line is created.
    ABL::AppSystemInfoC::Instance()->RegisterValueItem(300, 12050, 567);
    std::unique_ptr<GUI::ComboLineCtrlC> poFirst(oConfig.CreateInfoLineComboLine(1));
    // The tokens are read from the page's items, not from the line, which shows that creating a
    // line writes them back into the page.
    EXPECT_EQ(567, oConfig.GetInfoMaskItem(1)->m_unItemTok);
    EXPECT_EQ(5617, oConfig.GetInfoMaskItem(2)->m_unItemTok);
    EXPECT_EQ(5618, oConfig.GetInfoMaskItem(3)->m_unItemTok);

    // The framework is not asked again: its entry may be gone.
    ABL::AppSystemInfoC::Instance()->RemoveValueItem(300, 12050);
    std::unique_ptr<GUI::ComboLineCtrlC> poSecond(oConfig.CreateInfoLineComboLine(2));
    // With the framework's entry gone, equal entries are possible only if the second line used the
    // stored tokens.
    EXPECT_EQ(Entries(*poFirst), Entries(*poSecond));
    EXPECT_EQ(StringC(10040, 567).Std(), Entries(*poSecond)[1].strText);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(InfoPageComboLineTest, UnknownItemsAndSharedIdsAreReportedAndTheLineGoesOn)
{
    InfoPageConfigC oConfig(1, 129);
    ASSERT_TRUE(oConfig.AddInfoMaskItem(MVI_ActHgtCtl));
    // Accepted although the id is already there, because a duplicate is judged by id and
    // application together. The combo box knows the id alone, so the clash shows up only when a
    // line is built.
    ASSERT_TRUE(oConfig.AddInfoMaskItem(MVI_ActHgtCtl, 12050));
    ASSERT_TRUE(oConfig.AddInfoMaskItem(MVI_ActSta));
    // Neither the road's table nor the framework knows the item.
    std::unique_ptr<GUI::ComboLineCtrlC> poLine(oConfig.CreateInfoLineComboLine(3));
    // Two reports for the one bad item, in this order: first the token that nobody knows, then the
    // AddItem call refused because its id is already in the box.
    EXPECT_EQ((std::vector<std::string>{"false", ADD_ITEM_ASSERTION}), Reported());
    EXPECT_EQ(ITEM_TOK_UNKNOWN, oConfig.GetInfoMaskItem(1)->m_unItemTok);
    // The item after the refused one is still listed, so one bad item does not end the filling of
    // the line.
    EXPECT_EQ((std::vector<EntryS>{{MVI_ActHgtCtl, L"Height CL"}, {MVI_ActSta, L"Chainage"}}), Entries(*poLine));

    // Without the framework's entry, item 251 has no token.
    UTL::ClearAssertionReports();
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->RemoveValueItem(154, 0));
    // GetItemTok is static and needs no page. Id 251 is looked up as the framework's item 154, so
    // removing that entry is enough to leave it without a token.
    EXPECT_EQ(ITEM_TOK_UNKNOWN, InfoPageConfigC::GetItemTok(MVI_3DCoordQuality));
    EXPECT_EQ(std::vector<std::string>{"false"}, Reported());
    ABL::AppSystemInfoC::Instance()->RegisterValueItem(154, 0, 1190);
    UTL::ClearAssertionReports();
    EXPECT_EQ(1190, InfoPageConfigC::GetItemTok(MVI_3DCoordQuality));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

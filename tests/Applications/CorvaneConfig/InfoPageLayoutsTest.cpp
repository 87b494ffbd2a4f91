// The 17 info-page layouts of the road set-out methods, item by item and line by line,
// against the layout tables of the design written down here as plain numbers.
#include "CV_InfoPageConfig.h"
#include "CV_RoadInfoPageConfig.h"

#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace
{
using Ids = std::vector<long>;

// The stake lists and the DTM check list, without the two closing spacers.
const Ids STAKE_STRINGLINE = {189, 180, 181, 55, 49, 46, 182, 183, 188, 54, 57, 58, 63, 53, 56, 191, 59,
                              60,  67,  68,  62, 89, 90, 80, 81,  82,  96, 97, 98, 92, 93, 94, 251};
// The stringline list with 69 and 70 put in before the closing 251, which makes 35 ids instead of
// 33.
const Ids STAKE_INDIV_STRINGLINE = {189, 180, 181, 55, 49, 46, 182, 183, 188, 54, 57, 58, 63, 53, 56, 191, 59, 60, 67,
                                    68,  62,  89,  90, 80, 81, 82,  96,  97,  98, 92, 93, 94, 69, 70, 251};
const Ids STAKE_XSLOPE = {203, 180, 181, 55, 49, 46, 209, 211, 224, 204, 212, 214, 205, 213, 215, 207,
                          208, 210, 206, 216, 217, 54, 57, 58, 63, 53, 56, 218, 59, 60, 67, 68,
                          62,  89,  90,  80,  81,  82, 96, 97, 98, 92, 93, 94,  251};
const Ids STAKE_SLOPE = {137, 180, 181, 55, 49, 46, 140, 141, 142, 138, 143, 144, 139, 145, 146, 147, 149,
                         150, 151, 152, 153, 216, 217, 54, 57, 58, 63, 53, 56, 154, 59, 60, 67, 68,
                         62,  89,  90,  80,  81,  82,  96, 97, 98, 92, 93, 94, 251};
// Differs from the slope list by one id: 191 stands before 154. Both the plain and the individual
// manual slope pages use it.
const Ids STAKE_MANUAL_SLOPE = {137, 180, 181, 55, 49, 46, 140, 141, 142, 138, 143, 144, 139, 145, 146, 147, 149,
                                150, 151, 152, 153, 216, 217, 54, 57, 58, 63, 53, 56, 191, 154, 59, 60, 67,
                                68,  62,  89,  90,  80,  81,  82, 96, 97, 98, 92, 93, 94, 251};
const Ids STAKE_CROWN = {110, 180, 116, 117, 55, 49, 46, 118, 119, 120, 111, 115, 204, 212, 214, 205, 213,
                         215, 112, 121, 122, 113, 114, 123, 124, 54, 57, 58, 63, 53, 56, 59, 60, 67,
                         68,  62,  89,  90,  80,  81,  82,  96,  97, 98, 92, 93, 94, 251};
// Unlike the other stake lists, this one has 49 before 55 and lacks 89 and 90. The order matters,
// since the tests compare position by position.
const Ids STAKE_LAYER = {131, 130, 49, 55, 46, 132, 133, 181, 204, 212, 214, 205, 213, 215, 147, 206, 216, 54, 57,
                         58,  63,  53, 56, 59, 60,  67,  68,  62,  80,  81,  82,  96,  97,  98,  92,  93,  94,  251};
// There is no stake twin for this page, so its list is written out as it is and does not go
// through CheckOf.
const Ids CHECK_DTM = {20, 23, 181, 22, 24, 25, 21, 96, 97, 98, 92, 93, 94, 251};

const Ids DFLT_STRINGLINE = {49, 53, 182, 183, 54, 57};
// Used by the stake page only. The check page for individual stringlines starts with the six lines
// of DFLT_STRINGLINE.
const Ids DFLT_INDIV_STRINGLINE = {49, 182, 183, 57};
const Ids DFLT_XSLOPE = {49, 53, 211, 206, 207, 208, 210};
const Ids DFLT_SLOPE = {49, 53, 216, 147, 149, 143, 144};
const Ids DFLT_CROWN = {49, 53, 120, 111, 118, 119};
const Ids DFLT_LAYER = {49, 53, 133};
const Ids DFLT_DTM = {23, 22};

// A check layout lists its stake twin's items less the defined values and the chainage
// difference.
Ids CheckOf(const Ids& vStake)
{
    Ids v;
    // Drops five ids and keeps the order of the rest. The 33 stringline ids become 28, and with
    // the two spacers the check page has 30 items.
    std::copy_if(vStake.begin(), vStake.end(), std::back_inserter(v),
                 [](long l) { return l != 55 && l != 46 && l != 80 && l != 81 && l != 82; });
    return v;
}

// One row of the expected table. vItems leaves out the two spacers, so a page has vItems.size() +
// 2 items.
struct LayoutS
{
    const char* pszName;
    std::function<CV::InfoPageConfigC*()> fnCreate;
    long lId;
    unsigned short unNameTok;
    Ids vItems;
    Ids vDefaults;
};

// Prefixes the class with CV:: and also turns its bare name into the trace text. Each row creates
// its page through fnCreate, so every test works on a fresh object.
#define CV_LAYOUT(cls, id, tok, items, dflt) LayoutS{#cls, [] { return new CV::cls(); }, id, tok, items, dflt}
const std::vector<LayoutS>& Layouts()
{
    // Built on the first call and then shared by the tests. By then the id lists above, which are
    // initialised at run time, are filled.
    static const std::vector<LayoutS> s_v = {
        CV_LAYOUT(StakeStringlineInfoPageConfigC, 1, 129, STAKE_STRINGLINE, DFLT_STRINGLINE),
        CV_LAYOUT(CheckStringlineInfoPageConfigC, 501, 348, CheckOf(STAKE_STRINGLINE), DFLT_STRINGLINE),
        CV_LAYOUT(StakeIndivStringlineInfoPageConfigC, 7, 368, STAKE_INDIV_STRINGLINE, DFLT_INDIV_STRINGLINE),
        CV_LAYOUT(CheckIndivStringlineInfoPageConfigC, 508, 369, CheckOf(STAKE_INDIV_STRINGLINE), DFLT_STRINGLINE),
        CV_LAYOUT(StakeXSlopeInfoPageConfigC, 3, 130, STAKE_XSLOPE, DFLT_XSLOPE),
        CV_LAYOUT(CheckXSlopeInfoPageConfigC, 503, 349, CheckOf(STAKE_XSLOPE), DFLT_XSLOPE),
        CV_LAYOUT(StakeSlopeInfoPageConfigC, 2, 131, STAKE_SLOPE, DFLT_SLOPE),
        CV_LAYOUT(CheckSlopeInfoPageConfigC, 502, 350, CheckOf(STAKE_SLOPE), DFLT_SLOPE),
        CV_LAYOUT(StakeManualSlopeInfoPageConfigC, 4, 354, STAKE_MANUAL_SLOPE, DFLT_SLOPE),
        CV_LAYOUT(CheckManualSlopeInfoPageConfigC, 504, 353, CheckOf(STAKE_MANUAL_SLOPE), DFLT_SLOPE),
        CV_LAYOUT(StakeIndivManualSlopeInfoPageConfigC, 8, 952, STAKE_MANUAL_SLOPE, DFLT_SLOPE),
        CV_LAYOUT(CheckIndivManualSlopeInfoPageConfigC, 509, 952, CheckOf(STAKE_MANUAL_SLOPE), DFLT_SLOPE),
        CV_LAYOUT(StakeCrownInfoPageConfigC, 5, 192, STAKE_CROWN, DFLT_CROWN),
        CV_LAYOUT(CheckCrownInfoPageConfigC, 505, 351, CheckOf(STAKE_CROWN), DFLT_CROWN),
        CV_LAYOUT(StakeLayerInfoPageConfigC, 6, 133, STAKE_LAYER, DFLT_LAYER),
        CV_LAYOUT(CheckLayerInfoPageConfigC, 506, 352, CheckOf(STAKE_LAYER), DFLT_LAYER),
        CV_LAYOUT(CheckDTMInfoPageConfigC, 507, 132, CHECK_DTM, DFLT_DTM)};
    return s_v;
}
#undef CV_LAYOUT

class InfoPageLayoutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The editor lines take their texts from this database, so it has to be loaded before a
        // test creates one.
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The name holds only the process id, so the tests of one process share it. Removing the
        // folder before and after each test keeps stored lines from reaching the next one.
        m_oFolder = std::filesystem::temp_directory_path() / ("layouts_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }
    std::filesystem::path m_oFolder;
};

TEST_F(InfoPageLayoutsTest, EveryLayoutHasTheItemsAndDefaultLinesOfItsTable)
{
    // The loops below would pass without complaint over a table that lost a row, so the number of
    // rows is checked first.
    ASSERT_EQ(17u, Layouts().size());
    for (const LayoutS& oLayout : Layouts())
    {
        SCOPED_TRACE(oLayout.pszName);
        std::unique_ptr<CV::InfoPageConfigC> po(oLayout.fnCreate());
        EXPECT_EQ(oLayout.lId, po->GetId());
        EXPECT_EQ(oLayout.unNameTok, po->GetNameTok());

        // The road items with the road's application, then the half and the full spacer.
        ASSERT_EQ(oLayout.vItems.size() + 2, po->GetInfoMaskItemCount());
        for (size_t n = 0; n < oLayout.vItems.size(); ++n)
        {
            EXPECT_EQ(oLayout.vItems[n], po->GetInfoMaskItem(n)->m_lCombolineId) << n;
            // Road items carry application 10040 while the spacers carry 0. The pair of id and
            // application tells them apart even if numbers coincide.
            EXPECT_EQ(10040u, po->GetInfoMaskItem(n)->m_ulApplId) << n;
        }
        const size_t nCount = po->GetInfoMaskItemCount();
        EXPECT_EQ(1, po->GetInfoMaskItem(nCount - 2)->m_lCombolineId);
        EXPECT_EQ(0, po->GetInfoMaskItem(nCount - 1)->m_lCombolineId);
        EXPECT_EQ(0u, po->GetInfoMaskItem(nCount - 1)->m_ulApplId);

        Ids vDefaults = oLayout.vDefaults;
        // For example, the two DTM defaults 23 and 22 are followed by fourteen ones.
        vDefaults.resize(16, 1);
        for (unsigned short un = 0; un < 16; ++un)
        {
            long lDefault = -1;
            long lLine = -1;
            // The default and the current line are read by separate getters. With no archive in
            // the folder both have to give the same id.
            EXPECT_TRUE(po->GetDfltInfoLineId(un, lDefault));
            EXPECT_TRUE(po->GetInfoLineId(un, lLine));
            EXPECT_EQ(vDefaults[un], lDefault) << un;
            EXPECT_EQ(vDefaults[un], lLine) << un;
        }
        // Works because no default list ends in a spacer: seven slope defaults give index 6.
        EXPECT_EQ(oLayout.vDefaults.size() - 1, po->GetLastUsedLineIndex());
    }
    // Covers all the pages built in the loop, so none of them may raise an assertion while adding
    // its items.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(InfoPageLayoutsTest, EveryLineOfTheEditorOffersTheLayoutsItemsInOrderEndingWithTheSpacers)
{
    for (const LayoutS& oLayout : Layouts())
    {
        SCOPED_TRACE(oLayout.pszName);
        std::unique_ptr<CV::InfoPageConfigC> po(oLayout.fnCreate());
        Ids vExpected = oLayout.vItems;
        // The half spacer, id 1, comes before the full spacer, id 0, as in the page's own item
        // list.
        vExpected.push_back(1);
        vExpected.push_back(0);
        // Line numbers start at 1 here, unlike the line index of the getters. All 17 pages with 16
        // lines each give 272 combo lines.
        for (unsigned short unLine = 1; unLine <= 16; ++unLine)
        {
            std::unique_ptr<GUI::ComboLineCtrlC> poLine(po->CreateInfoLineComboLine(unLine));
            const GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
            Ids vOffered;
            for (size_t n = 0; n < poBox->GetItemCount(); ++n)
            {
                vOffered.push_back(poBox->GetItemId(n));
            }
            // The box refuses an id it already has, so a repeated id within a page would shorten
            // the offered list and fail here.
            EXPECT_EQ(vExpected, vOffered) << unLine;
        }
    }
}

TEST_F(InfoPageLayoutsTest, CheckLayoutsRefuseTheItemsOnlyTheirStakeTwinsList)
{
    for (const LayoutS& oLayout : Layouts())
    {
        std::unique_ptr<CV::InfoPageConfigC> po(oLayout.fnCreate());
        // Stake pages have the ids 1 to 8 and check pages 501 to 509, so 500 parts the two groups.
        const bool bStake = oLayout.lId < 500;
        // The same five ids that CheckOf leaves out; a change to one list has to be made in the
        // other too.
        for (const long lId : {55L, 46L, 80L, 81L, 82L})
        {
            EXPECT_EQ(bStake, po->SetInfoLineId(0, lId)) << oLayout.pszName << " " << lId;
        }
    }
}
} // namespace

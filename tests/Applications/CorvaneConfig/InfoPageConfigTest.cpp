/*
 * Checks how an info page builds, changes, stores and reloads its sixteen line ids. Each test gets
 * an empty settings folder, and a page reads its archive from there on construction, so the folder
 * and any archive have to be in place before the page is created. Archives are either stored by a
 * page itself or written by StoreLines with a chosen version and id list, which allows old,
 * foreign and truncated ones. Results are mostly read back through Lines, where spacer ids 0 and 1
 * count as unused lines. Further tests cover the rules for adding items and the conversion of old
 * ids.
 */
#include "CV_InfoPageConfig.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_SetoutValueItems.h"

#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace CV;

namespace
{
class InfoPageConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("infopage_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        // Has to come before a test constructs a page, since the constructor already looks for a
        // stored archive in this folder.
        ConfigSetArchiveC::SetSettingsFolder(m_folder.string());
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    // Writes the ids exactly as given, without a check of their number or values. A complete
    // archive has sixteen; passing fewer gives a truncated one.
    static void StoreLines(long lConfigId, unsigned long ulVersion, std::initializer_list<long> lines)
    {
        ConfigSetArchiveC archive(10040, lConfigId, ConfigSetArchiveC::MODE_Write);
        archive.SetVersionNumber(ulVersion);
        for (long l : lines)
        {
            archive.WriteLong(l);
        }
        // ASSERT_TRUE leaves only this helper when it fails. The calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(archive.Store());
    }

    static std::vector<long> Lines(const InfoPageConfigC& o)
    {
        std::vector<long> v;
        for (unsigned short i = 0; i < 16; ++i)
        {
            // A line the getter refuses stays at -1, which is none of the expected ids.
            long l = -1;
            o.GetInfoLineId(i, l);
            v.push_back(l);
        }
        return v;
    }

    std::filesystem::path m_folder;
};

// One expected page. nItems includes the two closing spacers, while vDefaults holds only the
// leading lines and is padded to sixteen by the test.
struct LayoutCaseS
{
    const char* pszName;
    std::function<InfoPageConfigC*()> fnCreate;
    long lId;
    unsigned short unNameTok;
    size_t nItems;
    std::vector<long> vDefaults;
};

std::vector<LayoutCaseS> LayoutCases()
{
    const std::vector<long> stl = {MVI_ActSta, MVI_ActHosPntCtl, MVI_StlActHosPntRef, MVI_StlActVosPntRef,
                                   MVI_ActVosPntCtl, MVI_ActHgtCtl};
    const std::vector<long> indiv = {MVI_ActSta, MVI_StlActHosPntRef, MVI_StlActVosPntRef, MVI_ActHgtCtl};
    const std::vector<long> xsl = {MVI_ActSta, MVI_ActHosPntCtl, MVI_XslActVosPntXsl, MVI_ActRatXsl,
                                   MVI_ActRefXsl, MVI_XslActHosPntRef, MVI_XslActVosPntRef};
    const std::vector<long> slp = {MVI_ActSta, MVI_ActHosPntCtl, MVI_ActSosPnt, MVI_ActRatSlp,
                                   MVI_ActSlpDstPntHng, MVI_ActHosPntHng, MVI_ActVosPntHng};
    const std::vector<long> crn = {MVI_ActSta, MVI_ActHosPntCtl, MVI_ActVosPntCrn, MVI_ActLirPntCrn,
                                   MVI_ActVosPntXslLft, MVI_ActVosPntXslRht};
    const std::vector<long> lay = {MVI_ActSta, MVI_ActHosPntCtl, MVI_ActVosPntLay};
    const std::vector<long> dtm = {MVI_ActVosPntDtm, MVI_ActHgtDtm};
// The class name serves both as trace text and as the type to create. The defaults are passed as
// named vectors, because commas inside a braced list would be split into separate macro arguments.
#define LAYOUT(cls, id, tok, n, dfl) LayoutCaseS{#cls, [] { return new cls(); }, id, tok, n, dfl}
    // A check page has five items fewer than its stake twin, for example 30 against 35. The check
    // page for individual stringlines takes the longer stl defaults, not those of its twin.
    return {
        LAYOUT(StakeStringlineInfoPageConfigC, 1, 129, 35, stl),
        LAYOUT(CheckStringlineInfoPageConfigC, 501, 348, 30, stl),
        LAYOUT(StakeIndivStringlineInfoPageConfigC, 7, 368, 37, indiv),
        LAYOUT(CheckIndivStringlineInfoPageConfigC, 508, 369, 32, stl),
        LAYOUT(StakeXSlopeInfoPageConfigC, 3, 130, 47, xsl),
        LAYOUT(CheckXSlopeInfoPageConfigC, 503, 349, 42, xsl),
        LAYOUT(StakeSlopeInfoPageConfigC, 2, 131, 49, slp),
        LAYOUT(CheckSlopeInfoPageConfigC, 502, 350, 44, slp),
        LAYOUT(StakeManualSlopeInfoPageConfigC, 4, 354, 50, slp),
        LAYOUT(CheckManualSlopeInfoPageConfigC, 504, 353, 45, slp),
        LAYOUT(StakeIndivManualSlopeInfoPageConfigC, 8, 952, 50, slp),
        LAYOUT(CheckIndivManualSlopeInfoPageConfigC, 509, 952, 45, slp),
        LAYOUT(StakeCrownInfoPageConfigC, 5, 192, 50, crn),
        LAYOUT(CheckCrownInfoPageConfigC, 505, 351, 45, crn),
        LAYOUT(StakeLayerInfoPageConfigC, 6, 133, 40, lay),
        LAYOUT(CheckLayerInfoPageConfigC, 506, 352, 35, lay),
        LAYOUT(CheckDTMInfoPageConfigC, 507, 132, 16, dtm),
    };
#undef LAYOUT
}
} // namespace

TEST_F(InfoPageConfigTest, EveryLayoutHasItsItemsDefaultsAndClosingSpacers)
{
    for (const LayoutCaseS& oCase : LayoutCases())
    {
        SCOPED_TRACE(oCase.pszName);
        std::unique_ptr<InfoPageConfigC> po(oCase.fnCreate());
        EXPECT_EQ(po->GetId(), oCase.lId);
        EXPECT_EQ(po->GetNameTok(), oCase.unNameTok);
        ASSERT_EQ(po->GetInfoMaskItemCount(), oCase.nItems);
        const size_t n = po->GetInfoMaskItemCount();
        EXPECT_EQ(po->GetInfoMaskItem(n - 2)->m_lCombolineId, 1);
        EXPECT_EQ(po->GetInfoMaskItem(n - 2)->m_ulApplId, 0u);
        EXPECT_EQ(po->GetInfoMaskItem(n - 1)->m_lCombolineId, 0);
        std::vector<long> vExpected = oCase.vDefaults;
        // Lines without a default of their own hold the half spacer, id 1: six stl ids are
        // followed by ten ones.
        vExpected.resize(16, 1);
        EXPECT_EQ(Lines(*po), vExpected);
        // No default list contains a spacer, so the last used line is the last default: index 5
        // for the six stl ids.
        EXPECT_EQ(po->GetLastUsedLineIndex(), oCase.vDefaults.size() - 1);
        const bool bCheck = oCase.lId > 500;
        EXPECT_EQ(po->SetInfoLineId(3, MVI_DelSta), !bCheck && oCase.lId != 507);
    }
}

TEST_F(InfoPageConfigTest, DuplicateItemIsRefusedButAnotherApplicationMayShareTheId)
{
    InfoPageConfigC o(1, 129);
    EXPECT_TRUE(o.AddInfoMaskItem(57));
    EXPECT_FALSE(o.AddInfoMaskItem(57));
    EXPECT_EQ(o.GetInfoMaskItemCount(), 1u);
    // No token was passed, so it was taken from the road's own table as the item was added.
    EXPECT_EQ(o.GetInfoMaskItem(0)->m_unItemTok, 38);
    EXPECT_TRUE(o.AddInfoMaskItem(57, 12050, 700));
    ASSERT_TRUE(o.SetInfoLineId(0, 57));
    long lId = 0;
    unsigned long ulAppl = 0;
    EXPECT_TRUE(o.GetInfoLineId(0, lId, ulAppl));
    // SetInfoLineId gets only the id, which two items now share. The line resolves to the
    // application of the item added later, not to the road's.
    EXPECT_EQ(ulAppl, 12050u);
}

TEST_F(InfoPageConfigTest, SettersRefuseUnknownItemsAndLinesPastTheLast)
{
    InfoPageConfigC o(1, 129);
    o.AddInfoMaskItem(49);
    EXPECT_FALSE(o.SetInfoLineId(3, 999));
    // Id 49 is known to the page, so the refusal can only come from index 16, one past the last
    // line.
    EXPECT_FALSE(o.SetInfoLineId(16, 49));
    long l = 7;
    EXPECT_FALSE(o.GetInfoLineId(16, l));
    // A refused read leaves the caller's variable as it was.
    EXPECT_EQ(l, 7);
    EXPECT_TRUE(o.SetInfoLineId(3, 49));
}

TEST_F(InfoPageConfigTest, LastUsedLineSkipsTrailingSpacers)
{
    StakeStringlineInfoPageConfigC o;
    for (unsigned short i = 0; i < 16; ++i)
    {
        o.SetInfoLineId(i, 1);
    }
    // A page of spacers alone gives 0, the same answer as a page that uses only its first line.
    EXPECT_EQ(o.GetLastUsedLineIndex(), 0);
    o.SetInfoLineId(0, 49);
    o.SetInfoLineId(1, 0);
    o.SetInfoLineId(2, 53);
    EXPECT_EQ(o.GetLastUsedLineIndex(), 2);
}

TEST_F(InfoPageConfigTest, StoredChoiceIsAnnouncedAndReadByTheNextLayout)
{
    struct ListenerC : OBS::CommandC
    {
        long lEvent = 0, lArg = 0;
        void Execute(long e, long a) override { lEvent = e; lArg = a; }
    } oListener;
    {
        StakeLayerInfoPageConfigC o;
        o.GetSubject().Attach(&oListener);
        ASSERT_TRUE(o.SetInfoLineId(5, MVI_NamLay));
        ASSERT_TRUE(o.StoreInfoMask());
        // The listener outlives this page, and the page's subject is left without a pointer to it
        // before the block ends.
        o.GetSubject().Detach(&oListener);
    }
    EXPECT_EQ(oListener.lEvent, 5013);
    // The argument is the id of the stored page, 6 for the layer stake page, so a listener can
    // tell which page changed.
    EXPECT_EQ(oListener.lArg, 6);
    StakeLayerInfoPageConfigC oReloaded;
    EXPECT_EQ(Lines(oReloaded)[5], MVI_NamLay);
    EXPECT_EQ(oReloaded.GetLastUsedLineIndex(), 5);
}

TEST_F(InfoPageConfigTest, Version3IdsAreConvertedAndOtherVersionsGiveDefaults)
{
    StoreLines(1, 3, {39, 43, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    StakeStringlineInfoPageConfigC oOld;
    EXPECT_EQ(Lines(oOld)[0], MVI_ActSta) << "version-3 id 39 is the current 49";
    EXPECT_EQ(Lines(oOld)[1], MVI_ActHosPntCtl);
    EXPECT_EQ(Lines(oOld)[2], 0);

    StoreLines(1, 2, {53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53});
    StakeStringlineInfoPageConfigC oForeign;
    EXPECT_EQ(Lines(oForeign)[2], MVI_StlActHosPntRef);
}

TEST_F(InfoPageConfigTest, ConvertOldLineIdShiftsEachRun)
{
    // The offset changes from run to run: 14 moves by 6, 39 and 62 by 10, 63 by 17, 157 and 170 by
    // 46, 203 by 69. Id 191 moves by 60 on its own, and 204 and above stay. The pairs sit mostly
    // at the edges of the runs, where a wrong bound shows.
    const std::pair<long, long> cases[] = {{0, 0},     {13, 13},   {14, 20},   {39, 49},   {62, 72},
                                           {63, 80},   {157, 203}, {170, 216}, {203, 272}, {204, 204},
                                           {250, 250}, {191, 251}};
    for (const auto& [lOld, lNew] : cases)
    {
        EXPECT_EQ(ConvertOldLineId(lOld), lNew) << lOld;
    }
}

TEST_F(InfoPageConfigTest, StoredIdsLoadAsTheyAreAlsoOnesThePageDoesNotOffer)
{
    StoreLines(6, 4, {49, 53, 999, 55, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    StakeLayerInfoPageConfigC o;
    const std::vector<long> v = Lines(o);
    EXPECT_EQ(v[1], 53);
    // Loading does not check ids against the page's items, whereas SetInfoLineId refuses such an
    // id.
    EXPECT_EQ(v[2], 999) << "999 is no item of the layer page, and is kept";
    EXPECT_EQ(v[3], 55);
    long lId = 0;
    unsigned long ulAppl = 7;
    // The application comes from the matching item, and 999 has none. The call returns false yet
    // still delivers the line's id, leaving only the application untouched.
    EXPECT_FALSE(o.GetInfoLineId(2, lId, ulAppl));
    EXPECT_EQ(lId, 999);
    EXPECT_EQ(ulAppl, 7u);
    // An old archive's id above the converted runs stays too.
    StoreLines(6, 3, {39, 250, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    StakeLayerInfoPageConfigC oOld;
    EXPECT_EQ(Lines(oOld)[0], MVI_ActSta);
    EXPECT_EQ(Lines(oOld)[1], 250);
}

TEST_F(InfoPageConfigTest, TruncatedArchiveKeepsTheDefaults)
{
    StoreLines(6, 4, {53, 53, 53});
    StakeLayerInfoPageConfigC o;
    EXPECT_EQ(Lines(o)[0], MVI_ActSta);
}

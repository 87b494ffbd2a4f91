// The automatic face stake-out's points page: a row per pattern point (id, use, offsets or
// the no-value text), the search by id (a prefix, the nearest above, the largest below, none),
// F4 switching the current point's use and telling the map, and no F4 on an empty pattern.
#include "TunnelMeasFixture.h"

#include "CVN_ShotDiagramContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "CVN_ShotDiagramPointsDynCtrl.h"
#include "CVN_ShotDiagramPointsIterator.h"
#include "CVN_StakeFaceAutoPointsTableCtrl.h"
#include "CVN_StakeFaceAutoPointsTableDlg.h"
#include "OBS/SubjectC.h"

using namespace TunnelMeasTest;

namespace
{
using PointT = GMP::RefCountPtrC<CVN::ShotDiagramPointC>;
using Table = CVN::ShotDiagramPointsDynCtrlC;

// Keeps every notification as an (event id, argument) pair in order of arrival, so a test can
// check which events came, how many and for which point.
class NotesC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vecNotes.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_vecNotes;
};

class FacePointsTableTest : public TunnelMeasFixture
{
protected:
    // Activating method 51 has to come first: the cast to StakeModelC is by reference and throws
    // if another model is active. The reports are cleared last, so a later count of zero speaks
    // for the test body and not for this preparation.
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ASSERT_TRUE(TunnelMethods::Activate(51));
        m_spPattern = dynamic_cast<CVN::StakeModelC&>(Model()).GetShotDiagram();
        m_spPattern->ReadPointsFromJbx();
        UTL::ClearAssertionReports();
    }
    // Adds to the pattern in memory, behind whatever is there already. A default ValueC for an
    // offset stands for "no value".
    void Add(const char* pszId, KRT::ValueC oHz, KRT::ValueC oVt, bool bUse, unsigned long ulUnique)
    {
        PointT spPoint(new CVN::ShotDiagramPointC(oHz, oVt, bUse));
        spPoint->m_strPointId = StringC::FromUtf8(pszId);
        spPoint->m_ulUniqueId = ulUnique;
        m_spPattern->AddPoint(spPoint);
    }
    // The page in an application of its own, shown.
    CVN::StakeFaceAutoPointsTableDlgC* Open()
    {
        auto* poApplication = new GUI::ApplicationC();
        auto* poPage = new CVN::StakeFaceAutoPointsTableCtrlC();
        EXPECT_TRUE(poApplication->AddController(2000, poPage, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10055);
        // The events are dispatched before the table page is asked for, so callers get a page that
        // has already been through its start.
        GUI::AppManagerC::Instance().DispatchEvents();
        return poPage->GetTableDlg();
    }
    // Reads the cells in a fixed order (id, use, Hz, Vt), whatever order the columns are shown in;
    // the expected lists below rely on it.
    static std::vector<std::string> Row(const Table& oTable, short nRow)
    {
        std::vector<std::string> vRow;
        for (const short nColumn : {Table::CI_PointId, Table::CI_Use, Table::CI_OffsetHz, Table::CI_OffsetVt})
            vRow.push_back(oTable.GetCellText(nColumn, nRow).ToUtf8());
        return vRow;
    }
    GMP::RefCountPtrC<CVN::ShotDiagramContainerC> m_spPattern;
};

TEST_F(FacePointsTableTest, EachPointIsARowAndF4SwitchesItsUseForTheMap)
{
    Add("10", KRT::ValueC(1.5), KRT::ValueC(2.0), true, 71);
    Add("20", KRT::ValueC(-1.0), KRT::ValueC(3.25), false, 72);
    // Both offsets are left without a value, which must give the no-value text in either column
    // and not 0.000.
    Add("30", KRT::ValueC(), KRT::ValueC(), true, 73);
    CVN::StakeFaceAutoPointsTableDlgC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(667, poPage->GetHelpId());
    ASSERT_NE(nullptr, poPage->GetTableCtrl());
    const Table& oTable = *poPage->GetTableCtrl();
    ASSERT_EQ(3u, oTable.GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"10", "Yes", "1.500", "2.000"}), Row(oTable, 0));
    EXPECT_EQ((std::vector<std::string>{"20", "No", "-1.000", "3.250"}), Row(oTable, 1));
    EXPECT_EQ((std::vector<std::string>{"30", "Yes", "<No code>", "<No code>"}), Row(oTable, 2));
    GUI::FKeyDef oKey;
    ASSERT_TRUE(poPage->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_EQ("USE", oKey.strLable.ToUtf8());
    NotesC oNotes;
    m_spPattern->GetSubject().Attach(&oNotes);
    // Row 1 is point "20", added with its use off, so the first F4 switches it on and the second
    // off again.
    ASSERT_TRUE(m_spPattern->SetSelectedIndex(1));
    poPage->OnF4Pressed();
    EXPECT_TRUE(m_spPattern->GetPointAt(1)->m_bSelected);
    EXPECT_EQ("Yes", oTable.GetCellText(Table::CI_Use, 1).ToUtf8());
    poPage->OnF4Pressed();
    EXPECT_FALSE(m_spPattern->GetPointAt(1)->m_bSelected);
    // The argument is the point's unique id (72), not its row (1), and the event is 5104 in both
    // directions: an observer has to read the new use from the point itself.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{5104, 72}, {5104, 72}}), oNotes.m_vecNotes);
    // The observer lives on this test's stack while the pattern belongs to the fixture, so it is
    // detached before it goes out of scope.
    m_spPattern->GetSubject().Detach(&oNotes);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(FacePointsTableTest, TheSearchTakesAPrefixOrTheNearestId)
{
    // The three share the unique id 0, so a hit can come from the id text alone.
    for (const char* pszId : {"10", "20", "30"})
        Add(pszId, KRT::ValueC(0.0), KRT::ValueC(1.0), true, 0);
    CVN::ShotDiagramPointsIteratorC oPoints;
    // The cases share one iterator, so their order counts. "15" has 20 as its nearest id above;
    // "35" has none above and falls back to 30, the largest below. "4" finds nothing and must
    // leave the 30 of the case before selected.
    const struct
    {
        const char* pszText;
        bool bNearest;
        bool bFound;
        const char* pszSelected;
    } aCases[] = {{"1", false, true, "10"}, {"15", true, true, "20"}, {"35", true, true, "30"},
                  {"4", false, false, "30"}, {"3", false, true, "30"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszText);
        EXPECT_EQ(oCase.bFound, oPoints.SearchName(StringC::FromUtf8(oCase.pszText), oCase.bNearest));
        EXPECT_EQ(oCase.pszSelected, oPoints.GetElementStr().ToUtf8());
    }
    EXPECT_EQ(3u, oPoints.GetItemCount());
}

TEST_F(FacePointsTableTest, AnEmptyPatternOffersNoUseKey)
{
    CVN::StakeFaceAutoPointsTableDlgC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(0u, poPage->GetTableCtrl()->GetRowCount());
    GUI::FKeyDef oKey;
    // Passes when the page has no F4 at all and also when it has one with an empty label.
    EXPECT_FALSE(poPage->GetFunctionKey(GUI::FKEY_F4, oKey) && !oKey.strLable.IsEmpty());
}

// The column set goes into its archive when the set-up is left with CONT, not otherwise, and
// an archive of another version is not taken.
TEST_F(FacePointsTableTest, TheColumnSetIsKeptWithContAndReadInItsVersionOnly)
{
    ConfigSetArchiveC::SetSettingsFolder(m_oDir.string());
    Add("10", KRT::ValueC(1.5), KRT::ValueC(2.0), true, 71);
    // Opens the page in a new application, closes it with the given exit code and tells whether a
    // column archive can be opened afterwards.
    const auto Leave = [](long lExitCode) {
        auto* poController = new CVN::StakeFaceAutoPointsTableCtrlC();
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(2000, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10055);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_TRUE(poController->Close(lExitCode));
        GUI::AppManagerC::Instance().DispatchEvents();
        return ConfigSetArchiveC(10130, CVN::StakeFaceAutoPointsTableDlgC::CFG_SET_Columns).IsOpen();
    };
    // ESC has to be tried before CONT: the archive CONT writes stays in the folder, and a later
    // ESC would find it there.
    EXPECT_FALSE(Leave(GUI::EC_KEY_ESC));
    EXPECT_TRUE(Leave(GUI::EC_KEY_CONT));
    CVN::StakeFaceAutoPointsTableDlgC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    EXPECT_TRUE(poPage->ReadCfgSetData());
    {
        // The writer has a scope of its own, so it is gone before the page reads. It replaces the
        // good archive with one marked version 1, which the page must refuse without an assertion.
        ConfigSetArchiveC oOther(10130, CVN::StakeFaceAutoPointsTableDlgC::CFG_SET_Columns, ConfigSetArchiveC::MODE_Write);
        oOther.SetVersionNumber(1);
        ASSERT_TRUE(oOther.WriteUShort(0) && oOther.Store());
    }
    EXPECT_FALSE(poPage->ReadCfgSetData());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

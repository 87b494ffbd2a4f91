// The table dialog and its multi-column list: columns, configurations, rows, cells and
// the selected row, as the screen shows them.
#include "GuiTestSupport.h"

#include "GUI/EventCallbackC.h"
#include "GUI/KeyC.h"
#include "GUI/ListDynCtrlC.h"
#include "GUI/ListIteratorC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/ScreenC.h"
#include "GUI/TableDialogC.h"

namespace
{
using GUI::ListMultiColCtrlC;

// Builds the list that several tests share: columns 0, 1 and 2 and one configuration that shows
// only 0 and 2. No configuration is selected yet, so callers do that themselves. The caller owns
// the result and puts it into a unique_ptr or hands it to a dialog.
ListMultiColCtrlC* ThreeColumns()
{
    auto* poList = new ListMultiColCtrlC(7);
    EXPECT_TRUE(poList->AddCol(StringC(L"No"), 0));
    EXPECT_TRUE(poList->AddCol(StringC(L"Ahead"), 1));
    EXPECT_TRUE(poList->AddCol(StringC(L"End"), 2));
    EXPECT_FALSE(poList->AddCol(StringC(L"Twice"), 1));
    ListMultiColCtrlC::ColumnConfigC oFirst;
    EXPECT_TRUE(oFirst.AddCol(ListMultiColCtrlC::AL_LEFT, 0));
    EXPECT_TRUE(oFirst.AddCol(ListMultiColCtrlC::AL_RIGHT, 2));
    // A column can appear only once in a configuration, even with another alignment.
    EXPECT_FALSE(oFirst.AddCol(ListMultiColCtrlC::AL_LEFT, 2));
    oFirst.SetTitle(StringC(L"Ends"));
    EXPECT_TRUE(poList->AddConfig(oFirst));
    ListMultiColCtrlC::ColumnConfigC oUnknown;
    // The configuration itself cannot know which columns exist, so id 9 is only found out when the
    // list is asked to take the configuration.
    oUnknown.AddCol(ListMultiColCtrlC::AL_LEFT, 9);
    EXPECT_FALSE(poList->AddConfig(oUnknown));
    return poList;
}

TEST(ListMultiColCtrl, RowsAndCellsTakeOnlyWhatIsDefined)
{
    std::unique_ptr<ListMultiColCtrlC> poList(ThreeColumns());
    EXPECT_EQ(nullptr, poList->GetShownConfig());
    // There is one configuration, at index 0, so 1 is already past the end.
    EXPECT_FALSE(poList->SetConfig(1));
    EXPECT_FALSE(poList->SetConfig(-1));
    EXPECT_TRUE(poList->SetConfig(0));
    EXPECT_TRUE(poList->AddRow(5));
    // Row ids are free numbers in the order of adding, not positions: 5 stays ahead of 0, and 0 is
    // an ordinary id. No row is therefore expressed by NO_ROW and not by 0.
    EXPECT_TRUE(poList->AddRow(0));
    EXPECT_FALSE(poList->AddRow(5));
    EXPECT_TRUE(poList->SetCellText(0, 5, StringC(L"1")));
    EXPECT_TRUE(poList->SetCellText(2, 5, StringC(L"250.000")));
    // Both the column and the row must exist: column 9 fails on a known row, row 3 on a known
    // column.
    EXPECT_FALSE(poList->SetCellText(9, 5, StringC(L"x")));
    EXPECT_FALSE(poList->SetCellText(0, 3, StringC(L"x")));
    EXPECT_EQ((std::vector<short>{5, 0}), poList->GetRowIds());
    EXPECT_EQ(ListMultiColCtrlC::NO_ROW, poList->GetSelectedId());
    EXPECT_FALSE(poList->SetSelectedId(3));
    EXPECT_TRUE(poList->SetSelectedId(5));
    EXPECT_EQ(5, poList->GetSelectedId());
    // The shown text joins the cells of the configured columns, here 0 and 2; column 1 is left
    // out.
    EXPECT_EQ(StringC(L"1 | 250.000"), poList->GetShownText());
    // SELECT on the screen chooses a row by its id; an id that is no row changes nothing.
    EXPECT_TRUE(poList->OnSelect(0));
    EXPECT_FALSE(poList->OnSelect(70000));
    EXPECT_EQ(0, poList->GetSelectedId());
    EXPECT_TRUE(poList->RemoveRow(0));
    // Removing the selected row clears the selection instead of moving it to row 5, and a cell of
    // the removed row reads as an empty text.
    EXPECT_EQ(ListMultiColCtrlC::NO_ROW, poList->GetSelectedId());
    EXPECT_EQ(StringC(), poList->GetCellText(0, 0));
}

class TableDialogTest : public GuiSupport::GuiTest
{
};

TEST_F(TableDialogTest, TheTableIsTheDialogsOwnLineAndTheScreenListsItsColumnsRowsAndSelection)
{
    GuiSupport::TestApplicationC* poApplication = StartWithController();
    auto* poDialog = new GUI::TableDialogC();
    EXPECT_EQ(-1, poDialog->GetHelpId());
    poDialog->SetTitle(StringC(L"Scopes"));
    ListMultiColCtrlC* poList = ThreeColumns();
    // Ownership starts with SetTable. A dialog holds one table at a time, so the second SetTable
    // below is refused and the first table stays.
    EXPECT_FALSE(poDialog->IsCtrlOwned(poList));
    ASSERT_TRUE(poDialog->SetTable(poList));
    EXPECT_TRUE(poDialog->IsCtrlOwned(poList));
    EXPECT_EQ(poList, poDialog->GetTable());
    EXPECT_FALSE(poDialog->SetTable(new ListMultiColCtrlC(8)));
    poList->SetConfig(0);
    poList->AddRow(3);
    poList->SetCellText(0, 3, StringC(L"1"));
    poList->SetCellText(2, 3, StringC(L"0+120.000"));
    poList->AddRow(4);
    // Row 4 gets no text in column 2; the screen must still write an empty cell there so that the
    // cells stay in line with the columns.
    poList->SetCellText(0, 4, StringC(L"2"));
    poDialog->SetFunctionKey(0, GuiSupport::Key(L"CONT"));
    GUI::ControllerC* poController = poApplication->GetController(100);
    ASSERT_TRUE(poController->AddDialog(16, poDialog, true));
    // SELECT names the row id, so 4 means the second row and not a position.
    ASSERT_TRUE(Manager().PressKey(GUI::KeyC::Parse("SELECT 4").value()));
    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("\"kind\":\"table\"")) << strJson;
    // The columns follow the selected configuration: "Ahead" with id 1 is missing and "End" is
    // aligned to the right.
    EXPECT_NE(std::string::npos,
              strJson.find("\"columns\":[{\"id\":0,\"title\":\"No\",\"align\":\"left\"},{\"id\":2,\"title\":\"End\","
                           "\"align\":\"right\"}],\"config\":\"Ends\""))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"rows\":[{\"id\":3,\"cells\":[\"1\",\"0+120.000\"]},{\"id\":4,\"cells\":[\"2\",\"\"]}]"))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"selectedRow\":4")) << strJson;
    // The function key was set in slot 0 and is shown as F1.
    EXPECT_NE(std::string::npos, strJson.find("{\"key\":\"F1\",\"caption\":\"CONT\",\"enabled\":true}")) << strJson;
}

// The rows of the list as they were when it was made: names with their keys.
class RowsIteratorC : public GUI::ListIteratorC
{
public:
    // The rows are copied but the counter is a reference. A change to the table's rows thus
    // reaches only the next iterator, and the counter must outlive each iterator, since the
    // destructor writes to it.
    RowsIteratorC(const std::vector<std::pair<std::wstring, std::wstring>>& vRows, int& nAlive) : m_vRows(vRows), m_nAlive(nAlive)
    {
        ++m_nAlive;
    }
    ~RowsIteratorC() override { --m_nAlive; }
    // The increment runs only when a further row exists, and its result is then at least 1 and so
    // true. On the last row the position stays and the call returns false.
    bool Next() override { return m_nRow + 1 < m_vRows.size() && ++m_nRow; }
    void GoToEnd(bool bLast) override { m_nRow = bLast ? m_vRows.size() - 1 : 0; }
    bool SearchName(const StringC& strText, bool) override { return Find(strText, false); }
    bool SearchDateTime(const StringC& strText, bool) override { return Find(strText, true); }
    // Both getters write to the same buffer, so a reference from one of them changes its text with
    // the next call of either.
    const StringC& GetElementStr() const override { return m_strText = StringC(m_vRows[m_nRow].first.c_str()); }
    const StringC& GetDateTimeStr() const override { return m_strText = StringC(m_vRows[m_nRow].second.c_str()); }
    unsigned short GetItemCount() const override { return static_cast<unsigned short>(m_vRows.size()); }

private:
    // Takes the first match from the top and moves the position only then; after a miss the
    // current row is still the old one. The key column is compared when bKey is set, otherwise the
    // name.
    bool Find(const StringC& strText, bool bKey)
    {
        for (size_t n = 0; n < m_vRows.size(); ++n)
        {
            if (StringC((bKey ? m_vRows[n].second : m_vRows[n].first).c_str()) == strText)
            {
                m_nRow = n;
                return true;
            }
        }
        return false;
    }

    const std::vector<std::pair<std::wstring, std::wstring>> m_vRows;
    int& m_nAlive;
    size_t m_nRow = 0;
    mutable StringC m_strText;
};

// A table that asks for a new iterator each time it is read again.
class RowsTableC : public GUI::ListDynCtrlC
{
public:
    // The base class gets no iterator, so one is made through CreateIterator at the first read.
    // The order of the steps matters: a configuration is accepted only with known columns, and
    // SetConfig needs a configuration to choose.
    explicit RowsTableC(int& nAlive) : GUI::ListDynCtrlC(nullptr, 9), m_nAlive(nAlive)
    {
        AddCol(StringC(L"Name"), 0);
        ListMultiColCtrlC::ColumnConfigC oConfig;
        oConfig.AddCol(AL_LEFT, 0);
        AddConfig(oConfig);
        SetConfig(0);
    }
    GUI::ListIteratorC* CreateIterator() override { return new RowsIteratorC(m_vRows, m_nAlive); }
    // Takes the text from the iterator's current element and not by nRowIndex, so the iterator
    // must already stand on the row being filled.
    bool FillRow(short nRowIndex, ListMultiColCtrlC& oRow) override
    {
        return oRow.SetCellText(0, nRowIndex, GetListIterator()->GetElementStr());
    }

    std::vector<std::pair<std::wstring, std::wstring>> m_vRows;

private:
    int& m_nAlive;
};

TEST_F(TableDialogTest, ATableReadAgainKeepsItsRowByKeyAndFreesTheIteratorsItMade)
{
    // Declared outside the block because the iterators count down in it when the table is
    // destroyed.
    int nAlive = 0;
    {
        GUI::TableDialogC oDialog;
        auto* poTable = new RowsTableC(nAlive);
        ASSERT_TRUE(oDialog.SetTable(poTable));
        EXPECT_EQ(nullptr, poTable->GetListIterator());
        poTable->m_vRows = {{L"B", L"2"}, {L"A", L"1"}, {L"C", L"3"}};
        poTable->Refresh(true);
        // The count of living iterators is 1 after each refresh, which shows that the old iterator
        // is deleted when a new one replaces it.
        EXPECT_EQ(1, nAlive);
        ASSERT_TRUE(poTable->OnSelect(1));
        // The list comes back in another order: the row of key 1 stays current.
        poTable->m_vRows = {{L"A", L"1"}, {L"B", L"2"}, {L"C", L"3"}};
        poTable->Refresh(true);
        EXPECT_EQ(1, nAlive);
        // Key 1 was at row 1 and is now the first record, so the selected id changes from 1 to 0
        // while the record stays the same.
        EXPECT_EQ(0, poTable->GetSelectedId());
        EXPECT_EQ(StringC(L"A"), poTable->GetListIterator()->GetElementStr());
        EXPECT_EQ(StringC(L"B"), poTable->GetCellText(0, 1));
        // Without a redraw only the iterator is new.
        poTable->m_vRows.emplace_back(L"D", L"4");
        poTable->Refresh(false);
        // The new iterator walks four records, but the rows were not filled again and are still
        // three.
        EXPECT_EQ(3u, poTable->GetRowCount());

        // A table given up belongs to the caller and no longer to any window.
        EXPECT_EQ(poTable, oDialog.ReleaseTable());
        EXPECT_EQ(nullptr, oDialog.GetTable());
        EXPECT_FALSE(poTable->HasParent());
        EXPECT_EQ(nullptr, oDialog.GetCtrl(9));
        EXPECT_EQ(nullptr, oDialog.ReleaseTable());
        // After ReleaseTable the dialog no longer frees the table, so the test must. Its iterator
        // goes with it and the count drops to 0, and the end of the dialog must not change that.
        delete poTable;
        EXPECT_EQ(0, nAlive);
    }
    EXPECT_EQ(0, nAlive);
}

TEST_F(TableDialogTest, TheScreenNamesTheHelpTopicOfAPageThatHasOne)
{
    GuiSupport::TestApplicationC* poApplication = StartWithController();
    auto* poDialog = new GUI::TableDialogC();
    poDialog->SetTitle(StringC(L"Tasks"));
    ASSERT_TRUE(poApplication->GetController(100)->AddDialog(28, poDialog, true));
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"dialog\":{\"id\":28,\"title\":\"Tasks\"}"));
    // Without a help id the dialog object has no help member at all; once set, the JSON gives id
    // and context apart and the text joins them as 494.2.
    poDialog->SetHelpId(494, 2);
    EXPECT_NE(std::string::npos,
              GUI::ScreenC::ToJson().find("\"dialog\":{\"id\":28,\"title\":\"Tasks\",\"help\":{\"id\":494,\"context\":2}}"));
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToText().find("| Tasks   (dialog 28, help 494.2)")) << GUI::ScreenC::ToText();
}
// Records of a list: a name and a unique key each, walked by the table's own iterator.
struct RecordS
{
    std::wstring strName;
    std::wstring strKey;
};

class RecordIteratorC : public GUI::ListIteratorC
{
public:
    // Works on the caller's records by reference, unlike RowsIteratorC with its copy: deleting
    // through the iterator changes the caller's vector, which must outlive the iterator.
    explicit RecordIteratorC(std::vector<RecordS>& vRecords) : m_vRecords(vRecords) {}
    bool Next() override { return m_nIndex + 1 < m_vRecords.size() ? (++m_nIndex, true) : false; }
    bool Previous() override { return m_nIndex > 0 ? (--m_nIndex, true) : false; }
    // The check for an empty list keeps size() - 1 from wrapping round to a huge index; the
    // position is then 0.
    void GoToEnd(bool bLast) override { m_nIndex = bLast && !m_vRecords.empty() ? m_vRecords.size() - 1 : 0; }
    // Needs at least one record, since the position is used unchecked. Name and key have buffers
    // of their own, so a reference to one survives a call for the other.
    const StringC& GetElementStr() const override
    {
        m_strShown = StringC(m_vRecords[m_nIndex].strName.c_str());
        return m_strShown;
    }
    const StringC& GetDateTimeStr() const override
    {
        m_strKey = StringC(m_vRecords[m_nIndex].strKey.c_str());
        return m_strKey;
    }
    unsigned short GetItemCount() const override { return static_cast<unsigned short>(m_vRecords.size()); }
    bool SearchDateTime(const StringC& strKey, bool) override
    {
        for (size_t n = 0; n < m_vRecords.size(); ++n)
        {
            if (StringC(m_vRecords[n].strKey.c_str()) == strKey)
            {
                m_nIndex = n;
                return true;
            }
        }
        return false;
    }
    // The row after the deleted one becomes current, the last when it was the last.
    bool DeleteSelected() override
    {
        // An empty list and a record named "locked" refuse the deletion, which gives the tests a
        // record that cannot go.
        if (m_vRecords.empty() || m_vRecords[m_nIndex].strName == L"locked")
        {
            return false;
        }
        m_vRecords.erase(m_vRecords.begin() + static_cast<std::ptrdiff_t>(m_nIndex));
        // Deleting index 1 of four leaves the position at 1, where the next record has moved up.
        // Deleting index 3 of four leaves three, so the position falls back to 2. After the only
        // record is gone it stays 0.
        m_nIndex = m_nIndex >= m_vRecords.size() && m_nIndex > 0 ? m_vRecords.size() - 1 : m_nIndex;
        return true;
    }
    size_t Index() const { return m_nIndex; }

private:
    std::vector<RecordS>& m_vRecords;
    size_t m_nIndex = 0;
    mutable StringC m_strShown;
    mutable StringC m_strKey;
};

// Two views of name and key, or name alone; the iterator made by the table itself.
class RecordTableC : public GUI::ListDynCtrlC
{
public:
    // View 0 shows name and key, view 1 the name alone. View 0 is selected here, so a new table
    // starts with both columns.
    explicit RecordTableC(std::vector<RecordS>& vRecords) : GUI::ListDynCtrlC(nullptr, 9), m_vRecords(vRecords)
    {
        AddCol(StringC(L"Name"), 0);
        AddCol(StringC(L"Key"), 1);
        ColumnConfigC oBoth;
        oBoth.AddCol(AL_LEFT, 0);
        oBoth.AddCol(AL_RIGHT, 1);
        oBoth.SetTitle(StringC(L"Keys"));
        AddConfig(oBoth);
        ColumnConfigC oName;
        oName.AddCol(AL_LEFT, 0);
        oName.SetTitle(StringC(L"Names"));
        AddConfig(oName);
        SetConfig(0);
    }
    GUI::ListIteratorC* CreateIterator() override
    {
        // The count tells a redraw, which keeps the iterator, from a refresh, which makes a new
        // one.
        ++m_nCreated;
        return new RecordIteratorC(m_vRecords);
    }
    bool FillRow(short nRowIndex, ListMultiColCtrlC& oRow) override
    {
        // The cast holds because CreateIterator of this class makes nothing but RecordIteratorC.
        auto* poIterator = static_cast<RecordIteratorC*>(GetListIterator());
        oRow.SetCellText(0, nRowIndex, poIterator->GetElementStr());
        // The record is addressed by the iterator's position, not by nRowIndex: behind a none row,
        // row 2 holds record 1. Both cells are filled whichever view is selected.
        oRow.SetCellText(1, nRowIndex, StringC(m_vRecords[poIterator->Index()].strKey.c_str()));
        return true;
    }
    RecordIteratorC* Records() const { return static_cast<RecordIteratorC*>(GetListIterator()); }
    int m_nCreated = 0;

private:
    std::vector<RecordS>& m_vRecords;
};

// What reaches an observer of the table's line: (event, line id).
struct LineEventsC : OBS::CommandC
{
    void Execute(long lEvent, long lId) override { vEvents.emplace_back(lEvent, lId); }
    std::vector<std::pair<long, long>> vEvents;
};

TEST(ListDynCtrl, RowsComeFromTheTablesOwnIteratorWhoseCurrentRowIsTheSelectedOne)
{
    std::vector<RecordS> vRecords = {{L"Kerb", L"11"}, {L"Verge", L"12"}, {L"locked", L"13"}, {L"Ditch", L"14"}};
    RecordTableC oTable(vRecords);
    EXPECT_EQ(nullptr, oTable.GetListIterator());
    // The first redraw finds no iterator and has one made; its position 0 becomes the selected
    // row.
    oTable.Redraw(0);
    EXPECT_EQ(1, oTable.m_nCreated);
    EXPECT_EQ((std::vector<short>{0, 1, 2, 3}), oTable.GetRowIds());
    EXPECT_EQ(StringC(L"14"), oTable.GetCellText(1, 3));
    EXPECT_EQ(0, oTable.GetSelectedId());

    // The unique key finds a row; the table follows, and a redraw keeps it current.
    EXPECT_TRUE(oTable.SearchUnique(StringC(L"12"), false));
    EXPECT_EQ(1, oTable.GetSelectedId());
    // A key that is not found leaves both the iterator and the selection where they were.
    EXPECT_FALSE(oTable.SearchUnique(StringC(L"99"), false));
    EXPECT_EQ(1, oTable.GetSelectedId());
    oTable.Redraw(0);
    EXPECT_EQ(1, oTable.GetSelectedId());
    EXPECT_EQ(1u, oTable.Records()->Index());

    // Deleting the current entry removes its record and shows the rest.
    EXPECT_TRUE(oTable.DeleteCurrentEntry());
    EXPECT_EQ(3u, vRecords.size());
    EXPECT_EQ(StringC(L"locked"), oTable.GetCellText(0, 1));
    EXPECT_EQ(1, oTable.GetSelectedId());
    // A record the list keeps stays, and so does the table.
    EXPECT_FALSE(oTable.DeleteCurrentEntry());
    EXPECT_EQ(3u, oTable.GetRowCount());

    // A refresh reads the list through a new iterator, on the row that was current.
    oTable.Refresh(true);
    // Still only two iterators in all: one from the first redraw and one from this refresh. The
    // redraws and the deletion in between made none.
    EXPECT_EQ(2, oTable.m_nCreated);
    EXPECT_EQ(1, oTable.GetSelectedId());
    EXPECT_EQ(1u, oTable.Records()->Index());
}

TEST(ListDynCtrl, ChoosingARowMovesTheIteratorAndAnnouncesIt)
{
    std::vector<RecordS> vRecords = {{L"Kerb", L"11"}, {L"Verge", L"12"}, {L"Ditch", L"14"}};
    RecordTableC oTable(vRecords);
    std::vector<long> vCallbacks;
    const GUI::EventCallbackC oCallback([&vCallbacks](long lEvent) { vCallbacks.push_back(lEvent); });
    oTable.SetEventCallback(&oCallback);
    LineEventsC oEvents;
    oTable.GetSubject().Attach(&oEvents);
    oTable.Redraw(0);
    EXPECT_TRUE(oTable.OnSelect(2));
    EXPECT_EQ(2u, oTable.Records()->Index());
    // An id that is no row is not taken and announces nothing.
    EXPECT_FALSE(oTable.OnSelect(3));
    EXPECT_FALSE(oTable.OnSelect(-1));
    EXPECT_EQ(2, oTable.GetSelectedId());
    EXPECT_TRUE(oTable.OnEnter());
    // Choosing row 2 and pressing ENTER give one event each to the observer, with the line id 9,
    // and one each to the callback. The two refused rows in between add nothing.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{GUI::BaseCtrlC::EVT_ChoiceChanged, 9}, {ListMultiColCtrlC::EVT_RowChosen, 9}}),
              oEvents.vEvents);
    EXPECT_EQ((std::vector<long>{GUI::EventCallbackC::EVT_SelChanged, GUI::EventCallbackC::EVT_Confirmed}), vCallbacks);
    oEvents.vEvents.clear();

    // LEFT and RIGHT switch the column view, round from the last to the first, and say so.
    EXPECT_TRUE(oTable.OnLeftRight(true));
    EXPECT_EQ(1, oTable.GetConfig());
    EXPECT_TRUE(oTable.OnLeftRight(true));
    EXPECT_EQ(0, oTable.GetConfig());
    EXPECT_TRUE(oTable.OnLeftRight(false));
    EXPECT_EQ(1, oTable.GetConfig());
    EXPECT_EQ(3u, oEvents.vEvents.size());
    EXPECT_EQ(ListMultiColCtrlC::EVT_ConfigChanged, oEvents.vEvents.back().first);
    std::unique_ptr<ListMultiColCtrlC> poOneView(ThreeColumns());
    // A list with a single view has nothing to switch to and does not take the key.
    EXPECT_FALSE(poOneView->OnLeftRight(true));
    // The observer is declared after the table and destroyed before it, so it must be detached
    // while both still exist.
    oTable.GetSubject().Detach(&oEvents);
}

TEST(ListMultiColCtrl, TheNoneRowLeadsWithTheNoneTextAndEmptyCellsAndRowsAreFoundByName)
{
    std::unique_ptr<ListMultiColCtrlC> poList(ThreeColumns());
    ASSERT_TRUE(poList->SetConfig(0));
    poList->AddRow(4);
    poList->SetCellText(0, 4, StringC(L"Kerb"));
    EXPECT_TRUE(poList->SetNoneRow(true));
    // The none row takes id 0 and stands before the rows already there, whose ids do not change.
    EXPECT_EQ((std::vector<short>{0, 4}), poList->GetRowIds());
    EXPECT_EQ(StringC(0, 5544), poList->GetCellText(0, 0));
    // The none text is in column 0 only; the other columns hold dashes, even column 1, which the
    // configuration does not show.
    EXPECT_EQ(StringC(L"----"), poList->GetCellText(1, 0));
    EXPECT_EQ(StringC(L"----"), poList->GetCellText(2, 0));

    LineEventsC oEvents;
    poList->GetSubject().Attach(&oEvents);
    // The second argument decides whether the observer hears of the selection: false moves it
    // silently, true sends two events.
    EXPECT_TRUE(poList->SetSelectedStr(StringC(L"Kerb"), false));
    EXPECT_EQ(4, poList->GetSelectedId());
    EXPECT_TRUE(oEvents.vEvents.empty());
    EXPECT_TRUE(poList->SetSelectedStr(StringC(0, 5544), true));
    EXPECT_EQ(0, poList->GetSelectedId());
    EXPECT_EQ(2u, oEvents.vEvents.size());
    // A name no row holds leaves the selection.
    EXPECT_FALSE(poList->SetSelectedStr(StringC(L"Ditch"), true));
    EXPECT_EQ(0, poList->GetSelectedId());
    poList->GetSubject().Detach(&oEvents);

    EXPECT_TRUE(poList->SetNoneRow(false));
    EXPECT_EQ((std::vector<short>{4}), poList->GetRowIds());
    poList->ClearRows();
    EXPECT_EQ(0u, poList->GetRowCount());
}

TEST(ListDynCtrl, BehindTheNoneRowTheIteratorRowsStartAtOneAndTheIteratorKnowsTheNoneEntry)
{
    std::vector<RecordS> vRecords = {{L"Kerb", L"11"}, {L"Verge", L"12"}};
    RecordTableC oTable(vRecords);
    oTable.SetNoneRow(true);
    oTable.Redraw(0);
    // The none row takes id 0, so the iterator's positions 0 and 1 become the rows 1 and 2. The
    // selection starts on the first record, row 1, and not on the none row.
    EXPECT_EQ((std::vector<short>{0, 1, 2}), oTable.GetRowIds());
    EXPECT_EQ(StringC(L"Verge"), oTable.GetCellText(0, 2));
    EXPECT_EQ(StringC(L"----"), oTable.GetCellText(1, 0));
    EXPECT_EQ(1, oTable.GetSelectedId());
    EXPECT_FALSE(oTable.Records()->IsNoneEntry());

    ASSERT_TRUE(oTable.OnSelect(0));
    // Row 0 has no position in the records, so the iterator keeps the none entry as a separate
    // state that has to agree with the selected row.
    EXPECT_TRUE(oTable.Records()->IsNoneEntry());
    // The none entry is no record: it cannot be deleted, and a redraw keeps it chosen.
    EXPECT_FALSE(oTable.DeleteCurrentEntry());
    oTable.Refresh(true);
    EXPECT_EQ(0, oTable.GetSelectedId());
    EXPECT_TRUE(oTable.Records()->IsNoneEntry());

    ASSERT_TRUE(oTable.SetSelectedStr(StringC(L"Verge"), false));
    EXPECT_EQ(2, oTable.GetSelectedId());
    EXPECT_FALSE(oTable.Records()->IsNoneEntry());
    EXPECT_EQ(StringC(L"Verge"), oTable.Records()->GetCurrentText());
    ASSERT_TRUE(oTable.SetSelectedStr(StringC(0, 5544), false));
    EXPECT_TRUE(oTable.Records()->IsNoneEntry());
    // Finding a record by its key also ends the none state; key 11 is position 0 and therefore row
    // 1.
    EXPECT_TRUE(oTable.SearchUnique(StringC(L"11"), false));
    EXPECT_EQ(1, oTable.GetSelectedId());
    EXPECT_FALSE(oTable.Records()->IsNoneEntry());

    // An empty list still offers the none row.
    vRecords.clear();
    // The row that was current has no record any more, so the selection falls to the none row, the
    // only one left.
    oTable.Refresh(true);
    EXPECT_EQ((std::vector<short>{0}), oTable.GetRowIds());
    EXPECT_EQ(0, oTable.GetSelectedId());
}

TEST_F(TableDialogTest, TheScreenListsTheViewsAndEveryRowWithTheSelectedOne)
{
    std::vector<RecordS> vRecords = {{L"Kerb", L"11"}, {L"Verge", L"12"}};
    GuiSupport::TestApplicationC* poApplication = StartWithController();
    auto* poDialog = new GUI::TableDialogC();
    poDialog->SetTitle(StringC(L"Records"));
    auto* poTable = new RecordTableC(vRecords);
    ASSERT_TRUE(poDialog->SetTable(poTable));
    // The rows must be read before SELECT is pressed, since only existing row ids can be chosen.
    poTable->Redraw(0);
    ASSERT_TRUE(poApplication->GetController(100)->AddDialog(17, poDialog, true));
    ASSERT_TRUE(Manager().PressKey(GUI::KeyC::Parse("SELECT 1").value()));
    // A refused row comes back through the manager as a key not taken, and row 1 stays selected.
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Parse("SELECT 5").value()));
    ASSERT_TRUE(Manager().PressKey(GUI::KeyC::Parse("RIGHT").value()));
    const std::string strJson = GUI::ScreenC::ToJson();
    // Switching the view keeps the selected row; the cells now hold the name only, as the view has
    // a single column.
    EXPECT_NE(std::string::npos,
              strJson.find("\"config\":\"Names\",\"views\":[{\"index\":0,\"title\":\"Keys\",\"active\":false},"
                           "{\"index\":1,\"title\":\"Names\",\"active\":true}],\"rows\":[{\"id\":0,\"cells\":[\"Kerb\"]},"
                           "{\"id\":1,\"cells\":[\"Verge\"]}],\"selectedRow\":1"))
        << strJson;
    const std::string strText = GUI::ScreenC::ToText();
    // In the text a star marks both the active view and the selected row.
    EXPECT_NE(std::string::npos, strText.find("|       views: 0=Keys *1=Names\n|       columns: Name\n"
                                              "|        0: Kerb\n|       *1: Verge\n"))
        << strText;
}
} // namespace

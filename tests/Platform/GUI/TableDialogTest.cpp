// The table dialog and its multi-column list: columns, configurations, rows, cells and
// the selected row, as the screen shows them.
#include "GuiTestSupport.h"

#include "GUI/KeyC.h"
#include "GUI/ListDynCtrlC.h"
#include "GUI/ListIteratorC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/ScreenC.h"
#include "GUI/TableDialogC.h"

namespace
{
using GUI::ListMultiColCtrlC;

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
    EXPECT_FALSE(oFirst.AddCol(ListMultiColCtrlC::AL_LEFT, 2));
    oFirst.SetTitle(StringC(L"Ends"));
    EXPECT_TRUE(poList->AddConfig(oFirst));
    ListMultiColCtrlC::ColumnConfigC oUnknown;
    oUnknown.AddCol(ListMultiColCtrlC::AL_LEFT, 9);
    EXPECT_FALSE(poList->AddConfig(oUnknown));
    return poList;
}

TEST(ListMultiColCtrl, RowsAndCellsTakeOnlyWhatIsDefined)
{
    std::unique_ptr<ListMultiColCtrlC> poList(ThreeColumns());
    EXPECT_EQ(nullptr, poList->GetShownConfig());
    EXPECT_FALSE(poList->SetConfig(1));
    EXPECT_FALSE(poList->SetConfig(-1));
    EXPECT_TRUE(poList->SetConfig(0));
    EXPECT_TRUE(poList->AddRow(5));
    EXPECT_TRUE(poList->AddRow(0));
    EXPECT_FALSE(poList->AddRow(5));
    EXPECT_TRUE(poList->SetCellText(0, 5, StringC(L"1")));
    EXPECT_TRUE(poList->SetCellText(2, 5, StringC(L"250.000")));
    EXPECT_FALSE(poList->SetCellText(9, 5, StringC(L"x")));
    EXPECT_FALSE(poList->SetCellText(0, 3, StringC(L"x")));
    EXPECT_EQ((std::vector<short>{5, 0}), poList->GetRowIds());
    EXPECT_EQ(ListMultiColCtrlC::NO_ROW, poList->GetSelectedId());
    EXPECT_FALSE(poList->SetSelectedId(3));
    EXPECT_TRUE(poList->SetSelectedId(5));
    EXPECT_EQ(5, poList->GetSelectedId());
    EXPECT_EQ(StringC(L"1 | 250.000"), poList->GetShownText());
    // SELECT on the screen chooses a row by its id; an id that is no row changes nothing.
    EXPECT_TRUE(poList->OnSelect(0));
    EXPECT_FALSE(poList->OnSelect(70000));
    EXPECT_EQ(0, poList->GetSelectedId());
    EXPECT_TRUE(poList->RemoveRow(0));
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
    EXPECT_EQ(-1, poDialog->GetContextNumber());
    poDialog->SetTitle(StringC(L"Scopes"));
    ListMultiColCtrlC* poList = ThreeColumns();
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
    poList->SetCellText(0, 4, StringC(L"2"));
    poDialog->SetFunctionKey(0, GuiSupport::Key(L"CONT"));
    GUI::ControllerC* poController = poApplication->GetController(100);
    ASSERT_TRUE(poController->AddDialog(16, poDialog, true));
    ASSERT_TRUE(Manager().PressKey(GUI::KeyC::Parse("SELECT 4").value()));
    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("\"kind\":\"table\"")) << strJson;
    EXPECT_NE(std::string::npos,
              strJson.find("\"columns\":[{\"id\":0,\"title\":\"No\",\"align\":\"left\"},{\"id\":2,\"title\":\"End\","
                           "\"align\":\"right\"}],\"config\":\"Ends\""))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"rows\":[{\"id\":3,\"cells\":[\"1\",\"0+120.000\"]},{\"id\":4,\"cells\":[\"2\",\"\"]}]"))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"selectedRow\":4")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("{\"key\":\"F1\",\"caption\":\"CONT\",\"enabled\":true}")) << strJson;
}

// The rows of the list as they were when it was made: names with their keys.
class RowsIteratorC : public GUI::ListIteratorC
{
public:
    RowsIteratorC(const std::vector<std::pair<std::wstring, std::wstring>>& vRows, int& nAlive) : m_vRows(vRows), m_nAlive(nAlive)
    {
        ++m_nAlive;
    }
    ~RowsIteratorC() override { --m_nAlive; }
    bool Next() override { return m_nRow + 1 < m_vRows.size() && ++m_nRow; }
    void GoToEnd(bool bLast) override { m_nRow = bLast ? m_vRows.size() - 1 : 0; }
    bool SearchName(const StringC& strText, bool) override { return Find(strText, false); }
    bool SearchDateTime(const StringC& strText, bool) override { return Find(strText, true); }
    const StringC& GetElementStr() const override { return m_strText = StringC(m_vRows[m_nRow].first.c_str()); }
    const StringC& GetDateTimeStr() const override { return m_strText = StringC(m_vRows[m_nRow].second.c_str()); }
    unsigned short GetItemCount() const override { return static_cast<unsigned short>(m_vRows.size()); }

private:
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
    explicit RowsTableC(int& nAlive) : GUI::ListDynCtrlC(nullptr, 9), m_nAlive(nAlive)
    {
        AddCol(StringC(L"Name"), 0);
        ListMultiColCtrlC::ColumnConfigC oConfig;
        oConfig.AddCol(AL_LEFT, 0);
        AddConfig(oConfig);
        SetConfig(0);
    }
    GUI::ListIteratorC* CreateIterator() override { return new RowsIteratorC(m_vRows, m_nAlive); }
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
    int nAlive = 0;
    {
        GUI::TableDialogC oDialog;
        auto* poTable = new RowsTableC(nAlive);
        ASSERT_TRUE(oDialog.SetTable(poTable));
        EXPECT_EQ(nullptr, poTable->GetListIterator());
        poTable->m_vRows = {{L"B", L"2"}, {L"A", L"1"}, {L"C", L"3"}};
        poTable->Refresh(true);
        EXPECT_EQ(1, nAlive);
        ASSERT_TRUE(poTable->OnSelect(1));
        // The list comes back in another order: the row of key 1 stays current.
        poTable->m_vRows = {{L"A", L"1"}, {L"B", L"2"}, {L"C", L"3"}};
        poTable->Refresh(true);
        EXPECT_EQ(1, nAlive);
        EXPECT_EQ(0, poTable->GetSelectedId());
        EXPECT_EQ(StringC(L"A"), poTable->GetListIterator()->GetElementStr());
        EXPECT_EQ(StringC(L"B"), poTable->GetCellText(0, 1));
        // Without a redraw only the iterator is new.
        poTable->m_vRows.emplace_back(L"D", L"4");
        poTable->Refresh(false);
        EXPECT_EQ(3u, poTable->GetRowCount());

        // A table given up belongs to the caller and no longer to any window.
        EXPECT_EQ(poTable, oDialog.ReleaseTable());
        EXPECT_EQ(nullptr, oDialog.GetTable());
        EXPECT_FALSE(poTable->HasParent());
        EXPECT_EQ(nullptr, oDialog.GetCtrl(9));
        EXPECT_EQ(nullptr, oDialog.ReleaseTable());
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
    poDialog->SetHelpId(494, 2);
    EXPECT_NE(std::string::npos,
              GUI::ScreenC::ToJson().find("\"dialog\":{\"id\":28,\"title\":\"Tasks\",\"help\":{\"id\":494,\"context\":2}}"));
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToText().find("| Tasks   (dialog 28, help 494.2)")) << GUI::ScreenC::ToText();
}
} // namespace

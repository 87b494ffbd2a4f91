// The table dialog and its multi-column list: columns, configurations, rows, cells and
// the selected row, as the screen shows them.
#include "GuiTestSupport.h"

#include "GUI/KeyC.h"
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
} // namespace

// The style-sheet chooser: the files of the format folder by pattern, their sizes, the
// iterator's moves and searches, deletion from the table, and the box keeping or taking
// the table's choice.
#include "PlaintabFixture.h"

#include "EXP_FileIterator.h"
#include "EXP_SelectFileComboBoxDynCtrl.h"
#include "EXP_SelectFileCtrl.h"
#include "EXP_StyleSheetListDynCtrl.h"

#include "Common/TextDatabaseC.h"
#include "GUI/TableDialogC.h"

namespace
{
namespace fs = std::filesystem;

class StyleSheetChooserTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_oFolder = m_oRoot / "LocalMemory" / "Format";
        fs::create_directories(m_oFolder);
    }
    void Write(const char* pszName, size_t nBytes) const { std::ofstream(m_oFolder / pszName) << std::string(nBytes, 'x'); }
    StringC Folder() const { return StringC::FromUtf8(m_oFolder.string() + "/"); }

    fs::path m_oFolder;
};

TEST_F(StyleSheetChooserTest, TheFolderAsTheTableShowsIt)
{
    Write("b.xsl", 999);
    Write("a.XSL", 0);
    Write("c.xsl", 1000);
    Write("d.txt", 10);
    EXP::FileIteratorC oFiles(Folder(), L"*.xsl");
    ASSERT_EQ(3, oFiles.GetItemCount());
    const std::vector<std::pair<const char*, const char*>> vecRows = {{"a.XSL", "1 KB"}, {"b.xsl", "1 KB"}, {"c.xsl", "2 KB"}};
    for (const auto& [pszName, pszSize] : vecRows)
    {
        EXPECT_EQ(pszName, oFiles.GetElementStr().ToUtf8());
        EXPECT_EQ(pszSize, oFiles.GetFileInfo().strSize.ToUtf8());
        EXPECT_FALSE(oFiles.GetFileInfo().strDate.IsEmpty());
        oFiles.Next();
    }
    EXPECT_TRUE(oFiles.IsAtLast());
    EXPECT_FALSE(oFiles.Next());
    oFiles.GoToEnd(false);
    EXPECT_TRUE(oFiles.IsAtFirst());
    EXPECT_FALSE(oFiles.Previous());
    // The table: the name without ".xsl", the date.
    EXP::StyleSheetListDynCtrlC oTable(&oFiles);
    oTable.Redraw(0);
    ASSERT_EQ(3U, oTable.GetRowCount());
}

TEST_F(StyleSheetChooserTest, SearchesByMode)
{
    Write("b.xsl", 1);
    Write("d.xsl", 1);
    EXP::FileIteratorC oFiles(Folder(), L"*.xsl");
    struct CaseS
    {
        const wchar_t* pszText;
        int nMode;
        bool bFound;
        const char* pszAt;
    };
    const CaseS aCases[] = {
        {L"d.xsl", EXP::FileIteratorC::SM_Equal, true, "d.xsl"}, {L"c.xsl", EXP::FileIteratorC::SM_Equal, false, "d.xsl"},
        {L"c", EXP::FileIteratorC::SM_After, true, "d.xsl"},     {L"a", EXP::FileIteratorC::SM_After, true, "b.xsl"},
        {L"z", EXP::FileIteratorC::SM_After, true, "b.xsl"},     {L"d.xsl", 7, true, "d.xsl"},
        {L"b.xsl0", 7, true, "d.xsl"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszText).ToUtf8() + " " + std::to_string(oCase.nMode));
        EXPECT_EQ(oCase.bFound, oFiles.Search(oCase.pszText, oCase.nMode));
        EXPECT_EQ(oCase.pszAt, oFiles.GetElementStr().ToUtf8());
    }
    EXP::FileIteratorC oNone(Folder() + StringC(L"missing/"), L"*.xsl");
    EXPECT_TRUE(oNone.IsEmpty());
    EXPECT_TRUE(oNone.IsAtFirst());
    EXPECT_TRUE(oNone.IsAtLast());
    EXPECT_FALSE(oNone.Search(L"z", EXP::FileIteratorC::SM_After));
    EXPECT_EQ("", oNone.GetElementStr().ToUtf8());
}

TEST_F(StyleSheetChooserTest, DeletingFromTheTable)
{
    Write("only.xsl", 5);
    EXP::FileIteratorC oFiles(Folder(), L"*.xsl");
    EXP::SelectFileCtrlC oTable(&oFiles);
    GUI::FKeyDef oKey;
    ASSERT_TRUE(oTable.GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_TRUE(oKey.bEnabled);
    // No keeps the file.
    m_vunAnswers = {ANSWER_No};
    oTable.OnF4Pressed();
    EXPECT_EQ((std::vector<long>{67}), m_vlBoxes);
    EXPECT_EQ("Delete the style sheet only.xsl?", m_vstrBoxTexts.back());
    EXPECT_TRUE(fs::exists(m_oFolder / "only.xsl"));
    // A file that cannot be deleted keeps its row, and says so.
    fs::remove(m_oFolder / "only.xsl");
    m_vunAnswers = {ANSWER_Yes};
    oTable.OnF4Pressed();
    EXPECT_EQ("The file only.xsl could not be deleted.", m_vstrBoxTexts.back());
    EXPECT_EQ(1, oFiles.GetItemCount());
    // The only file deleted: the table is empty and F4 is off.
    Write("only.xsl", 5);
    m_vunAnswers = {ANSWER_Yes};
    oTable.OnF4Pressed();
    EXPECT_FALSE(fs::exists(m_oFolder / "only.xsl"));
    EXPECT_TRUE(oFiles.IsEmpty());
    ASSERT_TRUE(oTable.GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_FALSE(oKey.bEnabled);
}

TEST_F(StyleSheetChooserTest, TheBoxTakesTheTablesChoiceOrKeepsItsOwn)
{
    Write("a.xsl", 1);
    Write("b.xsl", 1);
    Write("c.xsl", 1);
    EXP::SelectFileComboBoxDynCtrlC oBox(Folder(), L"*.xsl");
    ASSERT_EQ(3U, oBox.GetItemCount());
    EXPECT_TRUE(oBox.SelectText(L"b.xsl"));
    int nChosen = 0;
    oBox.SetChosenHandler([&nChosen] { ++nChosen; });
    const struct
    {
        long lExit;
        const char* pszShown;
    } aCases[] = {{GUI::EC_KEY_ESC, "b.xsl"}, {GUI::EC_KEY_CONT, "c.xsl"}};
    for (const auto& oCase : aCases)
    {
        ASSERT_NE(nullptr, oBox.GetListDialog());
        EXPECT_EQ("b.xsl", oBox.GetFileIterator()->GetElementStr().ToUtf8());
        oBox.GetFileIterator()->Next();
        oBox.GetController(EXP::SelectFileComboBoxDynCtrlC::CTL_Table)->Close(oCase.lExit);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(oCase.pszShown, oBox.GetSelectedText().ToUtf8());
        EXPECT_EQ(oCase.pszShown, oBox.GetFileIterator()->GetElementStr().ToUtf8());
        oBox.SelectText(L"b.xsl");
        oBox.GetFileIterator()->Search(L"b.xsl", EXP::FileIteratorC::SM_Equal);
    }
    EXPECT_EQ(2, nChosen);
}
} // namespace

// The file picker: a line whose box lists a folder and opens the file chooser, answering the
// chosen file by name and by path.
#include "GtkTestSupport.h"

#include "GTK_FileComboBox.h"
#include "GTK_FileComboLine.h"
#include "GTK_FileListCtrl.h"
#include "GTK_FileListIterator.h"
#include "GTK_FileManagementController.h"
#include "GTK_FileModel.h"

#include <fstream>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;

// Two devices with different files: LOCAL on the local memory, ROAD and ALN1 on the card. The name
// answered thus tells which device it came from.
class FilePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("gtk-picker-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        for (const char* pszDevice : {"LocalMemory", "SDCard"})
        {
            fs::create_directories(m_oDir / pszDevice / "PWK");
        }
        std::ofstream(m_oDir / "LocalMemory" / "PWK" / "LOCAL.PWK") << "x";
        std::ofstream(m_oDir / "SDCard" / "PWK" / "ROAD.PWK") << "x";
        std::ofstream(m_oDir / "SDCard" / "PWK" / "ALN1.PWK") << "x";
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    fs::path m_oDir;
};

TEST_F(FilePickerTest, FoldersAreNormalisedForTheModel)
{
    // Blanks and tabs at the ends are dropped, slashes become backslashes and one backslash is
    // added at the end.
    GTK::GtkFileComboLineC oLine(Info::eSDCard, StringC(L" DATA/ZONE\t"), StringC(L"PWK"), StringC());
    EXPECT_EQ(StringC(L"DATA\\ZONE\\"), oLine.GetFolder());
    // The closing backslash is added even where the text already ends in one, so PWK with one
    // comes back with two. Give folders without it.
    oLine.SetFolder(StringC(L"PWK\\"));
    EXPECT_EQ(StringC(L"PWK\\\\"), oLine.GetFolder());
    // Nothing but blanks gives an empty folder, without a backslash added.
    oLine.SetFolder(StringC(L"  "));
    EXPECT_EQ(StringC(), oLine.GetFolder());
    EXPECT_EQ(StringC(L"PWK"), oLine.GetExtension());
}

TEST_F(FilePickerTest, TheChosenFileIsAnsweredByNameAndRealPath)
{
    GTK::GtkFileComboLineC oLine(Info::eSDCard, StringC(L"PWK"), StringC(L"PWK"), StringC());
    GTK::GtkFileComboBoxC* poBox = oLine.GetFileBox();
    ASSERT_NE(nullptr, poBox);
    // The box has to have its list before a selection can be made in it or a file name answered.
    ASSERT_NE(nullptr, poBox->GetListIterator());
    oLine.SetPreselectedName(StringC(L"ROAD"));
    // Looks the preselected name up in the list. ROAD is not the first row, as ALN1 sorts before
    // it, so the check below shows that the search took effect.
    poBox->InitSelection();
    EXPECT_EQ(StringC(L"ROAD"), oLine.GetSelectedFileName());
    const StringC strRoot = GTK::GtkFileListIteratorC::GetDeviceRoot(Info::eSDCard);
    // The path is device root, folder, shown name and extension; the extension is appended because
    // the shown name lacks it.
    EXPECT_EQ(strRoot + StringC(L"PWK\\ROAD.PWK"), oLine.GetSelectedFilePath());
    // A preselected name not in the folder leaves the current row.
    oLine.SetPreselectedName(StringC(L"NONE"));
    poBox->InitSelection();
    EXPECT_EQ(StringC(L"ROAD"), oLine.GetSelectedFileName());

    // The chooser: back leaves the box as it was.
    ASSERT_NE(nullptr, poBox->GetListDialog());
    auto* poChooser = dynamic_cast<GTK::GtkFileManagementControllerC*>(poBox->GetController(0));
    ASSERT_NE(nullptr, poChooser);
    poChooser->OnControllerActivated();
    // The test reports the closing itself, with 2 for back; the 1 further down stands for a chosen
    // file.
    poBox->OnActiveControllerClosed(0, 2);
    EXPECT_EQ(StringC(L"ROAD"), oLine.GetSelectedFileName());
    EXPECT_EQ(static_cast<unsigned long>(Info::eSDCard), poBox->GetMemoryDevice());
    // A file chosen on the local memory: the box follows it there.
    poChooser->OnControllerActivated();
    // Steps on until the local memory is shown, so the test does not depend on how many devices
    // lie in between. It ends only if the local memory is among them.
    while (poChooser->GetActiveDialogId() != GTK::GtkFileManagementControllerC::DLG_LocalMemory)
    {
        poChooser->OnActiveDialogClosed(GTK::GtkFileManagementControllerC::EC_NextDevice);
    }
    // F1 takes the current file. The box learns of it, and of the changed device, when the closing
    // is reported to it afterwards.
    poChooser->OnF1Pressed();
    poBox->OnActiveControllerClosed(0, 1);
    EXPECT_EQ(static_cast<unsigned long>(Info::eLocalMemory), poBox->GetMemoryDevice());
    EXPECT_EQ(StringC(L"LOCAL"), oLine.GetSelectedFileName());
    EXPECT_EQ(GTK::GtkFileListIteratorC::GetDeviceRoot(Info::eLocalMemory) + StringC(L"PWK\\LOCAL.PWK"),
              oLine.GetSelectedFilePath());
    // With the extensions shown nothing is appended.
    GTK::GtkFileComboLineC oShown(Info::eSDCard, StringC(L"PWK"), StringC(L"PWK"), StringC(L"ALN*"));
    // Set before the list is first asked for, so the rows are built with their extensions.
    oShown.SetShowExtensions(true);
    ASSERT_NE(nullptr, oShown.GetFileBox()->GetListIterator());
    // ALN* leaves a single row, which is current without any preselection.
    EXPECT_EQ(StringC(L"ALN1.PWK"), oShown.GetSelectedFileName());
    EXPECT_EQ(strRoot + StringC(L"PWK\\ALN1.PWK"), oShown.GetSelectedFilePath());
}
} // namespace

namespace
{
// The row of the chosen file, and none before a list is open; the list's layouts named from
// the text module the carrying application gives.
TEST_F(FilePickerTest, TheChosenRowAndTheLayoutNames)
{
    GTK::GtkFileComboLineC oLine(Info::eSDCard, StringC(L"PWK"), StringC(L"PWK"), StringC());
    // Puts the model in the state it has without an open list.
    oLine.GetFileModel()->m_poSelectedList = nullptr;
    // Reports are collected outside the test, so earlier ones are cleared before counting.
    UTL::ClearAssertionReports();
    EXPECT_EQ(nullptr, oLine.GetSelectedRowData());
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
    GTK::GtkFileComboLineC oOpen(Info::eSDCard, StringC(L"PWK"), StringC(L"PWK"), StringC());
    // Asking the box for its list opens it, and the model then has a selected list to take the row
    // from.
    ASSERT_NE(nullptr, oOpen.GetFileBox()->GetListIterator());
    oOpen.SetPreselectedName(StringC(L"ROAD"));
    oOpen.GetFileBox()->InitSelection();
    ASSERT_NE(nullptr, oOpen.GetSelectedRowData());
    EXPECT_EQ(StringC(L"ROAD"), oOpen.GetSelectedRowData()->m_strName);

    auto* poList = oOpen.GetFileModel()->m_poSelectedList;
    ASSERT_NE(nullptr, poList);
    // Two modules are tried in turn, so a title that ignored the setting would fail for at least
    // one of them.
    for (const long lModule : {10110L, 10010L})
    {
        // The module is set for the class and not for one table, and it must be set before the
        // table is made. The loop ends on 10010, which stays in force afterwards.
        GTK::GtkFileListCtrlC::SetLayoutTextModule(lModule);
        GTK::GtkFileListCtrlC oList(poList);
        ASSERT_EQ(3u, oList.GetConfigCount());
        // Index 2 is the third layout, and its title is text 103 of the module just set.
        EXPECT_EQ(StringC(lModule, 103), oList.GetConfigAt(2)->GetTitle()) << lModule;
    }
}
} // namespace

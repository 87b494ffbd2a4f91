// The file chooser: device tables switched with F6, copies with companion files to the
// local memory, deletions, the file chosen.
#include "GtkTestSupport.h"

#include "GTK_FileListCtrl.h"
#include "GTK_FileListIterator.h"
#include "GTK_FileMainDialog.h"
#include "GTK_FileManagementController.h"
#include "GTK_FileModel.h"

#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"

#include <fstream>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using Chooser = GTK::GtkFileManagementControllerC;

// Runs the chooser on a temporary folder that stands in for the memory devices. Tests write files,
// open the chooser, call its key handlers directly and then look at the disk and at the recorded
// message boxes.
class FileChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep the folders of tests running at the same time apart.
        m_oDir = fs::temp_directory_path() / ("gtk-chooser-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        // The device list belongs to a shared instance and some tests change it, so it is kept
        // here and put back in TearDown.
        m_vecDevices = Info::Instance()->GetAvailableDevices();
        // Message boxes are answered here instead of waiting for a key. Number and text are noted
        // in the order shown, and the answers in m_vecAnswers are used up from the front. With
        // none left, the box gets F4, as Function counts from zero.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecNumbers.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            const GUI::KeyC oKey = m_vecAnswers.empty() ? GUI::KeyC::Function(3) : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
            {
                m_vecAnswers.erase(m_vecAnswers.begin());
            }
            return std::optional<GUI::KeyC>(oKey);
        });
        m_poModel = new GTK::GtkFileModelC;
        m_poModel->AddRef();
        // Folder relative to the device root, with its closing backslash.
        m_poModel->m_strFolder = StringC(L"PWK\\");
        m_poModel->m_strExtension = StringC(L"PWK");
        m_poModel->m_ulDevice = Info::eSDCard;
    }
    void TearDown() override
    {
        // The chooser works on the model and has to go before the fixture's reference is released.
        m_poChooser.reset();
        m_poModel->Release();
        Info::Instance()->SetAvailableDevices(m_vecDevices);
        // The handler captures this fixture, so it must not stay registered once the test is over.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
        fs::remove_all(m_oDir);
    }
    // Creates the folder if needed and replaces the content of a file that is already there.
    void Write(const char* pszDevice, const std::string& strName, const std::string& strContent = "x")
    {
        fs::create_directories(m_oDir / pszDevice / "PWK");
        std::ofstream(m_oDir / pszDevice / "PWK" / strName, std::ios::binary) << strContent;
    }
    // A missing file reads as an empty string, so tests that care about existence ask fs::exists
    // instead.
    std::string Read(const char* pszDevice, const std::string& strName) const
    {
        std::ifstream oFile(m_oDir / pszDevice / "PWK" / strName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oFile), {});
    }
    // Makes a new chooser on the same model. No dialog can be asked for before
    // OnControllerActivated, so both steps are kept together.
    void Open()
    {
        m_poChooser = std::make_unique<Chooser>(m_poModel, false);
        m_poChooser->OnControllerActivated();
    }
    // The index counts from zero: 2 is F3, 3 is F4 and 5 is F6. A key that is not offered gives
    // "-".
    StringC KeyText(unsigned short unIndex) const
    {
        GUI::FKeyDef oKey;
        return m_poChooser->GetFunctionKey(unIndex, oKey) ? oKey.strLable : StringC(L"-");
    }
    // False for a disabled key and for one that is not offered at all.
    bool KeyEnabled(unsigned short unIndex) const
    {
        GUI::FKeyDef oKey;
        return m_poChooser->GetFunctionKey(unIndex, oKey) && oKey.bEnabled;
    }
    // The list of the dialog now active. Switching the device changes the dialog, so ask again
    // after a switch.
    GTK::GtkFileListIteratorC* Shown() const
    {
        return dynamic_cast<GTK::GtkFileMainDialogC*>(m_poChooser->GetActiveDialog())->GetListIterator();
    }

    fs::path m_oDir;
    std::vector<unsigned long> m_vecDevices;
    GTK::GtkFileModelC* m_poModel = nullptr;
    std::unique_ptr<Chooser> m_poChooser;
    std::vector<GUI::KeyC> m_vecAnswers;
    std::vector<long> m_vecNumbers;
    std::vector<std::string> m_vecTexts;
};

TEST_F(FileChooserTest, F6SwitchesBetweenTheDevicesThatAreThere)
{
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::eSDCard});
    m_poModel->m_strCopyExtensions = StringC(L"PWK");
    Open();
    EXPECT_EQ(4098, m_poChooser->GetActiveDialogId());
    EXPECT_EQ(StringC(L"Select File ") + StringC(0, 8117), m_poChooser->GetTitle());
    // The text on F6 goes with the device it leads to: 7272 for the local memory, 8434 for the
    // card. With the local memory alone, F6 there shows 7272 as well.
    EXPECT_EQ(StringC(0, 7272), KeyText(5));
    // F3 copies to the local memory, so it is enabled on the card's table and disabled on that of
    // the local memory itself.
    EXPECT_TRUE(KeyEnabled(2));
    m_poChooser->OnActiveDialogClosed(Chooser::EC_NextDevice);
    EXPECT_EQ(4096, m_poChooser->GetActiveDialogId());
    EXPECT_EQ(StringC(L"Select File ") + StringC(0, 8648), m_poChooser->GetTitle());
    EXPECT_FALSE(KeyEnabled(2));
    EXPECT_EQ(StringC(0, 8434), KeyText(5));
    // The model must follow the switch, since it is through m_poSelectedList that others reach the
    // shown list.
    EXPECT_EQ(Shown(), m_poModel->m_poSelectedList);
    m_poChooser->OnActiveDialogClosed(Chooser::EC_NextDevice);
    EXPECT_EQ(4098, m_poChooser->GetActiveDialogId());
    EXPECT_TRUE(KeyEnabled(2));

    // One device only: F6 leads to it again. A device not there opens the default one.
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory});
    // The model's device is the card, which is no longer available. Opening raises one assertion
    // and falls back to dialog 4096, the local memory.
    GtkTest::AssertionCounter oAssertions;
    Open();
    EXPECT_EQ(1U, oAssertions.Count());
    EXPECT_EQ(4096, m_poChooser->GetActiveDialogId());
    EXPECT_EQ(StringC(0, 7272), KeyText(5));
    EXPECT_EQ(StringC(L"-"), KeyText(3)); // no F4 without the model's leave
    for (const long lDialog : {4096L, 4097L, 4098L, 4099L})
    {
        EXPECT_EQ(lDialog, Chooser::DeviceToDialog(Chooser::DialogToDevice(lDialog)));
    }
    // A number that belongs to no dialog is taken as the local memory.
    EXPECT_EQ(static_cast<unsigned long>(Info::eLocalMemory), Chooser::DialogToDevice(17));
}

TEST_F(FileChooserTest, F3CopiesTheFileWithItsCompanionsWhole)
{
    Write("SDCard", "ROAD.PWK", "plan");
    Write("SDCard", "ROAD.PRF", "profile");
    Write("SDCard", "ROAD.TXT", "notes");
    Write("LocalMemory", "ROAD.PWK", "old plan");
    Write("LocalMemory", "ROAD.PRF", "old profile");
    // Extensions are separated by blanks and copied in this order, which decides what is left
    // behind when one of them fails.
    m_poModel->m_strCopyExtensions = StringC(L"PWK PRF TXT");
    Open();
    ASSERT_EQ(StringC(L"ROAD"), Shown()->GetElementStr());
    // F6 agrees to the question 8136, and F4 closes the note 8137 that follows a complete copy.
    m_vecAnswers = {GUI::KeyC::Function(5), GUI::KeyC::Function(3)};
    m_poChooser->OnF3Pressed();
    EXPECT_EQ((std::vector<long>{8136, 8137}), m_vecNumbers);
    EXPECT_EQ("plan", Read("LocalMemory", "ROAD.PWK"));
    EXPECT_EQ("profile", Read("LocalMemory", "ROAD.PRF"));
    EXPECT_EQ("notes", Read("LocalMemory", "ROAD.TXT"));
    // The extension must not be appended a second time to the target name.
    EXPECT_FALSE(fs::exists(m_oDir / "LocalMemory" / "PWK" / "ROAD.PWK.PWK"));

    // A companion missing: the first copy stays, the old second one too, the third is not made.
    fs::remove(m_oDir / "SDCard" / "PWK" / "ROAD.PRF");
    // Taken away so that its absence afterwards proves that copying stopped at the missing PRF and
    // did not go on to TXT.
    fs::remove(m_oDir / "LocalMemory" / "PWK" / "ROAD.TXT");
    Write("SDCard", "ROAD.PWK", "new plan");
    m_vecNumbers.clear();
    m_vecAnswers = {GUI::KeyC::Function(5), GUI::KeyC::Function(3)};
    m_poChooser->OnF3Pressed();
    EXPECT_EQ((std::vector<long>{8136, 8138}), m_vecNumbers);
    EXPECT_EQ("new plan", Read("LocalMemory", "ROAD.PWK"));
    EXPECT_EQ("profile", Read("LocalMemory", "ROAD.PRF"));
    EXPECT_FALSE(fs::exists(m_oDir / "LocalMemory" / "PWK" / "ROAD.TXT"));

    // Answered with F4 nothing is copied; without a file only the note is shown.
    m_vecNumbers.clear();
    m_vecAnswers = {GUI::KeyC::Function(3)};
    // Without the old copy in the way, a file made in spite of the refusal would be seen.
    fs::remove(m_oDir / "LocalMemory" / "PWK" / "ROAD.PWK");
    m_poChooser->OnF3Pressed();
    EXPECT_EQ(std::vector<long>{8136}, m_vecNumbers);
    EXPECT_FALSE(fs::exists(m_oDir / "LocalMemory" / "PWK" / "ROAD.PWK"));
    fs::remove(m_oDir / "SDCard" / "PWK" / "ROAD.PWK");
    // The list keeps its rows until it is read again; without this the deleted ROAD would still be
    // the current file.
    Shown()->Refresh(true);
    m_poChooser->OnF3Pressed();
    EXPECT_EQ(StringC(L"No file selected"), GUI::GetInfoMessage());
    // The info message is kept outside the fixture and would otherwise be seen by later tests.
    GUI::ClearInfoMessage();
}

TEST_F(FileChooserTest, F4DeletesTheFileAndAFailedDeletionKeepsItsRow)
{
    Write("SDCard", "A.PWK");
    Write("SDCard", "B.PWK");
    // Set before opening; with it F4 is offered, where the first test finds no such key.
    m_poModel->m_bAllowDelete = true;
    Open();
    EXPECT_EQ(StringC(0, 5648), KeyText(3));
    m_vecAnswers = {GUI::KeyC::Function(0)}; // no
    m_poChooser->OnF4Pressed();
    EXPECT_TRUE(fs::exists(m_oDir / "SDCard" / "PWK" / "A.PWK"));
    // F6 means yes here. A is removed from disk and list, and B moves up to be the current row.
    m_vecAnswers = {GUI::KeyC::Function(5)};
    m_poChooser->OnF4Pressed();
    EXPECT_FALSE(fs::exists(m_oDir / "SDCard" / "PWK" / "A.PWK"));
    EXPECT_EQ(1, Shown()->GetItemCount());
    EXPECT_EQ(StringC(L"B"), Shown()->GetElementStr());
    // The file went away under the list: the deletion fails, is told and the row stays.
    fs::remove(m_oDir / "SDCard" / "PWK" / "B.PWK");
    m_vecNumbers.clear();
    // The first answer agrees to the deletion, the second closes the report 8139 that it failed.
    m_vecAnswers = {GUI::KeyC::Function(5), GUI::KeyC::Function(3)};
    m_poChooser->OnF4Pressed();
    EXPECT_EQ((std::vector<long>{67, 8139}), m_vecNumbers);
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("B"));
    EXPECT_EQ(1, Shown()->GetItemCount());
}

TEST_F(FileChooserTest, TheTableShowsTheRowsOfItsLayout)
{
    Write("SDCard", "A.PWK", std::string(1500, 'x'));
    Write("SDCard", "B.PWK");
    Open();
    GTK::GtkFileMainDialogC* poDialog = dynamic_cast<GTK::GtkFileMainDialogC*>(m_poChooser->GetActiveDialog());
    auto* poTable = dynamic_cast<GTK::GtkFileListCtrlC*>(poDialog->GetTable());
    ASSERT_NE(nullptr, poTable);
    ASSERT_EQ(2U, poTable->GetRowCount());
    EXPECT_EQ(StringC(L"A"), poTable->GetCellText(GTK::GtkFileListCtrlC::colFileName, 0));
    // 1500 bytes are shown as 2 KB, because a started unit counts as a whole one.
    EXPECT_EQ(StringC(L"2 KB"), poTable->GetCellText(GTK::GtkFileListCtrlC::colSize, 0));
    EXPECT_EQ(3U, poTable->GetConfigCount());
    EXPECT_EQ(1, poTable->GetListOption());
    // Choosing a row makes it the list's current one.
    EXPECT_TRUE(poTable->OnSelect(1));
    EXPECT_EQ(StringC(L"B"), Shown()->GetElementStr());
    // There is no row 5, so the choice is refused and B stays current.
    EXPECT_FALSE(poTable->OnSelect(5));
    EXPECT_EQ(StringC(L"B"), Shown()->GetElementStr());
    // "0" sorts before "A", so B moves from row 1 to row 2, and the table's selection has to move
    // with it.
    Write("SDCard", "0.PWK");
    poDialog->Refresh(true);
    EXPECT_EQ(3U, poTable->GetRowCount());
    EXPECT_EQ(2, poTable->GetSelectedId());
}
} // namespace

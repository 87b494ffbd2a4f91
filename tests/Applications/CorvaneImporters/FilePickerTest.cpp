// The design-file picker: its model's devices and folders, its box and its table page with
// the device switch, on device folders laid out as a controller's cards hold them.
#include "GUIEx_FileComboBoxDynCtrl.h"
#include "GUIEx_FileComboLine.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_FileListCtrl.h"
#include "GUIEx_FileListIterator.h"
#include "GUIEx_FileManagementController.h"
#include "GUIEx_FileTableDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "GUI/AppManagerC.h"
#include "GUI/InfoMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using GUIEx::FileComboModelC;

// Lays out device folders below a temporary folder and points the application's system information
// at them. That object, the info message and the application manager are shared by the whole
// process, so SetUp and TearDown bring devices, message and pending events back to a known state.
// The default device is not among them: a test that changes it sets it back itself.
class FilePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("ingest-picker-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        // This comes first because the streams below write into LocalMemory/Data without creating
        // it, and a stream on a missing folder fails without a word.
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        // Local memory: mixed letter cases, blanks and UTF-8; the SD card's folder empty;
        // the USB stick without one.
        for (const char* pszName : {"Road A.XML", "bypass.xml", "Stra\xc3\x9f" "e 7.Xml", "notes.txt"})
        {
            std::ofstream(m_oDir / "LocalMemory" / "Data" / pszName) << "<x/>";
        }
        // A folder with a fitting name, which must not turn up among the files of any box.
        fs::create_directories(m_oDir / "LocalMemory" / "Data" / "old.xml");
        // Without its Data folder the USB stick shows the difference between a missing folder and
        // an empty one.
        fs::remove_all(m_oDir / "USB" / "Data");
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::ePCCard, Info::eSDCard, Info::eUSB});
        // Events still queued run here, so that none reaches the next test.
        GUI::AppManagerC::Instance().DispatchEvents();
        fs::remove_all(m_oDir);
    }
    // Appending an empty path adds the closing separator, as in /x/Data/, so a file name can be
    // joined directly and the text equals the model's folder path.
    static StringC Folder(const fs::path& oPath) { return StringC::FromUtf8((oPath / "").string()); }
    static std::vector<std::string> Entries(const GUIEx::FileComboBoxDynCtrlC& oBox)
    {
        std::vector<std::string> vecEntries;
        for (size_t i = 0; i < oBox.GetItemCount(); ++i)
        {
            vecEntries.push_back(oBox.GetEntryText(i).ToUtf8());
        }
        return vecEntries;
    }
    // A picker of the design files ("*.xml") of the data folders.
    static void Configure(GUIEx::FileComboLineC& oLine, bool bOptional = false)
    {
        // Folder kind 8 is the device's Data folder. The model is set up completely before the box
        // is asked for its list.
        FileComboModelC* poModel = oLine.GetFileComboModel();
        poModel->SetFolderKind(8);
        poModel->SetPattern(StringC(L"*.xml"));
        poModel->SetTitle(StringC(L"Design file"));
        poModel->SetNoSelectionAllowed(bOptional);
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_NE(nullptr, oLine.GetFileComboBox()->GetListIterator());
    }
    static StringC Caption(const GUI::ControllerC& oController, unsigned short unKey)
    {
        GUI::FKeyDef oKey;
        // A key that is not defined gives an empty caption, which no expected device name equals.
        return oController.GetFunctionKey(unKey, oKey) ? oKey.strLable : StringC();
    }
    static GUIEx::FileManagementControllerC* Open(GUIEx::FileComboBoxDynCtrlC& oBox)
    {
        // An EXPECT, since a fatal assertion cannot stand in a function that returns a value. The
        // result is null when the box has no such controller, so callers check it before use, and
        // they fetch the page anew after each opening.
        EXPECT_TRUE(oBox.OpenList());
        return dynamic_cast<GUIEx::FileManagementControllerC*>(
            oBox.GetController(GUIEx::FileComboBoxDynCtrlC::CID_FileManagenent));
    }

    fs::path m_oDir;
};

TEST_F(FilePickerTest, TheModelTakesItsDefaultsAndADeviceThatIsThere)
{
    Info::Instance()->SetDefaultDevice(Info::eSDCard);
    // Zero stands for a default in both arguments: all devices are allowed, and the device is the
    // application's default one.
    const FileComboModelC oDefaults(0, 0);
    EXPECT_EQ(FileComboModelC::ALL_DEVICES, oDefaults.GetDevicesAvailable());
    EXPECT_EQ(static_cast<int>(Info::eSDCard), oDefaults.GetDevice());
    Info::Instance()->SetDefaultDevice(Info::eLocalMemory);
    // No card in: the local memory.
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::eUSB});
    FileComboModelC oModel(0, Info::eUSB);
    // The SD card is not among the present devices, so the model goes to the local memory and does
    // not stay on the USB stick it had, although that one is present.
    oModel.SetDevice(Info::eSDCard);
    EXPECT_EQ(static_cast<int>(Info::eLocalMemory), oModel.GetDevice());
    oModel.SetDevice(Info::eUSB);
    EXPECT_EQ(static_cast<int>(Info::eUSB), oModel.GetDevice());
}

TEST_F(FilePickerTest, EachFolderKindIsAFolderOfTheDeviceAndOthersNone)
{
    FileComboModelC oModel(0, Info::eSDCard);
    const fs::path oCard = m_oDir / "SDCard";
    // The position in the array is the folder kind: 0 is Importer, 8 is Data, and kinds 2 and 5
    // are the root of the card. The loop runs to FOLDER_KINDS, so a new kind needs its entry here.
    const fs::path aFolders[] = {oCard / "Importer", oCard / "System",  oCard,          oCard / "Programs",
                                 oCard / "Format",   oCard,             oCard / "Convert", oCard / "IDEX",
                                 oCard / "Data",     oCard / "Codes",   oCard / "GSI"};
    for (int nKind = 0; nKind < FileComboModelC::FOLDER_KINDS; ++nKind)
    {
        oModel.SetFolderKind(nKind);
        EXPECT_EQ(Folder(aFolders[nKind]), oModel.GetFolderPath()) << nKind;
    }
    // Starting from 0, which is a valid kind, shows that a refused number also writes
    // NO_FOLDER_KIND to the output.
    int nType = 0;
    EXPECT_FALSE(FileComboModelC::GetFileType(11, nType));
    EXPECT_EQ(FileComboModelC::NO_FOLDER_KIND, nType);
    oModel.SetFolderKind(11);
    EXPECT_TRUE(oModel.GetFolderPath().IsEmpty());
}

TEST_F(FilePickerTest, TheNextDeviceGoesRoundThePresentAndAllowedOnes)
{
    // Devices are single bits, so the allowed ones can be joined with |, and 0 allows all. From
    // the SD card with only {1, 16} present the search still starts at the card's place in the
    // round and finds the USB stick. With local memory and USB allowed, the two cards between them
    // are skipped. If only the current device qualifies, it is its own next one.
    const struct
    {
        int nDevice;
        std::vector<unsigned long> vulPresent;
        int nAllowed;
        int nNext;
    } aCases[] = {
        {Info::eLocalMemory, {1, 2, 8, 16}, 0, Info::ePCCard},
        {Info::ePCCard, {1, 2, 8, 16}, 0, Info::eSDCard},
        {Info::eSDCard, {1, 16}, 0, Info::eUSB},
        {Info::eUSB, {1, 2, 8, 16}, 0, Info::eLocalMemory},
        {Info::eLocalMemory, {1}, 0, Info::eLocalMemory},
        {Info::eLocalMemory, {1, 2, 8, 16}, Info::eLocalMemory | Info::eUSB, Info::eUSB},
        {Info::eSDCard, {1, 2, 8, 16}, Info::eSDCard, Info::eSDCard},
    };
    for (const auto& oCase : aCases)
    {
        Info::Instance()->SetAvailableDevices(oCase.vulPresent);
        FileComboModelC oModel(oCase.nAllowed, oCase.nDevice);
        EXPECT_EQ(oCase.nNext, oModel.GetNextDevice()) << oCase.nDevice << " allowed " << oCase.nAllowed;
        // The switch also succeeds when the next device is the current one, as in the case with
        // {1} alone.
        EXPECT_TRUE(oModel.SwitchToNextDevice());
        EXPECT_EQ(oCase.nNext, oModel.GetDevice());
    }
    // Only devices that are not allowed: no next device, and the device stays.
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory});
    // The constructor keeps a device outside the allowed set, here the local memory with only the
    // SD card allowed.
    FileComboModelC oModel(Info::eSDCard, Info::eLocalMemory);
    EXPECT_EQ(0, oModel.GetNextDevice());
    EXPECT_FALSE(oModel.SwitchToNextDevice());
    EXPECT_EQ(static_cast<int>(Info::eLocalMemory), oModel.GetDevice());
}

TEST_F(FilePickerTest, TheBoxListsTheDesignFilesInAnyLetterCaseAndAnswersTheirPaths)
{
    GUIEx::FileComboLineC oLine;
    Configure(oLine);
    GUIEx::FileComboBoxDynCtrlC* poBox = oLine.GetFileComboBox();
    // Capitals sort before small letters, so bypass.xml comes last although the pattern ignores
    // letter case. The literal is split after \x9f because the e that follows would be read as
    // another hex digit.
    EXPECT_EQ(Entries(*poBox), (std::vector<std::string>{"Road A.XML", "Stra\xc3\x9f" "e 7.Xml", "bypass.xml"}));
    // Nothing has been chosen yet, and the first file already counts as selected.
    EXPECT_EQ(Folder(m_oDir / "LocalMemory" / "Data") + StringC(L"Road A.XML"), oLine.GetSelectedFilePath());
    // The user steps the box on: the path follows.
    ASSERT_TRUE(poBox->SetSelectedId(2));
    EXPECT_EQ(Folder(m_oDir / "LocalMemory" / "Data") + StringC(L"bypass.xml"), oLine.GetSelectedFilePath());
    EXPECT_EQ(0, oLine.CheckInput());
    // A new pattern searches again at once.
    oLine.GetFileComboModel()->SetPattern(StringC(L"*.txt"));
    poBox->Refresh();
    EXPECT_EQ(Entries(*poBox), (std::vector<std::string>{"notes.txt"}));
}

TEST_F(FilePickerTest, APatternOrAFolderFromElsewhereListsNothing)
{
    std::ofstream(m_oDir / "LocalMemory" / "outside.xml") << "<x/>";
    const StringC strData = Folder(m_oDir / "LocalMemory" / "Data");
    for (const wchar_t* pszPattern : {L"../*.xml", L"..\\*.xml", L"/etc/*"})
    {
        GUIEx::FileListIteratorC oList(strData, StringC(pszPattern));
        EXPECT_TRUE(oList.IsEmpty()) << StringC(pszPattern).ToUtf8();
    }
    // A device without the folder kind's folder: no search of the working folder.
    GUIEx::FileListIteratorC oNoFolder(StringC(), StringC(L"*"));
    EXPECT_TRUE(oNoFolder.IsEmpty());
    EXPECT_TRUE(oNoFolder.GetFilePath().IsEmpty());
}

TEST_F(FilePickerTest, TheTableSwitchesDevicesAndEscRestoresFolderAndFile)
{
    GUIEx::FileComboLineC oLine;
    Configure(oLine);
    GUIEx::FileComboBoxDynCtrlC* poBox = oLine.GetFileComboBox();
    // Row 2 is not the row a new list starts on, so getting bypass.xml back after ESC cannot be a
    // mere fall back to the first file.
    ASSERT_TRUE(poBox->SetSelectedId(2));
    GUIEx::FileManagementControllerC* poPage = Open(*poBox);
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(StringC(L"Design file - Local memory"), poPage->GetTitle());
    // Key 5 belongs to F6 and names the device the next press leads to, not the one shown.
    EXPECT_EQ(StringC(L"PCC"), Caption(*poPage, 5));
    // The PC card, then the SD card with its empty folder: nothing said; the USB stick
    // has no folder, and the screen says so.
    poPage->OnF6Pressed();
    poPage->OnF6Pressed();
    EXPECT_EQ(StringC(L"Design file - SD card"), poPage->GetTitle());
    EXPECT_EQ(StringC(L"USB"), Caption(*poPage, 5));
    // The page and the box work on the model's one iterator, so the switch in the table is seen
    // here too.
    EXPECT_TRUE(oLine.GetFileComboModel()->GetListIterator()->IsEmpty());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    poPage->OnF6Pressed();
    EXPECT_EQ(StringC(L"Design file - USB"), poPage->GetTitle());
    EXPECT_NE(std::wstring::npos, GUI::GetInfoMessage().Std().find(L"is not there"));
    EXPECT_NE(std::wstring::npos, GUI::GetInfoMessage().Std().find(Folder(m_oDir / "USB" / "Data").Std()));
    EXPECT_EQ(StringC(L"MEM"), Caption(*poPage, 5));
    // ESC: the local memory again with the file chosen before.
    poPage->Close(GUI::EC_KEY_ESC);
    // The results of closing are read after the queued events have run.
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, poBox->GetController(GUIEx::FileComboBoxDynCtrlC::CID_FileManagenent));
    EXPECT_EQ(static_cast<int>(Info::eLocalMemory), oLine.GetFileComboModel()->GetDevice());
    EXPECT_EQ(StringC(L"bypass.xml"), poBox->GetSelectedText());
    EXPECT_EQ(Folder(m_oDir / "LocalMemory" / "Data") + StringC(L"bypass.xml"), oLine.GetSelectedFilePath());

    // CONT on the SD card with a file: the box lists the card's folder from then on.
    std::ofstream(m_oDir / "SDCard" / "Data" / "card road.xml") << "<x/>";
    poPage = Open(*poBox);
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(StringC(L"Design file - Local memory"), poPage->GetTitle());
    poPage->OnF6Pressed();
    poPage->OnF6Pressed();
    poPage->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(static_cast<int>(Info::eSDCard), oLine.GetFileComboModel()->GetDevice());
    EXPECT_EQ(Entries(*poBox), (std::vector<std::string>{"card road.xml"}));
    EXPECT_EQ(Folder(m_oDir / "SDCard" / "Data") + StringC(L"card road.xml"), oLine.GetSelectedFilePath());
}

TEST_F(FilePickerTest, AnOptionalFieldOffersNoFileAndARequiredOneAsksForOne)
{
    GUIEx::FileComboLineC oOptional;
    Configure(oOptional, true);
    GUIEx::FileComboBoxDynCtrlC* poBox = oOptional.GetFileComboBox();
    // The none entry comes first in the texts but has the id ID_NoFile, while the files keep their
    // ids from 0. So entry 0 is <None>, and selecting id 0 takes Road A.XML.
    EXPECT_EQ(Entries(*poBox), (std::vector<std::string>{"<None>", "Road A.XML", "Stra\xc3\x9f" "e 7.Xml", "bypass.xml"}));
    EXPECT_EQ(StringC(L"<None>"), poBox->GetSelectedText());
    EXPECT_TRUE(oOptional.GetSelectedFilePath().IsEmpty());
    EXPECT_EQ(0, oOptional.CheckInput());
    ASSERT_TRUE(poBox->SetSelectedId(0));
    EXPECT_EQ(Folder(m_oDir / "LocalMemory" / "Data") + StringC(L"Road A.XML"), oOptional.GetSelectedFilePath());
    // In the table: CONT on the none row leaves the field without a file, on a file's row
    // takes that file.
    ASSERT_TRUE(poBox->SetSelectedId(GUIEx::FileComboBoxDynCtrlC::ID_NoFile));
    GUIEx::FileManagementControllerC* poPage = Open(*poBox);
    ASSERT_NE(nullptr, poPage);
    poPage->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(StringC(L"<None>"), poBox->GetSelectedText());
    EXPECT_TRUE(oOptional.GetSelectedFilePath().IsEmpty());
    poPage = Open(*poBox);
    ASSERT_NE(nullptr, poPage);
    // The table counts the none row: <None> is row 0, so row 3 is bypass.xml, which has id 2 in
    // the box.
    ASSERT_TRUE(poPage->GetFileTable()->GetListCtrl()->OnSelect(3));
    poPage->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(StringC(L"bypass.xml"), poBox->GetSelectedText());

    // Required, on the empty folder of the SD card.
    GUIEx::FileComboLineC oRequired;
    // The device is set before Configure asks for the list, so that list is one of the card's
    // folder.
    oRequired.GetFileComboModel()->SetDevice(Info::eSDCard);
    Configure(oRequired);
    EXPECT_TRUE(oRequired.GetFileComboBox()->IsEmpty());
    EXPECT_TRUE(oRequired.GetSelectedFilePath().IsEmpty());
    // 1 reports the missing file. The optional field above returned 0 in the same state, so it is
    // the setting and not the empty path that decides.
    EXPECT_EQ(1, oRequired.CheckInput());
}
} // namespace

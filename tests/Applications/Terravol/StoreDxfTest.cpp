// Writing the triangulation of the current surface to a DXF file: the file name rule, the
// folder and device the file goes to, the overwrite question, and names that would lead
// out of the folder.
#include "TriangulatedModelFixture.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "SUV_StoreDxfController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// Files go to real folders below m_strRoot, so the tests check the page by reading the disk as
// well as the message boxes.
class StoreDxfTest : public TriangulatedModelFixture
{
protected:
    void SetUp() override
    {
        TriangulatedModelFixture::SetUp();
        // Has to come before a page opens: the device folders the tests look in are asked of this
        // same object, and DxfFiles searches the same root.
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_strRoot));
    }

    // Qualified because this name hides the template of the base class.
    SUV::StoreDxfControllerC* OpenStorePage() { return TriangulatedModelFixture::OpenStorePage<SUV::StoreDxfControllerC>(); }

    GUI::BaseCtrlC* Ctrl(SUV::StoreDxfControllerC& oStore, long lId)
    {
        return dynamic_cast<GUI::StandardDialogC*>(oStore.GetDialog(1))->GetCtrl(lId);
    }

    // The device the page chose and its folder.
    fs::path DeviceFolder(SUV::StoreDxfControllerC& oStore)
    {
        auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(oStore.GetDialog(1));
        // The device control is looked for by type, so no control id is needed. Without such a
        // control the path returned is empty.
        for (size_t n = 0; n < poDialog->GetCtrlCount(); ++n)
        {
            if (auto* poDevice = dynamic_cast<ABL::MemoryDeviceCtrlC*>(poDialog->GetCtrlAt(n)))
            {
                return ABL::AppSystemInfoC::Instance()->GetDevicePath(poDevice->GetSelectedMemDevice());
            }
        }
        return {};
    }

    // A file that does not exist reads as an empty text, so a search for "3DFACE" in it fails as
    // it should.
    static std::string Read(const fs::path& oPath)
    {
        std::ifstream oFile(oPath);
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }

    // Lists the boxes in the order shown since m_vBoxes was last cleared, so a comparison checks
    // their order and that there was no other.
    std::vector<long> BoxNumbers() const
    {
        std::vector<long> vecNumbers;
        for (const BoxS& oBox : m_vBoxes)
        {
            vecNumbers.push_back(oBox.lNumber);
        }
        return vecNumbers;
    }

    // The DXF files below the data folder.
    std::vector<std::string> DxfFiles() const
    {
        std::vector<std::string> vecFiles;
        // Searches all levels, so a file that landed in an unexpected subfolder is found as well.
        for (const auto& oEntry : fs::recursive_directory_iterator(m_strRoot))
        {
            if (oEntry.path().extension() == ".dxf" || oEntry.path().extension() == ".DXF")
            {
                vecFiles.push_back(oEntry.path().string());
            }
        }
        return vecFiles;
    }
};

TEST_F(StoreDxfTest, TheExtensionIsAddedUnlessTheNameEndsInItExactly)
{
    // The comparison is case-sensitive and needs the dot: "Pile.DXF" becomes "Pile.DXF.dxf" and
    // "dxf" becomes "dxf.dxf". An empty name gives ".dxf", and an extension in the middle does not
    // count.
    const std::pair<const wchar_t*, const wchar_t*> aCases[] = {
        {L"Pile", L"Pile.dxf"},         {L"Pile.dxf", L"Pile.dxf"}, {L"Pile.DXF", L"Pile.DXF.dxf"},
        {L"dxf", L"dxf.dxf"},           {L".dxf", L".dxf"},         {L"", L".dxf"},
        {L"Pile.dxf.txt", L"Pile.dxf.txt.dxf"}};
    for (const auto& [pszEntered, pszFile] : aCases)
    {
        EXPECT_EQ(StringC(pszFile), SUV::StoreDxfControllerC::MakeFileName(StringC(pszEntered))) << StringC(pszEntered).ToUtf8();
    }
}

TEST_F(StoreDxfTest, ThePageStartsWithTheSurfaceNameCutToTwelveAndTakesNoMore)
{
    // Sixteen characters, of which the page keeps the first twelve, "NorthStockpi". The name is
    // set before the page opens because the page fills its line on opening.
    m_poModel->m_oSurfaceManager.GetCurrentSurface()->SetName(StringC(L"NorthStockpile16"));
    // A file name left in the model from before must not win over the name of the surface.
    m_poModel->m_strDxfFileName = StringC(L"Earlier");
    SUV::StoreDxfControllerC* poStore = OpenStorePage();
    EXPECT_EQ("Pile", Line(*poStore, 1)) << "the measuring job";
    EXPECT_EQ("NorthStockpile16", Line(*poStore, 2));
    EXPECT_EQ("Device folder", Line(*poStore, 3));
    EXPECT_EQ("NorthStockpi", Line(*poStore, 4));
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Ctrl(*poStore, 1)->GetCtrlState());
    GUI::BaseCtrlC* poName = Ctrl(*poStore, 4);
    // Thirteen characters are one too many, "a/b" is refused for its slash despite its length, and
    // exactly twelve are accepted.
    EXPECT_FALSE(poName->OnTextEntered(StringC(L"ThirteenChars")));
    EXPECT_FALSE(poName->OnTextEntered(StringC(L"a/b")));
    EXPECT_TRUE(poName->OnTextEntered(StringC(L"TwelveChars!")));
    EXPECT_EQ("TwelveChars!", Line(*poStore, 4));
}

TEST_F(StoreDxfTest, TheFileGoesToTheChosenFolderAndTheUserBackToTheResults)
{
    struct CaseS
    {
        short nFolder;
        const char* pszFolder;
    };
    // Folder 1 is the folder of the device itself and folder 2 is "Data" below it.
    for (const CaseS& oCase : {CaseS{1, ""}, CaseS{2, "Data"}})
    {
        SCOPED_TRACE(oCase.nFolder);
        m_vBoxes.clear();
        SUV::StoreDxfControllerC* poStore = OpenStorePage();
        const fs::path oFolder = DeviceFolder(*poStore) / oCase.pszFolder;
        // Does nothing if the folder is already there, so it suits both cases.
        fs::create_directories(oFolder);
        ASSERT_TRUE(Ctrl(*poStore, 3)->OnSelect(oCase.nFolder));
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(std::vector<long>({6421}), BoxNumbers());
        // Stops the test here if no box came up, since back() on an empty vector is undefined.
        ASSERT_FALSE(m_vBoxes.empty());
        EXPECT_EQ("Surface Pile was written to Pile.dxf.", m_vBoxes.back().strText);
        EXPECT_EQ(std::vector<long>({GUI::EC_KEY_CONT}), m_vecExits);
        const std::string strDxf = Read(oFolder / "Pile.dxf");
        EXPECT_NE(std::string::npos, strDxf.find("3DFACE"));
        // The choice is kept in the model, beyond the life of the page.
        EXPECT_EQ(oCase.nFolder, m_poModel->m_nDxfFolderIndex);
        fs::remove(oFolder / "Pile.dxf");
    }
}

TEST_F(StoreDxfTest, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysSo)
{
    SUV::StoreDxfControllerC* poStore = OpenStorePage();
    const fs::path oFile = DeviceFolder(*poStore) / "Pile.dxf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // key is pressed.
    std::ofstream(oFile) << "kept";
    // The answer has to be set before the key press, because the question comes up and is answered
    // within it.
    m_oAnswer = GUI::KeyC::Function(0);  // No
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<long>({6423}), BoxNumbers());
    EXPECT_EQ("Pile.dxf exists already. Overwrite it?", m_vBoxes.back().strText);
    EXPECT_EQ("kept", Read(oFile));
    EXPECT_TRUE(m_vecExits.empty()) << "the page stays";

    m_oAnswer = GUI::KeyC::Function(5);  // Yes
    Press(GUI::KeyC::Function(0));
    // The boxes were not cleared in between: the first question, answered No, then the second,
    // answered Yes, then the message that the file was written.
    EXPECT_EQ(std::vector<long>({6423, 6423, 6421}), BoxNumbers());
    EXPECT_NE(std::string::npos, Read(oFile).find("3DFACE"));
    EXPECT_EQ(std::vector<long>({GUI::EC_KEY_CONT}), m_vecExits);
}

TEST_F(StoreDxfTest, AFailedWriteKeepsThePageAndTheNameEntered)
{
    SUV::StoreDxfControllerC* poStore = OpenStorePage();
    // The folder is chosen while it still exists and removed afterwards, so the failure comes from
    // the write and not from the choice.
    ASSERT_TRUE(Ctrl(*poStore, 3)->OnSelect(2));
    ASSERT_TRUE(Ctrl(*poStore, 4)->OnTextEntered(StringC(L"Heap")));
    // The data folder made with the device's is gone.
    fs::remove_all(DeviceFolder(*poStore) / "Data");
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<long>({6422}), BoxNumbers());
    EXPECT_EQ("Heap.dxf could not be written.", m_vBoxes.back().strText);
    EXPECT_TRUE(m_vecExits.empty());
    // The model gets the name as entered, without the extension that the message shows, and it
    // does so even though the write failed.
    EXPECT_EQ(StringC(L"Heap"), m_poModel->m_strDxfFileName);
    EXPECT_EQ("Heap", Line(*poStore, 4));
}

// A surface's name becomes the file's: one that leads out of the folder, or one the job rule
// refuses, is said once with the rule it breaks and writes nothing anywhere.
TEST_F(StoreDxfTest, ASurfaceNameTheNameRuleRefusesWritesNothing)
{
    // These names are set on the surface, because the name line would refuse a slash typed by
    // hand. All are shorter than twelve characters, so the page does not cut them and the rule
    // sees them whole.
    const std::pair<const wchar_t*, const char*> aCases[] = {
        {L"../../Pile", "A file name may not contain \"..\"."},
        {L"..\\Pile", "A file name may not contain \"..\"."},
        {L"a/b", "A file name may not contain /."},
        {L"CON", "A file name may not be a device name (CON)."},
        {L".newjob-x", "A file name may not begin with \".newjob-\"."},
        {L"esc\xFFFD", "A file name may not contain bytes that are no UTF-8."},
        {L".", "A file name may not be only dots."},
    };

    for (const auto& [pszName, pszRule] : aCases)
    {
        SCOPED_TRACE(StringC(pszName).ToUtf8());
        m_vBoxes.clear();
        m_poModel->m_oSurfaceManager.GetCurrentSurface()->SetName(StringC(pszName));
        SUV::StoreDxfControllerC* poStore = OpenStorePage();
        // Builds the path the file would have if the name were used as it stands. Backslashes
        // become slashes because std::filesystem takes a backslash as a separator on Windows but
        // not on POSIX systems.
        std::string strUnsafe = StringC(pszName).ToUtf8() + ".dxf";
        std::replace(strUnsafe.begin(), strUnsafe.end(), '\\', '/');
        // Resolves ".." in the text alone, so the path need not exist. "../../Pile.dxf" ends two
        // levels above the device folder, which may be outside the root that DxfFiles searches,
        // hence the separate check below.
        const fs::path oOutside = (DeviceFolder(*poStore) / strUnsafe).lexically_normal();
        Press(GUI::KeyC::Function(0));
        // A single box with the number of the name rule, and neither 6421 nor 6422: the name is
        // refused before a write is reported as done or failed.
        EXPECT_EQ(std::vector<long>({66}), BoxNumbers());
        ASSERT_FALSE(m_vBoxes.empty());
        EXPECT_EQ(pszRule, m_vBoxes.back().strText);
        EXPECT_TRUE(m_vecExits.empty());
        EXPECT_TRUE(DxfFiles().empty());
        EXPECT_FALSE(fs::exists(oOutside)) << oOutside;
    }
}
} // namespace

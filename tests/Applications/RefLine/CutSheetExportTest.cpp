// The cut sheet's export: the page (job, line, device, folder, format, name), the file
// name rules, where the file goes, the overwrite question, and the messages of a written
// and of a failed export.
#include "CSWR_CutSheetFile.h"
#include "CutSheetFixture.h"

#include "SAO_ExportController.h"
#include "SAO_ExportDialog.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListIterator.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace
{
namespace fs = std::filesystem;
using SAO::ExportControllerC;
using SAO::ExportDialogC;

// The cut-sheet viewer the export goes back to.
class ViewerStandInC : public GUI::ControllerC
{
public:
    // The exit codes go to a list owned by the fixture, so a test can still read them once the
    // viewer itself is gone.
    explicit ViewerStandInC(std::vector<long>& vecExits) : m_vecExits(vecExits)
    {
        AddDialog(1, new GUI::StandardDialogC(), true);
    }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        // Records the code first and leaves the closing itself to the base class.
        m_vecExits.push_back(lExitCode);
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    std::vector<long>& m_vecExits;
};

class CutSheetExportTest : public CutSheetTest::CutSheetFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: the folder and the model used below belong to the base fixture.
        CutSheetFixture::SetUp();
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "settings").string());
        // The slash in the name is deliberate. It cannot stand in a file name, so the page has to
        // offer Kerb_North.
        const ODM::DbObjectC oLine = AddLine(L"Kerb/North", 0.0, 100.0, 100.0);
        ChooseLine(static_cast<long>(oLine.GetId()), L"Kerb/North");
        AddPoint(AddApplication(SAO::APPL_SURVEY, L"Kerb/North"), SAO::APPL_SURVEY, {L"P1", 10.0, 0.5, 0.01});
        m_poList = std::make_unique<SAO::SaoStakedPointsListIteratorC>(m_poModel);
        // The model gets only a plain pointer while m_poList keeps the ownership, so TearDown
        // clears the pointer before it frees the list.
        Sao().m_poStakedPointsListIter = m_poList.get();
        // Each box is noted as its number, a colon and its text, so a test can check the number as
        // a prefix. The answer is read when the box appears, which lets a test change m_oAnswer
        // beforehand.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(std::to_string(oBox.GetMessageNumber()) + ": " + oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(m_oAnswer);
        });
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        // The hook captures this fixture and must not outlive it.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // The controllers were built on the model, so they go while the model and the list still
        // exist.
        GUI::AppManagerC::Instance().DeleteApplications();
        CSWR::CutSheetFileC::SetOpenFunction(nullptr);
        Sao().m_poStakedPointsListIter = nullptr;
        m_poList.reset();
        CutSheetFixture::TearDown();
    }

    SAO::SaoModelC& Sao() { return *m_poModel->GetSaoModel(); }

    // Starts a new application with the viewer below and the export on top. The returned pointer
    // belongs to the application, so it must not be used after the next Open, which deletes the
    // application.
    ExportControllerC* Open()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        // Emptied after the old application is deleted, so that nothing noted during its end
        // counts for the new export.
        m_vecExits.clear();
        auto* poApplication = new GUI::ApplicationC();
        auto* poViewer = new ViewerStandInC(m_vecExits);
        EXPECT_TRUE(poApplication->AddController(1, poViewer, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10011);
        auto* poExport = new ExportControllerC(m_poModel);
        EXPECT_TRUE(poViewer->AddController(2, poExport, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return poExport;
    }
    static GUI::StandardDialogC& Page(ExportControllerC& oExport)
    {
        return *dynamic_cast<GUI::StandardDialogC*>(oExport.GetDialog(ExportControllerC::DLG_Export));
    }
    // The ids used with this helper are 1 for the job, 2 for the line, 4 for the folder, 5 for the
    // format and 6 for the file name.
    static std::string Line(ExportControllerC& oExport, long lId)
    {
        return Page(oExport).GetCtrl(lId)->GetShownText().ToUtf8();
    }
    static void Choose(ExportControllerC& oExport, long lId, short nEntry)
    {
        ASSERT_TRUE(dynamic_cast<GUI::ComboLineCtrlC*>(Page(oExport).GetCtrl(lId))->GetComboBoxInputCtrl()->SetSelectedId(nEntry));
    }
    // Sets the text in the input directly and so goes round OnTextEntered, which refuses a name
    // with a slash. This is how a bad name gets as far as the export's own check.
    static void TypeName(ExportControllerC& oExport, const wchar_t* pszName)
    {
        dynamic_cast<GUI::ComboLineCtrlC*>(Page(oExport).GetCtrl(6))->GetStringInputCtrl()->SetString(StringC(pszName));
    }
    void PressF1()
    {
        GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(GUI::FKEY_F1));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    fs::path Device() const
    {
        return ABL::AppSystemInfoC::Instance()->GetDevicePath(ABL::AppSystemInfoC::Instance()->GetDefaultDevice());
    }
    // A file that cannot be opened gives an empty text, so callers that need the file check that
    // it exists first. Binary mode keeps the bytes as written.
    static std::string Read(const fs::path& oPath)
    {
        std::ifstream oIn(oPath, std::ios::binary);
        std::ostringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }

    std::unique_ptr<SAO::SaoStakedPointsListIteratorC> m_poList;
    std::vector<std::string> m_vecBoxes;
    std::vector<long> m_vecExits;
    GUI::KeyC m_oAnswer = GUI::KeyC::Plain(GUI::KeyC::KEY_Enter);
};

TEST_F(CutSheetExportTest, TheFileNameTakesItsExtensionUnlessItEndsInItExactly)
{
    struct RowS
    {
        const wchar_t* pszEntered;
        long lFormat;
        const wchar_t* pszFile;
    } aRows[] = {
        {L"abc.csv", 0, L"abc.csv"}, {L"abc.CSV", 0, L"abc.CSV.csv"}, {L"CUT.XML", 1, L"CUT.XML.xml"},
        {L"CUT", 1, L"CUT.xml"},     {L"x", 0, L"x.csv"},             {L"abc.xml", 0, L"abc.xml.csv"},
    };
    // The comparison of the ending is case-sensitive and nothing is replaced: abc.CSV gets a
    // second ending and becomes abc.CSV.csv. Format 0 stands for csv and 1 for xml.
    for (const RowS& oRow : aRows)
    {
        EXPECT_EQ(StringC(oRow.pszFile), ExportControllerC::MakeFileName(StringC(oRow.pszEntered), oRow.lFormat))
            << StringC(oRow.pszEntered).ToUtf8();
    }
    // The line's name as a file name.
    EXPECT_EQ(StringC(L"Kerb_North"), ExportDialogC::DefaultFileName(StringC(L"Kerb/North")));
    // Each forbidden character becomes one underscore and the result is cut to 12 characters. The
    // full replacement would be a_b_c_d_e_f_g_, so the g and the last underscore fall away.
    EXPECT_EQ(StringC(L"a_b_c_d_e_f_"), ExportDialogC::DefaultFileName(StringC(L"a\\b:c*d?e<f>g|")));
    EXPECT_EQ(StringC(L"ThirteenChar"), ExportDialogC::DefaultFileName(StringC(L"ThirteenChars")));
    // The framework's units as the formatter's.
    const int anUnits[] = {1, 2, 2, 3, 3, 1, 3};
    for (short n = 0; n < 7; ++n)
    {
        EXPECT_EQ(anUnits[n], ExportControllerC::FormatterUnitOf(n)) << n;
    }
    // Checked before the call with 7, which is outside the range 0 to 6. That call falls back to
    // unit 1 and leaves exactly one report.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    EXPECT_EQ(1, ExportControllerC::FormatterUnitOf(7));
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
}

TEST_F(CutSheetExportTest, ThePageShowsJobLineAndTheChoicesAndStartsAgainOnTheLineName)
{
    // The choices are set before the page opens, because it shows the model's format and folder
    // when it starts.
    Sao().SetExportFormat(SAO::SaoModelC::FORMAT_CSV);
    Sao().SetFolderIndex(ExportDialogC::FOLDER_Root);
    ExportControllerC* poExport = Open();
    EXPECT_EQ("Meas", Line(*poExport, 1));
    EXPECT_EQ("Kerb/North", Line(*poExport, 2));
    EXPECT_EQ(StringC(0, 7135).ToUtf8(), Line(*poExport, 4));
    EXPECT_EQ(StringC(10010, 197).ToUtf8(), Line(*poExport, 5));
    EXPECT_EQ("Kerb_North", Line(*poExport, 6));
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Page(*poExport).GetCtrl(1)->GetCtrlState());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Page(*poExport).GetCtrl(2)->GetCtrlState());
    // A separator and a thirteenth character are refused on entry, while the five letters below
    // are accepted.
    EXPECT_FALSE(Page(*poExport).GetCtrl(6)->OnTextEntered(StringC(L"a/b")));
    EXPECT_FALSE(Page(*poExport).GetCtrl(6)->OnTextEntered(StringC(L"ThirteenChars")));
    ASSERT_TRUE(Page(*poExport).GetCtrl(6)->OnTextEntered(StringC(L"Typed")));
    // Shown again, the page starts on the line's name.
    poExport->GetDialog(ExportControllerC::DLG_Export)->OnDialogActivated();
    EXPECT_EQ("Kerb_North", Line(*poExport, 6));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CutSheetExportTest, TheCutSheetGoesToTheFolderChosenAndTheSurveyorBackToTheViewer)
{
    struct RowS
    {
        short nFolder;
        short nFormat;
        const char* pszFile;
    } aRows[] = {
        {ExportDialogC::FOLDER_Data, 0, "Data/Kerb_North.csv"},
        {ExportDialogC::FOLDER_Root, 1, "Kerb_North.xml"},
    };
    for (const RowS& oRow : aRows)
    {
        m_vecBoxes.clear();
        ExportControllerC* poExport = Open();
        Choose(*poExport, 4, oRow.nFolder);
        Choose(*poExport, 5, oRow.nFormat);
        PressF1();
        const fs::path oFile = Device() / oRow.pszFile;
        ASSERT_TRUE(fs::exists(oFile)) << oRow.pszFile;
        EXPECT_NE(std::string::npos, Read(oFile).find("P1")) << oRow.pszFile;
        ASSERT_EQ(1u, m_vecBoxes.size());
        // Finding the number at position 0 means that the box has exactly this number, not that it
        // appears somewhere in its text.
        EXPECT_EQ(0u, m_vecBoxes[0].find("8181: ")) << m_vecBoxes[0];
        EXPECT_NE(std::string::npos, m_vecBoxes[0].find(fs::path(oRow.pszFile).filename().string()));
        // Comparing the whole list also shows that the export closed only once.
        EXPECT_EQ(std::vector<long>({GUI::EC_KEY_CONT}), m_vecExits);
        // The choices are kept for the next export.
        SAO::SaoModelC oStored;
        // A second model that loads the settings shows that the choices were really stored, not
        // just kept in the first model.
        oStored.LoadSettings();
        EXPECT_EQ(oRow.nFormat, oStored.GetExportFormat());
        EXPECT_EQ(oRow.nFolder, oStored.GetFolderIndex());
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CutSheetExportTest, OnlyYesOverwritesAnExistingCutSheet)
{
    const fs::path oFile = Device() / "Data" / "Kerb_North.xml";
    // The old cut sheet is put there before any export has run, so its folder has to be made here.
    fs::create_directories(oFile.parent_path());
    struct RowS
    {
        GUI::KeyC oAnswer;
        bool bOverwritten;
    } aRows[] = {
        {GUI::KeyC::Function(GUI::FKEY_F1), false},           // NO
        {GUI::KeyC::Plain(GUI::KeyC::KEY_Esc), false},
        {GUI::KeyC::Function(GUI::FKEY_F6), true},            // YES
    };
    for (const RowS& oRow : aRows)
    {
        // Written anew for each row, since the row before may have replaced it. No export produces
        // this text, so any other content means it was overwritten.
        std::ofstream(oFile, std::ios::binary) << "yesterday\n";
        m_vecBoxes.clear();
        m_oAnswer = oRow.oAnswer;
        ExportControllerC* poExport = Open();
        Choose(*poExport, 5, SAO::SaoModelC::FORMAT_XML);
        PressF1();
        ASSERT_FALSE(m_vecBoxes.empty());
        EXPECT_EQ(0u, m_vecBoxes[0].find("8171: ")) << m_vecBoxes[0];
        EXPECT_EQ(oRow.bOverwritten, Read(oFile) != "yesterday\n");
        // YES leads to two boxes, the question and the message of the written file. Otherwise the
        // question is the only one.
        EXPECT_EQ(oRow.bOverwritten ? 2u : 1u, m_vecBoxes.size());
        EXPECT_EQ(oRow.bOverwritten, !m_vecExits.empty()) << "the page stays after NO";
    }
}

TEST_F(CutSheetExportTest, ANameThatLeadsOutOfTheFolderOrAFailedWriteIsRefused)
{
    struct RowS
    {
        const char* pszCase;
        const wchar_t* pszName;
        bool bFullDevice;
    } aRows[] = {
        {"a separator", L"../x", false},
        {"the parent folder", L"..", false},
        {"a full device", L"CUT", true},
    };
    for (const RowS& oRow : aRows)
    {
        m_vecBoxes.clear();
        ExportControllerC* poExport = Open();
        Choose(*poExport, 5, SAO::SaoModelC::FORMAT_CSV);
        if (oRow.bFullDevice)
        {
            // /dev/full opens normally but fails when data is written to it, so the error comes up
            // during the export and not at the opening.
            CSWR::CutSheetFileC::SetOpenFunction([](const std::string&) { return std::fopen("/dev/full", "w"); });
        }
        TypeName(*poExport, oRow.pszName);
        PressF1();
        // Taken out right after the key press, so the hook is gone even if an assertion below ends
        // the test.
        CSWR::CutSheetFileC::SetOpenFunction(nullptr);
        ASSERT_EQ(1u, m_vecBoxes.size()) << oRow.pszCase;
        EXPECT_EQ(0u, m_vecBoxes[0].find("8191: ")) << m_vecBoxes[0];
        EXPECT_TRUE(m_vecExits.empty()) << oRow.pszCase << ": the page stays for another try";
    }
    std::vector<std::string> vecWritten;
    // Looks through the whole test folder: a refused export must leave neither a finished sheet
    // nor a partial file behind.
    for (const auto& oEntry : fs::recursive_directory_iterator(m_oDir))
    {
        if (oEntry.path().extension() == ".csv" || oEntry.path().extension() == ".part")
        {
            vecWritten.push_back(oEntry.path().string());
        }
    }
    EXPECT_TRUE(vecWritten.empty());
    // No name at all.
    m_vecBoxes.clear();
    ExportControllerC* poExport = Open();
    TypeName(*poExport, L"");
    PressF1();
    // An empty name brings no box, only a text in the message line.
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_EQ(StringC(10010, 462), GUI::GetInfoMessage());
}

// Whether the job fails as the export begins or while the writer reads the points, the
// job's error is said once, with its own text.
TEST_F(CutSheetExportTest, AJobErrorIsReportedOnceAndKeepsThePage)
{
    // One page serves both rounds, because a failed export leaves it open.
    Open();
    for (const char* pszOperation : {"Begin", "ListRecords"})
    {
        SCOPED_TRACE(pszOperation);
        m_vecBoxes.clear();
        // Armed only after the page is open, so the fault hits the export itself, and cleared
        // before the checks so that it cannot reach the next round.
        ODM::DbFaultC::FailAt(pszOperation);
        PressF1();
        ODM::DbFaultC::Clear();
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(0u, m_vecBoxes[0].find("7777: ")) << m_vecBoxes[0];
        EXPECT_NE(std::string::npos, m_vecBoxes[0].find("injected failure in " + std::string(pszOperation)))
            << m_vecBoxes[0];
        EXPECT_TRUE(m_vecExits.empty());
    }
}
} // namespace

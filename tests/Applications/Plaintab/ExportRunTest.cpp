// The export run: the file as other programs read it, where it goes, the overwrite
// question, and a run that cannot finish, which leaves the file that was there.
#include "PlaintabFixture.h"
#include "SAE_ConfigModel.h"
#include "SAE_ExportController.h"
#include "SAE_Model.h"

#include "ABL/CodeList.h"
#include "ABL/PointStoreC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbUndefined.h"
#include "ODM/DbVariantC.h"

#include <sys/resource.h>

#include <csignal>
#include <iterator>

namespace
{
namespace fs = std::filesystem;
using SAE::ConfigModelC;
using SAE::ExportModelC;

// Numbers of the message boxes. The tests compare them in order with m_vlBoxes, so the sequence
// tells how far a run got.
constexpr long MSG_Exists = 1060;
constexpr long MSG_Written = 1067;
constexpr long MSG_NotWritten = 30;
constexpr long MSG_WriteFailed = 8010;
constexpr long MSG_DbError = 9997;

// Exports a small job through the real page and reads the file back from disk. Each test sets the
// answers to the boxes it expects before it presses F1.
class ExportRunTest : public PlaintabFixture
{
protected:
    // Each point stands for one case: P1 is complete, P2 has neither height nor code, GONE is
    // removed and must not appear in a file, and P3 has a code with a comma in it, which needs
    // quoting in a comma file.
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        StorePoint(L"P1", 1000.5, 2000.25, 10.125, L"TREE");
        StorePoint(L"P2", 1001.0, 2001.0, ODM::DB_UNDEFINED_DOUBLE);
        StorePoint(L"GONE", 5.0, 5.0, 5.0, L"X", ODM::PF_Removed);
        const ODM::DbObjectC oRef = StorePoint(L"P3", 1002.0, 2002.0, 12.0, L"a,b");
        ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oRef, "");
        ODM::DbVariantC oValue;
        oValue.SetWText(L"Start");
        // The text that the linework column, content 11, writes for P3; the other points have none
        // and leave that field empty.
        oRecord.SetField("_LineworkFlag", oValue);
        // The job is left closed, so a test that wants to add to it has to open it again first, as
        // ExportValuesTest does.
        m_poDb->Close();
    }

    // A new application with the export page on the job, its file name as given.
    SAE::ExportControllerC* Open(const short (&anColumns)[8], short nDelimiter = SAE::DLT_Comma)
    {
        // Lets a test call this once per case; the page of the case before is gone before the new
        // one starts.
        GUI::AppManagerC::Instance().DeleteApplications();
        auto* poConfig = new ConfigModelC();
        std::copy(std::begin(anColumns), std::end(anColumns), poConfig->m_anColumns);
        poConfig->m_nDelimiter = nDelimiter;
        // Saved as well as set, so that the archive and the model handed to the export agree on
        // columns and delimiter.
        poConfig->Save();
        m_poModel = new ExportModelC(poConfig);
        auto* poApplication = new GUI::ApplicationC();
        auto* poExport = new SAE::ExportControllerC(m_poModel);
        EXPECT_TRUE(poApplication->AddController(1, poExport, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 14055);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poExport;
    }

    // The default target: the data folder of the local memory, with the file named after the job
    // Survey.
    fs::path DataFile(const char* pszName = "Survey.txt") const { return m_oRoot / "LocalMemory" / "Data" / pszName; }

    // The model of the latest Open, null before the first; each Open replaces it.
    ExportModelC* m_poModel = nullptr;
};

// Point id, easting, northing and elevation, followed by four unused places.
constexpr short DEFAULT_COLUMNS[8] = {1, 2, 3, 4, 0, 0, 0, 0};

// Every point gets a line even when it has nothing to say: with eight unused columns three points
// give three empty lines. In the second case P1 has no linework, yet its line keeps all seven
// commas because the eighth column is in use. The quoting follows the delimiter, so a,b stands
// bare in the semicolon and space files.
TEST_F(ExportRunTest, ThePointsOfTheJobAreWrittenLineByLineInTheOrderOfTheirIds)
{
    struct CaseS
    {
        short anColumns[8];
        short nDelimiter;
        const char* pszExpected;
    };
    const CaseS aCases[] = {
        {{1, 2, 3, 4, 0, 0, 0, 0}, SAE::DLT_Comma,
         "P1,1000.500,2000.250,10.125\nP2,1001.000,2001.000,\nP3,1002.000,2002.000,12.000\n"},
        {{1, 0, 5, 0, 0, 0, 0, 11}, SAE::DLT_Comma, "P1,,TREE,,,,,\nP2,,,,,,,\nP3,,\"a,b\",,,,,Start\n"},
        {{0, 5, 0, 0, 0, 0, 0, 0}, SAE::DLT_SemiColon, ";TREE\n;\n;a,b\n"},
        {{1, 4, 0, 0, 0, 0, 0, 0}, SAE::DLT_Tab, "P1\t10.125\nP2\t\nP3\t12.000\n"},
        {{1, 5, 0, 0, 0, 0, 0, 0}, SAE::DLT_Space, "P1 TREE\nP2 \nP3 a,b\n"},
        {{0, 0, 0, 0, 0, 0, 0, 0}, SAE::DLT_Comma, "\n\n\n"},
        {{5, 6, 7, 8, 9, 10, 12, 13}, SAE::DLT_Comma, "TREE,,,,,,,TREE\n,,,,,,,\n\"a,b\",,,,,,,\"a,b\"\n"},
    };
    for (const CaseS& oCase : aCases)
    {
        // Without an old file the overwrite question does not come, and the one answer queued goes
        // to the closing message.
        fs::remove(DataFile());
        Open(oCase.anColumns, oCase.nDelimiter);
        m_vunAnswers = {ANSWER_Yes};
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(oCase.pszExpected, Read(DataFile()));
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ExportRunTest, TheFilterChoosesThePointsAndNoneGivesAnEmptyFile)
{
    Open(DEFAULT_COLUMNS);
    m_poModel->GetPointFilter().SetKind(ABL::DMPointFilterSettingC::FK_Criteria);
    // Text 2 is compared with the code, so TREE picks P1 alone.
    m_poModel->GetPointFilter().SetText(2, StringC(L"TREE"));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("P1,1000.500,2000.250,10.125\n", Read(DataFile()));
    m_poModel->GetPointFilter().SetText(2, StringC(L"NONE"));
    // The second run meets the file of the first, so it needs one answer for the overwrite
    // question and one for the closing message.
    m_vunAnswers = {ANSWER_Yes, ANSWER_Yes};
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ((std::vector<long>{MSG_Written, MSG_Exists, MSG_Written}), m_vlBoxes);
    EXPECT_TRUE(fs::exists(DataFile()));
    // A run that selects no points still replaces the old file, here by an empty one, and closes
    // with the same message as any other.
    EXPECT_EQ("", Read(DataFile()));
}

// The directory choice decides whether Data is appended to the device's folder. With the job's
// directory the device chosen no longer counts: USB is selected in the last case, yet the file
// lands in LocalMemory.
TEST_F(ExportRunTest, TheFolderIsTheDevicesDataFolderItsRootOrThatOfTheJob)
{
    struct CaseS
    {
        long lDevice;
        long lDirectory;
        fs::path oFolder;
    };
    const CaseS aCases[] = {
        {SAE::E2D_SdCard, SAE::E2DD_Data, fs::path("SDCard") / "Data"},
        {SAE::E2D_USB, SAE::E2DD_Root, fs::path("USB")},
        // The folder of the job's device, whichever device was chosen before.
        {SAE::E2D_USB, SAE::E2DD_Job, fs::path("LocalMemory")},
    };
    for (const CaseS& oCase : aCases)
    {
        SAE::ExportControllerC* poExport = Open(DEFAULT_COLUMNS);
        auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poExport->GetDialog(SAE::ExportControllerC::DLG_Export));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
        Press(GUI::KeyC::Select(oCase.lDevice));
        ASSERT_TRUE(poDialog->SetFocus(1));
        Press(GUI::KeyC::Select(oCase.lDirectory));
        // The file is new, so this answer goes to the closing message; a No there does not take
        // the written file away.
        m_vunAnswers = {ANSWER_No};
        Press(GUI::KeyC::Function(0));
        EXPECT_TRUE(fs::is_regular_file(m_oRoot / oCase.oFolder / "Survey.txt")) << oCase.oFolder;
        fs::remove(m_oRoot / oCase.oFolder / "Survey.txt");
    }
}

TEST_F(ExportRunTest, AnExistingFileIsOverwrittenOnlyWhenTheSurveyorSaysSo)
{
    fs::create_directories(DataFile().parent_path());
    std::ofstream(DataFile()) << "old\n";
    Open(DEFAULT_COLUMNS);
    m_vunAnswers = {ANSWER_No};
    Press(GUI::KeyC::Function(0));
    // After a No the run ends without a closing message, and the page stays ready for the second
    // F1 below.
    EXPECT_EQ(std::vector<long>{MSG_Exists}, m_vlBoxes);
    EXPECT_EQ("old\n", Read(DataFile()));
    m_vunAnswers = {ANSWER_Yes, ANSWER_Yes};
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ((std::vector<long>{MSG_Exists, MSG_Exists, MSG_Written}), m_vlBoxes);
    // The new content starts at position 0, so the old text was replaced and not added to.
    EXPECT_EQ(0u, Read(DataFile()).find("P1,"));
}

TEST_F(ExportRunTest, ADatabaseErrorDuringTheRunLeavesTheOldFileAndSaysTheFileWasNotWritten)
{
    fs::create_directories(DataFile().parent_path());
    std::ofstream(DataFile()) << "old\n";
    Open(DEFAULT_COLUMNS);
    // The fault strikes while points are loaded, which is after the overwrite question was
    // answered with Yes. The old file must therefore survive until the new one is complete.
    ODM::DbFaultC::FailAt("LoadPoint", 2);
    m_vunAnswers = {ANSWER_Yes};
    Press(GUI::KeyC::Function(0));
    // The database reports its own error first, then the export says that the file was not
    // written.
    EXPECT_EQ((std::vector<long>{MSG_Exists, MSG_DbError, MSG_NotWritten}), m_vlBoxes);
    EXPECT_EQ("old\n", Read(DataFile()));
    // Nothing is left beside it.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(DataFile().parent_path()), fs::directory_iterator()));
    // The settings are saved all the same.
    EXPECT_TRUE(fs::exists(ConfigSetArchiveC::GetArchivePath(ConfigModelC::APPL_TYPE, ExportModelC::ARCHIVE_NUMBER)));
    UTL::ClearAssertionReports();
}

TEST_F(ExportRunTest, AJobThatCannotBeOpenedStopsTheRunWithTheJobDatabasesMessage)
{
    Open(DEFAULT_COLUMNS);
    m_poModel->SetDbFileName(StringC(L"Survey"));
    fs::remove(m_oRoot / "LocalMemory" / "Survey.tdb");
    // Plain text is no SQLite database, so the job cannot be opened.
    std::ofstream(m_oRoot / "LocalMemory" / "Survey.tdb") << "no job";
    Press(GUI::KeyC::Function(0));
    // The run stops before any output is begun, so the message about an unwritten file, which
    // follows an error in mid-run, does not come here.
    EXPECT_EQ(std::vector<long>{MSG_DbError}, m_vlBoxes);
    EXPECT_FALSE(fs::exists(DataFile()));
    UTL::ClearAssertionReports();
}

TEST_F(ExportRunTest, AFolderThatIsNotThereIsNotMadeAndTheFailureIsSaid)
{
    fs::remove_all(DataFile().parent_path());
    Open(DEFAULT_COLUMNS);
    Press(GUI::KeyC::Function(0));
    // With no folder there is no old file to ask about; the failed write is the first and only
    // box.
    EXPECT_EQ(std::vector<long>{MSG_WriteFailed}, m_vlBoxes);
    EXPECT_FALSE(fs::exists(DataFile().parent_path()));
}

// A medium that takes only the first bytes of the file (nearly full, the job open on it
// already): the failed write is said as every export says it, the file that was there
// stays whole and nothing is left beside it.
TEST_F(ExportRunTest, AWriteTheMediumRefusesIsSaidAndLeavesTheOldFile)
{
    fs::create_directories(DataFile().parent_path());
    std::ofstream(DataFile()) << "old\n";
    Open(DEFAULT_COLUMNS);
    rlimit oLimit {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &oLimit));
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, the write
    // fails with an error instead, which is what the export has to handle.
    const auto fnOld = std::signal(SIGXFSZ, SIG_IGN);
    // The medium fills up while the surveyor answers the overwrite question.
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        // This handler takes the place of the fixture's, so it has to record the boxes itself.
        m_vlBoxes.push_back(oBox.GetMessageNumber());
        m_vstrBoxTexts.push_back(oBox.GetText().ToUtf8());
        // The three lines take 28, 22 and 28 bytes, 78 together, so a limit of 64 cuts the file
        // within the third. Only the soft limit is lowered, as an ordinary process could not raise
        // the hard one again.
        const rlimit oNearlyFull {64, oLimit.rlim_max};
        // The limit holds for every file the process writes, so it is not lowered until the
        // question appears; set earlier, it could stop the run before the export file is reached.
        if (oBox.GetMessageNumber() == MSG_Exists)
        {
            EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &oNearlyFull));
        }
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(ANSWER_Yes));
    });
    Press(GUI::KeyC::Function(0));
    // The limit goes back before the signal does, or a longer write in between would end the
    // process.
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oLimit));
    std::signal(SIGXFSZ, fnOld);
    EXPECT_EQ((std::vector<long>{MSG_Exists, MSG_WriteFailed}), m_vlBoxes);
    EXPECT_EQ("old\n", Read(DataFile()));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(DataFile().parent_path()), fs::directory_iterator()));
    // The settings, refused as well, are only logged.
    UTL::ClearAssertionReports();
}

// An empty name, and one that would make a hidden or odd file, is refused by the job
// name's rule; nothing is written into the folder.
TEST_F(ExportRunTest, AFileNameThatWouldMakeAHiddenOrOddFileIsRefused)
{
    SAE::ExportControllerC* poExport = Open(DEFAULT_COLUMNS);
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poExport->GetDialog(SAE::ExportControllerC::DLG_Export));
    const auto fnCount = [&] {
        return std::distance(fs::directory_iterator(DataFile().parent_path()), fs::directory_iterator());
    };
    // Counted after Open, so that only files added by the refused exports could change the number.
    const auto nFiles = fnCount();
    // Covers the empty name, leading and trailing dots, a dot right before the extension, and CON,
    // which Windows reserves as a device name even with an extension.
    for (const wchar_t* pszName : {L"", L".", L"..", L".txt", L"x.", L"x..txt", L"CON.txt"})
    {
        SCOPED_TRACE(StringC(pszName).ToUtf8());
        m_vlBoxes.clear();
        ASSERT_TRUE(poDialog->SetFocus(6));
        Press(GUI::KeyC::Text(StringC(pszName)));
        // Shows that the field took the name as typed, so the refusal comes from F1 and not from
        // the input.
        ASSERT_EQ(StringC(pszName), poDialog->GetCtrl(6)->GetShownText());
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(std::vector<long>{66}, m_vlBoxes);
        // The cursor is put back on the name, where the surveyor has to correct it.
        EXPECT_EQ(6, poDialog->GetFocusCtrl()->GetId());
    }
    EXPECT_EQ(nFiles, fnCount());
}

// The extension counts towards the twenty: of the 25 letters 16 are kept, and .txt makes up the
// other four.
TEST_F(ExportRunTest, ALongJobNameGivesAFileNameOfTwentyCharacters)
{
    // A connection of its own adds a second job beside Survey, which is then chosen on the page so
    // that the file name is formed from it.
    ODM::DbConnectionC oConnection;
    oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
    oConnection.CreateJob(ODM::JobInfoC(L"ABCDEFGHIJKLMNOPQRSTUVWXY", ABL::AppSystemInfoC::eLocalMemory));
    SAE::ExportControllerC* poExport = Open(DEFAULT_COLUMNS);
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poExport->GetDialog(SAE::ExportControllerC::DLG_Export));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Select(0));
    EXPECT_EQ(L"ABCDEFGHIJKLMNOP.txt", poDialog->GetCtrl(6)->GetShownText().Std());
}
} // namespace

namespace
{
// A transverse Mercator grid with its origin at 47.2 degrees north and 8.4 degrees east, where it
// gives easting 2000 and northing 5000. A point stored exactly there has round expected
// coordinates.
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";
constexpr double RAD_PER_DEG = 3.14159265358979323846 / 180.0;

// The job of the run above with a code list, a point coded with attribute values and its
// point information, and points kept in WGS84 and in a frame the job cannot convert.
class ExportValuesTest : public ExportRunTest
{
protected:
    void SetUp() override
    {
        ExportRunTest::SetUp();
        // The base SetUp closed the job, so it is opened again to take the additional records.
        m_poDb->OpenJob(StringC(L"Survey"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::CodeS oTree;
        oTree.strName = L"TREE";
        oTree.strDescription = L"Deciduous tree";
        // Five attributes, one more than the export has columns for; the value of Note must not
        // turn up in a file.
        for (const wchar_t* pszName : {L"Species", L"Girth", L"Count", L"Felled", L"Note"})
        {
            oTree.vecAttributes.push_back({StringC(pszName), ABL::CAT_Text});
        }
        ABL::StoreCode(m_poDb.get(), oTree);
        const ODM::DbObjectC oP1 = m_poDb->FindPoint(StringC(L"P1"));
        ODM::DbGenericResultC oCoding = m_poDb->CreateRecord(oP1, ABL::PointStoreC::CODING_TABLE);
        // The values belong to the code's attributes by position, Attr00 to Species and so on,
        // each with a different kind to show how it is written.
        oCoding.SetField("Attr00", ODM::DbVariantC(ODM::VT_WText, L"Oak", -1));
        oCoding.SetField("Attr01", ODM::DbVariantC(ODM::VT_Double, 1.25, ODM::UK_Length));
        oCoding.SetField("Attr02", ODM::DbVariantC(ODM::VT_Long, 12L, 0));
        oCoding.SetField("Attr03", ODM::DbVariantC(ODM::VT_Bool, true, 0));
        oCoding.SetField("Attr04", ODM::DbVariantC(ODM::VT_WText, L"fifth", -1));
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations(m_poDb.get());
        oAnnotations.AttachPoint(oP1);
        ASSERT_EQ(ODM::DbTechnicalPointGenResultAccessorC::RARC_OK, oAnnotations.SetPointAnnotation(4, L"checked"));
    }

    // Exports with the given columns and returns the file's text. The old file is removed so that
    // no overwrite question comes, and the box records are cleared so that they tell of this run
    // alone. The job is closed on return; a caller that goes on working with it must open it
    // again.
    std::string Export(const short (&anColumns)[8])
    {
        m_poDb->Close();
        fs::remove(DataFile());
        Open(anColumns);
        m_vlBoxes.clear();
        m_vstrBoxTexts.clear();
        Press(GUI::KeyC::Function(0));
        return Read(DataFile());
    }
};

// Contents 7 to 10 are the attribute values and 12 is the point information; 13 joins code and
// information without a gap, giving TREEchecked. The code of P3 is not in the code list, so its
// description and attributes stay empty while the code itself is still written.
TEST_F(ExportValuesTest, TheCodesDescriptionItsFirstFourAttributeValuesAndThePointInformation)
{
    struct CaseS
    {
        short anColumns[8];
        const char* pszExpected;
    };
    const CaseS aCases[] = {
        {{1, 5, 6, 7, 8, 9, 10, 12},
         "P1,TREE,Deciduous tree,Oak,1.250000,12,1,checked\nP2,,,,,,,\nP3,\"a,b\",,,,,,\n"},
        {{13, 12, 0, 0, 0, 0, 0, 0}, "TREEchecked,checked\n,\n\"a,b\",\n"},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.pszExpected, Export(oCase.anColumns));
        EXPECT_EQ(std::vector<long>{MSG_Written}, m_vlBoxes);
        m_poDb->OpenJob(StringC(L"Survey"), ODM::DbDatabaseC::OM_OpenOrCreate);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// A point coded with a line code takes that code's description and attributes, not those of
// the point code of the same name.
TEST_F(ExportValuesTest, TheCodeIsTheKindThePointWasCodedWith)
{
    ABL::CodeS oRow;
    oRow.strName = L"TREE";
    oRow.strDescription = L"Tree row";
    // Same name as the point code, different type: only the type tells the two apart.
    oRow.lType = 4;
    oRow.vecAttributes.push_back({StringC(L"Spacing"), ABL::CAT_Real});
    ABL::StoreCode(m_poDb.get(), oRow);
    ODM::DbGenericResultC oCoding =
        m_poDb->CreateRecord(StorePoint(L"K1", 1003.0, 2003.0, 13.0, L"TREE"), ABL::PointStoreC::CODING_TABLE);
    // Refers to the type stored above. Matched by name alone, K1 could come out as Deciduous tree.
    oCoding.SetField("CodeType", ODM::DbVariantC(ODM::VT_Long, 4L, 0));
    oCoding.SetField("Attr00", ODM::DbVariantC(ODM::VT_Double, 6.0, ODM::UK_Length));
    // K1 was stored last and is written last, although its name sorts before P1: the order does
    // not follow the names.
    EXPECT_EQ("P1,Deciduous tree,Oak\nP2,,\nP3,,\nK1,Tree row,6.000000\n", Export({1, 6, 7, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Doubles get six decimals and no exponent, even at -1e20. The values 65535 and 4000000000 would
// turn negative if they passed through signed types of 16 and 32 bits.
TEST_F(ExportValuesTest, AnAttributeValueIsWrittenByItsKind)
{
    struct CaseS
    {
        ODM::DbVariantC oValue;
        const char* pszText;
    };
    const CaseS aCases[] = {
        {ODM::DbVariantC(), ""},
        {ODM::DbVariantC(ODM::VT_WText, L"Ahorn-Ø", -1), "Ahorn-Ø"},
        {ODM::DbVariantC(ODM::VT_Short, -7, 0), "-7"},
        {ODM::DbVariantC(ODM::VT_UShort, static_cast<unsigned short>(65535), 0), "65535"},
        {ODM::DbVariantC(ODM::VT_Long, -123456L, 0), "-123456"},
        {ODM::DbVariantC(ODM::VT_UniqueId, 4000000000UL, 0), "4000000000"},
        {ODM::DbVariantC(ODM::VT_Double, 2.5, ODM::UK_None), "2.500000"},
        {ODM::DbVariantC(ODM::VT_Double, -1e20, ODM::UK_None), "-100000000000000000000.000000"},
        {ODM::DbVariantC(ODM::VT_Bool, false, 0), "0"},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.pszText, SAE::ExportControllerC::AttributeValueToText(oCase.oValue).ToUtf8());
    }
    // Checked before the point reference is tried, since that call is expected to add exactly one
    // report.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    EXPECT_EQ("", SAE::ExportControllerC::AttributeValueToText(ODM::DbVariantC(ODM::VT_PointRef, 5UL, 0)).ToUtf8());
    EXPECT_EQ(1u, UTL::GetAssertionReports().size()) << "a point reference has no text";
    UTL::ClearAssertionReports();
}

// A point kept in WGS84 is written in the job's grid; one that cannot be is left out of the
// file, its reason said once, and the closing message counts both.
TEST_F(ExportValuesTest, APointInWgs84IsWrittenInTheGridAndOneThatCannotBeConvertedIsLeftOut)
{
    struct CaseS
    {
        const char* pszSystem;
        const char* pszGeodetic;
        std::vector<long> vlBoxes;
    };
    // With the grid set, G1 converts and only X1 and X2 are left out; 1694 comes once for both.
    // Without a grid G1 fails too, for a reason of its own, so 5511 comes as well, and first
    // because G1 is met first. When points are missing the run closes with 1920 instead of
    // MSG_Written.
    const CaseS aCases[] = {
        {SITE_SYSTEM, "G1,2000.000,5000.000,500.000\n", {1694, 1920}},
        {"", "", {5511, 1694, 1920}},
    };
    // A geodetic point is stored with its longitude as easting and its latitude as northing, both
    // in radians.
    StorePoint(L"G1", 8.4 * RAD_PER_DEG, 47.2 * RAD_PER_DEG, 500.0, L"", 0, 1);
    StorePoint(L"X1", 4.0e6, 6.0e5, 4.7e6, L"", 0, 2);
    StorePoint(L"X2", 4.1e6, 6.1e5, 4.7e6, L"", 0, 2);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszSystem);
        m_poDb->GetJob().SetCoordSystem(*oCase.pszSystem == '\0' ? ODM::DbJobC::CS_None : ODM::DbJobC::CS_Named,
                                        StringC(L"Site"), oCase.pszSystem);
        EXPECT_EQ(std::string("P1,1000.500,2000.250,10.125\nP2,1001.000,2001.000,\nP3,1002.000,2002.000,12.000\n") +
                      oCase.pszGeodetic,
                  Export(DEFAULT_COLUMNS));
        EXPECT_EQ(oCase.vlBoxes, m_vlBoxes);
        // Export left the job closed, and the next pass sets the coordinate system on the open
        // job.
        m_poDb->OpenJob(StringC(L"Survey"), ODM::DbDatabaseC::OM_OpenOrCreate);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace

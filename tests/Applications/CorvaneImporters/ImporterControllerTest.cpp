// The importer controller's read of a design: its reader's outcome (nothing read, errors of
// every kind, cancel), the model sorted by name, and the layer names and layers the job
// gets.
#include "CVI_ImporterController.h"
#include "CVI_ImporterModel.h"
#include "CVI_ProgressDialog.h"
#include "CVI_TerramodelImporterController.h"

#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "GMP/LineC.h"
#include "Designs.h"
#include "LXML_XmlParser.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "KRT/JobLoaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using Ctrl = CVI::ImporterControllerC;

// A reader whose read the test gives.
class ScriptedParserC : public CNV::ParserC
{
public:
    explicit ScriptedParserC(std::function<void(ScriptedParserC&)> fnRead) : m_fnRead(std::move(fnRead)) {}
    // The base class comes first, since the script may ask the parser for its progress, as the
    // cancel test does.
    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override
    {
        CNV::ParserC::Parse(pJobProp, pProgress);
        m_fnRead(*this);
    }
    // Delivers nothing to a conversion; the tests with this reader end after the read.
    bool Next() override { return false; }

private:
    std::function<void(ScriptedParserC&)> m_fnRead;
};

// The LandXML reader on a file, the page left out.
class XmlImporterC : public Ctrl
{
public:
    XmlImporterC(CVI::ImporterModelC* pModel, const std::string& strPath) : Ctrl(&m_oParent, pModel), m_strPath(strPath) {}

protected:
    CNV::ParserC* CreateParser() override
    {
        auto* pParser = new LXML::XmlParserC(m_strPath.c_str());
        // The reader fills the model's own collections, so what it finds is already in place when
        // the controller sorts it and the import writes it.
        pParser->SetCollections(&GetImporterModel()->AlignmentCollection, &GetImporterModel()->LayerCollection);
        return pParser;
    }
    // Answers as if the page had opened, which lets ParseDesign succeed without a screen.
    bool OpenSelectionPage() override { return true; }

private:
    struct ParentS : GUI::ControllerC
    {
    } m_oParent;
    std::string m_strPath;
};

// The Terramodel reader and its conversion, the page left out.
class TerramodelImporterC : public CVI::TerramodelImporterControllerC
{
public:
    // Takes no path and leaves CreateParser as it is, so the design file has to be set in the
    // model before ParseDesign.
    explicit TerramodelImporterC(CVI::ImporterModelC* pModel) : CVI::TerramodelImporterControllerC(&m_oParent, pModel) {}

protected:
    bool OpenSelectionPage() override { return true; }

private:
    struct ParentS : GUI::ControllerC
    {
    } m_oParent;
};

// A reader of one line whose user presses the cancel key while the line is written.
class CancelledWriteParserC : public CNV::ParserC
{
public:
    explicit CancelledWriteParserC(CNV::AlignmentRef spLine) : m_spLine(std::move(spLine)) {}
    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override
    {
        CNV::ParserC::Parse(pJobProp, pProgress);
        // A count of 0 would end the read as a design with nothing to import, before any writing
        // starts.
        SetCount(1);
    }
    void Reset() override
    {
        CNV::ParserC::Reset();
        // Without this a second pass over the reader would deliver no line.
        m_bDelivered = false;
    }
    // Delivers the one line once. The line is set before the key is pressed, so the writer has an
    // element in hand when it meets the cancel.
    bool Next() override
    {
        if (m_bDelivered)
        {
            return false;
        }
        m_bDelivered = true;
        SetCurrentElement(m_spLine.Get());
        // The cast holds only while the controller hands its own progress dialog to the parser;
        // with any other progress object it would be undefined behaviour.
        static_cast<CVI::ProgressDialogC*>(GetProgress())->PressCancelKey();
        return true;
    }

private:
    // Keeps the line alive, as only a plain pointer to it is handed on as the current element.
    CNV::AlignmentRef m_spLine;
    bool m_bDelivered = false;
};

// Joins a script to the controller: the function is kept until ParseDesign asks for a parser, and
// each parser gets a copy of it.
class ScriptedImporterC : public Ctrl
{
public:
    ScriptedImporterC(CVI::ImporterModelC* pModel, std::function<void(ScriptedParserC&)> fnRead)
        : Ctrl(&m_oParent, pModel), m_fnRead(std::move(fnRead))
    {
    }
    // Stays false when a read fails, which is how the tests see that no page follows an error.
    bool m_bPageOpened = false;

protected:
    CNV::ParserC* CreateParser() override { return new ScriptedParserC(m_fnRead); }
    bool OpenSelectionPage() override
    {
        m_bPageOpened = true;
        return true;
    }

private:
    struct ParentS : GUI::ControllerC
    {
    } m_oParent;
    std::function<void(ScriptedParserC&)> m_fnRead;
};

// A line with a name but no geometry, enough for sorting, naming and roles. A line that is to be
// written needs segments and stations as well.
CNV::AlignmentRef Line(const wchar_t* pszName) { return CNV::AlignmentRef(new CNV::AlignmentElmC(StringC(pszName))); }

// The line CL is there by default because a layer without lines is not selected for the import; a
// test of that case passes false.
CNV::LayerElmC Layer(const wchar_t* pszName, bool bWithLine = true)
{
    CNV::LayerElmC oLayer{StringC(pszName)};
    if (bWithLine)
    {
        oLayer.AddAlignment(Line(L"CL"));
    }
    return oLayer;
}

// Gives each test an empty data folder, a model with its settings loaded and a user who answers
// every message box at once. The boxes are recorded, so a test can check both what was said and
// that nothing was.
class ImporterControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folders;
        // remains under the same id are cleared first.
        m_oDir = fs::temp_directory_path() / ("cvi-importer-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        // The folders have to be set before the model loads its settings below, or it would look
        // for them outside the test's folder.
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        // Nobody is there to press a key, so each box is noted and answered with F1. The function
        // captures this fixture and must not stay set after it is gone.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
        m_poModel = new CVI::ImporterModelC();
        // The holder keeps the model from here on. m_poModel is a plain pointer beside it, and
        // nothing in the tests deletes it.
        m_oHolder.SetModel(m_poModel);
        m_poModel->LoadCfgSetData();
        // Comes last, so that the counts checked in the tests leave out whatever the preparation
        // reported.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The model is let go while its folder still exists, and the answer function is taken back
        // because it points to this fixture.
        m_oHolder.SetModel(nullptr);
        GUI::AppManagerC::Instance().SetModalAnswer({});
        fs::remove_all(m_oDir);
    }
    // The importer lives only during this call, so its page flag is copied out before it goes.
    // What was read remains in the model for the test to look at.
    bool Parse(std::function<void(ScriptedParserC&)> fnRead)
    {
        ScriptedImporterC oImporter(m_poModel, std::move(fnRead));
        const bool bParsed = oImporter.ParseDesign();
        m_bPageOpened = oImporter.m_bPageOpened;
        return bParsed;
    }
    // Reads the importer's log from disk at each call and returns it whole, including what earlier
    // reads of the same test left in it.
    std::string Log() const
    {
        std::ifstream oFile(CVI::ImporterModelC::GetLogFile().ToUtf8());
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }
    // The job Road in the local memory, the import's target.
    void CreateRoadJob(ODM::DbConnectionC& oConnection)
    {
        // The connection belongs to the test, which opens the job through it again after the
        // import.
        oConnection.Open(Info::eLocalMemory);
        ODM::JobInfoC oInfo(StringC(L"Road"), Info::eLocalMemory);
        oInfo.SetSubKind(1);
        // Names the new job as the target of ImportDesign. Tests whose import ends during the
        // conversion do without a job.
        m_poModel->SetDatabaseInfo(oConnection.CreateJob(oInfo));
    }
    // The test design read from its file and imported into a new road job, without a word
    // on the screen.
    void ImportTheTestDesign(ODM::DbConnectionC& oConnection)
    {
        const fs::path oFile = m_oDir / "LocalMemory" / "Data" / "road.xml";
        // The unnamed stream closes at the end of the statement, so the whole file is on disk
        // before it is read. Binary mode keeps the line ends as they are.
        std::ofstream(oFile, std::ios::binary) << TestSupport::Design();
        CreateRoadJob(oConnection);
        XmlImporterC oImporter(m_poModel, oFile.string());
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(oImporter.ParseDesign());
        ASSERT_TRUE(oImporter.ImportDesign());
        EXPECT_TRUE(m_vecMessages.empty());
    }
    // A read of two layers and three lines, out of name order.
    void ReadDesign(ScriptedParserC& oParser)
    {
        // Top already holds CL, and RE is put in front of it, so the lines inside the layer are
        // out of order too.
        CNV::LayerElmC oSecond = Layer(L"Top");
        oSecond.AlignmentCollection.insert(oSecond.AlignmentCollection.begin(), Line(L"RE"));
        m_poModel->LayerCollection.push_back(oSecond);
        m_poModel->LayerCollection.push_back(Layer(L"Base"));
        m_poModel->AlignmentCollection = {Line(L"RE"), Line(L"CL"), Line(L"LE")};
        // A script that sets no count is treated as having read nothing, whatever it put into the
        // model.
        oParser.SetCount(3);
    }

    // One message box as the user would see it. The tests meet kind 0 with number 8656 for a
    // design with nothing to import and kind 1 with number 8653 for an error.
    struct MessageS
    {
        long lKind;
        long lNumber;
        std::string strText;
    };
    fs::path m_oDir;
    CVI::ImporterModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    std::vector<MessageS> m_vecMessages;
    bool m_bPageOpened = false;
};

TEST_F(ImporterControllerTest, ADesignReadIsSortedByNameAndOpensItsPage)
{
    ASSERT_TRUE(Parse([this](ScriptedParserC& oParser) { ReadDesign(oParser); }));
    EXPECT_TRUE(m_bPageOpened);
    EXPECT_TRUE(m_vecMessages.empty());
    ASSERT_EQ(2u, m_poModel->LayerCollection.size());
    EXPECT_EQ(StringC(L"Base"), m_poModel->LayerCollection[0].GetName());
    const CNV::LayerElmC& oTop = m_poModel->LayerCollection[1];
    // The lines inside a layer are sorted as well, not just the layers and the model's own list.
    EXPECT_EQ(StringC(L"CL"), oTop.AlignmentCollection[0]->GetName());
    EXPECT_EQ(StringC(L"CL"), m_poModel->AlignmentCollection[0]->GetName());
    EXPECT_EQ(StringC(L"RE"), m_poModel->AlignmentCollection[2]->GetName());
    EXPECT_NE(std::string::npos, Log().find("Start Logging"));
}

// Whatever a reader throws must end in one message, no page and a log entry, and ParseDesign must
// return false instead of letting it through. Besides the importer's own error these are a
// standard exception, a bare int and a bare text, the last two shown with their type.
TEST_F(ImporterControllerTest, AReadThatEndsBadlyTellsTheUserAndTheLog)
{
    const struct
    {
        const char* pszCase;
        std::function<void(ScriptedParserC&)> fnRead;
        long lKind;
        long lNumber;
        const char* pszShown;
    } aCases[] = {
        {"nothing read", [](ScriptedParserC&) {}, 0, 8656, "The design files hold nothing to import."},
        {"a reader's error", [](ScriptedParserC&) { throw CNV::ErrorC(1, StringC(L"record 12 cut off")); }, 1, 8653,
         "record 12 cut off"},
        {"a library's exception", [](ScriptedParserC&) { throw std::runtime_error("bad stream"); }, 1, 8653, "bad stream"},
        {"a number thrown", [](ScriptedParserC&) { throw 42; }, 1, 8653, "Exception (int): 42"},
        {"a text thrown", [](ScriptedParserC&) { throw "cut"; }, 1, 8653, "Exception (char): cut "},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        EXPECT_FALSE(Parse(oCase.fnRead));
        EXPECT_FALSE(m_bPageOpened);
        ASSERT_EQ(1u, m_vecMessages.size());
        EXPECT_EQ(oCase.lKind, m_vecMessages[0].lKind);
        EXPECT_EQ(oCase.lNumber, m_vecMessages[0].lNumber);
        EXPECT_NE(std::string::npos, m_vecMessages[0].strText.find(oCase.pszShown)) << m_vecMessages[0].strText;
        // The log is searched whole; that works because the five texts differ, so no case can be
        // met by an earlier one's entry.
        EXPECT_NE(std::string::npos, Log().find(oCase.pszShown)) << Log();
    }
}

// A name may have 16 characters. Subgrade_formation is simply cut to 16, but the two Pavement
// names would then be equal, so they are cut to 13 and numbered: Pavement_surf_1 and
// Pavement_surf_2. A name of exactly 16 stays as it is.
TEST_F(ImporterControllerTest, LayersGetNamesTheJobTakesAndLayersWithoutLinesAreLeftOut)
{
    CNV::LayerVector vecLayers = {Layer(L"Short"),
                                  Layer(L"Pavement_surface_A"),
                                  Layer(L"Pavement_surface_B"),
                                  Layer(L"Subgrade_formation"),
                                  Layer(L"Exactly_16_chars"),
                                  Layer(L"Empty", false)};
    Ctrl::PrepareLayers(vecLayers);
    const wchar_t* aExpected[] = {L"Short", L"Pavement_surf_1", L"Pavement_surf_2", L"Subgrade_formati", L"Exactly_16_chars", L"Empty"};
    for (size_t n = 0; n < vecLayers.size(); ++n)
    {
        EXPECT_EQ(StringC(aExpected[n]), vecLayers[n].GetName()) << n;
        // Index 5 is the layer without lines: it keeps its name but is not selected.
        EXPECT_EQ(n != 5, vecLayers[n].IsSelected()) << n;
    }
    // The full name is still there after shortening.
    EXPECT_EQ(StringC(L"Pavement_surface_A"), vecLayers[1].GetImportName());
}

TEST_F(ImporterControllerTest, ARailLayerStaysOnlyWithARoleAssigned)
{
    // Each layer with one role of its only line, the last with none: any of the four
    // roles keeps the layer, as the layers page counts its line.
    using SetterT = void (CNV::LayerElmC::*)(const CNV::AlignmentRef&);
    // Pairs a layer name with the setter for its role. The null one leaves Spare without a role,
    // so the loop must test the pointer before calling through it.
    const std::vector<std::pair<const wchar_t*, SetterT>> vecRoles = {
        {L"Centreline", &CNV::LayerElmC::SetCenterline},
        {L"Chainage", &CNV::LayerElmC::SetChainageCenterline},
        {L"Left", &CNV::LayerElmC::SetLeftRail},
        {L"Right", &CNV::LayerElmC::SetRightRail},
        {L"Spare", nullptr}};
    CNV::LayerVector vecLayers;
    for (const auto& [pszName, pfnSet] : vecRoles)
    {
        CNV::LayerElmC oLayer = Layer(pszName);
        // Only a rail layer needs a role to stay; the layers of the test before have lines without
        // roles and are selected.
        oLayer.SetRail(true);
        if (pfnSet != nullptr)
        {
            (oLayer.*pfnSet)(oLayer.AlignmentCollection[0]);
        }
        vecLayers.push_back(oLayer);
    }
    Ctrl::PrepareLayers(vecLayers);
    for (const CNV::LayerElmC& oLayer : vecLayers)
    {
        SCOPED_TRACE(oLayer.GetName().ToUtf8());
        EXPECT_EQ(oLayer.GetName() != StringC(L"Spare"), oLayer.IsSelected());
        // The selection has to agree with the count of active lines for every layer, also for
        // Spare, where both say no.
        EXPECT_EQ(oLayer.GetActiveCount() != 0, oLayer.IsSelected());
    }
}

// The 13 characters Drainage_outf with _99 make 16, and _100 would make 17. The hundredth layer
// therefore gets the name of the ninety-ninth again, and that is reported as an assertion.
TEST_F(ImporterControllerTest, AHundredthLongNameWithOnePrefixKeepsNumber99)
{
    CNV::LayerVector vecLayers;
    for (int n = 0; n < 100; ++n)
    {
        // The formatted text lives until the end of this statement, long enough for Layer to make
        // its own string from the pointer.
        vecLayers.push_back(Layer(StringC::Format(L"Drainage_outfall_%03d", n).GetWStr()));
    }
    Ctrl::PrepareLayers(vecLayers);
    EXPECT_EQ(StringC(L"Drainage_outf_1"), vecLayers[0].GetName());
    EXPECT_EQ(StringC(L"Drainage_outf_99"), vecLayers[98].GetName());
    EXPECT_EQ(StringC(L"Drainage_outf_99"), vecLayers[99].GetName());
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
}
TEST_F(ImporterControllerTest, ADesignReadIsWrittenAndImportedIntoTheRoadJobWithoutATemporaryFileLeft)
{
    ODM::DbConnectionC oConnection;
    ASSERT_NO_FATAL_FAILURE(ImportTheTestDesign(oConnection));
    EXPECT_FALSE(fs::exists(CVI::ImporterModelC::GetTempFile().ToUtf8()));
    // The job is opened afresh, so that the layers come from what was stored and not from the
    // model in memory.
    ODM::DbDatabaseC oDatabase(&oConnection);
    oDatabase.OpenJob(StringC(L"Road"));
    KRT::JobLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    ASSERT_TRUE(oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, false));
    EXPECT_GT(oLayers.GetItemCount(), 0u);
}
// A job that fails only when the import closes it has not taken the design: the import
// fails, nothing says it succeeded, and nothing asserts.
TEST_F(ImporterControllerTest, AJobThatFailsWhenTheImportClosesItIsAFailedImport)
{
    const fs::path oFile = m_oDir / "LocalMemory" / "Data" / "road.xml";
    std::ofstream(oFile, std::ios::binary) << TestSupport::Design();
    ODM::DbConnectionC oConnection;
    CreateRoadJob(oConnection);
    XmlImporterC oImporter(m_poModel, oFile.string());
    ASSERT_TRUE(oImporter.ParseDesign());
    // Set only after the job has been created and the design read, so that the fault meets the
    // import and not the preparation.
    ODM::DbFaultC::FailAt("CloseJob");
    EXPECT_FALSE(oImporter.ImportDesign());
    // The fault is set through a static call and would reach later tests. The check above is an
    // EXPECT, which does not return on failure, so this line is reached either way.
    ODM::DbFaultC::Clear();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The design goes into the job as text: no temporary file is written, not even where none
// could be, and the job converter's log stands in the working folder all the same.
TEST_F(ImporterControllerTest, ADesignIsImportedWithoutWritingATemporaryFile)
{
    const fs::path oTemp = CVI::ImporterModelC::GetTempFile().ToUtf8();
    // A folder under the temporary file's name makes it impossible to create that file. An import
    // that tried would fail, and the folder still standing afterwards shows that nothing replaced
    // or deleted it.
    fs::create_directories(oTemp);
    ODM::DbConnectionC oConnection;
    ASSERT_NO_FATAL_FAILURE(ImportTheTestDesign(oConnection));
    EXPECT_TRUE(fs::is_directory(oTemp));
    EXPECT_TRUE(fs::exists(CVI::ImporterModelC::GetConverterLogFile().ToUtf8()));
}

// A layer lists its lines apart by commas, each name without the blanks around it: a design
// line whose name holds a comma comes into the job's layer with a semicolon for it, beside a
// line that already has that name, one with blanks at its ends without them; the log says so.
TEST_F(ImporterControllerTest, LineNamesALayerCannotListComeInChangedForIt)
{
    // Three lines: "Main, North" becomes "Main; North", which the second line already has, so it
    // gets the suffix _2. " Edge " loses its blanks and meets no other name.
    const fs::path oFile = m_oDir / "LocalMemory" / "Data" / "comma.xml";
    std::ofstream(oFile, std::ios::binary)
        << "<?xml version=\"1.0\"?>\r\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\r\n"
           "<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
           "angularUnit=\"decimal degrees\" directionUnit=\"decimal degrees\"/></Units>\r\n<Alignments>\r\n"
           "<Alignment name=\"Main, North\" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2000 1000</Start>"
           "<End>2000 1100</End></Line></CoordGeom></Alignment>\r\n"
           "<Alignment name=\"Main; North\" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2005 1000</Start>"
           "<End>2005 1100</End></Line></CoordGeom></Alignment>\r\n"
           "<Alignment name=\" Edge \" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2010 1000</Start>"
           "<End>2010 1100</End></Line></CoordGeom></Alignment>\r\n"
           "</Alignments>\r\n</LandXML>\r\n";
    ODM::DbConnectionC oConnection;
    CreateRoadJob(oConnection);
    {
        // The inner block ends the importer before the job is opened again for reading.
        XmlImporterC oImporter(m_poModel, oFile.string());
        ASSERT_TRUE(oImporter.ParseDesign());
        ASSERT_TRUE(oImporter.ImportDesign()) << Log();
    }
    EXPECT_TRUE(m_vecMessages.empty());
    // The list gives the old and the new name of changed lines only; the line "Main; North" kept
    // its name and is missing from it.
    EXPECT_EQ(m_poModel->GetRenamedLines(),
              (std::vector<StringC>{StringC(L" Edge  -> Edge"), StringC(L"Main, North -> Main; North_2")}));
    EXPECT_NE(std::string::npos, Log().find("\"Main, North\" is imported as \"Main; North_2\"")) << Log();
    ODM::DbDatabaseC oDatabase(&oConnection);
    oDatabase.OpenJob(StringC(L"Road"));
    KRT::JobLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    ASSERT_TRUE(oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, false));
    // The file names no layers, and its three lines arrive together in one.
    ASSERT_EQ(1u, oLayers.GetItemCount());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oLayers.GetItem(0, spLayer);
    std::vector<std::string> vecNames;
    for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
        vecNames.push_back(spLayer->GetStringline(k)->GetStringlineName());
    // Sorted, because the order of the lines in the layer is not what is tested.
    std::sort(vecNames.begin(), vecNames.end());
    EXPECT_EQ(vecNames, (std::vector<std::string>{"Edge", "Main; North", "Main; North_2"}));
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

TEST_F(ImporterControllerTest, ADesignTheJobImportWouldRefuseIsToldOnTheScreenAndLeavesNoFile)
{
    const fs::path oFile = m_oDir / "LocalMemory" / "Data" / "far.xml";
    // The line OLD of the layer lies beyond any survey's coordinates.
    std::string strDesign = TestSupport::Design();
    const std::string strOld = "<Start>1990 1000</Start><End>1990 1100</End>";
    // Moves the line from 1000 to 200,000,000 in its second coordinate. If the test design no
    // longer held this text, replace would throw at the position not found, so the test could not
    // pass unnoticed with an unchanged design.
    strDesign.replace(strDesign.find(strOld), strOld.size(), "<Start>1990 200000000</Start><End>1990 200000100</End>");
    std::ofstream(oFile, std::ios::binary) << strDesign;
    // Asks for the temporary file to be kept, so that its absence at the end is due to the refusal
    // and not to the usual deletion.
    m_poModel->SetDeleteTempFile(false);
    XmlImporterC oImporter(m_poModel, oFile.string());
    ASSERT_TRUE(oImporter.ParseDesign());
    EXPECT_FALSE(oImporter.ImportDesign());
    ASSERT_EQ(1u, m_vecMessages.size()) << Log();
    EXPECT_EQ(8653, m_vecMessages[0].lNumber);
    EXPECT_NE(std::string::npos, m_vecMessages[0].strText.find("OLD")) << m_vecMessages[0].strText;
    EXPECT_FALSE(fs::exists(CVI::ImporterModelC::GetTempFile().ToUtf8()));
}

// Files another program wrote that the reader takes but of which the conversion writes
// nothing: the import says that they hold nothing to import, and the job stays as it was.
TEST_F(ImporterControllerTest, ADesignOfWhichNothingIsConvertedHoldsNothingToImport)
{
    ODM::DbConnectionC oConnection;
    CreateRoadJob(oConnection);
    // A case without a text of its own uses the test design, which does hold lines; there it is
    // the empty selection that leaves nothing to convert.
    const struct
    {
        const char* pszCase;
        bool bTerramodel;
        const char* pszFile;
        bool bNoneChosen;
    } aCases[] = {
        {"a lone feature", false, "<LandXML><Feature/></LandXML>", false},
        {"a lone feature, CR-LF", false,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LandXML version=\"1.2\">\r\n<Feature code=\"x\">"
         "<Property label=\"a\" value=\"1\"/></Feature>\r\n</LandXML>\r\n", false},
        {"a LandXML design, none of its lines chosen", false, nullptr, true},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Cleared for each case, so that the count of one below holds for this case alone.
        m_vecMessages.clear();
        const fs::path oFile = m_oDir / "LocalMemory" / "Data" / "empty.xml";
        if (oCase.pszFile != nullptr)
            std::ofstream(oFile, std::ios::binary) << oCase.pszFile;
        else
            std::ofstream(oFile, std::ios::binary) << TestSupport::Design();
        m_poModel->SetFile(StringC::FromUtf8(oFile.string()));
        std::unique_ptr<Ctrl> poImporter;
        if (oCase.bTerramodel)
            poImporter = std::make_unique<TerramodelImporterC>(m_poModel);
        else
            poImporter = std::make_unique<XmlImporterC>(m_poModel, oFile.string());
        // Either step may find that there is nothing: the read may already fail, or the import
        // does. The checks after this block ask for the same single message both ways.
        if (poImporter->ParseDesign())
        {
            // Lines and layers are both deselected in the case with none chosen. In the others
            // every line is selected, and a layer keeps the selection it had after the read.
            for (CNV::AlignmentRef& spLine : m_poModel->AlignmentCollection)
                spLine->SetSelected(!oCase.bNoneChosen);
            for (CNV::LayerElmC& oLayer : m_poModel->LayerCollection)
                oLayer.SetSelected(!oCase.bNoneChosen && oLayer.IsSelected());
            EXPECT_FALSE(poImporter->ImportDesign());
        }
        ASSERT_EQ(1u, m_vecMessages.size()) << Log();
        EXPECT_EQ(8656, m_vecMessages[0].lNumber);
        EXPECT_EQ("The design files hold nothing to import.", m_vecMessages[0].strText);
        EXPECT_EQ(0UL, UTL::GetAssertionCount());
    }
}

// The text breaks off inside the tag that starts on the file's fourth line, so both the message
// and the log must name cut.xml:4.
TEST_F(ImporterControllerTest, AnXmlDesignThatCannotBeReadNamesTheReadersErrorToTheUserAndTheLog)
{
    const fs::path oFile = m_oDir / "LocalMemory" / "Data" / "cut.xml";
    std::ofstream(oFile, std::ios::binary) << "<?xml version=\"1.0\"?>\r\n<LandXML>\r\n<Alignments>\r\n<Alignment name=\"CL\"";
    m_poModel->SetFile(StringC::FromUtf8(oFile.string()));
    {
        GUI::ControllerC oParent;
        // The controller is used without a page override, as the read fails before a page would
        // open.
        CVI::TerramodelImporterControllerC oImporter(&oParent, m_poModel);
        EXPECT_FALSE(oImporter.ParseDesign());
    }
    ASSERT_EQ(1u, m_vecMessages.size());
    EXPECT_EQ(1, m_vecMessages[0].lKind);
    EXPECT_EQ(8653, m_vecMessages[0].lNumber);
    EXPECT_NE(std::string::npos, m_vecMessages[0].strText.find("cut.xml:4")) << m_vecMessages[0].strText;
    EXPECT_NE(std::string::npos, Log().find("cut.xml:4")) << Log();
}

// A cancel is the user's own wish and not an error: both calls return false, but no message box
// appears.
TEST_F(ImporterControllerTest, ACancelWhileReadingOrWritingEndsWithoutAWordAndLeavesNoFile)
{
    // While reading: the reader stops at the user's cancel.
    EXPECT_FALSE(Parse([](ScriptedParserC& oParser) {
        auto* pProgress = static_cast<CVI::ProgressDialogC*>(oParser.GetProgress());
        pProgress->PressCancelKey();
        EXPECT_TRUE(pProgress->IsCancelled());
        // With a count set, the read cannot pass for an empty design, so the false result comes
        // from the cancel alone.
        oParser.SetCount(1);
    }));
    EXPECT_FALSE(m_bPageOpened);
    // While writing: the part of the temporary file written is deleted, also when the
    // temporary file is to be kept.
    m_poModel->SetDeleteTempFile(false);
    // Its reader delivers one line and presses cancel while that line is written, so the read
    // itself still succeeds.
    struct WritingImporterC : Ctrl
    {
        explicit WritingImporterC(CVI::ImporterModelC* pModel) : Ctrl(&m_oParent, pModel) {}
        CNV::ParserC* CreateParser() override
        {
            CNV::AlignmentRef spLine = Line(L"CL");
            // The line gets a real length of 100 m and a station from 0 to 100, so that there is
            // something to write when the cancel comes.
            spLine->AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0, 0.0), GMP::Point3DC(0.0, 100.0, 0.0)));
            spLine->AddStation(CNV::StationC{0, 0.0, 100.0});
            // The same line goes to the model and to the reader, so the design counts as read and
            // the conversion finds the line through Next.
            GetImporterModel()->AlignmentCollection.push_back(spLine);
            return new CancelledWriteParserC(spLine);
        }
        bool OpenSelectionPage() override { return true; }
        GUI::ControllerC m_oParent;
    };
    WritingImporterC oImporter(m_poModel);
    // Passes, because the cancel key is pressed only when the conversion asks the reader for its
    // first element.
    ASSERT_TRUE(oImporter.ParseDesign());
    EXPECT_FALSE(oImporter.ImportDesign());
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_FALSE(fs::exists(CVI::ImporterModelC::GetTempFile().ToUtf8()));
}
} // namespace

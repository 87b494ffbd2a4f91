/*
 * Feeds small LandXML designs to the converter, which writes them into a job of a temporary
 * database, and reads the job back to see what arrived. The fixture opens the connection, the job
 * and the database in that order and takes them down in reverse. Most tests go from MakeConverter
 * to Convert and then to Stringlines or the database's own queries. Where a run is refused,
 * stopped or made to fail, an earlier good import supplies the state that must still be there
 * afterwards. The data root and the armed database fault are set through static calls, so they
 * outlast a single object and are set or cleared around each test.
 */
#include "KRT/RoadJobLayout.h"
#include "LandXmlToJbX/ConverterI.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

using namespace LandXmlToJbX;
namespace RJL = KRT::RoadJobLayout;

namespace
{
const char* HEAD =
    "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\">\n<Units><Metric linearUnit=\"meter\"/></Units>\n";

// Builds a design of two alignments and one triangle. The first starts at station 1000 and has a
// 100 m line and a quarter circle of radius 100, so it ends at 1000 + 100 + 157.0796 = 1257.0796,
// the station of the last PVI. The second is a plain 100 m line without profile. Tests change the
// first name to tell one import from another.
std::string TwoAlignments(const std::string& strFirstName = "CL")
{
    return std::string(HEAD) +
           "<Alignments>\n"
           "<Alignment name=\"" + strFirstName + "\" staStart=\"1000\"><CoordGeom>\n"
           "<Line><Start>0 0</Start><End>0 100</End></Line>\n"
           "<Curve rot=\"ccw\"><Start>0 100</Start><Center>100 100</Center><End>100 200</End></Curve>\n"
           "</CoordGeom>\n"
           "<Profile><ProfAlign><PVI>1000 50</PVI><ParaCurve length=\"40\">1100 52</ParaCurve>"
           "<PVI>1257.0796 50</PVI></ProfAlign></Profile>\n"
           "<StaEquation staInternal=\"1050\" staBack=\"1050\" staAhead=\"2000\"/>\n"
           "</Alignment>\n"
           "<Alignment name=\"R1\"><CoordGeom><Line><Start>-3.5 0</Start><End>-3.5 100</End></Line>"
           "</CoordGeom></Alignment>\n"
           "</Alignments>\n"
           "<Surfaces><Surface name=\"EG\"><Definition surfType=\"TIN\"><Pnts>"
           "<P id=\"1\">0 0 10</P><P id=\"2\">0 10 11</P><P id=\"3\">10 0 12</P></Pnts>"
           "<Faces><F>1 2 3</F></Faces></Definition></Surface></Surfaces>\n"
           "</LandXML>\n";
}

const std::string BAD_SPIRAL =
    std::string(HEAD) +
    "<Alignments><Alignment name=\"Other\"><CoordGeom>\n"
    "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\"><Start>0 0</Start>"
    "<PI>0 20</PI><End>2.2 49.9</End></Spiral>\n"
    "</CoordGeom></Alignment></Alignments>\n</LandXML>\n";

// Keeps every notification in order as one number, type times 1000 plus status, so a whole run can
// be compared with a short list. Type 2 with status 100 becomes 2100. The coding stays unambiguous
// as long as the status is from 0 to 999.
class RecordingProgressC : public ConverterI::ProgressI
{
public:
    void Notify(int nElementType, int nStatus) override { m_vecNotes.push_back(nElementType * 1000 + nStatus); }
    void Begin(int nCount, int nKind) override
    {
        m_nCount = nCount;
        m_nKind = nKind;
    }
    std::vector<int> m_vecNotes;
    // Starts at -1 so that a Begin that never came differs from one that reported 0, a value the
    // road test expects for the kind.
    int m_nCount = -1;
    int m_nKind = -1;
};

// The converter is given back through Release, not delete, so the smart pointer needs this
// deleter. It also covers the tests in which Convert throws.
struct ConverterDeleterS
{
    void operator()(ConverterI* p) const { p->Release(); }
};
using ConverterPtrT = std::unique_ptr<ConverterI, ConverterDeleterS>;

class ConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep test processes running side by side out of each other's
        // folders. Removing the folder first clears what a crashed run with the same id may have
        // left.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("lxml-conv-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // Set before the connection is opened and the job created, so that both use the test's own
        // folder.
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Road"), ODM::DEV_LocalMemory));
        // The database holds a pointer to the connection. It is therefore declared after the
        // connection, and TearDown resets it before closing the connection.
        m_poDatabase = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDatabase->OpenJob(StringC(L"Road"));
    }
    void TearDown() override
    {
        // A test may end with its fault still armed. Clearing it first keeps it from striking the
        // clean-up below or the next test.
        ODM::DbFaultC::Clear();
        m_poDatabase.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    std::string WriteFile(const std::string& strText, const std::string& strName = "design.xml")
    {
        const std::string strPath = (m_oDir / strName).string();
        std::ofstream(strPath) << strText;
        return strPath;
    }

    // Sets up a converter that replaces an existing design and imports surfaces; tests change
    // single settings afterwards. Each call overwrites the same design.xml, so a converter should
    // have run before the next one is made.
    ConverterPtrT MakeConverter(const std::string& strText, int nKind, ConverterI::ProgressI* poProgress = nullptr)
    {
        ConverterPtrT poConverter(CreateLandXmlJobConverter());
        // The path is stored in the fixture so that the pointer passed to SetInputFile remains
        // valid after this method returns.
        m_strPath = WriteFile(strText);
        poConverter->SetInputFile(m_strPath.c_str());
        poConverter->SetTargetJob(m_poDatabase.get(), L"Road");
        poConverter->SetReplaceDesign(true);
        poConverter->SetProgress(poProgress, nKind);
        poConverter->SetImportSurfaces(true);
        poConverter->SetGeometryTolerance(0.01);
        poConverter->SetConnectionTolerance(0.01);
        return poConverter;
    }

    // Names of the road design's stringlines, in their order.
    std::vector<std::string> Stringlines()
    {
        std::vector<std::string> vecNames;
        // The search yields references only; the name is there once the feature has been loaded
        // through its reference.
        for (const ODM::DbObjectC& oRef : m_poDatabase->FindFeatures(RJL::FEATURE_TYPE_STRINGLINE))
        {
            ODM::DbFeatureC oFeature;
            m_poDatabase->LoadFeature(oRef, oFeature);
            vecNames.push_back(oFeature.GetName().ToUtf8());
        }
        return vecNames;
    }

    // Reads the name field of a table record, such as a layer, which unlike a feature has no name
    // getter used here.
    static std::string Name(const ODM::DbGenericResultC& oRecord)
    {
        ODM::DbVariantC oValue;
        oRecord.GetField(RJL::FLD_NAME, oValue);
        return StringC(oValue.GetWText()).ToUtf8();
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDatabase;
    std::string m_strPath;
};

TEST_F(ConverterTest, RoadJobReceivesStringlinesLayerAndTerrainModel)
{
    RecordingProgressC oProgress;
    ConverterPtrT poConverter = MakeConverter(TwoAlignments(), ConverterI::KIND_RoadJob, &oProgress);
    // Two for the two alignments: for the road kind the surface is not counted, although it is
    // imported as well.
    EXPECT_EQ(poConverter->GetElementCount(), 2);
    ASSERT_TRUE(poConverter->Convert());

    // Road kind: each alignment is reported read (2) and written (4), so that the
    // caller's doubled total comes out at 100 %.
    EXPECT_EQ(oProgress.m_nCount, 2);
    EXPECT_EQ(oProgress.m_nKind, 0);
    // The surface leaves no note of its own. All reading is reported before any writing starts,
    // which the test for stopping relies on.
    EXPECT_EQ(oProgress.m_vecNotes, (std::vector<int>{2100, 2100, 4100, 4100}));

    EXPECT_EQ(Stringlines(), (std::vector<std::string>{"CL", "R1"}));
    const std::vector<ODM::DbObjectC> vecLines = m_poDatabase->FindFeatures(RJL::FEATURE_TYPE_STRINGLINE);
    ODM::DbFeatureC oCentre;
    ASSERT_TRUE(m_poDatabase->LoadFeature(vecLines[0], oCentre));
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oCentre.GetRecord()->GetField(RJL::FLD_START_STATION, oValue));
    EXPECT_DOUBLE_EQ(oValue.GetDouble(), 1000.0);
    EXPECT_EQ(oValue.GetUnit(), ODM::UK_Length);
    // The line and the curve.
    EXPECT_EQ(m_poDatabase->ListRecords(vecLines[0], RJL::TBL_HZ_ELEMENT, nullptr).size(), 2u);
    // The parabola is 40 long about station 1100, so it runs from 1080 to 1120 and leaves a grade
    // on either side: three elements from two PVIs and one curve.
    EXPECT_EQ(m_poDatabase->ListRecords(vecLines[0], RJL::TBL_VT_ELEMENT, nullptr).size(), 3u);
    const auto vecEquations = m_poDatabase->ListRecords(vecLines[0], RJL::TBL_STA_EQUATION, nullptr);
    ASSERT_EQ(vecEquations.size(), 1u);
    ASSERT_TRUE(vecEquations[0].GetField(RJL::FLD_AHEAD, oValue));
    EXPECT_DOUBLE_EQ(oValue.GetDouble(), 2000.0);

    // One layer "0" of all alignments, the longest as centreline.
    const auto vecApps = m_poDatabase->FindApplications(RJL::DESIGN_APPLICATION_TYPE);
    ASSERT_EQ(vecApps.size(), 1u);
    const auto vecLayers = m_poDatabase->ListRecords(vecApps[0], RJL::TBL_LAYER, nullptr);
    ASSERT_EQ(vecLayers.size(), 1u);
    EXPECT_EQ(Name(vecLayers[0]), "0");
    ASSERT_TRUE(vecLayers[0].GetField(RJL::FLD_CENTRELINE_ID, oValue));
    // CL is about 257 m long and R1 100 m, so CL is the centreline. The field holds the id of the
    // stringline's feature.
    EXPECT_EQ(oValue.GetULong(), vecLines[0].GetId());
    // The layer's lines are listed under the handle of the layer record, not under the
    // application. The centreline is among them.
    EXPECT_EQ(m_poDatabase->ListRecords(vecLayers[0].GetHandle(), RJL::TBL_LAYER_LINE, nullptr).size(), 2u);

    EXPECT_FALSE(m_poDatabase->FindFeature(StringC(L"EG"), RJL::FEATURE_TYPE_TERRAIN_MODEL).IsNull());
    EXPECT_EQ(m_poDatabase->GetJob().GetSubKind(), ODM::DbJobC::JSK_Corvane_Road);
    // With an input file and no log path given, the log appears in the folder of that file.
    EXPECT_TRUE(std::filesystem::exists(m_oDir / "LandXml2Jbx.log"));
}

TEST_F(ConverterTest, FaultyFileLeavesTheJobAsItWas)
{
    ASSERT_TRUE(MakeConverter(TwoAlignments(), ConverterI::KIND_RoadJob)->Convert());
    ConverterPtrT poConverter = MakeConverter(BAD_SPIRAL, ConverterI::KIND_RoadJob);
    // Counting does not throw on a faulty file but answers -1; the reason comes out of Convert.
    EXPECT_EQ(poConverter->GetElementCount(), -1);
    try
    {
        poConverter->Convert();
        // By default FAIL leaves the test by returning, not by throwing, so the handler below does
        // not take it for the converter's error.
        FAIL() << "no error";
    }
    catch (const std::runtime_error& oError)
    {
        EXPECT_NE(std::string(oError.what()).find("line 5, element <Spiral>"), std::string::npos) << oError.what();
    }
    // The design of the first import, with neither the faulty file's alignment added nor anything
    // removed.
    EXPECT_EQ(Stringlines(), (std::vector<std::string>{"CL", "R1"}));
    std::ifstream oLog(m_oDir / "LandXml2Jbx.log");
    const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(strLog.find("[ERROR] line 5"), std::string::npos);
}

// A caller that holds the text gives it in place of a file: the design comes in alike, a
// faulty one is refused alike, and the log goes where the caller says.
TEST_F(ConverterTest, TheTextItselfIsConvertedAsItsFileIs)
{
    const std::string strLog = (m_oDir / "logs.txt").string();
    // The good text has to come first: it puts in the design that the faulty round must leave in
    // place.
    for (const bool bFaulty : {false, true})
    {
        SCOPED_TRACE(bFaulty);
        ConverterPtrT poConverter = MakeConverter(TwoAlignments(), ConverterI::KIND_RoadJob);
        // MakeConverter has already named a file with the good design. In the second round the
        // refusal therefore shows that the text takes the place of the file.
        poConverter->SetInputText(bFaulty ? BAD_SPIRAL : TwoAlignments(), strLog.c_str());
        if (bFaulty)
        {
            EXPECT_EQ(poConverter->GetElementCount(), -1);
            EXPECT_THROW(poConverter->Convert(), std::runtime_error);
        }
        else
        {
            EXPECT_EQ(poConverter->GetElementCount(), 2);
            ASSERT_TRUE(poConverter->Convert());
        }
        EXPECT_EQ(Stringlines(), (std::vector<std::string>{"CL", "R1"}));
    }
    // Read after the loop, when both converters have been released, so that the log is complete.
    std::ifstream oLog(strLog);
    const std::string strWritten((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(strWritten.find("[ERROR] line 5"), std::string::npos) << strWritten;
}

// Asks the converter to stop at one notification, as a progress window whose cancel key
// was pressed does.
class StoppingProgressC : public RecordingProgressC
{
public:
    // nStopAt counts notifications from 1, so 1 stops at the very first.
    explicit StoppingProgressC(size_t nStopAt) : m_nStopAt(nStopAt) {}
    void Notify(int nElementType, int nStatus) override
    {
        // Recorded before the comparison, so that the size already includes the current
        // notification. Since the size grows by one each time, equality holds once and Stop is
        // called once.
        RecordingProgressC::Notify(nElementType, nStatus);
        if (m_vecNotes.size() == m_nStopAt)
        {
            m_poConverter->Stop();
        }
    }
    // Filled in after construction, because the converter is made with the progress object and
    // cannot exist before it. It must be set before Convert runs, or the stop would go through a
    // null pointer.
    ConverterI* m_poConverter = nullptr;
    size_t m_nStopAt;
};

TEST_F(ConverterTest, AStopEndsTheRunBeforeTheNextElementAndKeepsTheJob)
{
    // The name "Old" differs from the "CL" of the later runs, which otherwise could not be told
    // from the design already there.
    ASSERT_TRUE(MakeConverter(TwoAlignments("Old"), ConverterI::KIND_RoadJob)->Convert());
    // While reading (the first of four notifications) and while writing (the third).
    for (const size_t nStopAt : {1u, 3u})
    {
        // Declared before the converter, so it is destroyed after it and the converter never holds
        // a dead progress object.
        StoppingProgressC oProgress(nStopAt);
        ConverterPtrT poConverter = MakeConverter(TwoAlignments(), ConverterI::KIND_RoadJob, &oProgress);
        oProgress.m_poConverter = poConverter.get();
        // A stop is no error: Convert returns false where faulty input makes it throw.
        EXPECT_FALSE(poConverter->Convert());
        EXPECT_EQ(oProgress.m_vecNotes.size(), nStopAt);
        // At the third notification one alignment has already been reported written, yet the old
        // design is still complete, so what the run had changed was undone.
        EXPECT_EQ(Stringlines(), (std::vector<std::string>{"Old", "R1"}));
    }
    // A new converter without a stop goes through on the same database, so the stopped runs left
    // nothing behind that blocks it.
    RecordingProgressC oProgress;
    EXPECT_TRUE(MakeConverter(TwoAlignments(), ConverterI::KIND_RoadJob, &oProgress)->Convert());
    EXPECT_EQ(Stringlines(), (std::vector<std::string>{"CL", "R1"}));
}

TEST_F(ConverterTest, DatabaseFailureHalfwayRollsTheWholeImportBack)
{
    ASSERT_TRUE(MakeConverter(TwoAlignments(), ConverterI::KIND_RoadJob)->Convert());
    // The fault is armed after the first import has finished, so that it hits the second one. The
    // name "NEW" would show if any of that import stayed.
    ConverterPtrT poConverter = MakeConverter(TwoAlignments("NEW"), ConverterI::KIND_RoadJob);
    // Well into the writing: the old design is gone and part of the new one written.
    ODM::DbFaultC::FailAt("SetField", 30);
    EXPECT_THROW(poConverter->Convert(), std::runtime_error);
    EXPECT_EQ(Stringlines(), (std::vector<std::string>{"CL", "R1"}));
}

TEST_F(ConverterTest, ExistingDesignIsKeptWhenReplacingIsOff)
{
    ASSERT_TRUE(MakeConverter(TwoAlignments(), ConverterI::KIND_RoadJob)->Convert());
    ConverterPtrT poConverter = MakeConverter(TwoAlignments("NEW"), ConverterI::KIND_RoadJob);
    // Overrides the setting made in MakeConverter and has to come before Convert.
    poConverter->SetReplaceDesign(false);
    EXPECT_THROW(poConverter->Convert(), std::runtime_error);
    EXPECT_EQ(Stringlines(), (std::vector<std::string>{"CL", "R1"}));
    // Replacing, a second import leaves one design, the new one.
    ASSERT_TRUE(MakeConverter(TwoAlignments("NEW"), ConverterI::KIND_RoadJob)->Convert());
    EXPECT_EQ(Stringlines(), (std::vector<std::string>{"NEW", "R1"}));
    // The names alone would not show a surface left over from the first import, so the terrain
    // models are counted too.
    EXPECT_EQ(m_poDatabase->FindFeatures(RJL::FEATURE_TYPE_TERRAIN_MODEL).size(), 1u);
}

TEST_F(ConverterTest, RailKindMarksTheJobAsRail)
{
    // The same file as for the road, so the difference in the job's sub-kind comes from the kind
    // passed in alone.
    ASSERT_TRUE(MakeConverter(TwoAlignments(), ConverterI::KIND_RailJob)->Convert());
    EXPECT_EQ(m_poDatabase->GetJob().GetSubKind(), ODM::DbJobC::JSK_Corvane_Rail);
}

TEST_F(ConverterTest, DtmKindWritesOnlyTerrainModels)
{
    RecordingProgressC oProgress;
    ConverterPtrT poConverter = MakeConverter(TwoAlignments(), ConverterI::KIND_DtmJob, &oProgress);
    // For this kind the surfaces are counted: one here, against two alignments for the road kind.
    EXPECT_EQ(poConverter->GetElementCount(), 1);
    ASSERT_TRUE(poConverter->Convert());
    // Type 0 with status 100: one notification per surface, without separate ones for reading and
    // writing.
    EXPECT_EQ(oProgress.m_vecNotes, (std::vector<int>{100}));
    EXPECT_TRUE(Stringlines().empty());
    // A terrain model alone does not mark the job as road or rail.
    EXPECT_EQ(m_poDatabase->GetJob().GetSubKind(), ODM::DbJobC::JSK_None);
    const ODM::DbObjectC oModel = m_poDatabase->FindFeature(StringC(L"EG"), RJL::FEATURE_TYPE_TERRAIN_MODEL);
    ASSERT_FALSE(oModel.IsNull());
    const auto vecPoints = m_poDatabase->ListRecords(oModel, RJL::TBL_DTM_POINTS, nullptr);
    ASSERT_EQ(vecPoints.size(), 1u);
    ODM::DbVariantC oValue;
    ASSERT_TRUE(vecPoints[0].GetField(RJL::FLD_DATA, oValue));
    // The file gives northing, easting, height and the job stores easting, northing, height. The
    // second point "0 10 11" therefore becomes "10 0 11". All points share one record.
    EXPECT_STREQ(oValue.GetText(), "0 0 10 10 0 11 0 10 12");
    const auto vecFaces = m_poDatabase->ListRecords(oModel, RJL::TBL_DTM_FACES, nullptr);
    ASSERT_EQ(vecFaces.size(), 1u);
    ASSERT_TRUE(vecFaces[0].GetField(RJL::FLD_DATA, oValue));
    // Faces refer to points by position counted from 0, so the file's ids 1 2 3 become 0 1 2.
    EXPECT_STREQ(oValue.GetText(), "0 1 2");
}

// A terrain-only import reads the surfaces alone: an alignment the road import would refuse
// stops neither the import nor the terrain model.
TEST_F(ConverterTest, DtmKindLeavesTheAlignmentsUnread)
{
    std::string strText = TwoAlignments();
    // find returns the first match, which is the start of CL's line, and the x there is no number.
    // R1 and the surface remain as they were.
    strText.replace(strText.find("<Start>0 0</Start>"), std::string("<Start>0 0</Start>").size(), "<Start>0 x</Start>");
    // Shows first that the altered text really is refused by the road kind; otherwise the success
    // below would prove nothing.
    EXPECT_THROW(MakeConverter(strText, ConverterI::KIND_RoadJob)->Convert(), std::runtime_error);
    ASSERT_TRUE(MakeConverter(strText, ConverterI::KIND_DtmJob)->Convert());
    EXPECT_FALSE(m_poDatabase->FindFeature(StringC(L"EG"), RJL::FEATURE_TYPE_TERRAIN_MODEL).IsNull());
}

TEST_F(ConverterTest, DataKindWritesLineFeaturesWithTheirElements)
{
    RecordingProgressC oProgress;
    // Here the surface has notifications of its own, 5100 and 6100, unlike in the road kind. Again
    // all reading comes before the writing.
    ASSERT_TRUE(MakeConverter(TwoAlignments(), ConverterI::KIND_DataJob, &oProgress)->Convert());
    // Two lines and the surface read, then written.
    EXPECT_EQ(oProgress.m_vecNotes, (std::vector<int>{3100, 3100, 5100, 4100, 4100, 6100}));
    const ODM::DbObjectC oRef = m_poDatabase->FindFeature(StringC(L"CL"), RJL::FEATURE_TYPE_LINE);
    ASSERT_FALSE(oRef.IsNull());
    ODM::DbFeatureC oFeature;
    ASSERT_TRUE(m_poDatabase->LoadFeature(oRef, oFeature));
    EXPECT_EQ(oFeature.GetGeometryKind(), ODM::DbFeatureC::GK_Polyline);
    const auto& vecVertices = oFeature.GetGeometry();
    // The line and the arc would need only three points if the arc were a single chord, so more
    // than ten shows that it is divided.
    ASSERT_GT(vecVertices.size(), 10u);
    // Height 50 is the profile's at the first station, 1000. The end is written in the file as
    // northing 100, easting 200.
    EXPECT_NEAR(vecVertices.front().m_dHeight, 50.0, 1e-9);
    EXPECT_NEAR(vecVertices.back().m_dEast, 200.0, 1e-6);
    EXPECT_NEAR(vecVertices.back().m_dNorth, 100.0, 1e-6);
    EXPECT_EQ(m_poDatabase->ListRecords(oRef, RJL::TBL_HZ_ELEMENT, nullptr).size(), 2u);
}

TEST_F(ConverterTest, ImportCommandCreatesTheJobAndLeavesNoneOnFailure)
{
    const std::string strGood = WriteFile(TwoAlignments(), "good.xml");
    const std::string strBad = WriteFile(BAD_SPIRAL, "bad.xml");
    const std::string strData = (m_oDir / "cli").string();
    // Calls the command as a main function would and returns its exit code: 0 for success, 1 for
    // failure.
    auto Run = [&](const std::string& strFile, const char* pszJob) {
        std::vector<std::string> vecArgs = {"lxml2job", "--import-landxml", strFile, "--job", pszJob,
                                            "--device", "sd", "--data", strData};
        // The pointers lead into the strings of vecArgs, which must not be changed or destroyed
        // until the command has returned.
        std::vector<char*> vecArgv;
        for (std::string& s : vecArgs)
            vecArgv.push_back(s.data());
        return RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data());
    };
    EXPECT_EQ(Run(strGood, "Demo"), 0);
    EXPECT_EQ(Run(strBad, "Broken"), 1);
    EXPECT_EQ(Run(strGood, "Demo"), 1);  // the job exists already
    // A connection of its own to the SD card, matching the --device argument, since the fixture's
    // connection is open on local memory.
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_SDCard);
    EXPECT_TRUE(oConnection.JobExists(StringC(L"Demo")));
    EXPECT_FALSE(oConnection.JobExists(StringC(L"Broken")));
    EXPECT_EQ(oConnection.GetJobInfo(StringC(L"Demo")).GetSubKind(), ODM::DbJobC::JSK_Corvane_Road);
    // A name that would leave the device folder is refused before anything is created.
    EXPECT_EQ(Run(strGood, "../escape"), 1);
    EXPECT_FALSE(std::filesystem::exists(m_oDir / "escape.tdb"));
    // So is a name of bytes that are no UTF-8: it would become a name of replacement characters.
    EXPECT_EQ(Run(strGood, "Road\xFF"), 1);
    // C3 starts a sequence of two bytes and the name ends before the second, whereas the FF above
    // can occur nowhere in UTF-8.
    EXPECT_EQ(Run(strGood, "Stra\xC3"), 1);
    // Of the six runs the first alone created a job, so the refused names left none behind under
    // another spelling.
    EXPECT_EQ(1u, oConnection.ListJobs().size());
}
} // namespace

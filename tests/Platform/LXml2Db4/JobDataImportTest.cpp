// The points, plan features and surfaces of a LandXML file into a data job, and into the
// jobs the file's groups name, in the forms other programs write them.
#include "KRT/RoadJobLayout.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "GMP/Area2DC.h"
#include "GMP/CircularArcC.h"
#include "GMP/Polyline2DC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <stdexcept>

using namespace LandXmlToJbX;
namespace RJL = KRT::RoadJobLayout;

namespace
{
// As a design program writes a survey: US survey feet, CRLF, the plan features before the
// points, a nested group, codes as attributes and as features, a point standing on another.
std::string SurveyFile()
{
    const std::string strText =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" date=\"2026-01-05\">\n"
        "  <Units><Imperial linearUnit=\"USSurveyFoot\" areaUnit=\"squareFoot\" volumeUnit=\"cubicYard\"/></Units>\n"
        "  <Project name=\"Yard\"/>\n"
        "  <CoordinateSystem name=\"Local\"/>\n"
        "  <PlanFeatures name=\"Yard\">\n"
        "    <PlanFeature name=\"Kerb\" desc=\"KB\">\n"
        "      <CoordGeom>\n"
        "        <Line><Start>1000 2000 10</Start><End>1100 2000 12</End></Line>\n"
        "        <Curve rot=\"cw\" radius=\"50\"><Start>1100 2000</Start><Center>1100 2050</Center><End>1150 2050</End></Curve>\n"
        "        <IrregularLine><Start>1150 2050</Start><End>1150 2100</End><PntList2D>1150 2050 1160 2075 1150 2100</PntList2D></IrregularLine>\n"
        "      </CoordGeom>\n"
        "    </PlanFeature>\n"
        "    <PlanFeature name=\"Pad\" code=\"BLD\">\n"
        "      <CoordGeom>\n"
        "        <Line><Start>0 0</Start><End>0 10</End></Line>\n"
        "        <Line><Start>0 10</Start><End>10 10</End></Line>\n"
        "        <Line><Start>10 10</Start><End>0 0</End></Line>\n"
        "      </CoordGeom>\n"
        "    </PlanFeature>\n"
        "  </PlanFeatures>\n"
        "  <CgPoints name=\"Yard\">\n"
        "    <CgPoint name=\"100\" code=\"CP\" desc=\"nail in kerb\">1000 2000 10.5</CgPoint>\n"
        "    <CgPoint name=\"101\" desc=\"no height\">1010 2000</CgPoint>\n"
        "    <CgPoints name=\"Trees\">\n"
        "      <CgPoint name=\"T1\"><Feature code=\"TREE\"><Property label=\"girth\" value=\"2\"/></Feature>1020 2010 11</CgPoint>\n"
        "    </CgPoints>\n"
        "    <CgPoint name=\"OLD\" state=\"destroyed\">1030 2020 9</CgPoint>\n"
        "    <CgPoint name=\"100A\" pntRef=\"100\" code=\"CHK\"/>\n"
        "  </CgPoints>\n"
        "  <Surveys><Survey><SurveyHeader name=\"Day 1\"/></Survey></Surveys>\n"
        "</LandXML>\n";
    // Each line feed becomes a CRLF pair, so the number of lines stays the same.
    return std::regex_replace(strText, std::regex("\n"), "\r\n");
}

// Metres in a US survey foot, about 0.3048006. A northing of 1000 in the file is thus expected as
// about 304.8006 in the job.
constexpr double US_FOOT = 1200.0 / 3937.0;

// Keeps the element type of each notification in order of arrival, so a test can compare the whole
// sequence at once. The second argument of both calls is ignored.
class RecordingProgressC : public ConverterI::ProgressI
{
public:
    void Notify(int nElementType, int) override { m_vecTypes.push_back(nElementType); }
    void Begin(int nCount, int) override { m_nCount = nCount; }
    std::vector<int> m_vecTypes;
    // Stays -1 if Begin is never called, which a reported count of 0 could not show.
    int m_nCount = -1;
};

// Lets unique_ptr hand the converter back through Release instead of calling delete on it.
struct ConverterDeleterS
{
    void operator()(ConverterI* p) const { p->Release(); }
};
using ConverterPtrT = std::unique_ptr<ConverterI, ConverterDeleterS>;

// Gives each test an empty job named Data on an open connection. Tests of named jobs add further
// jobs of their own on that same connection.
class JobDataImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("lxml-jobdata-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // The data root is set before the connection opens and the first job is created, so the
        // jobs land in the scratch folder.
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDatabase = OpenJob(L"Data");
    }
    void TearDown() override
    {
        // A fault armed with FailAt would otherwise stay armed for the next test in this process.
        ODM::DbFaultC::Clear();
        // The databases hold a pointer to the connection, so they go before it closes, and the
        // files are removed last of all.
        m_vecJobs.clear();
        m_poDatabase.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    // Creates the job and opens it in the default mode. The caller owns the database and must drop
    // it before the connection closes.
    std::unique_ptr<ODM::DbDatabaseC> OpenJob(const wchar_t* pszName)
    {
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(pszName), ODM::DEV_LocalMemory));
        auto poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        poJob->OpenJob(StringC(pszName));
        return poJob;
    }

    // Writes the text to the input file and returns a converter set up for the given kind. The
    // progress object is borrowed, so it has to outlive the conversion.
    ConverterPtrT MakeConverter(const std::string& strText, int nKind, ConverterI::ProgressI* poProgress = nullptr)
    {
        // The path is the same on each call, so a new converter's text replaces what an earlier
        // one was to read. Tests with several converters finish with one text before they make the
        // next.
        const std::string strPath = (m_oDir / "survey.xml").string();
        // Binary mode keeps the CRLF pairs as given. The temporary stream closes at the end of the
        // statement, so the file is complete before the converter is pointed at it.
        std::ofstream(strPath, std::ios::binary) << strText;
        ConverterPtrT poConverter(CreateLandXmlJobConverter());
        poConverter->SetInputFile(strPath.c_str());
        // A named-jobs run gets its databases through AssignJob instead, and its test checks that
        // the Data job stays empty.
        if (nKind != ConverterI::KIND_NamedJobs)
            poConverter->SetTargetJob(m_poDatabase.get(), L"Data");
        // This call also carries the kind of run, so it is made even when there is no progress
        // object.
        poConverter->SetProgress(poProgress, nKind);
        poConverter->SetImportSurfaces(true);
        return poConverter;
    }

    // Counts from here include points flagged as removed: the survey file gives five, one of them
    // the destroyed OLD.
    static std::vector<ODM::DbPointS> Points(const ODM::DbDatabaseC& oJob)
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_bIncludeRemoved = true;
        return oJob.LoadPoints(oFilter);
    }

    // Looks a line up by name in the Data job. A missing one is recorded as a failure and an empty
    // feature comes back, so callers need their own ASSERT before they use the shape.
    ODM::DbFeatureC Line(const wchar_t* pszName) const
    {
        ODM::DbFeatureC oFeature;
        const ODM::DbObjectC oRef = m_poDatabase->FindFeature(StringC(pszName), RJL::FEATURE_TYPE_LINE);
        EXPECT_FALSE(oRef.IsNull()) << StringC(pszName).ToUtf8();
        if (!oRef.IsNull())
            m_poDatabase->LoadFeature(oRef, oFeature);
        return oFeature;
    }

    std::filesystem::path m_oDir;
    // Declared ahead of the databases, so even without TearDown it would be destroyed after them.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDatabase;
    // Databases of the named jobs. The converter is given raw pointers to them, so they stay here
    // until TearDown.
    std::vector<std::unique_ptr<ODM::DbDatabaseC>> m_vecJobs;
};

TEST_F(JobDataImportTest, PointsComeInWithCodesDescriptionsHeightsAndTheirState)
{
    RecordingProgressC oProgress;
    ASSERT_TRUE(MakeConverter(SurveyFile(), ConverterI::KIND_DataJob, &oProgress)->Convert());
    // Five points, two plan features: read, then written.
    EXPECT_EQ(7, oProgress.m_nCount);
    // Seven items are reported twice each, giving 14 entries against a count of 7. Points come
    // ahead of plan features in both halves, although the file has the plan features first.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 3, 3, 2, 2, 2, 2, 2, 4, 4}), oProgress.m_vecTypes);

    const std::vector<ODM::DbPointS> vecPoints = Points(*m_poDatabase);
    ASSERT_EQ(5u, vecPoints.size());
    // Coordinates are kept in feet, as the file has them, and scaled when compared. The file
    // writes the northing first, so "1000 2000" becomes north 1000 and east 2000.
    struct ExpectedS
    {
        const char* pszId;
        const char* pszCode;
        const char* pszAnnotation;
        double dEast, dNorth, dHeight;
        short nDimension;
        bool bRemoved;
    };
    // Point 101 has no height, so it has dimension 2. T1 takes its code from the Feature inside
    // it, and its nested group does not change the order. 100A takes position and height from
    // point 100 but keeps its own code, and does not inherit the description "nail in kerb".
    const ExpectedS aExpected[] = {
        {"100", "CP", "nail in kerb", 2000.0, 1000.0, 10.5, 3, false},
        {"101", "", "no height", 2000.0, 1010.0, ODM::DB_UNDEFINED_DOUBLE, 2, false},
        {"T1", "TREE", "", 2010.0, 1020.0, 11.0, 3, false},
        {"OLD", "", "", 2020.0, 1030.0, 9.0, 3, true},
        {"100A", "CHK", "", 2000.0, 1000.0, 10.5, 3, false},
    };
    // Rows are matched by position, so the points must come back in file order. The size check
    // above keeps the index inside aExpected.
    for (size_t i = 0; i < vecPoints.size(); ++i)
    {
        const ODM::DbPointS& oPoint = vecPoints[i];
        const ExpectedS& e = aExpected[i];
        SCOPED_TRACE(e.pszId);
        EXPECT_EQ(e.pszId, oPoint.m_strId.ToUtf8());
        EXPECT_EQ(e.pszCode, oPoint.m_strCode.ToUtf8());
        EXPECT_EQ(e.pszAnnotation, oPoint.m_strAnnotation.ToUtf8());
        EXPECT_DOUBLE_EQ(e.dEast * US_FOOT, oPoint.m_dEast);
        EXPECT_DOUBLE_EQ(e.dNorth * US_FOOT, oPoint.m_dNorth);
        // For a point of dimension 2 the height must be undefined; a 0 would pass for a measured
        // height.
        if (e.nDimension == 3)
            EXPECT_DOUBLE_EQ(e.dHeight * US_FOOT, oPoint.m_dHeight);
        else
            EXPECT_TRUE(ODM::IsUndefined(oPoint.m_dHeight));
        EXPECT_EQ(e.nDimension, oPoint.m_nDimension);
        EXPECT_EQ(e.bRemoved, (oPoint.m_ulFlags & ODM::PF_Removed) != 0);
    }
}

TEST_F(JobDataImportTest, ASecondImportCountsThePointsTheJobHoldsAndLeavesThemOutWhenAsked)
{
    // Counting does not need a conversion first; against the empty job it finds nothing.
    EXPECT_EQ(0, MakeConverter(SurveyFile(), ConverterI::KIND_DataJob)->CountHeldPointIds());
    ASSERT_TRUE(MakeConverter(SurveyFile(), ConverterI::KIND_DataJob)->Convert());
    ConverterPtrT poAgain = MakeConverter(SurveyFile(), ConverterI::KIND_DataJob);
    // Of the five stored points OLD is flagged as removed, which leaves 100, 101, T1 and 100A.
    EXPECT_EQ(4, poAgain->CountHeldPointIds()) << "a removed point is none the job holds";
    poAgain->SetSkipHeldPointIds(true);
    ASSERT_TRUE(poAgain->Convert());
    // The four held ids are skipped and OLD is stored once more: 5 + 1 = 6.
    EXPECT_EQ(6u, Points(*m_poDatabase).size()) << "only the removed one again";
    // Without the switch they are stored beside the job's points of those ids.
    ASSERT_TRUE(MakeConverter(SurveyFile(), ConverterI::KIND_DataJob)->Convert());
    // All five go in again beside the existing ones: 6 + 5 = 11. Point ids are therefore not
    // unique within a job.
    EXPECT_EQ(11u, Points(*m_poDatabase).size());
    // A file that cannot be parsed gives -1, distinct from 0 for a readable file with no ids in
    // common.
    EXPECT_EQ(-1, MakeConverter("<LandXML", ConverterI::KIND_DataJob)->CountHeldPointIds());
}

TEST_F(JobDataImportTest, PlanFeaturesBecomeLinesOfTheirExactElementsAndAClosedOneAnArea)
{
    ASSERT_TRUE(MakeConverter(SurveyFile(), ConverterI::KIND_DataJob)->Convert());
    const ODM::DbFeatureC oKerb = Line(L"Kerb");
    EXPECT_EQ("KB", oKerb.GetCode().ToUtf8()) << "the description stands for the code";
    // The shape is held in a variable of its own because poKerb and poArc below are plain pointers
    // into it.
    const auto spKerb = oKerb.GetShape();
    const auto* poKerb = dynamic_cast<const GMP::Polyline2DC*>(spKerb.Get());
    ASSERT_NE(nullptr, poKerb);
    ASSERT_EQ(4u, poKerb->GetSegmentCount()) << "a straight, an arc and the irregular line's two straights";
    EXPECT_EQ(GMP::GeometryBaseC::GT_LineSegment, poKerb->GetSegment(0)->GetGeometryType());
    // Heights survive on the segment ends although the shape is a 2D polyline: 10 and 12 feet,
    // converted like the plan coordinates.
    EXPECT_DOUBLE_EQ(10.0 * US_FOOT, poKerb->GetSegment(0)->GetFromPoint().GetZ());
    EXPECT_DOUBLE_EQ(12.0 * US_FOOT, poKerb->GetSegment(0)->GetToPoint().GetZ());
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poKerb->GetSegment(1));
    ASSERT_NE(nullptr, poArc);
    EXPECT_TRUE(poArc->IsClockwise());
    EXPECT_DOUBLE_EQ(50.0 * US_FOOT, poArc->GetRadius());
    // The arc runs from 1100 2000 to 1150 2050 around 1100 2050, a quarter circle. Its length is
    // 50 times pi / 2, about 78.54 feet, and acos(-1) supplies pi.
    EXPECT_NEAR(50.0 * US_FOOT * std::acos(-1.0) / 2.0, poArc->GetLength(), 1e-9);
    // X is the easting and Y the northing, so the file's centre "1100 2050" is expected the other
    // way round.
    EXPECT_NEAR(2050.0 * US_FOOT, poArc->GetCenter().GetX(), 1e-9);
    EXPECT_NEAR(1100.0 * US_FOOT, poArc->GetCenter().GetY(), 1e-9);
    // The list of the irregular line repeats its start and end, so three points make two
    // straights. The first of them ends at the middle point, easting 2075.
    EXPECT_NEAR(2075.0 * US_FOOT, poKerb->GetSegment(2)->GetToPoint().GetX(), 1e-9);

    // Pad is found under the line feature type even though its shape is an area. Its three
    // straights form a triangle that returns to 0 0.
    const ODM::DbFeatureC oPad = Line(L"Pad");
    EXPECT_EQ("BLD", oPad.GetCode().ToUtf8());
    const auto spPad = oPad.GetShape();
    EXPECT_NE(nullptr, dynamic_cast<const GMP::Area2DC*>(spPad.Get())) << "it ends where it starts";
    EXPECT_EQ(1, oPad.GetLineType());
    EXPECT_EQ(1, oPad.GetState());
}

TEST_F(JobDataImportTest, AFaultyFileIsRefusedWholeNamingItsLine)
{
    // Swaps the first occurrence of a piece of the survey text. If the piece is missing, the
    // EXPECT names it and the replace then throws. The replacements hold no line breaks, so the
    // line numbers in the expected messages stay right.
    const auto Replace = [](const std::string& strFrom, const std::string& strTo) {
        std::string strText = SurveyFile();
        const size_t nAt = strText.find(strFrom);
        EXPECT_NE(std::string::npos, nAt) << strFrom;
        return strText.replace(nAt, strFrom.size(), strTo);
    };
    struct CaseS
    {
        const char* pszName;
        std::string strText;
        // A part of the message is enough, so a row states just the words it is about.
        const char* pszMessage;
    };
    // Length limits are tried one character over: the long name has 17 characters and the long
    // code 33. The faulty arc ends at 1150 2060, about 50.99 from the centre where the radius is
    // 50. The feature without geometry is split off in front of Pad, whose elements move to Pad2,
    // so the XML stays well formed and the missing CoordGeom is the one fault.
    const CaseS aCases[] = {
        {"no name", Replace("name=\"101\" ", ""), "line 24, element <CgPoint>: the point has no name"},
        {"long name", Replace("\"101\"", "\"A2345678901234567\""), "point name \"A2345678901234567\" has more than 16 characters"},
        {"long code", Replace("code=\"CP\"", "code=\"" + std::string(33, 'C') + "\""), "has more than 32 characters"},
        {"letters", Replace("1010 2000", "1010 2OOO"), "line 24, element <CgPoint>: \"1010 2OOO\" is not a list of numbers"},
        {"four numbers", Replace("1010 2000", "1010 2000 1 2"), "a point needs a northing and an easting, and at most a height"},
        {"one number", Replace("1010 2000", "1010"), "a point needs a northing and an easting"},
        {"no coordinates", Replace("1010 2000", ""), "line 24, element <CgPoint>: the point has no coordinates"},
        {"unknown reference", Replace("pntRef=\"100\"", "pntRef=\"999\""), "refers to the point \"999\""},
        {"feature without name", Replace("PlanFeature name=\"Pad\"", "PlanFeature"), "the plan feature has no name"},
        {"feature without geometry",
         Replace("<PlanFeature name=\"Pad\" code=\"BLD\">", "<PlanFeature name=\"Pad\"><Location/></PlanFeature><PlanFeature name=\"Pad2\">"),
         "line 14, element <PlanFeature>: the plan feature has no CoordGeom"},
        {"arc off its circle", Replace("<End>1150 2050</End></Curve>", "<End>1150 2060</End></Curve>"),
         "line 10, element <Curve>: the end point does not lie on the circle through the start point"},
        {"unknown element", Replace("<Line><Start>0 0</Start><End>0 10</End></Line>", "<Chain>1 2</Chain>"),
         "line 16, element <Chain>: this plan element is not supported"},
        {"height out of range", Replace("1020 2010 11", "1020 2010 1e9"), "the height"},
    };
    // All cases share the Data job. This works because a refused file leaves nothing behind for
    // the next case to trip over.
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        try
        {
            MakeConverter(oCase.strText, ConverterI::KIND_DataJob)->Convert();
            // Reached when Convert returns instead of throwing, whatever it returned.
            ADD_FAILURE() << "taken";
        }
        catch (const std::runtime_error& oError)
        {
            EXPECT_NE(std::string::npos, std::string(oError.what()).find(oCase.pszMessage)) << oError.what();
        }
        // Many of the faults sit in the points, after Kerb and Pad have been given correctly.
        // Finding no lines either shows that nothing is stored before the whole file has been
        // accepted.
        EXPECT_TRUE(Points(*m_poDatabase).empty());
        EXPECT_TRUE(m_poDatabase->FindFeatures(RJL::FEATURE_TYPE_LINE).empty());
    }
}

// Survey programs write linework on the points they measured: a point of an element names a
// point of the file (pntRef, also one the file gives after the element) instead of holding
// coordinates, and the element's end stands there at that point's height.
TEST_F(JobDataImportTest, AnElementsPointMayNameAPointOfTheFile)
{
    // Both ends of the line, the arc's start and its centre are references, while the arc's end
    // has coordinates, so the two forms mix within one element. The points follow the plan
    // features, so the references cannot be resolved on a first pass from top to bottom.
    const std::string strText =
        "<?xml version=\"1.0\"?>\r\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\r\n"
        "<PlanFeatures name=\"Lot\"><PlanFeature name=\"Boundary\"><CoordGeom>\r\n"
        "<Line><Start pntRef=\"B1\"/><End pntRef=\"B2\"></End></Line>\r\n"
        "<Curve rot=\"ccw\" radius=\"10\"><Start pntRef=\"B2\"/><Center pntRef=\"C\"/><End>120 210</End></Curve>\r\n"
        "</CoordGeom></PlanFeature></PlanFeatures>\r\n"
        "<CgPoints name=\"Lot\"><CgPoint name=\"B1\">100 200 5.5</CgPoint><CgPoint name=\"B2\">110 200 6</CgPoint>"
        "<CgPoint name=\"C\">110 210</CgPoint></CgPoints>\r\n"
        "</LandXML>\r\n";
    ASSERT_TRUE(MakeConverter(strText, ConverterI::KIND_DataJob)->Convert());
    const auto spBoundary = Line(L"Boundary").GetShape();
    const auto* poBoundary = dynamic_cast<const GMP::Polyline2DC*>(spBoundary.Get());
    ASSERT_NE(nullptr, poBoundary);
    ASSERT_EQ(2u, poBoundary->GetSegmentCount());
    const GMP::SegmentC* poLine = poBoundary->GetSegment(0);
    EXPECT_DOUBLE_EQ(200.0, poLine->GetFromPoint().GetX());
    EXPECT_DOUBLE_EQ(100.0, poLine->GetFromPoint().GetY());
    // The heights come from the named points, 5.5 from B1 and 6 from B2, as the line itself gives
    // none.
    EXPECT_DOUBLE_EQ(5.5, poLine->GetFromPoint().GetZ());
    EXPECT_DOUBLE_EQ(6.0, poLine->GetToPoint().GetZ());
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poBoundary->GetSegment(1));
    ASSERT_NE(nullptr, poArc);
    // Point C stands at northing 110 and easting 210 and has no height, which a centre can do
    // without. It lies 10 from both B2 and the end 120 210, matching the radius.
    EXPECT_NEAR(210.0, poArc->GetCenter().GetX(), 1e-9);
    EXPECT_NEAR(110.0, poArc->GetCenter().GetY(), 1e-9);

    std::string strUnknown = strText;
    // The 11 is the length of pntRef="B1". The first match is the line's Start, and B9 is a name
    // that no point in the file has.
    strUnknown.replace(strUnknown.find("pntRef=\"B1\""), 11, "pntRef=\"B9\"");
    try
    {
        MakeConverter(strUnknown, ConverterI::KIND_DataJob)->Convert();
        ADD_FAILURE() << "taken";
    }
    catch (const std::runtime_error& oError)
    {
        // The message points at the Start element that holds the reference, not at the Line around
        // it.
        EXPECT_NE(std::string::npos,
                  std::string(oError.what()).find("line 4, element <Start>: the point refers to the point \"B9\""))
            << oError.what();
    }
}

// Groups of three kinds under two names and one without: the names in the order the file
// first gives them, each job with its own groups' data, the unnamed group in none.
const char* const NAMED_FILE =
    "<?xml version=\"1.0\"?>\n<LandXML version=\"1.1\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
    "<PlanFeatures name=\"North\"><PlanFeature name=\"Fence\"><CoordGeom><Line><Start>0 0</Start><End>0 5</End></Line>"
    "</CoordGeom></PlanFeature></PlanFeatures>\n"
    "<CgPoints name=\"South\"><CgPoint name=\"S1\">1 2 3</CgPoint><CgPoint name=\"S2\">4 5</CgPoint></CgPoints>\n"
    "<CgPoints><CgPoint name=\"LOOSE\">7 8</CgPoint></CgPoints>\n"
    "<CgPoints name=\"North\"><CgPoint name=\"N1\">9 9 9</CgPoint></CgPoints>\n"
    "<Surfaces name=\"South\"><Surface name=\"Ground\"><Definition surfType=\"TIN\"><Pnts>"
    "<P id=\"1\">0 0 1</P><P id=\"2\">0 10 1</P><P id=\"3\">10 0 1</P></Pnts><Faces><F>1 2 3</F></Faces>"
    "</Definition></Surface></Surfaces>\n"
    "</LandXML>\n";

TEST_F(JobDataImportTest, NamedJobsGetTheirOwnGroupsEachInATransactionOfItsOwn)
{
    RecordingProgressC oProgress;
    ConverterPtrT poConverter = MakeConverter(NAMED_FILE, ConverterI::KIND_NamedJobs, &oProgress);
    const std::string strPath = (m_oDir / "survey.xml").string();
    // The names are asked for first, since a caller needs them to create the jobs it then assigns.
    const std::vector<StringC>* poNames = poConverter->GetJobNames(strPath.c_str());
    ASSERT_NE(nullptr, poNames);
    ASSERT_EQ(2u, poNames->size());
    // North comes first because its plan features open the file. Its points further down add to
    // that name and do not make a second entry.
    EXPECT_EQ("North", (*poNames)[0].ToUtf8());
    EXPECT_EQ("South", (*poNames)[1].ToUtf8());
    m_vecJobs.push_back(OpenJob(L"North"));
    m_vecJobs.push_back(OpenJob(L"South"));
    poConverter->AssignJob(m_vecJobs[0].get(), L"North");
    poConverter->AssignJob(m_vecJobs[1].get(), L"South");
    // Set again after the jobs have been assigned and before the elements are counted.
    poConverter->SetProgress(&oProgress, ConverterI::KIND_NamedJobs);
    // Counts the assigned jobs here, not points or features.
    EXPECT_EQ(2, poConverter->GetElementCount());
    ASSERT_TRUE(poConverter->Convert());
    // North gives 1 for N1 and 3 for Fence, then 0 at its end; South gives 1 for S1 and S2, 5 for
    // the surface Ground and 0 again. Each item appears once here, and the unnamed group's LOOSE
    // is not reported.
    EXPECT_EQ((std::vector<int>{1, 3, 0, 1, 1, 5, 0}), oProgress.m_vecTypes);

    ASSERT_EQ(1u, Points(*m_vecJobs[0]).size());
    EXPECT_EQ("N1", Points(*m_vecJobs[0])[0].m_strId.ToUtf8());
    EXPECT_FALSE(m_vecJobs[0]->FindFeature(StringC(L"Fence"), RJL::FEATURE_TYPE_LINE).IsNull());
    // S1 and S2; a third point would mean that LOOSE had strayed into this job.
    ASSERT_EQ(2u, Points(*m_vecJobs[1]).size());
    EXPECT_FALSE(m_vecJobs[1]->FindFeature(StringC(L"Ground"), RJL::FEATURE_TYPE_TERRAIN_MODEL).IsNull());
    EXPECT_TRUE(m_vecJobs[1]->FindFeature(StringC(L"Fence"), RJL::FEATURE_TYPE_LINE).IsNull());
    EXPECT_TRUE(Points(*m_poDatabase).empty()) << "no target job in a named-jobs run";
}

TEST_F(JobDataImportTest, ANameSkippedOrAJobThatFailsLeavesTheOtherJobsAsWritten)
{
    ConverterPtrT poConverter = MakeConverter(NAMED_FILE, ConverterI::KIND_NamedJobs);
    const std::string strPath = (m_oDir / "survey.xml").string();
    poConverter->GetJobNames(strPath.c_str());
    m_vecJobs.push_back(OpenJob(L"South"));
    // A null database marks the name as skipped: its groups are left out and the element count
    // drops to 1.
    poConverter->AssignJob(nullptr, L"North");
    poConverter->AssignJob(m_vecJobs[0].get(), L"South");
    poConverter->SetProgress(nullptr, ConverterI::KIND_NamedJobs);
    EXPECT_EQ(1, poConverter->GetElementCount());
    ASSERT_TRUE(poConverter->Convert());
    EXPECT_EQ(2u, Points(*m_vecJobs[0]).size());

    // The second point of the only job fails: that job's transaction takes its first along.
    std::unique_ptr<ODM::DbDatabaseC> poOther = OpenJob(L"South2");
    ConverterPtrT poAgain = MakeConverter(NAMED_FILE, ConverterI::KIND_NamedJobs);
    poAgain->GetJobNames(strPath.c_str());
    // North is not assigned at all this time, so the points stored in this run are those of South.
    poAgain->AssignJob(poOther.get(), L"South");
    poAgain->SetProgress(nullptr, ConverterI::KIND_NamedJobs);
    // S1 is stored by the first call and the second, for S2, fails. An empty job afterwards shows
    // that S1 was rolled back with it.
    ODM::DbFaultC::FailAt("StorePoint", 2);
    // A failing job surfaces as an exception from Convert, not as a false result.
    EXPECT_THROW(poAgain->Convert(), std::runtime_error);
    EXPECT_TRUE(Points(*poOther).empty());
}

TEST_F(JobDataImportTest, AFileNamingNoJobsGivesNoNamesAndAnUnreadableOneNone)
{
    ConverterPtrT poConverter = MakeConverter(SurveyFile(), ConverterI::KIND_NamedJobs);
    const std::string strPath = (m_oDir / "survey.xml").string();
    // The plan features and the points are both called Yard and count once. The nested group Trees
    // is not offered as a job.
    EXPECT_EQ(1u, poConverter->GetJobNames(strPath.c_str())->size()) << "Yard";
    ConverterPtrT poUnnamed = MakeConverter("<LandXML><CgPoints><CgPoint name=\"1\">1 2</CgPoint></CgPoints></LandXML>",
                                            ConverterI::KIND_NamedJobs);
    // A group without a name yields an empty list, not a null pointer, so the result can be
    // dereferenced.
    EXPECT_TRUE(poUnnamed->GetJobNames(strPath.c_str())->empty());
    ConverterPtrT poBroken = MakeConverter("<LandXML><CgPoints name=\"A\">", ConverterI::KIND_NamedJobs);
    // Name A stands before the point where the XML breaks off, yet it is not reported: a file that
    // cannot be read to its end gives no names.
    EXPECT_TRUE(poBroken->GetJobNames(strPath.c_str())->empty());
}
} // namespace

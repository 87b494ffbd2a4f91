// The job's LandXML: each version and data kind well formed and keeping LandXML's rules,
// the values in their units, and the file put in place only when written whole.
#include "LandXmlChecker.h"

#include "EXP/LandXmlWriterC.h"
#include "EXP/WholeFile.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/TerrainModelC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "KRT/RoadJobReaderC.h"
#include "ODM/DbJobC.h"
#include "GMP/Triangle3DC.h"
#include "KRT/TerrainModelBlocksC.h"
#include "LandXmlToJbX/LandXmlReaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

namespace
{
// Each test gets a fresh temporary folder and an open job named Pile. The tests fill the job, turn
// it into text with Write and check that text with ExpectValid, with pugixml or by importing it
// again.
class LandXmlWriterTest : public ::testing::Test
{
protected:
    // Runs before each test body. The order counts: the folder has to exist before it becomes the
    // data root, and the data root has to be set before the connection creates the job.
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place with the name it picked, so the template must be
        // a writable array and not a pointer to a literal.
        char szTemplate[] = "/tmp/jbx2xml-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        // The root is set through the class and not through an object, so it outlives a test;
        // every SetUp points it at its own new folder.
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(L"Pile", ODM::DEV_LocalMemory));
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Pile"));
    }

    void TearDown() override
    {
        // The database object was given a pointer to the connection and has the job open, so it is
        // released before the folder with the job's files is deleted.
        m_poDb.reset();
        std::filesystem::remove_all(m_oRoot);
    }

    // Returns the stored point's reference, which FillJob needs for the set-up record and for the
    // measurements' Station field. A point without a height is stored with DB_UNDEFINED_DOUBLE and
    // dimension 2.
    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight,
                              const wchar_t* pszCode = L"", unsigned long ulFlags = 0, short nDimension = 3)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_strCode = pszCode;
        // Every point stored here carries this annotation. The test that expects no desc attribute
        // by default means something only because there is a text that could have been written.
        oPoint.m_strAnnotation = L"by the gate";
        oPoint.m_ulFlags = ulFlags;
        oPoint.m_nDimension = nDimension;
        oPoint.m_nCoordSystemKind = 3;
        return m_poDb->StorePoint(oPoint);
    }

    // Points of every kind, a line of a straight and an arc, a set-up with two measurements.
    void FillJob()
    {
        // The reference is kept: the set-up record hangs on this point, and both measurements name
        // its id as their station.
        const ODM::DbObjectC oStation = StorePoint(L"ST1", 500.0, 600.0, 10.0);
        StorePoint(L"P1", 510.25, 600.5, 11.125, L"TREE");
        // No height and two dimensions: this point must come out as two numbers, "610 520", and
        // not with a zero or a placeholder as the third.
        StorePoint(L"P2", 520.0, 610.0, ODM::DB_UNDEFINED_DOUBLE, L"", 0, 2);
        // The removed point makes the difference between the four points counted with DK_Removed
        // on and the three counted without it.
        StorePoint(L"GONE", 530.0, 620.0, 12.0, L"", ODM::PF_Removed);
        GMP::Polyline2DC oPlan;
        // Runs due north from east 500, north 600 to north 700. LandXML puts north first, so the
        // tests look for the end as "700 500".
        const GMP::LineC oLine(GMP::Point3DC(500.0, 600.0), GMP::Point3DC(500.0, 700.0));
        GMP::CircularArcC oArc;
        // The arc takes the straight's end point and end direction, so the two join without a gap
        // or a kink. The tests expect this arc as radius "50" and rot "cw".
        oArc.Create(oLine.GetToPoint(), oLine.GetToDir(), 50.0, 40.0, true);
        oPlan.AddSegment(oLine);
        oPlan.AddSegment(oArc);
        ODM::DbFeatureC oFeature;
        oFeature.SetName(L"Kerb");
        oFeature.SetShape(oPlan);
        m_poDb->InsertFeature(oFeature);
        GMP::TerrainModelC oModel;
        // The two triangles share the edge from (10, 0, 2) to (0, 10, 3). Six corners therefore
        // make four different points, and that is the number of P elements the tests count.
        oModel.AddTriangle(GMP::Triangle3DC(GMP::Point3DC(0.0, 0.0, 1.0), GMP::Point3DC(10.0, 0.0, 2.0),
                                            GMP::Point3DC(0.0, 10.0, 3.0)));
        oModel.AddTriangle(GMP::Triangle3DC(GMP::Point3DC(10.0, 0.0, 2.0), GMP::Point3DC(10.0, 10.0, 4.0),
                                            GMP::Point3DC(0.0, 10.0, 3.0)));
        ODM::DbFeatureC oSurface;
        oSurface.SetName(L"Ground");
        // The feature is looked up by this same type number after the import into another job, so
        // the two places must change together.
        oSurface.SetType(15);
        // InsertFeature is evaluated first and yields the reference under which the triangles are
        // then stored, so the feature exists before its terrain blocks are written.
        KRT::TerrainModelBlocksC::Write(*m_poDb, m_poDb->InsertFeature(oSurface), oModel);
        ODM::DbGenericResultC oSetup = m_poDb->CreateRecord(oStation, "TpsStation");
        // As the set-up stores it: the instrument's single-precision height.
        oSetup.SetField("InstrHeight", ODM::DbVariantC(ODM::VT_Double, static_cast<double>(1.55f), ODM::UK_Length));
        for (const wchar_t* pszTarget : {L"P1", L"P2"})
        {
            ODM::DbGenericResultC oMeas = m_poDb->CreateRecord(m_poDb->FindPoint(pszTarget), "TpsMeasurement");
            // A quarter turn in radians. In gons that is pi/2 * 200/pi = 100, the horizAngle the
            // tests look for when no unit was chosen.
            oMeas.SetField("Hz", ODM::DbVariantC(ODM::VT_Double, std::numbers::pi / 2.0, ODM::UK_Angle));
            oMeas.SetField("V", ODM::DbVariantC(ODM::VT_Double, std::numbers::pi / 2.0, ODM::UK_Angle));
            oMeas.SetField("SlopeDist", ODM::DbVariantC(ODM::VT_Double, 10.25, ODM::UK_Length));
            oMeas.SetField("ReflHeight", ODM::DbVariantC(ODM::VT_Double, 1.75, ODM::UK_Length));
            // This field ties the measurement to its set-up. The two measurements that have it are
            // the two observations counted; the one made after the loop lacks it and is left out.
            oMeas.SetField("Station", ODM::DbVariantC(ODM::VT_PointRef, oStation.GetId(), 0));
        }
        // A measurement of no set-up: no observation.
        m_poDb->CreateRecord(m_poDb->FindPoint(L"P1"), "TpsMeasurement")
            .SetField("Hz", ODM::DbVariantC(ODM::VT_Double, 1.0, ODM::UK_Angle));
    }

    // The removed points are in the list on purpose. It is the writer that has to drop them when
    // DK_Removed is off, so a listed job and an unlisted one can give the same text.
    std::vector<ODM::DbObjectC> AllPoints() const
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_bIncludeRemoved = true;
        return m_poDb->FindPoints(oFilter);
    }

    // Written both ways, the job's points listed and every point as the export writes a job
    // without a filter: the same document with the same counts.
    std::string Write(EXP::LandXmlWriterC& oWriter)
    {
        std::ostringstream oOut;
        EXPECT_TRUE(oWriter.Write(oOut, AllPoints()));
        // A copy and not a reference, because the second Write on the same writer fills the
        // statistics anew and would change the values being compared.
        const EXP::LandXmlWriterC::StatisticsS oListed = oWriter.GetStatistics();
        std::ostringstream oEvery;
        // Using the same writer again also shows that it starts from zero each time: counts that
        // ran on would be doubled here and differ from the first ones.
        EXPECT_TRUE(oWriter.Write(oEvery));
        EXPECT_EQ(oOut.str(), oEvery.str());
        const EXP::LandXmlWriterC::StatisticsS& oCounts = oWriter.GetStatistics();
        EXPECT_EQ(oListed.m_lPoints, oCounts.m_lPoints);
        EXPECT_EQ(oListed.m_lSetups, oCounts.m_lSetups);
        EXPECT_EQ(oListed.m_lObservations, oCounts.m_lObservations);
        return oOut.str();
    }

    // xmllint, the LandXML checker and the LandXML 1.2 schema on the text; the checker and
    // the schema know the rules of 1.2, which the elements we write keep in 1.0 and 1.1 too.
    void ExpectValid(const std::string& strXml, int nMinor)
    {
        const std::string strNamespace = "http://www.landxml.org/schema/LandXML-1." + std::to_string(nMinor);
        // A failed ASSERT leaves only this function, so the calling test still goes on with its
        // own checks.
        ASSERT_NE(std::string::npos, strXml.find("xmlns=\"" + strNamespace + "\"")) << strXml;
        const std::filesystem::path oFile = m_oRoot / "check.xml";
        // The stream is a temporary that is closed at the end of the statement, so the file is
        // complete on disk before the tool opens it.
        std::ofstream(oFile, std::ios::binary) << strXml;
        EXPECT_EQ("", TestSupport::Xmllint(oFile.string()));
        // The pattern includes the closing quote and so changes the namespace alone: LandXML-1.0"
        // becomes LandXML-1.2", while the version="1.0" attribute stays. A text that is 1.2
        // already matches nothing and is written unchanged.
        std::ofstream(oFile, std::ios::binary)
            << std::regex_replace(strXml, std::regex("LandXML-1\\.[01]\""), "LandXML-1.2\"");
        EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(oFile.string())) << strXml;
        EXPECT_EQ("", TestSupport::SchemaErrors(oFile.string()));
    }

    // A new job of the sub-kind holding the design of the LandXML text, as the LandXML
    // import makes it.
    std::unique_ptr<ODM::DbDatabaseC> ImportDesign(const wchar_t* pszJob, short nSubKind, const std::string& strXml)
    {
        m_oConnection.CreateJob(ODM::JobInfoC(pszJob, ODM::DEV_LocalMemory));
        auto poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        poJob->OpenJob(StringC(pszJob));
        poJob->GetJob().SetSubKind(nSubKind);
        const std::filesystem::path oFile = m_oRoot / (StringC(pszJob).ToUtf8() + ".xml");
        std::ofstream(oFile, std::ios::binary) << strXml;
        LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
        poConverter->SetInputFile(oFile.string().c_str());
        poConverter->SetTargetJob(poJob.get(), pszJob);
        // The sub-kind picks the conversion: a DTM job takes the terrain models, every other
        // sub-kind given here is converted as a road job.
        poConverter->SetProgress(nullptr, nSubKind == ODM::DbJobC::JSK_Dtm ? LandXmlToJbX::ConverterI::KIND_DtmJob
                                                                             : LandXmlToJbX::ConverterI::KIND_RoadJob);
        poConverter->SetGeometryTolerance(0.0001);
        poConverter->SetConnectionTolerance(0.0001);
        // An EXPECT, because ASSERT cannot be used in a function that returns a value, and because
        // the converter must still be released after a failure.
        EXPECT_TRUE(poConverter->Convert()) << strXml;
        // The converter is a plain pointer from a factory function and is given back through
        // Release, not with delete.
        poConverter->Release();
        return poJob;
    }

    std::filesystem::path m_oRoot;
    // Declared before m_poDb, which holds a pointer to it: members are destroyed in reverse order,
    // so the connection outlives the database.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
};

// Every element kind of plan and profile: straights, arcs both ways, the three spirals
// in and out, parabolic and circular vertical curves, a profile in two pieces and a
// station equation.
const char* const DESIGN_XML =
    "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">"
    "<Units><Metric linearUnit=\"meter\"/></Units>\n<Alignments name=\"Design\">\n"
    "<Alignment name=\"CL\" staStart=\"100\" desc=\"centre &amp; line\"><CoordGeom>\n"
    "<Line><Start>0 0</Start><End>0 100</End></Line>\n"
    "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\"><Start>0 100</Start>"
    "<PI>0 130</PI><End>2.081009 149.921931</End></Spiral>\n</CoordGeom>\n"
    "<Profile><ProfAlign name=\"CL\"><PVI>100 50</PVI><ParaCurve length=\"40\">150 52</ParaCurve>"
    "<CircCurve length=\"41.6\" radius=\"1000\">210 51</CircCurve><PVI>250 52</PVI></ProfAlign></Profile>\n"
    "<StaEquation staInternal=\"150\" staBack=\"150\" staAhead=\"1000\"/>\n</Alignment>\n"
    "<Alignment name=\"R1\"><CoordGeom>\n"
    "<Curve rot=\"cw\"><Start>0 0</Start><Center>-100 0</Center><End>-100 100</End></Curve>\n"
    "</CoordGeom></Alignment>\n"
    "<Alignment name=\"R2\"><CoordGeom>\n"
    "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"bloss\">"
    "<Start>0 0</Start><PI>0 10</PI><End>1.872850 49.928748</End></Spiral>\n</CoordGeom>\n"
    "<Profile><ProfAlign name=\"R2\"><PVI>0 10</PVI><PVI>20 11</PVI></ProfAlign>"
    "<ProfAlign name=\"R2\"><PVI>30 12</PVI><PVI>40 12.5</PVI><PVI>50 11</PVI></ProfAlign></Profile>\n"
    "</Alignment>\n"
    "<Alignment name=\"R3\"><CoordGeom>\n"
    "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"cubicParabola\">"
    "<Start>0 0</Start><PI>0 10</PI><End>2.076872 49.922405</End></Spiral>\n"
    "<Spiral length=\"50\" radiusStart=\"200\" radiusEnd=\"INF\" rot=\"ccw\" spiType=\"cubicParabola\">"
    "<Start>2.076872 49.922405</Start><End>12.333816 98.823889</End></Spiral>\n"
    "</CoordGeom></Alignment>\n"
    "<Alignment name=\"R4\"><CoordGeom>\n"
    "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"cw\"><Start>0 100</Start>"
    "<PI>0 130</PI><End>-2.081009 149.921931</End></Spiral>\n"
    "</CoordGeom></Alignment>\n</Alignments></LandXML>\n";

// Keyed by name, so two jobs can be compared whatever order their stringlines are found in. Names
// must be unique within a job, since a second line of the same name would replace the first.
std::map<std::string, KRT::RoadJobReaderC::StringlineS> ReadStringlines(ODM::DbDatabaseC& oJob)
{
    std::map<std::string, KRT::RoadJobReaderC::StringlineS> mapLines;
    for (const ODM::DbObjectC& oRef : KRT::RoadJobReaderC::FindStringlines(oJob))
    {
        ODM::DbFeatureC oFeature;
        KRT::RoadJobReaderC::StringlineS oLine;
        // LoadFeature stands left of the &&, so ReadStringline runs only on a feature that was
        // really loaded.
        EXPECT_TRUE(oJob.LoadFeature(oRef, oFeature) && KRT::RoadJobReaderC::ReadStringline(oJob, oFeature, oLine));
        mapLines[oLine.strName.ToUtf8()] = oLine;
    }
    return mapLines;
}

void ExpectSameDesign(ODM::DbDatabaseC& oOriginal, ODM::DbDatabaseC& oRead)
{
    // One absolute tolerance for stations, coordinates, directions, curvatures, heights and grades
    // alike. Exact equality would be too strict, as the values pass through decimal text, a change
    // of unit and a fresh computation of the geometry.
    constexpr double TOLERANCE = 1e-6;
    const auto mapOriginal = ReadStringlines(oOriginal);
    const auto mapRead = ReadStringlines(oRead);
    // Equal sizes here and every original name found below together mean that both jobs hold the
    // same set of names, with none added.
    ASSERT_EQ(mapOriginal.size(), mapRead.size());
    for (const auto& [strName, oLine] : mapOriginal)
    {
        SCOPED_TRACE(strName);
        ASSERT_TRUE(mapRead.count(strName));
        const KRT::RoadJobReaderC::StringlineS& oBack = mapRead.at(strName);
        EXPECT_EQ(oLine.strDescription, oBack.strDescription);
        EXPECT_NEAR(oLine.dStartStation, oBack.dStartStation, TOLERANCE);
        // An ASSERT, since the loop indexes both vectors with the same n and would run past the
        // end of a shorter one.
        ASSERT_EQ(oLine.vecHz.size(), oBack.vecHz.size());
        for (size_t n = 0; n < oLine.vecHz.size(); ++n)
        {
            const auto& a = oLine.vecHz[n];
            const auto& b = oBack.vecHz[n];
            EXPECT_EQ(a.nKind, b.nKind) << n;
            EXPECT_EQ(a.nSpiral, b.nSpiral) << n;
            // Only the first pair is spelled out. It fixes the element type of the list, and the
            // bare braces after it are converted to that type; without it the loop would not
            // compile.
            for (const auto& [dA, dB] : {std::pair{a.dStation, b.dStation}, {a.dLength, b.dLength},
                                         {a.dStartEast, b.dStartEast}, {a.dStartNorth, b.dStartNorth},
                                         {a.dEndEast, b.dEndEast}, {a.dEndNorth, b.dEndNorth},
                                         {a.dStartDirection, b.dStartDirection}, {a.dEndDirection, b.dEndDirection},
                                         {a.dStartCurvature, b.dStartCurvature}, {a.dEndCurvature, b.dEndCurvature}})
            {
                EXPECT_NEAR(dA, dB, TOLERANCE) << "plan element " << n;
            }
        }
        ASSERT_EQ(oLine.vecVt.size(), oBack.vecVt.size());
        for (size_t n = 0; n < oLine.vecVt.size(); ++n)
        {
            const auto& a = oLine.vecVt[n];
            const auto& b = oBack.vecVt[n];
            // The kind is compared on its own and exactly, because a parabola and a circular curve
            // can be so close in length and grades that the numbers alone might not tell them
            // apart.
            EXPECT_EQ(a.nKind, b.nKind) << n;
            for (const auto& [dA, dB] : {std::pair{a.dStation, b.dStation}, {a.dLength, b.dLength},
                                         {a.dStartHeight, b.dStartHeight}, {a.dStartGrade, b.dStartGrade},
                                         {a.dEndGrade, b.dEndGrade}, {a.dRadius, b.dRadius}})
            {
                EXPECT_NEAR(dA, dB, TOLERANCE) << "vertical element " << n;
            }
        }
        ASSERT_EQ(oLine.vecStaEquations.size(), oBack.vecStaEquations.size());
        for (size_t n = 0; n < oLine.vecStaEquations.size(); ++n)
        {
            EXPECT_NEAR(oLine.vecStaEquations[n].dAhead, oBack.vecStaEquations[n].dAhead, TOLERANCE);
            EXPECT_NEAR(oLine.vecStaEquations[n].dInternal, oBack.vecStaEquations[n].dInternal, TOLERANCE);
        }
    }
}

TEST_F(LandXmlWriterTest, EveryVersionWithEveryKindIsValidAndCounted)
{
    FillJob();
    for (const int nMinor : {0, 1, 2})
    {
        SCOPED_TRACE(nMinor);
        EXP::LandXmlWriterC oWriter(*m_poDb);
        oWriter.SetVersion(nMinor);
        // Runs over the numbers from 0 up to DK_Count, so a kind added before DK_Count is switched
        // on here without touching the test.
        for (int nKind = 0; nKind < EXP::LandXmlWriterC::DK_Count; ++nKind)
        {
            oWriter.SetDataKind(nKind, true);
        }
        const std::string strXml = Write(oWriter);
        ExpectValid(strXml, nMinor);
        EXPECT_NE(std::string::npos, strXml.find("version=\"1." + std::to_string(nMinor) + "\""));
        const EXP::LandXmlWriterC::StatisticsS& oStats = oWriter.GetStatistics();
        // ST1, P1, P2 and the removed GONE, which counts because DK_Removed is among the kinds
        // switched on.
        EXPECT_EQ(4, oStats.m_lPoints);
        EXPECT_EQ(1, oStats.m_lLines);
        EXPECT_EQ(1, oStats.m_lSetups);
        EXPECT_EQ(2, oStats.m_lObservations);
        EXPECT_EQ(1, oStats.m_lSurfaces);

        pugi::xml_document oDocument;
        ASSERT_TRUE(oDocument.load_string(strXml.c_str()));
        const pugi::xml_node oRoot = oDocument.child("LandXML");
        EXPECT_STREQ("Xportal", oRoot.child("Application").attribute("name").value());
        EXPECT_STREQ("Pile", oRoot.child("Project").attribute("name").value());
        const pugi::xml_node oP1 = oRoot.child("CgPoints").find_child_by_attribute("CgPoint", "name", "P1");
        // North, east, height: P1 was stored with east 510.25 and north 600.5, so swapped axes
        // would show here at once.
        EXPECT_STREQ("600.5 510.25 11.125", oP1.text().get());
        EXPECT_STREQ("TREE", oP1.attribute("code").value());
        // The first child has to be the text node with the coordinates. Code and description are
        // attributes and must not appear as elements inside the point.
        EXPECT_FALSE(oP1.first_child().type() == pugi::node_element) << "a point holds its coordinates alone";
        // The job's codes once each, beside its points.
        const auto oCodes = oRoot.child("CgPoints").children("Feature");
        ASSERT_EQ(1, std::distance(oCodes.begin(), oCodes.end()));
        EXPECT_STREQ("TREE", oCodes.begin()->attribute("code").value());
        EXPECT_STREQ("by the gate", oP1.attribute("desc").value());
        EXPECT_STREQ("610 520", oRoot.child("CgPoints").find_child_by_attribute("CgPoint", "name", "P2").text().get());
        EXPECT_STREQ("destroyed",
                     oRoot.child("CgPoints").find_child_by_attribute("CgPoint", "name", "GONE").attribute("state").value());
        const pugi::xml_node oGeometry = oRoot.child("PlanFeatures").child("PlanFeature").child("CoordGeom");
        EXPECT_STREQ("700 500", oGeometry.child("Line").child("End").text().get());
        EXPECT_STREQ("cw", oGeometry.child("Curve").attribute("rot").value());
        EXPECT_STREQ("50", oGeometry.child("Curve").attribute("radius").value());
        const pugi::xml_node oSurvey = oRoot.child("Survey");
        // Asks for the first child and not for any child of that name, so the header's place
        // before the set-ups and observations is checked as well.
        EXPECT_STREQ("SurveyHeader", oSurvey.first_child().name());
        EXPECT_STREQ("Pile", oSurvey.first_child().attribute("name").value());
        const pugi::xml_node oSetup = oSurvey.child("InstrumentSetup");
        EXPECT_STREQ("ST1", oSetup.attribute("stationName").value());
        EXPECT_STREQ("1.55", oSetup.attribute("instrumentHeight").value());
        const pugi::xml_node oGroup = oSurvey.child("ObservationGroup");
        // The group refers to its set-up by id. The test compares the two attributes with each
        // other and leaves the form of the id to the writer.
        EXPECT_STREQ(oSetup.attribute("id").value(), oGroup.attribute("setupID").value());
        const pugi::xml_node oObservation = oGroup.child("RawObservation");
        EXPECT_STREQ("100", oObservation.attribute("horizAngle").value());
        EXPECT_STREQ("10.25", oObservation.attribute("slopeDistance").value());
        EXPECT_STREQ("1.75", oObservation.attribute("targetHeight").value());
        EXPECT_STREQ("P1", oObservation.child("TargetPoint").attribute("pntRef").value());
        const pugi::xml_node oTin = oRoot.child("Surfaces").find_child_by_attribute("Surface", "name", "Ground").child("Definition");
        EXPECT_STREQ("TIN", oTin.attribute("surfType").value());
        EXPECT_EQ(4, std::distance(oTin.child("Pnts").children("P").begin(), oTin.child("Pnts").children("P").end()));
        // Every face names three of the surface's points by their ids.
        for (const pugi::xml_node oFace : oTin.child("Faces").children("F"))
        {
            std::istringstream oCorners(oFace.text().get());
            // Reads at most three ids. Zero serves only as the starting value, as a successful
            // read overwrites nId before the body uses it.
            for (int nCorner = 0, nId = 0; nCorner < 3 && oCorners >> nId; ++nCorner)
            {
                // A face may name only ids that occur among the P elements; an id without a point
                // would leave the triangle without a corner.
                EXPECT_TRUE(oTin.child("Pnts").find_child_by_attribute("P", "id", std::to_string(nId).c_str())) << nId;
            }
        }
    }
}

TEST_F(LandXmlWriterTest, TheLandXmlImportReadsTheSurfacesBack)
{
    FillJob();
    EXP::LandXmlWriterC oWriter(*m_poDb);
    oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Surfaces, true);
    // The lines are switched on too, so the reader has to find the surface in a document that also
    // holds plan features.
    oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Lines, true);
    LandXmlToJbX::LandXmlReaderC oReader;
    oReader.SetReadRoadDesign(false);
    const LandXmlToJbX::LandXmlDesignC oDesign = oReader.ReadText(Write(oWriter));
    ASSERT_EQ(1U, oDesign.m_vecSurfaces.size());
    const LandXmlToJbX::LandXmlDesignC::SurfaceS& oSurface = oDesign.m_vecSurfaces.front();
    EXPECT_EQ("Ground", oSurface.strName);
    ASSERT_EQ(4U, oSurface.vecPoints.size());
    ASSERT_EQ(2U, oSurface.vecFaces.size());
    // The second face's corners, east and north as they went in.
    const auto fnCorner = [&oSurface](int nCorner) {
        // The reader's faces hold positions in vecPoints and not the ids of the file, so a corner
        // is looked up by plain indexing.
        const auto& oPoint = oSurface.vecPoints[oSurface.vecFaces[1].an[nCorner]];
        return std::array<double, 3>{oPoint.dEast, oPoint.dNorth, oPoint.dHeight};
    };
    // Compared exactly: the coordinates are small whole numbers written in metres, so neither the
    // text nor a unit factor can round them. The order of the corners is checked too, and with it
    // the way the triangle turns.
    EXPECT_EQ((std::array<double, 3>{10.0, 0.0, 2.0}), fnCorner(0));
    EXPECT_EQ((std::array<double, 3>{10.0, 10.0, 4.0}), fnCorner(1));
    EXPECT_EQ((std::array<double, 3>{0.0, 10.0, 3.0}), fnCorner(2));
}

// A job exported and imported into another job has the same points, bit for bit, its lines
// element by element and its surface; the survey, project and coordinate system are passed over.
TEST_F(LandXmlWriterTest, AJobExportedAndImportedIntoAnotherHasTheSameData)
{
    FillJob();
    EXP::LandXmlWriterC oWriter(*m_poDb);
    for (int nKind = 0; nKind < EXP::LandXmlWriterC::DK_Count; ++nKind)
    {
        oWriter.SetDataKind(nKind, true);
    }
    const std::filesystem::path oFile = m_oRoot / "pile.xml";
    std::ofstream(oFile, std::ios::binary) << Write(oWriter);
    // The copy lies in a second job on the same connection, so the original stays open and both
    // can be loaded side by side.
    m_oConnection.CreateJob(ODM::JobInfoC(L"Copy", ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oCopy(&m_oConnection);
    oCopy.OpenJob(StringC(L"Copy"));
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(oFile.string().c_str());
    poConverter->SetTargetJob(&oCopy, L"Copy");
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_DataJob);
    // The surfaces are asked for explicitly here; the last check of the test looks for the Ground
    // feature that this brings in.
    poConverter->SetImportSurfaces(true);
    EXPECT_TRUE(poConverter->Convert());
    poConverter->Release();

    ODM::DbPointFilterS oFilter;
    oFilter.m_bIncludeRemoved = true;
    const std::vector<ODM::DbPointS> vecOriginal = m_poDb->LoadPoints(oFilter);
    const std::vector<ODM::DbPointS> vecCopied = oCopy.LoadPoints(oFilter);
    // The loop pairs the points by position, so both jobs must return them in the same order.
    // Comparing the names first makes a shift easy to recognise.
    ASSERT_EQ(vecOriginal.size(), vecCopied.size());
    for (size_t i = 0; i < vecOriginal.size(); ++i)
    {
        const ODM::DbPointS& a = vecOriginal[i];
        const ODM::DbPointS& b = vecCopied[i];
        SCOPED_TRACE(a.m_strId.ToUtf8());
        EXPECT_EQ(a.m_strId, b.m_strId);
        EXPECT_EQ(a.m_strCode, b.m_strCode);
        EXPECT_EQ(a.m_strAnnotation, b.m_strAnnotation);
        EXPECT_EQ(a.m_dEast, b.m_dEast);
        EXPECT_EQ(a.m_dNorth, b.m_dNorth);
        // First whether a height exists at all, then its value only if there is one. P2 takes the
        // first check alone.
        EXPECT_EQ(ODM::IsUndefined(a.m_dHeight), ODM::IsUndefined(b.m_dHeight));
        if (!ODM::IsUndefined(a.m_dHeight))
        {
            EXPECT_EQ(a.m_dHeight, b.m_dHeight);
        }
        // Masked to the removed flag, so other flag bits may differ between the two jobs without
        // failing the test.
        EXPECT_EQ(a.m_ulFlags & ODM::PF_Removed, b.m_ulFlags & ODM::PF_Removed);
    }

    ODM::DbFeatureC oOriginal;
    ODM::DbFeatureC oCopied;
    ASSERT_TRUE(m_poDb->LoadFeature(m_poDb->FindFeature(StringC(L"Kerb")), oOriginal));
    ASSERT_TRUE(oCopy.LoadFeature(oCopy.FindFeature(StringC(L"Kerb")), oCopied));
    // These two objects hold the shapes while the raw pointers taken from them below are in use,
    // so they must stay in scope to the end of the comparison.
    const auto spOriginal = oOriginal.GetShape();
    const auto spCopied = oCopied.GetShape();
    const auto* poOriginal = dynamic_cast<const GMP::PolycurveC*>(spOriginal.Get());
    const auto* poCopied = dynamic_cast<const GMP::PolycurveC*>(spCopied.Get());
    ASSERT_NE(nullptr, poCopied);
    ASSERT_EQ(poOriginal->GetSegmentCount(), poCopied->GetSegmentCount());
    for (size_t i = 0; i < poOriginal->GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* a = poOriginal->GetSegment(i);
        const GMP::SegmentC* b = poCopied->GetSegment(i);
        // Type, end points and length are compared without a tolerance, so a changed last digit in
        // the written text or in the import would fail.
        EXPECT_EQ(a->GetGeometryType(), b->GetGeometryType());
        EXPECT_EQ(a->GetFromPoint().GetX(), b->GetFromPoint().GetX());
        EXPECT_EQ(a->GetFromPoint().GetY(), b->GetFromPoint().GetY());
        EXPECT_EQ(a->GetToPoint().GetX(), b->GetToPoint().GetX());
        EXPECT_EQ(a->GetToPoint().GetY(), b->GetToPoint().GetY());
        EXPECT_EQ(a->GetLength(), b->GetLength());
    }
    EXPECT_FALSE(oCopy.FindFeature(StringC(L"Ground"), 15).IsNull());
}

TEST_F(LandXmlWriterTest, ThePointsAloneByDefault)
{
    FillJob();
    EXP::LandXmlWriterC oWriter(*m_poDb);
    // Observations need their set-ups; the points cannot be switched off.
    oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Observations, true);
    oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Points, false);
    const std::string strXml = Write(oWriter);
    // No version was set on the writer, so this also fixes LandXML 1.2 as the default.
    ExpectValid(strXml, 2);
    for (const char* pszAbsent : {"<Feature", "<PlanFeatures", "<Survey", "desc=", "destroyed", "<Project", "RawObservation", "<Surfaces"})
    {
        EXPECT_EQ(std::string::npos, strXml.find(pszAbsent)) << pszAbsent;
    }
    // ST1, P1 and P2. GONE is in the list handed to the writer, but removed points are off by
    // default.
    EXPECT_EQ(3, oWriter.GetStatistics().m_lPoints);
}

TEST_F(LandXmlWriterTest, EachKindAloneInEachVersion)
{
    FillJob();
    // Each kind with a piece of text it must bring. DK_Points is not in the table because it
    // cannot be switched off, and DK_Observations because it shows nothing without the set-ups.
    // The text for the codes includes line breaks and indents, so it also checks that the Feature
    // stands after the last point and before the end of CgPoints.
    const std::vector<std::pair<int, const char*>> vecKinds = {
        {EXP::LandXmlWriterC::DK_Codes, "</CgPoint>\n    <Feature code=\"TREE\"/>\n  </CgPoints>"},
        {EXP::LandXmlWriterC::DK_Lines, "<PlanFeature name=\"Kerb\">"},
        {EXP::LandXmlWriterC::DK_Description, "desc=\"by the gate\""},
        {EXP::LandXmlWriterC::DK_Setups, "<InstrumentSetup"},
        {EXP::LandXmlWriterC::DK_Removed, "state=\"destroyed\""},
        {EXP::LandXmlWriterC::DK_Surfaces, "<Definition surfType=\"TIN\">"},
        {EXP::LandXmlWriterC::DK_Project, "<Project name=\"Pile\"/>"}};
    for (const int nMinor : {0, 1, 2})
    {
        for (const auto& [nKind, pszShown] : vecKinds)
        {
            SCOPED_TRACE(std::to_string(nMinor) + " " + pszShown);
            // A new writer for every case, so that no kind switched on earlier can help a later
            // one to pass.
            EXP::LandXmlWriterC oWriter(*m_poDb);
            oWriter.SetVersion(nMinor);
            oWriter.SetDataKind(nKind, true);
            const std::string strXml = Write(oWriter);
            ExpectValid(strXml, nMinor);
            EXPECT_NE(std::string::npos, strXml.find(pszShown));
        }
    }
}

// Each code the points use goes out once as a Feature, in the order the points first use it,
// however many codes the job has and however they alternate; a point without one adds none.
TEST_F(LandXmlWriterTest, EachCodeIsListedOnceInTheOrderFirstUsed)
{
    for (const int nCodes : {3, 9, 20})
    {
        SCOPED_TRACE(nCodes);
        // The framework runs SetUp once per test, so the job is thrown away and made again by
        // hand. Otherwise the points of the smaller count would still be there for the next one.
        TearDown();
        SetUp();
        std::vector<std::string> vecExpected;
        // Six points per code, so codes come back after others were used in between. Every fifth
        // point has none, which with 20 codes leaves C8, C3, C18 and C13 unused; the expected list
        // therefore holds only codes that really went to a point.
        for (int n = 0; n < 6 * nCodes; ++n)
        {
            // The codes first used in the order 0, 7, 14, ... of their numbers, not their own.
            const std::string strCode = n % 5 == 4 ? std::string() : "C" + std::to_string((n * 7) % nCodes);
            // Keeps the first use of each code. With 9 codes the list becomes C0, C7, C5, C3, C8,
            // C6, C4, C2, C1: C1 would be due at point 4, which has no code, and so first appears
            // at point 13.
            if (!strCode.empty() && std::find(vecExpected.begin(), vecExpected.end(), strCode) == vecExpected.end())
            {
                vecExpected.push_back(strCode);
            }
            // The temporary strings live until the end of the whole call, so the pointers from
            // GetWStr stay valid while StorePoint copies them into the point.
            StorePoint(StringC::FromUtf8("P" + std::to_string(n)).GetWStr(), 10.0 + n, 20.0, 1.0,
                       StringC::FromUtf8(strCode).GetWStr());
        }
        EXP::LandXmlWriterC oWriter(*m_poDb);
        oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Codes, true);
        const std::string strXml = Write(oWriter);
        std::vector<std::string> vecListed;
        // Kept in a variable, because the match iterators refer to the expression and do not copy
        // it.
        const std::regex oFeature("<Feature code=\"([^\"]*)\"/>");
        for (auto it = std::sregex_iterator(strXml.begin(), strXml.end(), oFeature); it != std::sregex_iterator(); ++it)
        {
            vecListed.push_back((*it)[1]);
        }
        // Compares whole lists, so a missing code, a code listed twice and a wrong order all fail.
        EXPECT_EQ(vecExpected, vecListed);
    }
}

TEST_F(LandXmlWriterTest, LengthsAndAnglesInTheChosenUnits)
{
    // One, ten and a hundred feet in metres: 0.3048, 3.048 and 30.48. In feet the point must read
    // "10 1 100", north first and without any trailing digits.
    StorePoint(L"P", 0.3048, 3.048, 30.48);
    struct CaseS
    {
        int m_nLinear;
        int m_nAngular;
        double m_dAngle;
        const char* pszUnits;
        const char* pszCoordinates;
        const char* pszAngle;
    };
    // 10 degrees, 30 minutes and 36 seconds in radians. The form dd.mmss gives 10.3036, whereas
    // decimal degrees would give 10.51, so the two cannot be mistaken for each other.
    const double dDms = (10.0 + 30.0 / 60.0 + 36.0 / 3600.0) * std::numbers::pi / 180.0;
    // Linear and angular unit numbers, the angle in radians, and the texts expected for them. The
    // negative angle checks that the sign survives the split into degrees, minutes and seconds.
    // The last row, with 9 for both units, comes out in metres and gons like the first: pi becomes
    // 200.
    const CaseS aCases[] = {
        {3, 2, std::numbers::pi / 2.0, "<Metric linearUnit=\"meter\"", "3.048 0.3048 30.48", "100"},
        {5, 4, dDms, "<Imperial linearUnit=\"foot\" areaUnit=\"squareFoot\"", "10 1 100", "10.3036"},
        {5, 4, -std::numbers::pi / 4.0, "angularUnit=\"decimal dd.mm.ss\"", "10 1 100", "-45"},
        {1, 3, std::numbers::pi, "<Metric linearUnit=\"millimeter\"", "3048 304.8 30480", "180"},
        {8, 1, 0.5, "<Imperial linearUnit=\"mile\"", "0 0 0", "0.5"},
        {9, 9, std::numbers::pi, "<Metric linearUnit=\"meter\"", "3.048 0.3048 30.48", "200"},
    };
    const ODM::DbObjectC oStation = StorePoint(L"S", 0.0, 0.0, 0.0);
    ODM::DbGenericResultC oSetup = m_poDb->CreateRecord(oStation, "TpsStation");
    ODM::DbGenericResultC oMeas = m_poDb->CreateRecord(m_poDb->FindPoint(L"P"), "TpsMeasurement");
    oMeas.SetField("Station", ODM::DbVariantC(ODM::VT_PointRef, oStation.GetId(), 0));
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszUnits);
        // The same measurement record is given a new angle for each case, so the job keeps a
        // single observation throughout.
        oMeas.SetField("Hz", ODM::DbVariantC(ODM::VT_Double, oCase.m_dAngle, ODM::UK_Angle));
        EXP::LandXmlWriterC oWriter(*m_poDb);
        oWriter.SetUnits(oCase.m_nLinear, oCase.m_nAngular);
        oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Setups, true);
        oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Observations, true);
        const std::string strXml = Write(oWriter);
        ExpectValid(strXml, 2);
        EXPECT_NE(std::string::npos, strXml.find(oCase.pszUnits)) << strXml;
        // The > before the numbers and the closing tag behind them pin down the whole text of a
        // point; "110 1 100" would not pass for "10 1 100".
        EXPECT_NE(std::string::npos, strXml.find(std::string(">") + oCase.pszCoordinates + "</CgPoint>")) << strXml;
        EXPECT_NE(std::string::npos, strXml.find(std::string("horizAngle=\"") + oCase.pszAngle + "\"")) << strXml;
    }
}

// Whatever unit the file is written in, the import reads the same coordinates back: the
// mile the writer divides by is the one the reader multiplies with.
TEST_F(LandXmlWriterTest, PointsWrittenInAnyUnitReadBackInMetres)
{
    // Large coordinates with many decimals, so a slightly different factor on the two sides would
    // show. A relative difference of one in a million would already move the east value by about 5
    // metres.
    StorePoint(L"FAR", 5432109.8765, 612345.4321, 1234.5678);
    for (int nLinear = 1; nLinear <= 8; ++nLinear)
    {
        SCOPED_TRACE(nLinear);
        EXP::LandXmlWriterC oWriter(*m_poDb);
        oWriter.SetUnits(nLinear, 2);
        LandXmlToJbX::LandXmlReaderC oReader;
        oReader.SetReadRoadDesign(false);
        // The point is looked for in m_vecPoints, so the job data is read while the road design is
        // left out.
        oReader.SetReadJobData(true);
        const LandXmlToJbX::LandXmlDesignC oDesign = oReader.ReadText(Write(oWriter));
        ASSERT_EQ(1U, oDesign.m_vecPoints.size());
        const LandXmlToJbX::LandXmlDesignC::CgPointS& oPoint = oDesign.m_vecPoints.front();
        // Neighbouring doubles near 5.4 million lie about 9.3e-10 apart, so this tolerance lets
        // the value be off by one step at most after dividing and multiplying.
        EXPECT_NEAR(5432109.8765, oPoint.dEast, 1e-9);
        EXPECT_NEAR(612345.4321, oPoint.dNorth, 1e-9);
        EXPECT_NEAR(1234.5678, oPoint.dHeight, 1e-9);
    }
}

TEST_F(LandXmlWriterTest, TextsOfAnyCharactersReadBackWhole)
{
    // Long enough to show a text that is cut off or overruns a buffer of a fixed, smaller size.
    const std::wstring strLong(300, L'x');
    // The name holds all five characters that XML has predefined entities for. The lookup by name
    // further down succeeds only if each was escaped on writing and came back as itself.
    StorePoint(L"A&<\"'>", 1.0, 2.0, 3.0, L"K\u00e4se \"1\"");
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"LONG";
    // XML 1.0 does not allow the character 1 in any form, so it must vanish. Tab and line break
    // are allowed, but a parser turns them into spaces when they stand bare in an attribute; to
    // read back as they were, they have to be written as character references.
    oPoint.m_strAnnotation = (L"line\tone\nline two\x01" + strLong).c_str();
    m_poDb->StorePoint(oPoint);
    EXP::LandXmlWriterC oWriter(*m_poDb);
    oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Description, true);
    const std::string strXml = Write(oWriter);
    ExpectValid(strXml, 2);
    pugi::xml_document oDocument;
    ASSERT_TRUE(oDocument.load_string(strXml.c_str()));
    const pugi::xml_node oPoints = oDocument.child("LandXML").child("CgPoints");
    // The bytes C3 A4 are the UTF-8 form of the a with two dots in the stored code. The quotes
    // inside the code must come back as well, although the attribute itself is delimited by
    // quotes.
    EXPECT_STREQ("K\xc3\xa4se \"1\"", oPoints.find_child_by_attribute("CgPoint", "name", "A&<\"'>").attribute("code").value());
    EXPECT_EQ("line\tone\nline two" + std::string(300, 'x'),
              oPoints.find_child_by_attribute("CgPoint", "name", "LONG").attribute("desc").value());
}

// A job another program wrote may hold texts that are no UTF-8: such bytes go out as the
// replacement character, and the document stays well formed.
TEST_F(LandXmlWriterTest, TextsThatAreNoUtf8GoOutAsReplacementCharacters)
{
    StorePoint(L"P1", 1.0, 2.0, 3.0, L"KERB");
    sqlite3* poSql = nullptr;
    // Opens the job's file a second time, directly through SQLite, because text passed in through
    // the job's own strings would reach the file properly encoded.
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READWRITE, nullptr));
    // CAST of a blob to TEXT keeps the bytes without checking them. FF never occurs in UTF-8, and
    // 80 is a continuation byte with nothing before it to continue. There is no WHERE, as the job
    // holds just this one point.
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(poSql, "UPDATE points SET name = CAST(X'5031FF' AS TEXT), code = CAST(X'4B80' AS TEXT)",
                                      nullptr, nullptr, nullptr));
    sqlite3_close(poSql);
    EXP::LandXmlWriterC oWriter(*m_poDb);
    oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Codes, true);
    const std::string strXml = Write(oWriter);
    ExpectValid(strXml, 2);
    pugi::xml_document oDocument;
    ASSERT_TRUE(oDocument.load_string(strXml.c_str()));
    const pugi::xml_node oPoints = oDocument.child("LandXML").child("CgPoints");
    const pugi::xml_node oPoint = oPoints.child("CgPoint");
    // EF BF BD is the UTF-8 form of U+FFFD. The readable part before the bad byte has to stay, and
    // one bad byte gives one replacement character.
    EXPECT_STREQ("P1\xEF\xBF\xBD", oPoint.attribute("name").value());
    EXPECT_STREQ("K\xEF\xBF\xBD", oPoint.attribute("code").value());
    // The code list must show the code in the same form as the point does, or the Feature would no
    // longer match the point that uses it.
    EXPECT_STREQ("K\xEF\xBF\xBD", oPoints.child("Feature").attribute("code").value());
}

TEST_F(LandXmlWriterTest, NumbersInTheirShortestExactForm)
{
    for (const double dValue : {0.1, 1e-7, 123456789.123, -0.0, 1.0 / 3.0})
    {
        const std::string strText = EXP::LandXmlWriterC::FormatNumber(dValue);
        // The text has to lead back to the very same double. Negative zero passes here even
        // without its sign, because it compares equal to zero; the check after the loop settles
        // how it is written.
        EXPECT_EQ(dValue, std::stod(strText)) << strText;
    }
    EXPECT_EQ("0", EXP::LandXmlWriterC::FormatNumber(-0.0));
    // The shortest text that is still exact: 0.1 must not be spelled out to seventeen digits.
    EXPECT_EQ("0.1", EXP::LandXmlWriterC::FormatNumber(0.1));
}

TEST_F(LandXmlWriterTest, TheFileIsReplacedOnlyWhenWrittenWhole)
{
    const std::filesystem::path oTarget = m_oRoot / "out.xml";
    std::ofstream(oTarget) << "old";
    // Opens the file anew on each call, so it sees what stands under the name at that moment, even
    // if the file was replaced by another one.
    const auto fnRead = [&oTarget]() {
        std::ifstream oFile(oTarget);
        return std::string(std::istreambuf_iterator<char>(oFile), {});
    };
    // The callback has already written something when it reports failure. The target must keep its
    // old content, so the text may not go straight into it.
    EXPECT_FALSE(EXP::WriteFileWhole(oTarget, [](std::ostream& oOut) {
        oOut << "half";
        return false;
    }));
    EXPECT_EQ("old", fnRead());
    // The callback succeeds but the folder does not exist, so the failure has to come from
    // creating or placing the file, and the folder must not be made on the way.
    EXPECT_FALSE(EXP::WriteFileWhole(m_oRoot / "no-folder" / "out.xml", [](std::ostream&) { return true; }));
    EXPECT_TRUE(EXP::WriteFileWhole(oTarget, [](std::ostream& oOut) {
        oOut << "new";
        return true;
    }));
    EXPECT_EQ("new", fnRead());
    // Nothing is left beside the target.
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(m_oRoot), {}));
}
} // namespace

namespace
{
TEST_F(LandXmlWriterTest, ADesignJobsAlignmentsReadBackAsTheyWere)
{
    FillJob();
    for (const short nSubKind : {ODM::DbJobC::JSK_Corvane_Road, ODM::DbJobC::JSK_Corvane_Rail,
                                 ODM::DbJobC::JSK_Corvane_Tunnel})
    {
        SCOPED_TRACE(nSubKind);
        // The sub-kind's number goes into the name, as all three designs are created on one
        // connection within the same test.
        const std::wstring strJob = L"Design" + std::to_wstring(nSubKind);
        std::unique_ptr<ODM::DbDatabaseC> poDesign = ImportDesign(strJob.c_str(), nSubKind, DESIGN_XML);
        // In metres and in feet: the import takes the file's unit back to metres.
        for (const int nLinear : {3, 6})
        {
            EXP::LandXmlWriterC oWriter(*m_poDb);
            oWriter.SetUnits(nLinear, 2);
            // The writer gets a bare pointer, so the design job has to live as long as the writer
            // uses it. Points still come from the Pile job; the design job adds its alignments.
            oWriter.SetDesignJob(poDesign.get());
            const std::string strXml = Write(oWriter);
            ExpectValid(strXml, 2);
            // CL and R1 to R4 of the design text.
            EXPECT_EQ(5, oWriter.GetStatistics().m_lAlignments);
            EXPECT_EQ(3, oWriter.GetStatistics().m_lPoints);
            for (const char* pszShown : {"<Spiral", "spiType=\"bloss\"", "spiType=\"cubicParabola\"", "<Curve",
                                         "rot=\"cw\"", "<ParaCurve", "<CircCurve", "<StaEquation"})
            {
                EXPECT_NE(std::string::npos, strXml.find(pszShown)) << pszShown;
            }
            // Sub-kind and unit are both in the name, so every import gets a job and an input file
            // of its own.
            const std::wstring strBack = strJob + L"Back" + std::to_wstring(nLinear);
            std::unique_ptr<ODM::DbDatabaseC> poBack = ImportDesign(strBack.c_str(), nSubKind, strXml);
            // Compares two imported jobs, the first from the design text and the second from the
            // written file. What the import itself does to the design happens on both sides, so a
            // difference points to the way out and back.
            ExpectSameDesign(*poDesign, *poBack);
        }
    }
}

TEST_F(LandXmlWriterTest, TheDesignGoesOnlyIntoLandXml12)
{
    std::unique_ptr<ODM::DbDatabaseC> poDesign = ImportDesign(L"Road", ODM::DbJobC::JSK_Corvane_Road, DESIGN_XML);
    for (const int nMinor : {0, 1})
    {
        EXP::LandXmlWriterC oWriter(*m_poDb);
        oWriter.SetVersion(nMinor);
        // Setting a design job for these versions is no error: Write still succeeds and the
        // document stays valid, just without the alignments.
        oWriter.SetDesignJob(poDesign.get());
        const std::string strXml = Write(oWriter);
        ExpectValid(strXml, nMinor);
        EXPECT_EQ(std::string::npos, strXml.find("<Alignments"));
        EXPECT_EQ(0, oWriter.GetStatistics().m_lAlignments);
    }
}

TEST_F(LandXmlWriterTest, ADtmJobsTerrainModelsBecomeSurfacesBesideTheJobsOwn)
{
    FillJob();
    // The points are given as north, east, height, so "0 10 6" is the point at east 10 with height
    // 6 that the checks on vecPoints[1] expect.
    const std::string strTin =
        "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">"
        "<Units><Metric linearUnit=\"meter\"/></Units><Surfaces><Surface name=\"Terrain\"><Definition surfType=\"TIN\">"
        "<Pnts><P id=\"1\">0 0 5</P><P id=\"2\">0 10 6</P><P id=\"3\">10 0 7</P></Pnts>"
        "<Faces><F>1 2 3</F></Faces></Definition></Surface></Surfaces></LandXML>\n";
    std::unique_ptr<ODM::DbDatabaseC> poDtm = ImportDesign(L"Dtm", ODM::DbJobC::JSK_Dtm, strTin);
    for (const bool bOwn : {false, true})
    {
        SCOPED_TRACE(bOwn);
        EXP::LandXmlWriterC oWriter(*m_poDb);
        // Concerns the Pile job's own surfaces only. With it off, the terrain of the design job
        // must still be written, which gives one surface; with it on, Ground joins it and makes
        // two.
        oWriter.SetDataKind(EXP::LandXmlWriterC::DK_Surfaces, bOwn);
        oWriter.SetDesignJob(poDtm.get());
        const std::string strXml = Write(oWriter);
        ExpectValid(strXml, 2);
        EXPECT_EQ(std::string::npos, strXml.find("<Alignments"));
        LandXmlToJbX::LandXmlReaderC oReader;
        oReader.SetReadRoadDesign(false);
        const LandXmlToJbX::LandXmlDesignC oRead = oReader.ReadText(strXml);
        ASSERT_EQ(bOwn ? 2U : 1U, oRead.m_vecSurfaces.size());
        // The last surface is the design job's in both cases, so this also checks that the job's
        // own surfaces go out before it.
        const LandXmlToJbX::LandXmlDesignC::SurfaceS& oTerrain = oRead.m_vecSurfaces.back();
        EXPECT_EQ("Terrain", oTerrain.strName);
        ASSERT_EQ(3U, oTerrain.vecPoints.size());
        EXPECT_EQ(10.0, oTerrain.vecPoints[1].dEast);
        EXPECT_EQ(6.0, oTerrain.vecPoints[1].dHeight);
        EXPECT_EQ(bOwn ? 2 : 1, oWriter.GetStatistics().m_lSurfaces);
    }
}
} // namespace

/*
 * Writes a LandXML design into a fresh job and reads the stored records back, to show that storage
 * keeps numbers, names and references as they were. The fixture parses the demo road into
 * m_oDesign, and a test writes the part it needs with JobWriterC: road design, surfaces or lines.
 * Reading back goes through RoadJobReaderC, which gives plain structures to compare field by
 * field, or through JobLoaderC, which gives the library's own stringlines and layers. A test that
 * needs other input changes m_oDesign, or a copy of it, before writing.
 */
#include "GMP/CircularArcC.h"
#include "KRT/JobLoaderC.h"
#include "KRT/RoadJobReaderC.h"
#include "LandXmlToJbX/JobWriterC.h"
#include "LandXmlToJbX/LandXmlReaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <filesystem>
#include <memory>

using namespace LandXmlToJbX;

namespace
{
class RoadJobLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name make up the folder's name, so tests running side by
        // side do not share a data root.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("lxml-layout-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left; a folder that
        // does not exist is no error here.
        std::filesystem::remove_all(m_oDir);
        // Set before the connection is opened and the job created, so that both already work under
        // the test's own folder.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Job"), ODM::DEV_LocalMemory));
        m_poDatabase = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDatabase->OpenJob(StringC(L"Job"));

        LandXmlReaderC oReader;
        m_oDesign = oReader.ReadFile(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml");
    }
    void TearDown() override
    {
        // The database was built on a pointer to the connection, so it goes first; the folder is
        // removed last, when neither is in use any more.
        m_poDatabase.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection it was given, because members are destroyed in reverse order.
    std::unique_ptr<ODM::DbDatabaseC> m_poDatabase;
    // Parsed anew for each test, so a test may change it without touching the others.
    LandXmlDesignC m_oDesign;
};

// What the converter writes, the library's reading gives back unchanged, to the last bit.
TEST_F(RoadJobLayoutTest, DesignComesBackExactly)
{
    JobWriterC(*m_poDatabase).WriteRoadDesign(m_oDesign, nullptr);
    const auto vecLayers = KRT::RoadJobReaderC::FindLayerRecords(*m_poDatabase);
    // The first record is indexed below, so a job without a layer record has to stop the test
    // here.
    ASSERT_EQ(vecLayers.size(), 1u);
    const KRT::RoadJobReaderC::LayerS oLayer = KRT::RoadJobReaderC::ReadLayer(vecLayers[0]);
    EXPECT_EQ(oLayer.strName, StringC(L"Finished"));
    ASSERT_EQ(oLayer.vecLines.size(), 5u);

    const std::vector<ODM::DbObjectC> vecLines = KRT::RoadJobReaderC::FindStringlines(*m_poDatabase);
    ASSERT_EQ(vecLines.size(), m_oDesign.m_vecAlignments.size());
    EXPECT_EQ(oLayer.ulCentrelineId, vecLines[2].GetId());  // CL is the third alignment of the file
    // The layer refers to its lines by record id, so its first entry must carry the id of the
    // first stored alignment.
    EXPECT_EQ(oLayer.vecLines[0].ulId, vecLines[0].GetId());
    // Index i pairs a stored line with its alignment: FindStringlines is expected to give the
    // lines in the order of the design.
    for (size_t i = 0; i < m_oDesign.m_vecAlignments.size(); ++i)
    {
        const LandXmlDesignC::AlignmentS& oExpected = m_oDesign.m_vecAlignments[i];
        ODM::DbFeatureC oFeature;
        ASSERT_TRUE(m_poDatabase->LoadFeature(vecLines[i], oFeature));
        KRT::RoadJobReaderC::StringlineS oLine;
        ASSERT_TRUE(KRT::RoadJobReaderC::ReadStringline(*m_poDatabase, oFeature, oLine));
        EXPECT_EQ(oLine.ulId, vecLines[i].GetId());
        EXPECT_EQ(oLine.strName.ToUtf8(), oExpected.strName);
        ASSERT_EQ(oLine.vecHz.size(), oExpected.vecHz.size());
        for (size_t k = 0; k < oLine.vecHz.size(); ++k)
        {
            const auto& a = oLine.vecHz[k];
            const auto& b = oExpected.vecHz[k];
            // Compared with EXPECT_EQ and without a tolerance: a value rounded or computed again
            // on its way through the job fails here, however small the difference.
            EXPECT_EQ(a.nKind, b.eKind);
            EXPECT_EQ(a.nSpiral, b.eSpiral);
            EXPECT_EQ(a.dStation, b.dStation);
            EXPECT_EQ(a.dLength, b.dLength);
            EXPECT_EQ(a.dStartEast, b.oStart.dEast);
            EXPECT_EQ(a.dStartNorth, b.oStart.dNorth);
            EXPECT_EQ(a.dStartDirection, b.dStartDirection);
            EXPECT_EQ(a.dStartCurvature, b.dStartCurvature);
            EXPECT_EQ(a.dEndCurvature, b.dEndCurvature);
            EXPECT_EQ(a.dEndEast, b.oEnd.dEast);
        }
        ASSERT_EQ(oLine.vecVt.size(), oExpected.vecVt.size());
        for (size_t k = 0; k < oLine.vecVt.size(); ++k)
        {
            EXPECT_EQ(oLine.vecVt[k].nKind, oExpected.vecVt[k].eKind);
            EXPECT_EQ(oLine.vecVt[k].dStartHeight, oExpected.vecVt[k].dStartHeight);
            EXPECT_EQ(oLine.vecVt[k].dEndGrade, oExpected.vecVt[k].dEndGrade);
        }
    }
}

// Faces name their points by index, so the order of the points has to survive as well as their
// values. The corners of a face must also come back in the same order, since a rotated triple
// fails although it is the same triangle.
TEST_F(RoadJobLayoutTest, TerrainModelComesBackExactly)
{
    JobWriterC(*m_poDatabase).WriteSurfaces(m_oDesign, nullptr);
    const auto vecModels = KRT::RoadJobReaderC::ReadTerrainModels(*m_poDatabase);
    ASSERT_EQ(vecModels.size(), 1u);
    const LandXmlDesignC::SurfaceS& oSurface = m_oDesign.m_vecSurfaces[0];
    EXPECT_EQ(vecModels[0].strName, StringC(L"DemoGround"));
    ASSERT_EQ(vecModels[0].vecPoints.size(), oSurface.vecPoints.size());
    ASSERT_EQ(vecModels[0].vecFaces.size(), oSurface.vecFaces.size());
    for (size_t i = 0; i < oSurface.vecPoints.size(); ++i)
    {
        EXPECT_EQ(vecModels[0].vecPoints[i][0], oSurface.vecPoints[i].dEast);
        EXPECT_EQ(vecModels[0].vecPoints[i][1], oSurface.vecPoints[i].dNorth);
        EXPECT_EQ(vecModels[0].vecPoints[i][2], oSurface.vecPoints[i].dHeight);
    }
    for (size_t i = 0; i < oSurface.vecFaces.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(vecModels[0].vecFaces[i][k], oSurface.vecFaces[i].an[k]);
}

// A line written by the converter brings its own elements, here five for "CL", while a plain
// polyline has vertices alone and its elements must be worked out from them. Both ways are tried
// first with the reader and then with the loader.
TEST_F(RoadJobLayoutTest, DataJobLineIsReadFromItsElementsOrItsVertices)
{
    JobWriterC(*m_poDatabase).WriteLines(m_oDesign, nullptr);
    // A line stored by another application: a plain polyline with heights.
    ODM::DbFeatureC oFeature;
    oFeature.SetName(StringC(L"Kerb"));
    oFeature.SetType(8);
    std::vector<ODM::DbVertexS> vecVertices(3);
    // The first leg runs 30 m east and 40 m north, so it is 50 m long, and rises 1 m; the second
    // runs 20 m north and rises 0.5 m. The expected lengths, stations and grades below follow from
    // this.
    vecVertices[0] = {100.0, 200.0, 10.0};
    vecVertices[1] = {130.0, 240.0, 11.0};
    vecVertices[2] = {130.0, 260.0, 11.5};
    oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, vecVertices);
    const ODM::DbObjectC oKerb = m_poDatabase->InsertFeature(oFeature);

    KRT::RoadJobReaderC::StringlineS oLine;
    ASSERT_TRUE(KRT::RoadJobReaderC::ReadStringline(*m_poDatabase, oFeature, oLine));
    EXPECT_EQ(oLine.ulId, oKerb.GetId());
    ASSERT_EQ(oLine.vecHz.size(), 2u);
    EXPECT_DOUBLE_EQ(oLine.vecHz[0].dLength, 50.0);
    EXPECT_DOUBLE_EQ(oLine.vecHz[1].dStation, 50.0);
    ASSERT_EQ(oLine.vecVt.size(), 2u);
    // A rise from 10 to 11 over the first 50 m, that is a grade of 0.02.
    EXPECT_DOUBLE_EQ(oLine.vecVt[0].dStartGrade, 1.0 / 50.0);

    ODM::DbFeatureC oCentre;
    ASSERT_TRUE(m_poDatabase->LoadFeature(m_poDatabase->FindFeature(StringC(L"CL"), 8), oCentre));
    // The structure still holds the kerb's two elements, so the reader has to replace them: adding
    // to them would give seven instead of five.
    ASSERT_TRUE(KRT::RoadJobReaderC::ReadStringline(*m_poDatabase, oCentre, oLine));
    EXPECT_EQ(oLine.vecHz.size(), 5u);
    EXPECT_EQ(oLine.vecHz[1].nKind, 2);

    // Through the library's loading, as the road loader takes a data-job line (kind 8).
    KRT::JobLoaderC oLoader;
    GMP::RefCountPtrC<KRT::StringlineC> spKerb;
    ASSERT_TRUE(oLoader.LoadStringline(spKerb, m_poDatabase.get(), m_poDatabase->GetJobPath(), &oFeature, 8));
    EXPECT_EQ(spKerb->GetUniqueId(), oKerb.GetId());
    EXPECT_EQ(spKerb->GetStringlineName(), "Kerb");
    EXPECT_DOUBLE_EQ(spKerb->GetLength(), 70.0);
    // 60 m is 10 m into the second leg, halfway along its 20 m: 11 + 0.5 / 2 = 11.25.
    EXPECT_NEAR(spKerb->GetHeightAtDistance(60.0).GetDbl(), 11.25, 1e-9);
    GMP::RefCountPtrC<KRT::StringlineC> spCentre;
    ASSERT_TRUE(oLoader.LoadStringline(spCentre, m_poDatabase.get(), m_poDatabase->GetJobPath(), &oCentre, 8));
    EXPECT_EQ(spCentre->GetHorizontalCount(), 5u);
    EXPECT_NEAR(spCentre->GetLength(), 540.0, 1e-6);
    // A feature without line geometry gives no stringline.
    ODM::DbFeatureC oPointLike;
    // It gets a name but no geometry; the loader must answer false and leave the pointer empty.
    oPointLike.SetName(StringC(L"Nothing"));
    m_poDatabase->InsertFeature(oPointLike);
    GMP::RefCountPtrC<KRT::StringlineC> spNone;
    EXPECT_FALSE(oLoader.LoadStringline(spNone, m_poDatabase.get(), m_poDatabase->GetJobPath(), &oPointLike, 8));
    EXPECT_FALSE(spNone);
}
} // namespace

namespace
{
// A design that another reader may hand over: a number that is not finite is never stored.
TEST_F(RoadJobLayoutTest, ANumberThatIsNotFiniteIsNeverWritten)
{
    const double dNaN = std::nan("");
    // Each entry spoils one number in a different place: a curvature, a length, a grade, a start
    // point and a surface point's height. NaN and both infinities occur, so a check for NaN alone
    // would not pass.
    const std::function<void(LandXmlDesignC&)> aSpoil[] = {
        [&](LandXmlDesignC& o) { o.m_vecAlignments[0].vecHz[2].dStartCurvature = dNaN; },
        [&](LandXmlDesignC& o) { o.m_vecAlignments[1].vecHz[0].dLength = HUGE_VAL; },
        [&](LandXmlDesignC& o) { o.m_vecAlignments[0].vecVt[1].dEndGrade = dNaN; },
        [&](LandXmlDesignC& o) { o.m_vecAlignments[0].vecHz[0].oStart.dEast = -HUGE_VAL; },
        [&](LandXmlDesignC& o) { o.m_vecSurfaces[0].vecPoints[3].dHeight = dNaN; }};
    for (size_t i = 0; i < std::size(aSpoil); ++i)
    {
        SCOPED_TRACE(i);
        // A new copy for each case, so that a case fails by its own spoilt number and not by one
        // left from the case before.
        LandXmlDesignC oDesign = m_oDesign;
        aSpoil[i](oDesign);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        JobWriterC oWriter(*m_poDatabase);
        // The two writes share one block because the last case spoils a surface and the others an
        // alignment; it is enough that one of the calls throws. An exception derived from
        // std::runtime_error is accepted too.
        EXPECT_THROW(
            {
                oWriter.WriteRoadDesign(oDesign, nullptr);
                oWriter.WriteSurfaces(oDesign, nullptr);
            },
            std::runtime_error);
    }
}
} // namespace

namespace
{
// Builds a line that stands at one station and carries a cross profile. An arc's last number is
// its signed radius: -5 comes back as radius 5, clockwise. The chord is 10 m long, like the
// opening from -5 to 5.
LandXmlDesignC::AlignmentS Profile(const std::string& strName, double dStation)
{
    LandXmlDesignC::AlignmentS oProfile;
    oProfile.strName = strName;
    oProfile.dStartStation = dStation;
    // A wall up the left, a roof arc turning right over the top, a wall down the right.
    oProfile.vecProfile = {{LandXmlDesignC::PK_Line, -5.0, 0.0, -5.0, 3.0, 0.0},
                           {LandXmlDesignC::PK_Arc, -5.0, 3.0, 5.0, 3.0, -5.0},
                           {LandXmlDesignC::PK_Line, 5.0, 3.0, 5.0, 0.0, 0.0}};
    oProfile.vecChord = {{100.0, 205.0}, {100.0, 195.0}};
    return oProfile;
}
} // namespace

// Design profiles and a layer's superelevation come back through the library's loading:
// a line of one station with its profile curve, the other lines without one.
TEST_F(RoadJobLayoutTest, DesignProfilesAndSuperelevationComeBack)
{
    m_oDesign.m_vecSectionLines = {Profile("Lining 25.000", 25.0), Profile("Lining 50.000", 50.0)};
    LandXmlDesignC::LayerS& oLayer = m_oDesign.m_vecLayers.front();
    // The layer takes its members by name, so these must match the names given to the section
    // lines exactly.
    oLayer.vecIncluded.insert(oLayer.vecIncluded.end(), {"Lining 25.000", "Lining 50.000"});
    oLayer.bRotateProfiles = true;
    // Chainage, rotation, then offset and height of the rotation point. Chainage 40 stands before
    // 10 on purpose: the records are expected in the order written, not sorted.
    oLayer.vecSuperelevations = {{40.0, 0.02, 1.0, 2.0}, {10.0, -0.01, 0.0, 0.5}};
    JobWriterC(*m_poDatabase).WriteRoadDesign(m_oDesign, nullptr);

    const auto vecLayerRecords = KRT::RoadJobReaderC::FindLayerRecords(*m_poDatabase);
    ASSERT_EQ(vecLayerRecords.size(), 1u);
    EXPECT_TRUE(KRT::RoadJobReaderC::ReadLayer(vecLayerRecords[0]).bRotateProfiles);
    const auto vecSuper = KRT::RoadJobReaderC::ReadSuperelevations(*m_poDatabase);
    ASSERT_EQ(vecSuper.size(), 2u);
    // The superelevation must point to the layer's record, since it is read from the job as a
    // whole and not through the layer.
    EXPECT_EQ(vecSuper[0].GetLayer().GetId(), vecLayerRecords[0].GetId());
    EXPECT_DOUBLE_EQ(vecSuper[0].GetChainage(), 40.0);
    EXPECT_DOUBLE_EQ(vecSuper[0].GetRotation(), 0.02);
    EXPECT_DOUBLE_EQ(vecSuper[0].GetRotationPointOffset(), 1.0);
    EXPECT_DOUBLE_EQ(vecSuper[0].GetRotationPointHeight(), 2.0);
    EXPECT_DOUBLE_EQ(vecSuper[1].GetChainage(), 10.0);

    KRT::JobLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    ASSERT_TRUE(oLoader.LoadLayers(m_poDatabase.get(), m_poDatabase->GetJobPath(), oLayers, false));
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ASSERT_TRUE(oLayers.GetItem(0, spLayer));
    size_t nProfiles = 0;
    for (size_t i = 0; i < spLayer->GetStringlineCount(); ++i)
    {
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = spLayer->GetStringline(i);
        const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = spLine->GetPolyline().GetVerticalAlignment();
        // Searching backwards from position 0 can match at the very start alone, so this asks
        // whether the name begins with "Lining".
        if (spLine->GetStringlineName().rfind("Lining", 0) != 0)
        {
            EXPECT_FALSE(spCurve) << spLine->GetStringlineName();
            continue;
        }
        ++nProfiles;
        const KRT::ChainageInfoC oInfo = spLine->GetChainageInfo();
        // The line has no extent along the road, so it starts and ends at the same chainage.
        EXPECT_DOUBLE_EQ(oInfo.oStartChainage.GetDbl(), oInfo.oEndChainage.GetDbl());
        EXPECT_DOUBLE_EQ(oInfo.oStartChainage.GetDbl(), spLine->GetStringlineName() == "Lining 25.000" ? 25.0 : 50.0);
        ASSERT_TRUE(spCurve);
        ASSERT_EQ(spCurve->GetSegmentCount(), 3u);
        EXPECT_EQ(spCurve->GetSegment(0)->GetGeometryType(), GMP::GeometryBaseC::GT_LineSegment);
        ASSERT_EQ(spCurve->GetSegment(1)->GetGeometryType(), GMP::GeometryBaseC::GT_CircularArcSegment);
        // The cast is unchecked and relies on the geometry type asserted just before.
        const auto* poArc = static_cast<const GMP::CircularArcC*>(spCurve->GetSegment(1));
        EXPECT_DOUBLE_EQ(poArc->GetRadius(), 5.0);
        EXPECT_TRUE(poArc->IsClockwise());
        // The roof rises over the top: its middle is 5 m above the springing line.
        GMP::Point3DC oTop;
        // The arc is a half circle around (0, 3) from (-5, 3) to (5, 3), so half its length leads
        // to (0, 3 + 5). An arc turned the other way would give -2.
        ASSERT_EQ(poArc->ComputePointAlongCurve(poArc->GetLength() / 2.0, 0.0, oTop), GMP::GMP_S_OK);
        EXPECT_NEAR(oTop.GetX(), 0.0, 1e-9);
        EXPECT_NEAR(oTop.GetY(), 8.0, 1e-9);
        EXPECT_DOUBLE_EQ(spCurve->GetToPoint().GetX(), 5.0);
        EXPECT_DOUBLE_EQ(spCurve->GetToPoint().GetY(), 0.0);
    }
    // Without this count the test would pass even if neither profile line had been loaded.
    EXPECT_EQ(nProfiles, 2u);
}

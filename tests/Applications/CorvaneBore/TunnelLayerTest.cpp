// The tunnel layer: the profile at a chainage found among the design profiles, interpolated
// element by element, the last one beyond it, rotated by the superelevation; and the tunnel
// loader that makes it from a job.
#include "CVN_Layer.h"
#include "CVN_ProfileRotation.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelLoader.h"
#include "CVN_TunnelObjectWizardModel.h"

#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/UndefinedValue.h"
#include "LandXmlToJbX/JobWriterC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

using TM = CVN::TunnelConfigModelC;
using TL = CVN::TunnelLayerC;

namespace
{
// The centreline has this height along its whole length, so a profile's own heights come back by
// subtracting it.
constexpr double CENTRE_HEIGHT = 100.0;
// The profiles count on from this id, so the first one added gets 2.
constexpr std::uint32_t CENTRE_ID = 1;

GMP::Point3DC P(double x, double y) { return GMP::Point3DC(x, y); }

GMP::LineC Line(double x1, double y1, double x2, double y2) { return GMP::LineC(P(x1, y1), P(x2, y2)); }

// The arc from its end points, radius and direction. A creation that fails is recorded as a test
// failure, but the arc is still returned.
GMP::CircularArcC Arc(double x1, double y1, double x2, double y2, double dRadius, bool bClockwise)
{
    GMP::CircularArcC oArc;
    EXPECT_EQ(GMP::GMP_S_OK, oArc.Create(P(x1, y1), P(x2, y2), dRadius, bClockwise));
    return oArc;
}

using SegmentsT = std::vector<const GMP::SegmentC*>;

// A design profile as the loading makes it: a line of one station with its profile curve.
GMP::RefCountPtrC<KRT::StringlineC> Profile(std::uint32_t ulId, double dStation, const SegmentsT& vecSegments)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName("P" + std::to_string(ulId));
    // The station is kept as the line's start chainage; the curve itself knows only offsets and
    // heights.
    spLine->SetStartChainage(dStation);
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
    for (const GMP::SegmentC* poSegment : vecSegments)
        EXPECT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(*poSegment));
    spLine->SetProfileCurve(spCurve);
    // The base pointer takes its own reference from the raw pointer before spLine lets go of the
    // line.
    return GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get());
}

// The normal line at a chainage of the centreline running east along y = 0.
GMP::LineC NormalAt(double dChainage) { return Line(dChainage, 5.0, dChainage, -5.0); }

// Builds a layer by hand on a straight, level centreline, so that offsets and heights can be read
// directly from the section's nodes. A test adds profiles with Add, cuts a section with Compute
// and reads it through ProfileNodes and EdgeRadius.
class TunnelLayerTest : public ::testing::Test
{
protected:
    // Some tests call this again to start with an empty layer. The id counter is not reset then,
    // so later profiles simply get higher ids.
    void SetUp() override
    {
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        Config()->SetDefaults();
        m_spLayer = new TL();
        GMP::RefCountPtrC<CV::RoadStringlineC> spCentre(new CV::RoadStringlineC());
        spCentre->SetUniqueId(CENTRE_ID);
        spCentre->SetStringlineName("CL");
        // Long enough for the profile at 69,999 m in the long tunnel test.
        ASSERT_TRUE(spCentre->AddHorizontalElement(Line(0.0, 0.0, 100000.0, 0.0)));
        ASSERT_TRUE(spCentre->AddVerticalElement(Line(0.0, CENTRE_HEIGHT, 100000.0, CENTRE_HEIGHT)));
        ASSERT_TRUE(m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCentre.Get())));
        m_spLayer->SetCentrelineId(CENTRE_ID);
        m_spLayer->SetCentreline(CV::ElementIdentityC(CENTRE_ID, CV::ElementIdentityC::SD_RoadJob));
    }
    void TearDown() override
    {
        Config()->SetDefaults();
        UTL::SetReportSink(nullptr);
    }
    static TM* Config() { return dynamic_cast<TM*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration)); }
    static CVN::TunnelObjectWizardModelC* Task()
    {
        return dynamic_cast<CVN::TunnelObjectWizardModelC*>(
            CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
    }
    void Add(double dStation, const SegmentsT& vecSegments)
    {
        // The id is raised before use, so the centreline keeps its own.
        ASSERT_TRUE(m_spLayer->AddStringline(Profile(++m_ulNextId, dStation, vecSegments)));
    }
    // The section at a chainage and the profile error it leaves.
    long Compute(double dChainage, CV::CrossSectionC& oSection)
    {
        // The error is kept in the shared task model. Writing -1 first makes sure that what is
        // read afterwards comes from this computation, or is still -1 if it set nothing.
        Task()->SetProfileError(-1);
        m_spLayer->ComputeCrossSection(NormalAt(dChainage), KRT::ChainageC(dChainage), oSection);
        return Task()->GetProfileError();
    }
    // The profile's nodes after the centreline node, relative to the centreline's height.
    static std::vector<GMP::Point3DC> ProfileNodes(const CV::CrossSectionC& oSection)
    {
        std::vector<GMP::Point3DC> vecNodes;
        // Node 0 is the centreline node and is skipped; a section with no node, or with that one
        // only, gives an empty list.
        for (size_t i = 1; i < oSection.GetNodeCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
            EXPECT_TRUE(oSection.GetNode(i, spNode));
            vecNodes.push_back(P(spNode->GetOffset().GetDbl(), spNode->GetHeight().GetDbl() - CENTRE_HEIGHT));
        }
        return vecNodes;
    }
    static double EdgeRadius(const CV::CrossSectionC& oSection, size_t nIndex)
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        EXPECT_TRUE(oSection.GetEdge(nIndex, spEdge));
        // The radius belongs to the derived edge class, hence the cast. Its sign tells the
        // direction, and a straight edge has an undefined radius.
        return dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get())->GetRadius();
    }

    GMP::RefCountPtrC<TL> m_spLayer;
    std::uint32_t m_ulNextId = CENTRE_ID;
};

TEST_F(TunnelLayerTest, TheProfileAtAChainageIsFoundInterpolatedOrTheLast)
{
    // Both profiles are a wall, a floor and a wall, three segments in the same order, so each
    // element has its partner in the other profile.
    const GMP::LineC a1 = Line(-5, 4, -5, 0), a2 = Line(-5, 0, 5, 0), a3 = Line(5, 0, 5, 4);
    const GMP::LineC b1 = Line(-10, 6, -10, 0), b2 = Line(-10, 0, 10, 0), b3 = Line(10, 0, 10, 6);
    Add(10.0, {&a1, &a2, &a3});
    Add(30.0, {&b1, &b2, &b3});
    struct CaseS
    {
        double dChainage;
        long lCode;
        std::vector<GMP::Point3DC> vecNodes;
    };
    // At 20 the share is (20 - 10) / (30 - 10) = 0.5: the offset goes from -5 to -10 and gives
    // -7.5, the wall's top from 4 to 6 and gives 5. Before the first profile there is nothing to
    // interpolate from, while beyond the last one its shape is kept.
    const CaseS aoCases[] = {
        {5.0, TL::PC_NoProfile, {}},                                        // before the first
        {10.0, TL::PC_Ok, {P(-5, 4), P(-5, 0), P(5, 0), P(5, 4)}},          // at a profile: t = 0
        {20.0, TL::PC_Ok, {P(-7.5, 5), P(-7.5, 0), P(7.5, 0), P(7.5, 5)}},  // halfway
        {30.0, TL::PC_Ok, {P(-10, 6), P(-10, 0), P(10, 0), P(10, 6)}},      // at the last
        {45.0, TL::PC_Ok, {P(-10, 6), P(-10, 0), P(10, 0), P(10, 6)}},      // beyond it
    };
    for (const CaseS& oCase : aoCases)
    {
        CV::CrossSectionC oSection;
        EXPECT_EQ(oCase.lCode, Compute(oCase.dChainage, oSection)) << oCase.dChainage;
        ASSERT_GE(oSection.GetNodeCount(), 1u) << "the centreline node carries the reference height";
        const std::vector<GMP::Point3DC> vecNodes = ProfileNodes(oSection);
        ASSERT_EQ(oCase.vecNodes.size(), vecNodes.size()) << oCase.dChainage;
        for (size_t i = 0; i < vecNodes.size(); ++i)
        {
            EXPECT_NEAR(oCase.vecNodes[i].GetX(), vecNodes[i].GetX(), 1e-9) << oCase.dChainage << " node " << i;
            EXPECT_NEAR(oCase.vecNodes[i].GetY(), vecNodes[i].GetY(), 1e-9) << oCase.dChainage << " node " << i;
        }
        // Three joined segments give four nodes and three edges; without a profile there is no
        // edge.
        EXPECT_EQ(oCase.vecNodes.empty() ? 0u : 3u, oSection.GetEdgeCount());
    }
    // A chainage before the first profile is told by its code alone, not by an assertion.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Between two arcs the radius itself is interpolated: 4 + 0.5 * (6 - 4) = 5. Between a line and an
// arc it is the squared curvature, counted from 0 at the line: a quarter of the way to radius 4
// gives 0.25 / 16 = 1 / 64, so radius 8.
TEST_F(TunnelLayerTest, ArcsAreInterpolatedByRadiusOrBySquaredCurvature)
{
    struct CaseS
    {
        const char* pszName;
        GMP::CircularArcC oStartArc;
        bool bStartIsArc;
        GMP::CircularArcC oEndArc;
        bool bEndIsArc;
        double dChainage;
        double dRadius;
        bool bClockwise;
    };
    // The line has the arcs' end points, so only the curvature changes between the profiles. It
    // stands in wherever a row's flag says that its arc is not used.
    const GMP::LineC oFlat = Line(-3, 2, 3, 2);
    // The last row is the second one mirrored: at 17.5 a quarter of the way to the line is left,
    // which gives 8 again. At the line's own station the curvature would be 0, and the radius
    // expected there is 1e5, not an undefined one. The arc decides the direction, whichever end it
    // is at.
    const CaseS aoCases[] = {
        {"arcs 4 and 6 halfway", Arc(-3, 2, 3, 2, 4, true), true, Arc(-3, 2, 3, 2, 6, true), true, 15.0, 5.0, true},
        {"line to arc at a quarter", {}, false, Arc(-3, 2, 3, 2, 4, false), true, 12.5, 8.0, false},
        {"line to arc at its start", {}, false, Arc(-3, 2, 3, 2, 4, false), true, 10.0, 1e5, false},
        {"arc to line at three quarters", Arc(-3, 2, 3, 2, 4, true), true, {}, false, 17.5, 8.0, true},
    };
    for (const CaseS& oCase : aoCases)
    {
        // Each row needs an empty layer: its profiles stand at the same stations as those of the
        // row before, and the first one met at a station counts.
        SetUp();
        // One side is cast to the base class because pointers to an arc and to a line have no
        // common type for the conditional.
        Add(10.0, {oCase.bStartIsArc ? static_cast<const GMP::SegmentC*>(&oCase.oStartArc) : &oFlat});
        Add(20.0, {oCase.bEndIsArc ? static_cast<const GMP::SegmentC*>(&oCase.oEndArc) : &oFlat});
        CV::CrossSectionC oSection;
        ASSERT_EQ(TL::PC_Ok, Compute(oCase.dChainage, oSection)) << oCase.pszName;
        ASSERT_EQ(1u, oSection.GetEdgeCount()) << oCase.pszName;
        // The edge's radius is positive for a clockwise arc.
        EXPECT_NEAR(oCase.bClockwise ? oCase.dRadius : -oCase.dRadius, EdgeRadius(oSection, 0),
                    oCase.dRadius * 1e-9)
            << oCase.pszName;
    }
}

TEST_F(TunnelLayerTest, ProfilesThatDoNotMatchAreRefused)
{
    const GMP::LineC a = Line(-5, 0, 5, 0), b = Line(5, 0, 5, 4);
    const GMP::CircularArcC c = Arc(-5, 0, 5, 0, 6, true);
    // Two segments at 10 and one at 20 cannot be paired, so any chainage between them is refused.
    Add(10.0, {&a, &b});
    Add(20.0, {&a});
    CV::CrossSectionC oSection;
    EXPECT_EQ(TL::PC_SegmentCountsDiffer, Compute(15.0, oSection));
    // Two profiles at one station: the first among the stringlines counts.
    Add(20.0, {&c});
    // 25 lies beyond the last station, so the profile at 20 is taken whole and the differing count
    // at 10 does not matter.
    EXPECT_EQ(TL::PC_Ok, Compute(25.0, oSection));
    EXPECT_EQ(1u, oSection.GetEdgeCount());
    EXPECT_TRUE(GMP::IsUndefined(EdgeRadius(oSection, 0))) << "the profile met first is the line";

    // An invalid chainage marks the error only on a layer with profiles.
    Task()->SetProfileError(-1);
    // Called directly, because Compute makes its chainage from a number and so cannot pass an
    // empty one.
    m_spLayer->ComputeCrossSection(NormalAt(15.0), KRT::ChainageC(), oSection);
    EXPECT_EQ(TL::PC_InvalidChainage, Task()->GetProfileError());
    // A new layer with only its centreline: the error stays untouched at -1, and the section used
    // before ends without any node, not even that of the centreline.
    SetUp();
    Task()->SetProfileError(-1);
    m_spLayer->ComputeCrossSection(NormalAt(15.0), KRT::ChainageC(), oSection);
    EXPECT_EQ(-1, Task()->GetProfileError());
    EXPECT_EQ(0u, oSection.GetNodeCount());
}

// A long tunnel profiled every metre has more stringlines than 16 bits count: the profile at
// 69,999 m is found, not one of the first few thousand.
TEST_F(TunnelLayerTest, EveryStringlineOfALongTunnelCounts)
{
    // More than the 65,536 values of 16 bits. With the centreline there are 70,001 stringlines,
    // which such a counter would take for 4,465.
    constexpr size_t PROFILES = 70000;
    for (size_t i = 0; i < PROFILES; ++i)
    {
        // The floor's right end rises by 1e-4 with each profile, so its height tells which one was
        // found: 69,999 gives 6.9999.
        const GMP::LineC oFloor = Line(-5, 0, 5, static_cast<double>(i) * 1e-4);
        Add(static_cast<double>(i), {&oFloor});
    }
    ASSERT_EQ(PROFILES + 1, m_spLayer->GetStringlineCount());
    CV::CrossSectionC oSection;
    // The chainage is exactly that of the last profile, so nothing is interpolated and the height
    // is the profile's own.
    ASSERT_EQ(TL::PC_Ok, Compute(69999.0, oSection));
    const std::vector<GMP::Point3DC> vecNodes = ProfileNodes(oSection);
    ASSERT_EQ(2u, vecNodes.size());
    EXPECT_NEAR(6.9999, vecNodes[1].GetY(), 1e-9);
}

TEST_F(TunnelLayerTest, TheEnvelopeTakesTheProfilesInTheRangeAndAnArcsMiddle)
{
    const GMP::LineC a = Line(-5, 0, -5, 3);
    // With a chord of 10 and a radius of 5 this is a half circle about (0, 3), so its top is at 3
    // + 5 = 8. The end points alone would give a maximum of 3.
    const GMP::CircularArcC b = Arc(-5, 3, 5, 3, 5, true);
    const GMP::LineC c = Line(-8, 0, 8, 1);
    Add(10.0, {&a, &b});
    Add(40.0, {&c});
    GMP::EnvelopeC oBox;
    // The range includes its ends: the profile at 10 counts, while the wider one at 40 stays out
    // and leaves the minimum at -5.
    ASSERT_EQ(TL::PC_Ok, m_spLayer->GetProfileEnvelope(KRT::ChainageC(0.0), KRT::ChainageC(10.0), oBox));
    EXPECT_NEAR(-5.0, oBox.GetXMin(), 1e-9);
    EXPECT_NEAR(5.0, oBox.GetXMax(), 1e-9);
    EXPECT_NEAR(0.0, oBox.GetYMin(), 1e-9);
    EXPECT_NEAR(8.0, oBox.GetYMax(), 1e-9) << "the roof's middle";
    ASSERT_EQ(TL::PC_Ok, m_spLayer->GetProfileEnvelope(KRT::ChainageC(10.0), KRT::ChainageC(40.0), oBox));
    EXPECT_NEAR(-8.0, oBox.GetXMin(), 1e-9);
    // No profile stands from 11 to 39. The envelope does not interpolate one from its neighbours
    // but reports that it found no segments.
    EXPECT_EQ(TL::PC_NoSegments, m_spLayer->GetProfileEnvelope(KRT::ChainageC(11.0), KRT::ChainageC(39.0), oBox));
}

// Profile type 1 without a set-out model: the profile at the position, relative to the
// centreline; another type leaves only the centreline node.
TEST_F(TunnelLayerTest, TheProfileTypeDecidesWhetherAProfileIsBuilt)
{
    const GMP::LineC a = Line(-5, 0, 5, 2);
    Add(10.0, {&a});
    // The centreline node and the floor's two ends make three nodes for type 1. The position 20 is
    // beyond the only profile, so a missing second node cannot come from a missing profile.
    for (const auto& [nType, nNodes] : {std::pair<short, size_t>{1, 3}, std::pair<short, size_t>{2, 1}})
    {
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_nTunnelProfileType, nType));
        CV::CrossSectionC oSection;
        Compute(20.0, oSection);
        EXPECT_EQ(nNodes, oSection.GetNodeCount()) << nType;
    }
}

// A horizontal profile plane builds no profile, so an error of a profile looked for before
// (a chainage without one) must not stay and be told at the next position.
TEST_F(TunnelLayerTest, AHorizontalProfilePlaneLeavesNoProfileErrorOfBefore)
{
    const GMP::LineC a = Line(-5, 0, 5, 2);
    Add(10.0, {&a});
    CV::CrossSectionC oSection;
    // Called directly here and below, since Compute would write -1 over the error that the second
    // call has to clear.
    m_spLayer->ComputeCrossSection(NormalAt(5.0), KRT::ChainageC(5.0), oSection);
    ASSERT_EQ(TL::PC_NoProfile, Task()->GetProfileError());
    ASSERT_TRUE(Config()->SetItemVal(TM::MI_nTunnelProfileType, short{2}));
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(20.0), oSection);
    EXPECT_EQ(TL::PC_Ok, Task()->GetProfileError());
    EXPECT_EQ(1u, oSection.GetNodeCount());
}

// A tunnel job written as the import writes one: the centreline "CL" running east along
// y = 0 at height 100, the layer "Lining" about it with the superelevation records given.
class TunnelJobTest : public TunnelLayerTest
{
protected:
    // The base set-up comes first and clears the assertion reports, so the counts in these tests
    // include whatever writing and loading the job report.
    void SetUp() override
    {
        TunnelLayerTest::SetUp();
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("tunnellayer_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oRoot);
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Tunnel"), ODM::DbDatabaseC::OM_OpenOrCreate);
    }
    void TearDown() override
    {
        // The database goes before the connection it was opened on, and the base class is torn
        // down last.
        m_poJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oRoot);
        TunnelLayerTest::TearDown();
    }
    // The job's one layer through the tunnel loader.
    GMP::RefCountPtrC<TL> WriteAndLoad(bool bRotate, const std::vector<LandXmlToJbX::LandXmlDesignC::SuperelevationS>& vecSuper)
    {
        using D = LandXmlToJbX::LandXmlDesignC;
        // The design is built in memory, written to the job and read back, so the tests see what
        // the loader makes of stored data. A test may call this again on the same job; the first
        // layer is then the one written last.
        D oDesign;
        D::AlignmentS oCentre;
        oCentre.strName = "CL";
        oCentre.dLength = 1000.0;
        D::HzElementS oLine;
        oLine.dLength = 1000.0;
        oLine.oEnd.dEast = 1000.0;
        oCentre.vecHz.push_back(oLine);
        D::VtElementS oGrade;
        oGrade.dLength = 1000.0;
        oGrade.dStartHeight = CENTRE_HEIGHT;
        oCentre.vecVt.push_back(oGrade);
        oDesign.m_vecAlignments.push_back(oCentre);
        D::LayerS oLayer;
        oLayer.strName = "Lining";
        oLayer.strCentreline = "CL";
        oLayer.vecExcluded.push_back("CL");
        oLayer.bRotateProfiles = bRotate;
        oLayer.vecSuperelevations = vecSuper;
        oDesign.m_vecLayers.push_back(oLayer);
        LandXmlToJbX::JobWriterC(*m_poJob).WriteRoadDesign(oDesign, nullptr);

        CVN::TunnelLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        EXPECT_TRUE(oLoader.LoadLayers(m_poJob.get(), m_poJob->GetJobPath(), oLayers, false));
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        EXPECT_TRUE(oLayers.GetItem(0, spLayer));
        // The cast gives null for a layer of another class, so the callers' check for a layer also
        // checks its type.
        return spLayer.DynamicCast<TL>();
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
};

TEST_F(TunnelJobTest, TheLoaderMakesTunnelLayersWithTheirSuperelevationInChainageOrder)
{
    const GMP::RefCountPtrC<TL> spPlain = WriteAndLoad(false, {});
    ASSERT_TRUE(spPlain) << "every layer of a tunnel job is a tunnel layer";
    EXPECT_FALSE(spPlain->IsRotateProfiles());
    EXPECT_EQ(0u, spPlain->GetSuperelevationCount());

    // A record is chainage, angle, then offset and height of the rotation point. The one at 40 is
    // given before the one at 20 on purpose: only a loader that sorts them passes the checks
    // below.
    const GMP::RefCountPtrC<TL> spLayer = WriteAndLoad(true, {{40.0, 0.2, 2.0, 1.0}, {20.0, 0.1, 0.0, 0.0}});
    ASSERT_TRUE(spLayer);
    EXPECT_TRUE(spLayer->IsRotateProfiles());
    ASSERT_EQ(2u, spLayer->GetSuperelevationCount());
    EXPECT_EQ(20.0, spLayer->GetSuperelevation(0)->GetChainage());
    EXPECT_EQ(40.0, spLayer->GetSuperelevation(1)->GetChainage());
    // An index past the last record gives null, without an assertion as the count below shows.
    EXPECT_EQ(nullptr, spLayer->GetSuperelevation(2));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelJobTest, AJobErrorWhileTheTunnelPartLoadsIsLoggedAndPassedOn)
{
    ASSERT_TRUE(WriteAndLoad(true, {{20.0, 0.1, 0.0, 0.0}}));
    CVN::TunnelLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    // Cleared so that the passes counted next belong to one undisturbed load. That load only finds
    // out how many commits there are, so the number of the failing one need not be fixed here.
    ODM::DbFaultC::Clear();
    ASSERT_TRUE(oLoader.LoadLayers(m_poJob.get(), m_poJob->GetJobPath(), oLayers, false));
    // The last commit of a load is the one of the tunnel's own part.
    const unsigned nCommits = ODM::DbFaultC::GetPassCount("Commit");
    ASSERT_LT(0u, nCommits);
    ODM::DbFaultC::FailAt("Commit", nCommits);
    UTL::ClearAssertionReports();
    KRT::LayerCollectionT oAgain;
    // The error must reach the caller as an exception, and the single report checked below shows
    // that it was logged on the way.
    EXPECT_THROW(oLoader.LoadLayers(m_poJob.get(), m_poJob->GetJobPath(), oAgain, false), ODM::DbErrorC);
    // The fault is taken off before the job and the connection are closed in TearDown.
    ODM::DbFaultC::Clear();
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(TunnelJobTest, RotatedProfilesTurnAboutTheInterpolatedPoint)
{
    const GMP::RefCountPtrC<TL> spLayer = WriteAndLoad(true, {{40.0, 0.2, 2.0, 1.0}, {20.0, 0.1, 0.0, 0.0}});
    ASSERT_TRUE(spLayer);
    struct CaseS
    {
        double dChainage;
        bool bRotated;
        double dAngle;
        double dOffset;
        double dHeight;
    };
    // At 30 the share is (30 - 20) / (40 - 20) = 0.5, so the angle is 0.15 and the point (1.0,
    // 0.5), the means of the two records. The records are again given in reverse order, so this
    // relies on the sorting too.
    const CaseS aoCases[] = {
        {10.0, false, 0.0, 0.0, 0.0},   // before the first record: upright, no assertion
        {20.0, true, 0.1, 0.0, 0.0},    // at a record
        {30.0, true, 0.15, 1.0, 0.5},   // halfway: the means
        {60.0, true, 0.2, 2.0, 1.0},    // beyond the last: the last
    };
    for (const CaseS& oCase : aoCases)
    {
        const CVN::ProfileRotationC oRotation(KRT::ChainageC(oCase.dChainage), spLayer.Get());
        // An invalid angle is the sign for no rotation, and the rotation point is empty along with
        // it.
        ASSERT_EQ(oCase.bRotated, oRotation.GetAngle().IsValid()) << oCase.dChainage;
        if (!oCase.bRotated)
        {
            EXPECT_TRUE(oRotation.GetRotationPoint().IsEmpty());
            continue;
        }
        EXPECT_NEAR(oCase.dAngle, oRotation.GetAngle().GetDbl(), 1e-12) << oCase.dChainage;
        EXPECT_NEAR(oCase.dOffset, oRotation.GetRotationPoint().GetX(), 1e-12) << oCase.dChainage;
        EXPECT_NEAR(oCase.dHeight, oRotation.GetRotationPoint().GetY(), 1e-12) << oCase.dChainage;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    // At 20 m the floor turns by 0.1 about the centre: its right end goes down, as the
    // tilted vertical axis leans to the right.
    const GMP::LineC oFloor = Line(-5, 0, 5, 0);
    // The only profile stands at 0, so at 20 it is used unchanged and the rotation alone moves its
    // ends. The id 1000 keeps clear of the centreline's.
    ASSERT_TRUE(spLayer->AddStringline(Profile(1000, 0.0, {&oFloor})));
    // Compute works on the fixture's layer, so the loaded one takes its place.
    m_spLayer = spLayer;
    CV::CrossSectionC oSection;
    ASSERT_EQ(TL::PC_Ok, Compute(20.0, oSection));
    const std::vector<GMP::Point3DC> vecNodes = ProfileNodes(oSection);
    ASSERT_EQ(2u, vecNodes.size());
    // The turn is about (0, 0), the point of the record at 20: the end (5, 0) goes to about
    // (4.975, -0.499), and the left end rises by as much as the right one sinks.
    EXPECT_NEAR(5.0 * std::cos(0.1), vecNodes[1].GetX(), 1e-9);
    EXPECT_NEAR(-5.0 * std::sin(0.1), vecNodes[1].GetY(), 1e-9);
    EXPECT_NEAR(5.0 * std::sin(0.1), vecNodes[0].GetY(), 1e-9);

    // A layer that turns its profiles but has no records: an assertion, no rotation.
    UTL::ClearAssertionReports();
    const GMP::RefCountPtrC<TL> spBare = WriteAndLoad(true, {});
    // Unlike a chainage before the first record, which is quietly left upright, a layer with no
    // record at all is reported once.
    const CVN::ProfileRotationC oNone(KRT::ChainageC(30.0), spBare.Get());
    EXPECT_FALSE(oNone.GetAngle().IsValid());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}
} // namespace

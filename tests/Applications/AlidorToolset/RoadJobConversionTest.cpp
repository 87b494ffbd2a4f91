// A design converted into road jobs that road stake-out loads.
#include "AlidorTestSupport.h"
#include "BypassDesign.h"
#include "FullMedium.h"
#include "LandXmlChecker.h"
#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/JobInfoC.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace AlidorTest
{
namespace
{
// Converts a saved design into a road job and reads that job back through the stake-out's loader,
// to compare its stringlines with the design still in the model. SetUp leaves a saved design and
// an open connection; a test then creates the job, chooses the content in the model, converts, and
// passes the result of LoadJob to ExpectCentreLine. The job has to exist before the conversion,
// which finds it by the name set in the model.
class RoadJobConversionTest : public DesignFileTest
{
protected:
    void SetUp() override
    {
        DesignFileTest::SetUp();
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        // The test's name decides its starting point: one containing "Demo" gets no design and
        // must load its own, so renaming a test can change what it starts from.
        if (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Demo") ==
            std::string::npos)
        {
            BuildBypass(m_oModel, *m_pManager);
            // A fatal failure here keeps the test body from running, so the tests can rely on
            // Bypass.xml being in the folder.
            ASSERT_TRUE(Save("Bypass.xml"));
        }
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the loaded layers are let go while the connection
        // is still open, and the base class comes last.
        m_vecLayers.clear();
        m_oConnection.Close();
        DesignFileTest::TearDown();
    }
    void CreateRoadJob(const wchar_t* pszName, short nSubKind)
    {
        ODM::JobInfoC oInfo(StringC(pszName), ODM::DEV_LocalMemory);
        oInfo.SetSubKind(nSubKind);
        m_oConnection.CreateJob(oInfo);
        // The conversion takes no arguments; these two model fields are how it learns which job to
        // write.
        m_oModel.m_strRoadJobName = StringC(pszName);
        m_oModel.m_ulRoadJobDevice = ODM::DEV_LocalMemory;
    }
    // The stringlines of every layer of the job, and its sub-kind.
    std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> LoadJob(const wchar_t* pszJob, short& nSubKind)
    {
        ODM::DbDatabaseC oDatabase(&m_oConnection);
        oDatabase.OpenJob(StringC(pszJob));
        {
            // The sub-kind is read in a transaction of its own, committed and out of scope before
            // the loader starts on the same database.
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(0, 0);
            nSubKind = ODM::DbJobC(&oDatabase).GetSubKind();
            oTransaction.Commit();
        }
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        // The check is not fatal, because a function that returns a value cannot use ASSERT. After
        // a failed load the map may be empty, so callers test count() before at().
        EXPECT_TRUE(oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, false));
        std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> mapLines;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            // Keeps a reference to each layer until TearDown, since the collection ends with this
            // function while the callers go on using the stringlines.
            m_vecLayers.push_back(spLayer);
            for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
            {
                // Keyed by name alone: if two layers had a stringline of the same name, the later
                // one would replace the earlier.
                mapLines[spLayer->GetStringline(k)->GetStringlineName()] = spLayer->GetStringline(k);
            }
        }
        return mapLines;
    }
    // The centreline of the job runs through the design's element ends, at its heights.
    void ExpectCentreLine(const KRT::StringlineC& oLine, bool bHeights)
    {
        const GTK::GtkReference3DC& oDesign = *m_oModel.m_pCenterLine;
        EXPECT_NEAR(oDesign.GetLength(), oLine.GetLength(), 1e-4);
        // Sums the element lengths, so each round compares the end of element i. Points inside an
        // element are not compared; only the total length speaks for them.
        double dDistance = 0.0;
        for (std::uint32_t i = 0; i < oDesign.GetSegmentCount(); ++i)
        {
            dDistance += oDesign.GetSegment(i)->GetLength();
            GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
            ASSERT_TRUE(oLine.ComputeAtDistance(dDistance, 0.0, 0.0, spResult));
            EXPECT_NEAR(oDesign.GetSegment(i)->GetEndPoint().GetX(), spResult->GetPoint().GetX(), 1e-4) << i;
            EXPECT_NEAR(oDesign.GetSegment(i)->GetEndPoint().GetY(), spResult->GetPoint().GetY(), 1e-4) << i;
            double dHeight = 0.0;
            // The stringline is asked by distance from its start, the design by chainage. For a
            // plan starting at 1000, a distance of 150 is chainage 1150.
            ASSERT_TRUE(oDesign.GetHeightAtChainage(m_oModel.m_dHzStartChainage + dDistance, dHeight));
            if (bHeights)
            {
                EXPECT_NEAR(dHeight, spResult->GetPoint().GetZ(), 1e-4) << i;
            }
            else
            {
                // A job without a profile must have no height at all; a height of zero would fail
                // here.
                EXPECT_FALSE(spResult->GetPoint().HasHeight()) << i;
            }
        }
    }

    ODM::DbConnectionC m_oConnection;
    std::vector<GMP::RefCountPtrC<KRT::LayerC>> m_vecLayers;
};
} // namespace

TEST_F(RoadJobConversionTest, EachContentGivesTheRoadJobItsPartsAndKeepsTheSubKind)
{
    struct CaseS
    {
        const wchar_t* pszJob;
        short nContent;
        short nSubKind;
        bool bHeights;
        bool bLayers;
    };
    // Each case has a different sub-kind, so a conversion that wrote a fixed one would fail in at
    // least two of them.
    const CaseS aCases[] = {
        {L"Plan and profile", 1, ODM::DbJobC::JSK_Corvane_Road, true, false},
        {L"Plan only", 2, ODM::DbJobC::JSK_Corvane_Tunnel, false, false},
        {L"Everything", 3, ODM::DbJobC::JSK_Corvane_Rail, true, true},
    };
    // Read once before the loop: each conversion has to leave the design file exactly as it was,
    // and the open file name with it.
    const std::string strDesign = ReadDesign("Bypass.xml");
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nContent);
        CreateRoadJob(oCase.pszJob, oCase.nSubKind);
        m_oModel.m_nConversionContent = oCase.nContent;
        ASSERT_TRUE(m_pManager->ConvertToRoadJob());
        EXPECT_EQ(StringC(L"Bypass.xml"), m_pManager->GetFileName());
        // The converter keeps its log beside the file it read; the temporary file is gone.
        EXPECT_EQ((std::vector<std::string>{"Bypass.xml", "LandXml2Jbx.log"}), FolderFiles());
        EXPECT_EQ(strDesign, ReadDesign("Bypass.xml"));
        short nSubKind = 0;
        const auto mapLines = LoadJob(oCase.pszJob, nSubKind);
        EXPECT_EQ(oCase.nSubKind, nSubKind);
        ASSERT_EQ(1U, mapLines.count("Bypass"));
        ExpectCentreLine(*mapLines.at("Bypass"), oCase.bHeights);
        // The templates' outer vertices become stringlines beside the centreline.
        EXPECT_EQ(oCase.bLayers, mapLines.count("L1:Layer 1") == 1);
    }
    // Checked after the loop, so it covers the conversions of all the cases.
    EXPECT_TRUE(m_vecMessages.empty());
}

// A single assignment gives no road between two sections, and a content the dialog does not
// offer converts as plan and profile: in both the job gets no templates.
TEST_F(RoadJobConversionTest, OneAssignmentOrAnUnknownContentLeavesTheTemplatesOut)
{
    struct CaseS
    {
        const wchar_t* pszJob;
        short nContent;
        size_t nAssignments;
    };
    // Assignments are only taken away, so the case that keeps them all comes first.
    for (const CaseS& oCase : {CaseS{L"Unknown content", 0, 3}, CaseS{L"One section", 3, 1}})
    {
        SCOPED_TRACE(oCase.nContent);
        CVE::XSectTableC& oTable = m_pManager->GetTemplateStore();
        // Removes from the end, so the last case keeps the first assignment. The size is read anew
        // in each round because it shrinks.
        while (oTable.GetAssignments().size() > oCase.nAssignments)
        {
            oTable.RemoveAssignment(static_cast<std::uint16_t>(oTable.GetAssignments().size() - 1));
        }
        // Saved in each pass so that the file matches the reduced table, and read again afterwards
        // because its text has changed since the last case.
        ASSERT_TRUE(Save("Bypass.xml"));
        const std::string strDesign = ReadDesign("Bypass.xml");
        CreateRoadJob(oCase.pszJob, ODM::DbJobC::JSK_Corvane_Road);
        m_oModel.m_nConversionContent = oCase.nContent;
        ASSERT_TRUE(m_pManager->ConvertToRoadJob());
        EXPECT_EQ(StringC(L"Bypass.xml"), m_pManager->GetFileName());
        EXPECT_EQ((std::vector<std::string>{"Bypass.xml", "LandXml2Jbx.log"}), FolderFiles());
        EXPECT_EQ(strDesign, ReadDesign("Bypass.xml"));
        short nSubKind = 0;
        const auto mapLines = LoadJob(oCase.pszJob, nSubKind);
        ASSERT_EQ(1U, mapLines.count("Bypass"));
        // Heights are expected in both cases: leaving the templates out must not cost the
        // centreline its profile.
        ExpectCentreLine(*mapLines.at("Bypass"), true);
        EXPECT_EQ(0U, mapLines.count("L1:Layer 1"));
    }
    EXPECT_TRUE(m_vecMessages.empty());
}

// Road from 1000 and 1150, Wide (7 m, -2 %) from 1300 to the plan's end at 1400, on a profile
// with a crest parabola from 1160 to 1240 and a sag arc about 1320.
TEST_F(RoadJobConversionTest, TheLayerLiesOnTheProfileBetweenAndBeyondTheAssignments)
{
    CreateRoadJob(L"Layers", ODM::DbJobC::JSK_Corvane_Road);
    m_oModel.m_nConversionContent = 3;
    ASSERT_TRUE(m_pManager->ConvertToRoadJob());
    short nSubKind = 0;
    const auto mapLines = LoadJob(L"Layers", nSubKind);
    ASSERT_EQ(1U, mapLines.count("Bypass"));
    const KRT::StringlineC& oCentre = *mapLines.at("Bypass");
    // A vertex's offset at a chainage: Road's until 1150, Wide's from 1300, between them in
    // proportion; the template's cross fall is 2 % of it.
    const auto Offset = [](double dHalfWidth, double dChainage) {
        // At 1180 this is 30 / 150 = 0.2, an offset of 5.4 m. The clamp holds 5 m before 1150 and
        // 7 m after 1300.
        const double dT = std::clamp((dChainage - 1150.0) / 150.0, 0.0, 1.0);
        return dHalfWidth * (5.0 + 2.0 * dT);
    };
    // The second value is the side and scales the offset: negative is left, and zero puts the
    // centre vertex on the profile itself.
    const std::pair<const char*, double> aVertices[] = {{"L1:Layer 1", -1.0}, {"CL:Layer 1", 0.0}, {"R1:Layer 1", 1.0}};
    for (const auto& [pszLine, dSide] : aVertices)
    {
        ASSERT_EQ(1U, mapLines.count(pszLine)) << pszLine;
        const KRT::StringlineC& oLine = *mapLines.at(pszLine);
        // The chainages fall on the constant stretches, on both ends of the widening, within it,
        // on the crest parabola and at the sag arc. The plan's end is compared separately below.
        for (const double dChainage : {1000.0, 1075.0, 1150.0, 1180.0, 1200.0, 1230.0, 1280.0, 1300.0, 1320.0, 1350.0,
                                       1399.0})
        {
            const double dOffset = Offset(dSide, dChainage);
            GMP::RefCountPtrC<KRT::Compute3DResultC> spDesign;
            // The expected plan position is set out from the centreline and then projected onto
            // the layer's line. If the line passes through it, the foot has no horizontal offset.
            ASSERT_TRUE(oCentre.ComputeAtDistance(dChainage - 1000.0, dOffset, 0.0, spDesign));
            double dProfile = 0.0;
            ASSERT_TRUE(m_oModel.m_pCenterLine->GetHeightAtChainage(dChainage, dProfile));
            KRT::InfoCollectionT oInfos;
            KRT::ProjectCollectionT oResults;
            ASSERT_GE(oLine.ProjectPointToCurve(spDesign->GetPoint(), oInfos, oResults), 1) << pszLine << " " << dChainage;
            GMP::RefCountPtrC<KRT::Project3DResultC> spFoot;
            oResults.GetItem(0, spFoot);
            EXPECT_NEAR(0.0, spFoot->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-3) << pszLine << " " << dChainage;
            // At 1180 the edge lies 0.02 * 5.4 = 0.108 m below the profile, from 1300 on 0.02 * 7
            // = 0.14 m. The absolute value makes both sides fall away from the centre.
            EXPECT_NEAR(dProfile - 0.02 * std::fabs(dOffset), spFoot->GetHeight().GetDbl(), 1e-3)
                << pszLine << " " << dChainage;
        }
        // The last assignment holds to the plan's end.
        GMP::RefCountPtrC<KRT::Compute3DResultC> spEnd, spDesignEnd;
        // Each line is run to its own length, since an edge that widens from 5 to 7 m need not be
        // as long as the centreline.
        ASSERT_TRUE(oLine.ComputeAtDistance(oLine.GetLength(), 0.0, 0.0, spEnd));
        ASSERT_TRUE(oCentre.ComputeAtDistance(oCentre.GetLength(), 7.0 * dSide, 0.0, spDesignEnd));
        EXPECT_NEAR(0.0, spEnd->GetPoint().GetDistance2D(spDesignEnd->GetPoint()), 1e-4) << pszLine;
    }
    EXPECT_TRUE(m_vecMessages.empty());
}

// No job was created under either name. The folder must hold the design alone, without the log
// that a completed conversion leaves there.
TEST_F(RoadJobConversionTest, AJobThatCannotBeOpenedIsNoConversion)
{
    m_oModel.m_nConversionContent = 1;
    for (const wchar_t* pszJob : {L"", L"Missing"})
    {
        m_oModel.m_strRoadJobName = StringC(pszJob);
        EXPECT_FALSE(m_pManager->ConvertToRoadJob());
        EXPECT_EQ(StringC(L"Bypass.xml"), m_pManager->GetFileName());
        EXPECT_EQ(std::vector<std::string>{"Bypass.xml"}, FolderFiles());
    }
}
// A medium that fills up while the job is written is said as the job's fault, not the file's.
TEST_F(RoadJobConversionTest, AJobTheMediumCannotTakeIsSaidSoAndNotBlamedOnTheFile)
{
    // The job is created before the medium is filled, so that the fault strikes the conversion and
    // not the creation.
    CreateRoadJob(L"Road", ODM::DbJobC::JSK_Corvane_Road);
    m_oModel.m_nConversionContent = 1;
    m_vecMessages.clear();
    FullMedium::Fill("SetField");
    const bool bConverted = m_pManager->ConvertToRoadJob();
    // Cleared before any check, because a failing ASSERT returns at once and would otherwise leave
    // the fault set for TearDown and later tests.
    ODM::DbFaultC::Clear();
    EXPECT_FALSE(bConverted);
    ASSERT_EQ(std::vector<long>{6188}, m_vecMessages);
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

// Starts without the built design, as its name contains "Demo". The foreign file is loaded, saved
// under a new name, checked, loaded again and compared, and only then converted, so the jobs come
// from the design as this program wrote it.
TEST_F(RoadJobConversionTest, TheDemoDesignOfAnotherProgramIsSavedCheckedReloadedAndConverted)
{
    std::filesystem::copy_file(FIELD_SOURCE_DIR "/demo/data/demo-design.xml", DesignPath("demo-design.xml"));
    ASSERT_TRUE(Load("demo-design.xml"));
    ASSERT_TRUE(m_oModel.m_pCenterLine);
    std::vector<int> vecTypes;
    for (std::uint32_t i = 0; i < m_oModel.m_pCenterLine->GetSegmentCount(); ++i)
        vecTypes.push_back(m_oModel.m_pCenterLine->GetSegment(i)->GetGeometryType());
    EXPECT_EQ((std::vector<int>{8, 10, 9, 10, 8}), vecTypes);
    EXPECT_NEAR(460.0, m_oModel.m_pCenterLine->GetLength(), 1e-4);
    EXPECT_LT(0U, m_oModel.m_pCenterLine->GetVerticalAlignment()->GetSegmentCount());
    EXPECT_EQ(1U, m_pManager->GetStationEquationList(false)->GetCount());
    const CVE::XSectTableC& oTable = m_pManager->GetTemplateStore();
    ASSERT_EQ(2U, oTable.GetTemplates().size());
    EXPECT_EQ(4U, oTable.GetAssignments().size());

    ASSERT_TRUE(Save("Bypass.xml"));
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(DesignPath("Bypass.xml")));
    EXPECT_EQ("", TestSupport::DesignSchemaErrors(DesignPath("Bypass.xml")));
    EXPECT_EQ("", TestSupport::Xmllint(DesignPath("Bypass.xml")));
    // Takes the first design out of the model before the second Load, so the comparison has two
    // separate objects and the first stays alive until the test ends.
    const std::unique_ptr<GTK::GtkReference3DC> pRead = std::move(m_oModel.m_pCenterLine);
    ASSERT_TRUE(Load("Bypass.xml"));
    ExpectSameDesign(*pRead, *m_oModel.m_pCenterLine, 1e-6);
    EXPECT_EQ(4U, m_pManager->GetTemplateStore().GetAssignments().size());

    // One job for each content, so nothing written by an earlier conversion can be found in a
    // later one.
    const wchar_t* aJobs[] = {L"Bypass1", L"Bypass2", L"Bypass3"};
    for (short nContent = 1; nContent <= 3; ++nContent)
    {
        SCOPED_TRACE(nContent);
        CreateRoadJob(aJobs[nContent - 1], ODM::DbJobC::JSK_Corvane_Road);
        m_oModel.m_nConversionContent = nContent;
        ASSERT_TRUE(m_pManager->ConvertToRoadJob());
        short nSubKind = 0;
        const auto mapLines = LoadJob(aJobs[nContent - 1], nSubKind);
        ASSERT_EQ(1U, mapLines.count("Bypass"));
        // Only content 2, the plan alone, comes without heights, and only content 3 brings the
        // templates' lines.
        ExpectCentreLine(*mapLines.at("Bypass"), nContent != 2);
        EXPECT_EQ(nContent == 3, mapLines.count("L1:Surface") == 1);
    }
    EXPECT_TRUE(m_vecMessages.empty());
}
} // namespace AlidorTest

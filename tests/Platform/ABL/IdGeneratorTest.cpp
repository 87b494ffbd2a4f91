// The id generator over an id model and a job: the id of the next new point or line
// feature offered in the id model, never one the job holds.
#include "ABL/IdGeneratorC.h"
#include "ABL/PointIdModelC.h"
#include "OBS/SubjectC.h"
#include "CPI/IdModes.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using Ids = ABL::IdGeneratorC;

class IdGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-ids-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Ids"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Ids"));
    }
    void TearDown() override { std::filesystem::remove_all(m_oDir); }
    void Point(const wchar_t* pszId)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = 1.0;
        oPoint.m_dNorth = 2.0;
        m_oJob.StorePoint(oPoint);
    }
    void Line(const wchar_t* pszId)
    {
        GMP::LineC oLine;
        oLine.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, 0.0));
        GMP::Polyline2DC oPolyline;
        oPolyline.AddSegment(oLine);
        ODM::DbFeatureC oFeature;
        oFeature.SetType(1);
        oFeature.SetName(StringC(pszId));
        oFeature.SetShape(oPolyline);
        m_oJob.InsertFeature(oFeature);
    }
    std::wstring Offered(long lKind, const wchar_t* pszId)
    {
        ABL::PointIdModelC oModel;
        oModel.SetPointId(StringC(pszId));
        Ids(lKind, &oModel, &m_oJob).UpdateId();
        return oModel.GetPointId().Std();
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

TEST_F(IdGeneratorTest, AnEmptyIdBecomesTheOneAfterTheNewestOfItsKind)
{
    EXPECT_EQ(L"1", Offered(Ids::KIND_Point, L""));
    EXPECT_EQ(L"1", Offered(Ids::KIND_Line, L""));
    Point(L"K4");
    Line(L"L7");
    // Points and lines count apart: a point's id is free for a line and the other way.
    EXPECT_EQ(L"K5", Offered(Ids::KIND_Point, L""));
    EXPECT_EQ(L"K5", Offered(Ids::KIND_ComputedPoint, L""));
    EXPECT_EQ(L"L8", Offered(Ids::KIND_Line, L""));
    EXPECT_EQ(L"K4", Offered(Ids::KIND_Line, L"K4"));
    EXPECT_EQ(L"L7", Offered(Ids::KIND_Point, L"L7"));
}

TEST_F(IdGeneratorTest, ATakenIdAndTheIdAfterAStoreSkipWhatTheJobHolds)
{
    Point(L"P1");
    Point(L"P2");
    Line(L"A1");
    Line(L"A3");
    EXPECT_EQ(L"P3", Offered(Ids::KIND_Point, L"P1"));
    EXPECT_EQ(L"A2", Offered(Ids::KIND_Line, L"A1"));
    ABL::PointIdModelC oModel;
    oModel.SetPointId(StringC(L"A2"));
    Ids oLines(Ids::KIND_Line, &oModel, &m_oJob);
    Line(L"A2");
    oLines.IncrementId();
    EXPECT_EQ(L"A4", oModel.GetPointId().Std()) << "A3 is taken";
    // Without a job or a model nothing is offered.
    Ids(Ids::KIND_Point, &oModel, nullptr).UpdateId();
    EXPECT_EQ(L"A4", oModel.GetPointId().Std());
    Ids(Ids::KIND_Point, nullptr, &m_oJob).IncrementId();
}

TEST_F(IdGeneratorTest, TheIdModeSwitchesBetweenTwoSequencesEachGoingOnWhereItStood)
{
    Point(L"5");
    ABL::PointIdModelC oModel;
    oModel.SetPointId(StringC(L"5"));
    Ids oIds(Ids::KIND_Point, &oModel, &m_oJob);
    // Each switch tells the owner to set the keys that name the sequence again.
    struct FlagsS : OBS::ObserverC
    {
        void OnNotify(OBS::SubjectC*, long lFlags, long) override { vlFlags.push_back(lFlags); }
        std::vector<long> vlFlags;
    } oFlags;
    oIds.GetSubject().Attach(&oFlags);
    oIds.UpdateId();
    ASSERT_EQ(L"6", oModel.GetPointId().Std());
    EXPECT_EQ(Ids::IDMODE_Running, oIds.GetIdMode());

    // The individual sequence starts where the running one stands; the surveyor types his own.
    ASSERT_TRUE(oIds.SwitchIdMode());
    EXPECT_EQ(Ids::IDMODE_Individual, oIds.GetIdMode());
    EXPECT_EQ(Ids::IDMODE_Individual, oModel.GetIdMode());
    EXPECT_EQ(L"6", oModel.GetPointId().Std());
    oModel.SetPointId(StringC(L"HP1"));
    Point(L"HP1");
    oIds.IncrementId();
    EXPECT_EQ(L"HP2", oModel.GetPointId().Std());

    // Back to the running sequence at its id, moved past what was stored meanwhile.
    Point(L"6");
    ASSERT_TRUE(oIds.SwitchIdMode());
    EXPECT_EQ(Ids::IDMODE_Running, oIds.GetIdMode());
    EXPECT_EQ(L"7", oModel.GetPointId().Std());
    // And the individual one again where it was left.
    ASSERT_TRUE(oIds.SwitchIdMode());
    EXPECT_EQ(L"HP2", oModel.GetPointId().Std());
    EXPECT_EQ((std::vector<long>{Ids::NTF_Keys, Ids::NTF_Keys, Ids::NTF_Keys}), oFlags.vlFlags)
        << "only the switches, not the ids stepped on";

    // Line ids alike, against the job's lines.
    Line(L"L1");
    ABL::PointIdModelC oLineIds;
    oLineIds.SetPointId(StringC(L"L1"));
    Ids oLines(Ids::KIND_Line, &oLineIds, &m_oJob);
    oLines.SwitchIdMode();
    EXPECT_EQ(L"L2", oLineIds.GetPointId().Std());

    Ids oNone(Ids::KIND_Point, nullptr, &m_oJob);
    oNone.GetSubject().Attach(&oFlags);
    EXPECT_FALSE(oNone.SwitchIdMode());
    EXPECT_EQ(3u, oFlags.vlFlags.size()) << "no switch, no notice";
    EXPECT_EQ(Ids::IDMODE_Running, oNone.GetIdMode());
}
} // namespace

namespace
{
TEST(FreeIdGeneratorTest, TheIdsRunOnFromTheOneSetOrFromOne)
{
    ABL::IdGeneratorC oGenerator(4, nullptr, nullptr);
    StringC strId;
    ASSERT_TRUE(oGenerator.GetNextPtID(strId));
    EXPECT_EQ(StringC(L"1"), strId) << "none set";
    const std::pair<const wchar_t*, const wchar_t*> aCases[] = {{L"3", L"4"}, {L"7", L"8"}, {L"A09", L"A10"}};
    for (const auto& [pszSet, pszNext] : aCases)
    {
        ASSERT_TRUE(oGenerator.SetCurrentPtID(StringC(pszSet), CPI::modeRemainRunning));
        ASSERT_TRUE(oGenerator.GetNextPtID(strId));
        EXPECT_EQ(StringC(pszNext), strId) << pszSet;
    }
    ASSERT_TRUE(oGenerator.GetNextPtID(strId));
    EXPECT_EQ(StringC(L"A11"), strId) << "on from the last handed out";
    EXPECT_FALSE(oGenerator.SetCurrentPtID(StringC(), CPI::modeRemainRunning));
}
} // namespace

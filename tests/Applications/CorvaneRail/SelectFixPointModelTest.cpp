// Fix points kept in the rail job: a new one's values and id, the store with its point-id
// check and its application object made once, the read back with its reference rail, the
// renames onto a free id and onto a point of another, the removed technical points that are
// no fix points, and a failing job that keeps nothing of a store.
#include "RailFixture.h"

#include "CVL_SelectFixPointAccessor.h"
#include "CVL_SelectFixPointModel.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbMeasurementS.h"
#include "ODM/DbPointS.h"

using namespace RailTest;

namespace
{
struct CountsS
{
    unsigned long ulPoints;
    size_t nTechPoints;
    size_t nRecords;
    size_t nApplications;
    bool operator==(const CountsS&) const = default;
};

class SelectFixPointModelTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        m_poDb = &UseDemoRail();
        m_upModel = std::make_unique<CVL::SelectFixPointModelC>(m_poDb, nullptr);
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        m_upModel.reset();
        RailFixture::TearDown();
    }

    // A new fix point stored; its technical point.
    ODM::DbGenericResultC Store(const wchar_t* pszId, double dOffset, double dHgtDiff, int nRail)
    {
        m_upModel->ResetForNewPoint();
        m_upModel->SetPointId(StringC(pszId));
        m_upModel->SetOffset(dOffset);
        m_upModel->SetHgtDiff(dHgtDiff);
        m_upModel->SetRefRail(nRail);
        EXPECT_TRUE(m_upModel->StoreNewPtToRailJob()) << StringC(pszId).ToUtf8();
        return m_upModel->GetTechPointRef();
    }
    ODM::DbObjectC StorePoint(const wchar_t* pszId, short nClass)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_nPointClass = nClass;
        return m_poDb->StorePoint(oPoint);
    }
    CountsS Counts() const
    {
        size_t nTechPoints = 0;
        for (const ODM::DbObjectC& oPoint : m_poDb->FindPoints(ODM::DbPointFilterS()))
        {
            nTechPoints += m_poDb->ListMeasurements(oPoint).size();
        }
        return {m_poDb->GetPointCount(), nTechPoints, m_poDb->ListRecords(ODM::DbObjectC(), nullptr).size(),
                m_poDb->FindApplications(CVL::SelectFixPointModelC::APPL_TYPE).size()};
    }
    std::vector<long> BoxNumbers() const
    {
        std::vector<long> vl;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vl.push_back(oBox.lNumber);
        }
        return vl;
    }
    // What a second model reads of a technical point: id, offset, height difference, rail.
    std::tuple<std::string, double, double, int> Read(const ODM::DbGenericResultC& oTechPoint) const
    {
        CVL::SelectFixPointModelC oReader(m_poDb, nullptr);
        if (!oReader.LoadFromPoint(oTechPoint))
        {
            return {"(none)", 0.0, 0.0, -1};
        }
        return {oReader.GetPointId().ToUtf8(), oReader.GetOffset(), oReader.GetHgtDiff(), oReader.GetRefRail()};
    }

    ODM::DbDatabaseC* m_poDb = nullptr;
    std::unique_ptr<CVL::SelectFixPointModelC> m_upModel;
};

TEST_F(SelectFixPointModelTest, ANewFixPointHasNoOffsetsTheTrackCentrelineAndTheNextId)
{
    StorePoint(L"FP7", 0);
    m_upModel->SetOffset(1.0);
    m_upModel->SetRefRail(2);
    m_upModel->ResetForNewPoint();
    EXPECT_EQ(m_upModel->GetPointId().ToUtf8(), "FP8");
    EXPECT_EQ(m_upModel->GetOffset(), 0.0);
    EXPECT_EQ(m_upModel->GetHgtDiff(), 0.0);
    EXPECT_EQ(m_upModel->GetRefRail(), 1);
    EXPECT_TRUE(m_upModel->GetTechPointRef().IsNull());
}

TEST_F(SelectFixPointModelTest, StoredFixPointsReadBackUnderOneApplicationObject)
{
    const ODM::DbGenericResultC oFirst = Store(L"FP1", 1.5, 0.2, 0);
    const ODM::DbGenericResultC oSecond = Store(L"FP2", -1.25, -0.05, 2);
    EXPECT_EQ(Read(oFirst), std::make_tuple(std::string("FP1"), 1.5, 0.2, 0));
    EXPECT_EQ(Read(oSecond), std::make_tuple(std::string("FP2"), -1.25, -0.05, 2));
    const std::vector<ODM::DbObjectC> vecApplications = m_poDb->FindApplications(CVL::SelectFixPointModelC::APPL_TYPE);
    ASSERT_EQ(vecApplications.size(), 1U);
    ODM::DbApplicationC oApplication;
    ASSERT_TRUE(m_poDb->LoadApplication(vecApplications[0], oApplication));
    EXPECT_EQ(oApplication.GetName().ToUtf8(), "Tramlox");
    ODM::DbMeasurementS oTechPoint;
    ASSERT_TRUE(m_poDb->LoadMeasurement(oFirst, oTechPoint));
    EXPECT_EQ(oTechPoint.m_oApplication.GetId(), vecApplications[0].GetId());
    EXPECT_TRUE(m_vecBoxes.empty());
}

// An id a job point carries already: refused (message 65, nothing written) when the point
// is of the classes a fix point must not take, else the fix point goes onto that point.
TEST_F(SelectFixPointModelTest, AnIdAJobPointCarriesIsCheckedFirst)
{
    struct CaseS
    {
        const wchar_t* pszId;
        short nClass;
        bool bStored;
    };
    for (const CaseS& oCase : {CaseS{L"S1", 0, false}, CaseS{L"S2", 3, false}, CaseS{L"D1", 5, true}})
    {
        SCOPED_TRACE(StringC(oCase.pszId).ToUtf8());
        m_vecBoxes.clear();
        const ODM::DbObjectC oPoint = StorePoint(oCase.pszId, oCase.nClass);
        const CountsS oBefore = Counts();
        m_upModel->ResetForNewPoint();
        m_upModel->SetPointId(StringC(oCase.pszId));
        EXPECT_EQ(m_upModel->StoreNewPtToRailJob(), oCase.bStored);
        EXPECT_EQ(Counts().ulPoints, oBefore.ulPoints);
        EXPECT_EQ(m_poDb->ListMeasurements(oPoint).size(), oCase.bStored ? 1U : 0U);
        EXPECT_EQ(BoxNumbers(), oCase.bStored ? std::vector<long>() : std::vector<long>{65});
        EXPECT_EQ(m_upModel->GetTechPointRef().IsNull(), !oCase.bStored);
    }
}

TEST_F(SelectFixPointModelTest, ARenameToAFreeIdKeepsThePointsAndChangesTheId)
{
    const ODM::DbGenericResultC oTechPoint = Store(L"FP1", 1.5, 0.2, 0);
    Store(L"FP2", 0.5, 0.0, 2);
    ASSERT_TRUE(m_upModel->LoadFromPoint(oTechPoint));
    const CountsS oBefore = Counts();
    m_upModel->SetPointId(StringC(L"FP10"));
    m_upModel->SetOffset(1.6);
    m_upModel->SetRefRail(2);
    ASSERT_TRUE(m_upModel->RefreshJbxFromModel(true));
    EXPECT_EQ(Counts(), oBefore);
    EXPECT_EQ(m_upModel->GetTechPointRef().GetId(), oTechPoint.GetId());
    EXPECT_EQ(Read(oTechPoint), std::make_tuple(std::string("FP10"), 1.6, 0.2, 2));
    EXPECT_TRUE(m_poDb->FindPoint(StringC(L"FP1")).IsNull());
    EXPECT_EQ(std::get<0>(Read(m_poDb->ListMeasurements(m_poDb->FindPoint(StringC(L"FP2")))[0])), "FP2") << "the other untouched";
}

// Onto an id another job point carries: the fix point is stored anew there and the old
// technical point removed, which is then neither read nor found; a rename the point-id
// check refuses leaves the fix point as it was.
TEST_F(SelectFixPointModelTest, ARenameOntoAnotherPointMovesTheFixPointOnlyWhenTheCheckLetsIt)
{
    const ODM::DbGenericResultC oTechPoint = Store(L"FP1", 1.5, 0.2, 0);
    StorePoint(L"S1", 0);
    ASSERT_TRUE(m_upModel->LoadFromPoint(oTechPoint));
    m_upModel->SetPointId(StringC(L"S1"));
    EXPECT_FALSE(m_upModel->RefreshJbxFromModel(true));
    EXPECT_EQ(BoxNumbers(), std::vector<long>{65});
    EXPECT_EQ(m_upModel->GetTechPointRef().GetId(), oTechPoint.GetId());
    EXPECT_EQ(Read(oTechPoint), std::make_tuple(std::string("FP1"), 1.5, 0.2, 0));

    const ODM::DbObjectC oDesign = StorePoint(L"D1", 5);
    m_upModel->SetPointId(StringC(L"D1"));
    m_upModel->SetHgtDiff(0.3);
    ASSERT_TRUE(m_upModel->RefreshJbxFromModel(true));
    const std::vector<ODM::DbGenericResultC> vecMoved = m_poDb->ListMeasurements(oDesign);
    ASSERT_EQ(vecMoved.size(), 1U);
    EXPECT_EQ(m_upModel->GetTechPointRef().GetId(), vecMoved[0].GetId());
    EXPECT_EQ(Read(vecMoved[0]), std::make_tuple(std::string("D1"), 1.5, 0.3, 0));
    EXPECT_EQ(std::get<0>(Read(oTechPoint)), "(none)") << "the old technical point is removed";
    ODM::DbGenericResultC oRecord;
    EXPECT_FALSE(m_upModel->FindFixPointRecord(oTechPoint, oRecord));
    EXPECT_FALSE(m_poDb->FindPoint(StringC(L"FP1")).IsNull()) << "its job point stays";
}

TEST_F(SelectFixPointModelTest, ARecordWithoutItsRailNamesTheTrackCentreline)
{
    const ODM::DbGenericResultC oTechPoint = Store(L"FP1", 1.5, 0.2, 2);
    ODM::DbGenericResultC oRecord;
    ASSERT_TRUE(m_upModel->FindFixPointRecord(oTechPoint, oRecord));
    ASSERT_TRUE(oRecord.RemoveField("_RefRailFixPoint"));
    EXPECT_EQ(std::get<3>(Read(oTechPoint)), 1);
}

// Whichever step of a store the job fails at, nothing of the store stays, the error is
// shown and the next automatic id is the one it was.
TEST_F(SelectFixPointModelTest, AStoreTheJobFailsAtKeepsNothing)
{
    StorePoint(L"FP4", 0);
    int nFailures = 0;
    for (unsigned nAt = 1;; ++nAt)
    {
        SCOPED_TRACE(nAt);
        m_vecBoxes.clear();
        m_upModel->ResetForNewPoint();
        const std::string strId = m_upModel->GetPointId().ToUtf8();
        const CountsS oBefore = Counts();
        ODM::DbFaultC::FailAt(nullptr, nAt);
        const bool bStored = m_upModel->StoreNewPtToRailJob();
        const bool bFired = !ODM::DbFaultC::IsArmed();
        ODM::DbFaultC::Clear();
        if (!bFired)
        {
            EXPECT_TRUE(bStored);
            break;
        }
        ++nFailures;
        EXPECT_FALSE(bStored);
        EXPECT_EQ(Counts(), oBefore);
        EXPECT_EQ(BoxNumbers(), std::vector<long>{9997});
        EXPECT_TRUE(m_upModel->GetTechPointRef().IsNull());
        m_upModel->ResetForNewPoint();
        EXPECT_EQ(m_upModel->GetPointId().ToUtf8(), strId);
    }
    EXPECT_GT(nFailures, 5);
}
} // namespace

// STORE of the alignment information: the marked points copied into the active job under
// the configured ids with a check record each, the overwrite question, and what a run
// never does (copy from another job than the points', lose a point to an id it stored
// itself, commit when nothing was stored).
#include "../CorvaneRoad/JobFixture.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointListIteratorC.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoAlignmentInfoOutputTabController.h"
#include "CV_CogoRoadConfig.h"
#include "CV_PointInfo.h"
#include "CV_PointsAccessor.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbVariantC.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
class CogoStoreTest : public RoadTest::JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        CV::UnloadCogoConfig();
        m_poMeas = &CreateJob(L"Meas");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poMeas, m_poMeas->GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        m_poPoints = &CreateJob(L"Pts");
    }
    void TearDown() override
    {
        m_oModel.ClearPointInfos();
        CV::UnloadCogoConfig();
        JobFixture::TearDown();
    }

    static ODM::DbObjectC AddPoint(ODM::DbDatabaseC& oJob, const wchar_t* pszId, double dEast, double dNorth)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = 100.0;
        return oJob.StorePoint(oPoint);
    }
    static void Mark(const ODM::DbObjectC& oPoint) { CV::AlignmentInfoModelC::SetUsed(oPoint, true); }

    // STORE on the marked points of the job, each with a result whose chainage is its
    // position in the run.
    void Store(ODM::DbDatabaseC& oJob)
    {
        m_upPoints = std::make_unique<ABL::PointListIteratorC>(&oJob);
        m_oModel.SetJobDatabase(&oJob);
        m_oModel.SetPointListIterator(m_upPoints.get());
        m_oModel.ClearPointInfos();
        ABL::PointListIteratorC oWalk(&oJob);
        for (bool bMore = oWalk.GetItemCount() > 0; bMore; bMore = oWalk.Advance())
        {
            if (CV::AlignmentInfoModelC::IsUsed(oWalk.GetCurrentPointRef()))
            {
                auto* poInfo = new CV::PointInfoC();
                const double dIndex = static_cast<double>(m_oModel.GetPointInfoCount());
                poInfo->SetChainage(CV::MVI_ActSta, KRT::ChainageC(dIndex));
                // Every second result has an offset to the reference line.
                if (m_oModel.GetPointInfoCount() % 2 == 0)
                {
                    poInfo->SetDouble(CV::MVI_StlActHosPntRef, KRT::ValueC(0.5 + dIndex));
                }
                m_oModel.AddPointInfo(poInfo);
            }
        }
        GUI::ClearInfoMessage();
        m_oOutput.SetAlignmentInfoModel(&m_oModel);
        m_oOutput.OnF1Pressed();
    }

    // The stored points of the measurement job by id, with the chainages of their check
    // records, in the job's order.
    struct StoredS
    {
        std::string strId;
        double dEast;
        std::vector<double> vecChainages;
        bool operator==(const StoredS&) const = default;
        friend void PrintTo(const StoredS& o, std::ostream* poOut)
        {
            *poOut << o.strId << " east " << o.dEast << " records " << o.vecChainages.size();
        }
    };
    std::vector<StoredS> Stored() const
    {
        std::vector<StoredS> vecStored;
        ABL::PointListIteratorC oWalk(m_poMeas);
        for (bool bMore = oWalk.GetItemCount() > 0; bMore; bMore = oWalk.Advance())
        {
            ODM::DbPointS oPoint;
            m_poMeas->LoadPoint(oWalk.GetCurrentPointRef(), oPoint);
            StoredS oStored{oPoint.m_strId.ToUtf8(), oPoint.m_dEast, {}};
            for (const ODM::DbGenericResultC& oRecord : m_poMeas->ListRecords(oWalk.GetCurrentPointRef(), "CVPoints", ""))
            {
                ODM::DbVariantC oValue;
                EXPECT_EQ("Check", oRecord.GetCode());
                EXPECT_TRUE(oRecord.GetField("_CogoRoadMethod", oValue));
                EXPECT_EQ(std::wstring(L"Align Info"), oValue.GetWText());
                oRecord.GetField("_CurrentChainage", oValue);
                const double dChainage = oValue.GetDouble();
                oStored.vecChainages.push_back(dChainage);
                // The stringline fields only with an offset to the reference line.
                const bool bOffset = static_cast<int>(dChainage) % 2 == 0;
                EXPECT_EQ(bOffset, oRecord.GetField("_OffsetStrline", oValue)) << dChainage;
                if (bOffset)
                {
                    EXPECT_DOUBLE_EQ(0.5 + dChainage, oValue.GetDouble());
                }
            }
            // A copy never carries the use mark.
            EXPECT_FALSE(m_oModel.GetJobDatabase() != m_poMeas &&
                         CV::AlignmentInfoModelC::IsUsed(oWalk.GetCurrentPointRef()))
                << oStored.strId;
            vecStored.push_back(oStored);
        }
        return vecStored;
    }

    ODM::DbDatabaseC* m_poMeas = nullptr;
    ODM::DbDatabaseC* m_poPoints = nullptr;
    CV::AlignmentInfoModelC m_oModel;
    std::unique_ptr<ABL::PointListIteratorC> m_upPoints;
    CV::CogoAlignmentInfoOutputTabControllerC m_oOutput;
};

TEST_F(CogoStoreTest, CopiesFromThePointsJobNotTheDataJob)
{
    // The data job holds a point of the same id elsewhere: the copy is the chosen point.
    ODM::DbDatabaseC& oData = UseDataJob();
    AddPoint(oData, L"A", 1.0, 1.0);
    Mark(AddPoint(*m_poPoints, L"A", 10.0, 20.0));
    AddPoint(*m_poPoints, L"B", 11.0, 21.0);
    Mark(AddPoint(*m_poPoints, L"C", 12.0, 22.0));
    Store(*m_poPoints);
    EXPECT_EQ((std::vector<StoredS>{{"COGOA", 10.0, {0.0}}, {"COGOC", 12.0, {1.0}}}), Stored());
    EXPECT_EQ("Points stored", GUI::GetInfoMessage().ToUtf8());
    EXPECT_TRUE(m_vecBoxes.empty());
    // The use marks stay in the points job until the tool is set up again.
    EXPECT_TRUE(CV::AlignmentInfoModelC::IsUsed(m_poPoints->FindPoint(StringC(L"A"))));
}

TEST_F(CogoStoreTest, AnIdStoredInTheSameRunIsNeverOverwritten)
{
    // Both ids end in the same 12 characters, which is all the prefix leaves of them.
    Mark(AddPoint(*m_poPoints, L"XA123456789012", 10.0, 20.0));
    Mark(AddPoint(*m_poPoints, L"YA123456789012", 11.0, 21.0));
    Mark(AddPoint(*m_poPoints, L"Z", 12.0, 22.0));
    Store(*m_poPoints);
    EXPECT_EQ((std::vector<StoredS>{{"COGO123456789012", 10.0, {0.0}}, {"COGOZ", 12.0, {2.0}}}), Stored());
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ("1 points were not stored: their ids are taken by points stored just now.", m_vecBoxes[0].strText);
    EXPECT_EQ("Points stored", GUI::GetInfoMessage().ToUtf8());
}

TEST_F(CogoStoreTest, TheOverwriteQuestionAndItsRememberedAnswers)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<unsigned short> vecAnswers;
        size_t nQuestions;
        // East of the stored A and B (replaced: the chosen point's 10 or 11, kept: 0),
        // and the chainages of their check records.
        std::vector<StoredS> vecStored;
    };
    const std::vector<CaseS> vecCases = {
        {"F3 overwrites all", {2}, 1, {{"COGOA", 10.0, {0.0}}, {"COGOB", 11.0, {1.0}}, {"COGON", 12.0, {2.0}}}},
        {"F4 overwrites this one", {3, 5}, 2, {{"COGOB", 0.0, {1.0}}, {"COGOA", 10.0, {0.0}}, {"COGON", 12.0, {2.0}}}},
        {"F5 skips all later", {4}, 1, {{"COGOA", 0.0, {0.0}}, {"COGOB", 0.0, {}}, {"COGON", 12.0, {2.0}}}},
        {"F6 keeps this one", {5, 5}, 2, {{"COGOA", 0.0, {0.0}}, {"COGOB", 0.0, {1.0}}, {"COGON", 12.0, {2.0}}}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        for (const StoredS& oOld : Stored())
        {
            m_poMeas->DeletePoint(m_poMeas->FindPoint(StringC::FromUtf8(oOld.strId)));
        }
        AddPoint(*m_poMeas, L"COGOA", 0.0, 0.0);
        AddPoint(*m_poMeas, L"COGOB", 0.0, 0.0);
        for (const wchar_t* pszId : {L"A", L"B", L"N"})
        {
            const ODM::DbObjectC oOld = m_poPoints->FindPoint(StringC(pszId));
            if (!oOld.IsNull())
            {
                m_poPoints->DeletePoint(oOld);
            }
        }
        Mark(AddPoint(*m_poPoints, L"A", 10.0, 20.0));
        Mark(AddPoint(*m_poPoints, L"B", 11.0, 21.0));
        Mark(AddPoint(*m_poPoints, L"N", 12.0, 22.0));
        m_vecBoxes.clear();
        m_vecAnswers = oCase.vecAnswers;
        Store(*m_poPoints);
        EXPECT_EQ(oCase.nQuestions, m_vecBoxes.size());
        EXPECT_EQ(oCase.vecStored, Stored());
    }
}

TEST_F(CogoStoreTest, IdsKeptInTheToolsOwnJobRecordTheSourcePointItself)
{
    CV::SetCogoPointIdMode(CV::COGO_IdUnchanged);
    Mark(AddPoint(*m_poMeas, L"A", 10.0, 20.0));
    const unsigned long ulBefore = m_poMeas->FindPoint(StringC(L"A")).GetId();
    m_vecAnswers = {3};
    Store(*m_poMeas);
    EXPECT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(ulBefore, m_poMeas->FindPoint(StringC(L"A")).GetId());
    ASSERT_EQ(1u, m_poMeas->ListRecords(m_poMeas->FindPoint(StringC(L"A")), "CVPoints", "").size());
}

TEST_F(CogoStoreTest, APointOverwrittenInTheToolsOwnJobLeavesTheLaterPointsTheirOwnResults)
{
    // Stored into the job of the points, A's copy replaces the chosen COGOA; B still gets
    // its own values, not those of the COGOA that is gone.
    Mark(AddPoint(*m_poMeas, L"A", 10.0, 20.0));
    Mark(AddPoint(*m_poMeas, L"COGOA", 11.0, 21.0));
    Mark(AddPoint(*m_poMeas, L"B", 12.0, 22.0));
    m_vecAnswers = {3};
    Store(*m_poMeas);
    EXPECT_EQ(1u, m_vecBoxes.size());
    const std::vector<StoredS> vecStored = Stored();
    auto Find = [&vecStored](const char* pszId) {
        for (const StoredS& oStored : vecStored)
        {
            if (oStored.strId == pszId)
            {
                return oStored;
            }
        }
        return StoredS{};
    };
    EXPECT_EQ((StoredS{"COGOA", 10.0, {0.0}}), Find("COGOA"));
    EXPECT_EQ((StoredS{"COGOB", 12.0, {2.0}}), Find("COGOB"));
    EXPECT_EQ(StoredS{}, Find("COGOCOGOA")) << "the point replaced has no copy";
}

TEST_F(CogoStoreTest, NothingStoredLeavesTheJobAndTheToolAsTheyWere)
{
    AddPoint(*m_poPoints, L"A", 10.0, 20.0);
    Store(*m_poPoints);
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
}

TEST_F(CogoStoreTest, ADatabaseErrorInTheMiddleCommitsNothing)
{
    Mark(AddPoint(*m_poPoints, L"A", 10.0, 20.0));
    Mark(AddPoint(*m_poPoints, L"B", 11.0, 21.0));
    // The second point's copy fails.
    ODM::DbFaultC::FailAt("StorePoint", 2);
    Store(*m_poPoints);
    ODM::DbFaultC::Clear();
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty()) << "no word of a store";
    EXPECT_FALSE(m_oOutput.IsClosing());
}
} // namespace

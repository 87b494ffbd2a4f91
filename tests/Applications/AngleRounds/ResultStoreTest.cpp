// The results of the sets in the result tables: how many records of each kind, on which
// points, with which fields, and what a failed replacement leaves in the job.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "ABL/ReportDbError.h"
#include "FullMedium.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"
#include "SetsTestSupport.h"

#include <algorithm>
#include <map>

using namespace SetsSupport;

namespace
{
// Keeps a braced list usable in the test macros: commas inside the call's parentheses do not split
// the macro argument, as those in a bare braced vector would.
std::vector<size_t> Sizes(std::initializer_list<size_t> lCounts) { return lCounts; }

class ResultStoreTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        UTL::ClearAssertionReports();
        m_poConfig = new SOA::ConfigModelC();
        m_poModel = new SOA::SetsModelC(m_poConfig);
        // The fixture's own reference, given back by Release in TearDown; the model is not deleted
        // directly.
        m_poModel->AddRef();
        // Boxes are answered with Esc, so that a warning raised while storing does not wait for a
        // user.
        GUI::AppManagerC::Instance().SetModalAnswer([](const GUI::MessageDialogC&) -> std::optional<GUI::KeyC> { return GUI::KeyC::Plain(GUI::KeyC::KEY_Esc); });
    }
    void TearDown() override
    {
        m_poModel->Release();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        UTL::ClearAssertionReports();
        TpsJobFixture::TearDown();
    }
    // Targets measured in sets (horizontal directions apart by target and set, distances
    // 50 m per target number), each observation on a job point of its own, and computed.
    void MeasureAndStorePoints(int eMethod, unsigned short unTargets, unsigned short unSets)
    {
        MeasureSets(*m_poModel, *m_poConfig, eMethod, unTargets, unSets, [](unsigned short t, unsigned short s) {
            // Target 3 in set 2 is sighted at 0.9 + 0.006 = 0.906 and target 1 at 0.302, so the
            // reduced direction is 0.604. The factor t keeps the sets apart after this reduction.
            return SightS{0.3 * t + 0.001 * s * t, 1.5 + 0.0001 * s, 50.0 * t + 0.001 * s};
        });
        for (unsigned short t = 1; t <= unTargets; ++t)
        {
            m_poModel->GetTarget(t)->m_bMeasureDist = true;
            m_poModel->GetTarget(t)->m_bUseDist = true;
            for (unsigned short s = 1; s <= m_poModel->GetSetCount(); ++s)
            {
                ODM::DbPointS oPoint;
                // The points of a target share the id "T1" in all sets but are separate objects,
                // so a record's point reference tells the set as well as the target.
                oPoint.m_strId = StringC::FromUtf8("T" + std::to_string(t));
                m_mapPoints[std::make_pair(t, s)] = m_oJob.StorePoint(oPoint);
                ASSERT_TRUE(m_poModel->SetUniqueId(m_mapPoints[std::make_pair(t, s)].GetId(), t, s));
            }
        }
        // Records lists what belongs to this set record, so it has to exist before a test stores
        // results.
        m_poModel->CreateApplSettings();
        Calculate();
    }
    // Called again after each change of use, so that the stored results match the new choice. Only
    // the angle calculation has to succeed; the outcome of the distances is not asserted.
    void Calculate()
    {
        ASSERT_TRUE(m_poModel->Calculate(SOA::CALC_Angle));
        m_poModel->Calculate(SOA::CALC_Distance);
    }
    // Lists the records of a kind from all stores made so far, not just those of the last one.
    std::vector<ODM::DbGenericResultC> Records(const char* pszName) const
    {
        return m_oJob.ListRecords(m_poModel->GetApplSettings(), pszName, nullptr);
    }
    // The count of every angle kind, then of every distance kind.
    std::vector<size_t> Counts(std::initializer_list<const char*> lNames) const
    {
        std::vector<size_t> vCounts;
        for (const char* pszName : lNames)
        {
            vCounts.push_back(Records(pszName).size());
        }
        return vCounts;
    }
    // The order is result, average, residual, first for horizontal and then for vertical angles;
    // the expected sizes follow it.
    std::vector<size_t> AngleCounts() const
    {
        return Counts({"SetsHzResult", "SetsHzAverage", "SetsHzResidual", "SetsVResult", "SetsVAverage", "SetsVResidual"});
    }
    std::vector<size_t> DistCounts() const { return Counts({"SetsDistResult", "SetsDistAverage", "SetsDistResidual"}); }
    static bool Has(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue);
    }
    // A missing field gives -99, which no test expects, so it fails a comparison where a 0 might
    // pass for a value.
    static double Value(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue) ? oValue.GetDouble() : -99.0;
    }

    // The map's operator[] would insert an empty object for an unknown pair, so target and set
    // must be ones that were measured; this is also why the method is not const.
    ODM::DbObjectC Point(unsigned short t, unsigned short s) { return m_mapPoints[std::make_pair(t, s)]; }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
    std::map<std::pair<unsigned short, unsigned short>, ODM::DbObjectC> m_mapPoints;
};

// A set record the full medium refuses is told once; its results then are not deleted nor
// stored, and nothing asserts.
TEST_F(ResultStoreTest, ASetRecordTheMediumRefusesIsToldAndItsResultsAssertNothing)
{
    std::vector<long> vlTold;
    // The handler writes to a local vector, so it is replaced by an empty one before the test
    // ends.
    ABL::SetDbErrorMessageHandler([&vlTold](long lCode, const StringC&) { vlTold.push_back(lCode); });
    FullMedium::Fill("CreateApplication");
    m_poModel->CreateApplSettings();
    // The fault is lifted before the checks, so that the refusal concerns the creation of the set
    // record alone.
    ODM::DbFaultC::Clear();
    ABL::SetDbErrorMessageHandler(ABL::DbErrorMessageHandlerT());
    EXPECT_EQ(std::vector<long>{FullMedium::DBE_Full}, vlTold);
    EXPECT_TRUE(m_poModel->GetApplSettings().IsNull());
    // Without a set record the deletion reports failure by its return value, with no assertion
    // raised.
    EXPECT_FALSE(m_poModel->DeleteComputePointsResult());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ResultStoreTest, EveryKindHasItsRecordsOnThePointsOfItsObservations)
{
    MeasureAndStorePoints(SOA::MM_A1A2B1B2, 3, 2);
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    // For each angle there is one result for the whole series, one average per target and one
    // residual per observation: 1, 3 and 3 * 2 = 6.
    EXPECT_EQ(Sizes({1, 3, 6, 1, 3, 6}), AngleCounts());
    ASSERT_TRUE(m_poModel->StoreDistResult());
    EXPECT_EQ(Sizes({1, 3, 6}), DistCounts());

    const ODM::DbGenericResultC oResult = Records("SetsHzResult").front();
    // The result of the whole series refers to the first target's point in the first set.
    EXPECT_EQ(Point(1, 1), oResult.GetPointRef());
    double dStdDev = -1.0;
    ASSERT_TRUE(m_poModel->GetStdDev(dStdDev, SOA::OBS_HorizAngle, false));
    EXPECT_DOUBLE_EQ(dStdDev, Value(oResult, "_SingleError"));
    // The error of the mean is the single error divided by the root of the number of sets, here 2.
    EXPECT_DOUBLE_EQ(dStdDev / std::sqrt(2.0), Value(oResult, "_MeanError"));
    EXPECT_EQ(3.0, Value(oResult, "_ActivePoints"));
    EXPECT_EQ(2.0, Value(oResult, "_ActiveSets"));
    // The residual of target 3 in set 2: its reduced direction and the mean's difference.
    for (const ODM::DbGenericResultC& oResidual : Records("SetsHzResidual"))
    {
        // The residual is looked up by its point, so the test does not depend on the order of the
        // records.
        if (oResidual.GetPointRef() == Point(3, 2))
        {
            double dAvg = -1.0;
            ASSERT_TRUE(m_poModel->GetAvg(dAvg, SOA::OBS_HorizAngle, 3));
            EXPECT_EQ(2.0, Value(oResidual, "_CurrentSet"));
            EXPECT_NEAR(0.6 + 0.004, Value(oResidual, "_MeanObs"), 1e-12);
            // The residual is the mean minus the observation. The reduced directions are 0.602 and
            // 0.604, the mean is 0.603, and set 2 therefore gets -0.001.
            EXPECT_NEAR(dAvg - 0.604, Value(oResidual, "_Residual"), 1e-12);
            EXPECT_EQ(0, oResidual.GetRecordState());
        }
    }
    const std::vector<ODM::DbGenericResultC> vMeans = Records("SetsDistAverage");
    // The last average belongs to target 3: the mean of 150.001 and 150.002.
    EXPECT_NEAR(150.0015, Value(vMeans.back(), "_Average"), 1e-9);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ResultStoreTest, FaceOneMethodHasAResultPerTargetAndNoResiduals)
{
    MeasureAndStorePoints(SOA::MM_A1B1C1D1, 3, 2);
    // Only the distances of target 3 are left out, so its angle records must stay as they are.
    ASSERT_TRUE(m_poModel->SetDistUse(false, SOA::LIST_Target, 3));
    Calculate();
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    ASSERT_TRUE(m_poModel->StoreDistResult());
    // With this method the result records are counted per target, 3 instead of 1, and there are no
    // residuals.
    EXPECT_EQ(Sizes({3, 3, 0, 3, 3, 0}), AngleCounts());
    // Each target's record tells what its quantity was computed from, as the result of a
    // set does; the deviation is the target's own, none for the target left out.
    const struct
    {
        const char* pszName;
        double dPoints;
        // Target 3 keeps its distance record but has no deviation in it, hence 3 records and 2
        // deviations, with 2 active points.
        size_t nDeviations;
    } aKINDS[] = {{"SetsHzResult", 3.0, 3}, {"SetsVResult", 3.0, 3}, {"SetsDistResult", 2.0, 2}};
    for (const auto& oKind : aKINDS)
    {
        SCOPED_TRACE(oKind.pszName);
        const std::vector<ODM::DbGenericResultC> vResults = Records(oKind.pszName);
        EXPECT_EQ(3u, vResults.size());
        // The count is cast because count_if returns a signed type while the expected number is
        // unsigned.
        EXPECT_EQ(oKind.nDeviations, static_cast<size_t>(std::count_if(vResults.begin(), vResults.end(), [](const auto& oResult) {
                      return Has(oResult, "_SingleError");
                  })));
        for (const ODM::DbGenericResultC& oResult : vResults)
        {
            EXPECT_FALSE(Has(oResult, "_MeanError"));
            EXPECT_EQ(oKind.dPoints, Value(oResult, "_ActivePoints"));
            EXPECT_EQ(m_poModel->GetSetCount(), Value(oResult, "_ActiveSets"));
        }
    }
}

TEST_F(ResultStoreTest, AnExcludedTargetHasNoMeanButFlaggedResiduals)
{
    MeasureAndStorePoints(SOA::MM_A1A2B1B2, 3, 2);
    ASSERT_TRUE(m_poModel->SetAngleUse(false, SOA::LIST_Target, 2));
    Calculate();
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    // The excluded target loses its average, 2 instead of 3, while its two residuals are still
    // written.
    EXPECT_EQ(Sizes({1, 2, 6, 1, 2, 6}), AngleCounts());
    for (const ODM::DbGenericResultC& oResidual : Records("SetsHzResidual"))
    {
        const bool bTarget2 = oResidual.GetPointRef() == Point(2, 1) || oResidual.GetPointRef() == Point(2, 2);
        // Residuals of the excluded target carry state 2, those of the targets in use 0.
        EXPECT_EQ(bTarget2 ? 2 : 0, oResidual.GetRecordState());
    }
}

TEST_F(ResultStoreTest, OneSetUsedWritesNoDeviations)
{
    MeasureAndStorePoints(SOA::MM_A1A2B1B2, 3, 2);
    // One set remains in use, and a single value per target has no spread to derive a deviation
    // from. The fields are then absent rather than zero.
    ASSERT_TRUE(m_poModel->SetAngleUse(false, SOA::LIST_Set, 2));
    Calculate();
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    const ODM::DbGenericResultC oResult = Records("SetsHzResult").front();
    EXPECT_FALSE(Has(oResult, "_SingleError"));
    EXPECT_FALSE(Has(oResult, "_MeanError"));
    EXPECT_EQ(1.0, Value(oResult, "_ActiveSets"));
}

TEST_F(ResultStoreTest, StoringTwiceKeepsBothGenerationsAndReplacingOne)
{
    MeasureAndStorePoints(SOA::MM_A1A2B1B2, 3, 2);
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    // A plain store adds to what is there, so two stores double the counts.
    EXPECT_EQ(Sizes({2, 6, 12, 2, 6, 12}), AngleCounts());
    ASSERT_TRUE(m_poModel->ReplaceAngleResult());
    // Replacing removes both earlier generations, not just the latest, and leaves one.
    EXPECT_EQ(Sizes({1, 3, 6, 1, 3, 6}), AngleCounts());
    // The first call finds no distance results to remove and must still succeed; the second one
    // replaces its records.
    ASSERT_TRUE(m_poModel->ReplaceDistResult());
    ASSERT_TRUE(m_poModel->ReplaceDistResult());
    EXPECT_EQ(Sizes({1, 3, 6}), DistCounts());
}

TEST_F(ResultStoreTest, AnAngleObservationWithoutItsPointIsSkipped)
{
    MeasureAndStorePoints(SOA::MM_A1A2B1B2, 3, 2);
    m_oJob.DeletePoint(Point(2, 2));
    ASSERT_TRUE(m_poModel->ReplaceAngleResult());
    // Only the residual of the lost point is missing, 5 instead of 6; the three averages remain
    // and the replacement counts as successful.
    EXPECT_EQ(Sizes({1, 3, 5, 1, 3, 5}), AngleCounts());
}

TEST_F(ResultStoreTest, ADistanceResidualWithoutItsPointKeepsThePreviousResultsWhole)
{
    MeasureAndStorePoints(SOA::MM_A1A2B1B2, 3, 2);
    ASSERT_TRUE(m_poModel->ReplaceDistResult());
    // The last average is that of target 3, which is switched off next, so new results taking over
    // even in part would show up here.
    const double dOldMean = Value(Records("SetsDistAverage").back(), "_Average");
    // Target 3 switched off for distances, then one of its points lost.
    ASSERT_TRUE(m_poModel->SetDistUse(false, SOA::LIST_Target, 3));
    Calculate();
    m_oJob.DeletePoint(Point(2, 2));
    // Unlike the angles, where the observation is skipped, a lost point makes the replacement of
    // the distances fail as a whole.
    EXPECT_FALSE(m_poModel->ReplaceDistResult());
    ASSERT_EQ(Sizes({1, 3, 6}), DistCounts()) << "the last complete results";
    EXPECT_EQ(dOldMean, Value(Records("SetsDistAverage").back(), "_Average"));
    ASSERT_FALSE(UTL::GetAssertionReports().empty());
    EXPECT_EQ("false", UTL::GetAssertionReports().back().strExpression);
}

TEST_F(ResultStoreTest, ADatabaseErrorKeepsThePreviousResultsWhole)
{
    MeasureAndStorePoints(SOA::MM_A1A2B1B2, 3, 2);
    ASSERT_TRUE(m_poModel->ReplaceAngleResult());
    // A complete angle store has twice 1 + 3 + 6 = 20 records, so the fault strikes in the middle,
    // after the old results were to be replaced and before the new ones are complete.
    ODM::DbFaultC::FailAt("CreateRecord", 10);
    EXPECT_FALSE(m_poModel->ReplaceAngleResult());
    EXPECT_EQ(Sizes({1, 3, 6, 1, 3, 6}), AngleCounts());
    // The failed replacement must not leave its transaction open, or later changes would fall into
    // it.
    EXPECT_EQ(nullptr, ODM::DbTransactionC::CurrentActive());
}
} // namespace

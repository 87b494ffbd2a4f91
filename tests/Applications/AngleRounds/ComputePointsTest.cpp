// Points computed from the targets' means: positions and the orientation correction
// against an independent polar computation, the ids of the new points, the overwrite
// question, and what a run that ends early leaves and answers.
#include "ResultPagesSupport.h"

#include "ODM/DbFaultC.h"
#include "ODM/DbVariantC.h"

#include <deque>

namespace
{
// Compares the model's computed points with a polar computation made here from the same sights.
// Expected rebuilds the means of a target over three sets, and the tests hold them against
// ComputeTargetPosition, the points stored in the job and their SetsComputePnts records. Where ids
// collide, AnswerWith lays down the keys for the overwrite question before ComputePoints is
// called. The return value of ComputePoints is the number of points stored, also when the run
// stops early.
class ComputePointsTest : public ResultPages::ResultPagesTest
{
protected:
    // The target's position from its means as a surveyor computes it by hand.
    struct PlaceS
    {
        double dEast;
        double dNorth;
        double dHeight;
    };
    // Target numbers start at 1. The formulas must match the sights that Measure simulates, so a
    // change there has to be repeated here.
    PlaceS Expected(unsigned short t, double dCorr = 0.0) const
    {
        double dHz = 0.0;
        double dHorizontal = 0.0;
        double dHeightDiff = 0.0;
        for (unsigned short s = 1; s <= 3; ++s)
        {
            // For target 2 the slopes are 100.001, 100.002 and 100.003, which gives the mean of
            // 100.002 expected in its record.
            const double dSlope = 50.0 * t + 0.001 * s;
            const double dV = 1.5 + 0.0001 * s;
            // For target 2 the directions are 0.6002, 0.6004 and 0.6006, so the mean is 0.6004.
            // The error grows with the target number, so every target has its own.
            dHz += (0.3 * t + 0.0001 * s * t) / 3.0;
            // Each set is reduced to its horizontal and vertical part before averaging. The angle
            // counts from the zenith: sine gives the horizontal part, cosine the rise.
            dHorizontal += dSlope * std::sin(dV) / 3.0;
            dHeightDiff += dSlope * std::cos(dV) / 3.0;
        }
        const double dBearing = dHz + ORIENTATION + dCorr;
        // Bearings run clockwise from north, so the sine belongs to east and the cosine to north.
        return {STATION.GetEast() + dHorizontal * std::sin(dBearing), STATION.GetNorth() + dHorizontal * std::cos(dBearing),
                STATION.GetHeight() + INSTRUMENT_HEIGHT + dHeightDiff};
    }
    // The boxes are answered with these keys in turn.
    void AnswerWith(std::deque<unsigned short> dqKeys)
    {
        // The keys live in the fixture because the answer runs later, when this call's argument is
        // gone.
        m_dqKeys = std::move(dqKeys);
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) -> std::optional<GUI::KeyC> {
            m_vstrBoxes.push_back(std::to_string(oBox.GetMessageNumber()) + " " + oBox.GetText().ToUtf8());
            // When the keys run out the answer is F1. An unexpected box therefore does not hang
            // the test, but it does show up in the count of m_vstrBoxes.
            const unsigned short unKey = m_dqKeys.empty() ? 0 : m_dqKeys.front();
            if (!m_dqKeys.empty())
            {
                m_dqKeys.pop_front();
            }
            return GUI::KeyC::Function(unKey);
        });
    }
    ODM::DbObjectC StoreJobPoint(const wchar_t* pszId)
    {
        // Only the id is given: it is enough to collide with a computed point.
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        return m_oJob.StorePoint(oPoint);
    }
    std::vector<ODM::DbGenericResultC> ComputedRecords() const
    {
        return m_oJob.ListRecords(m_poModel->GetApplSettings(), "SetsComputePnts", nullptr);
    }
    static bool Field(const ODM::DbGenericResultC& oRecord, const char* pszKey, double& dValue)
    {
        ODM::DbVariantC oValue;
        // A field that is missing yields -99.0. The result tells whether there is a value at all,
        // so a test can also ask for a field to be empty.
        dValue = oRecord.GetField(pszKey, oValue) ? oValue.GetDouble() : -99.0;
        return oValue.HasValue();
    }

    std::deque<unsigned short> m_dqKeys;
};

TEST_F(ComputePointsTest, ATargetLiesWhereItsMeansPutItAndTheCorrectionTurnsItOntoTheReference)
{
    Measure();
    double dE = 0.0;
    double dN = 0.0;
    double dH = 0.0;
    double dDeltaE = 0.0;
    double dDeltaN = 0.0;
    // The 0.5 rad passed in must have no effect: the position has to equal Expected(3), which is
    // computed without a correction.
    ASSERT_TRUE(m_poModel->ComputeTargetPosition(3, 0.5, dDeltaE, dDeltaN, dE, dN, dH)) << "correction not in use";
    const PlaceS oPlace = Expected(3);
    EXPECT_NEAR(oPlace.dEast, dE, 1e-9);
    EXPECT_NEAR(oPlace.dNorth, dN, 1e-9);
    EXPECT_NEAR(oPlace.dHeight, dH, 1e-6);
    ODM::DbPointS oJobPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(m_mapPoints[std::make_pair(3, 1)], oJobPoint));
    // The deltas are job point minus computed point; swapping them would turn the sign.
    EXPECT_NEAR(oJobPoint.m_dEast - dE, dDeltaE, 1e-9);
    EXPECT_NEAR(oJobPoint.m_dNorth - dN, dDeltaN, 1e-9);

    // The 7.0 shows that a call that fails leaves the caller's value alone.
    double dCorr = 7.0;
    StringC strRefId;
    EXPECT_FALSE(m_poModel->ComputeOrientationCorrection(dCorr, strRefId)) << "no reference yet";
    EXPECT_EQ(7.0, dCorr);
    ASSERT_TRUE(m_poModel->SetRefPoint(m_mapPoints[std::make_pair(2, 1)].GetId()));
    ASSERT_TRUE(m_poModel->ComputeOrientationCorrection(dCorr, strRefId));
    // The job point of target 2 stands at 0.6 rad from the orientation, its means at 0.6004.
    EXPECT_NEAR(-0.0004, dCorr, 1e-12);
    EXPECT_EQ("T2", strRefId.ToUtf8());
    // Having a reference is not enough: from this switch on the correction passed in is applied.
    m_poModel->SetUseOrientationCorrection(true);
    ASSERT_TRUE(m_poModel->ComputeTargetPosition(2, dCorr, dDeltaE, dDeltaN, dE, dN, dH));
    // The corrected direction is 0.6004 - 0.0004 = 0.6, that of the job point itself.
    const PlaceS oCorrected = Expected(2, dCorr);
    EXPECT_NEAR(oCorrected.dEast, dE, 1e-9);
    EXPECT_NEAR(oCorrected.dNorth, dN, 1e-9);
    ASSERT_EQ(1u, UTL::GetAssertionCount()) << "the question without a reference";
    EXPECT_EQ("false", UTL::GetAssertionReports().front().strExpression);
}

TEST_F(ComputePointsTest, TheIdsTakeTheAffixBeforeOrBehindAndKeepSixteenCharacters)
{
    // An id holds 16 characters, and when the affix does not fit, the target's leading characters
    // give way on either side. N in front of ABCDEFGHIJKLMNOP costs the A; _new behind it costs
    // ABCD and leaves EFGHIJKLMNOP_new. An empty affix changes nothing.
    const struct
    {
        bool bFront;
        const wchar_t* pszAffix;
        const wchar_t* pszTarget;
        const char* pszId;
    } aCases[] = {{true, L"N", L"T1", "NT1"},
                  {false, L"_c", L"T1", "T1_c"},
                  {true, L"N", L"ABCDEFGHIJKLMNOP", "NBCDEFGHIJKLMNOP"},
                  {false, L"_new", L"ABCDEFGHIJKLMNOP", "EFGHIJKLMNOP_new"},
                  {true, L"", L"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}};
    for (const auto& oCase : aCases)
    {
        m_poModel->SetAffixFlag(oCase.bFront);
        m_poModel->SetPointIdAffix(StringC(oCase.pszAffix));
        EXPECT_EQ(oCase.pszId, m_poModel->MakeComputedPointId(StringC(oCase.pszTarget)).ToUtf8());
    }
}

TEST_F(ComputePointsTest, EveryTargetToComputeBecomesAPointWithItsRecord)
{
    Measure();
    m_poModel->SetPointIdAffix(StringC(L"N"));
    // A negative mean distance stands for a target without distances, so target 3 is passed over
    // and the run still counts the other two.
    m_poModel->GetTarget(3)->m_dAvgHorizDist = -1.0;
    EXPECT_EQ(2, m_poModel->ComputePoints()) << "the target without distances gets none";
    const ODM::DbObjectC oNew = m_oJob.FindPoint(StringC(L"NT2"));
    ASSERT_FALSE(oNew.IsNull());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(oNew, oPoint));
    EXPECT_NEAR(Expected(2).dEast, oPoint.m_dEast, 1e-9);
    EXPECT_NEAR(Expected(2).dHeight, oPoint.m_dHeight, 1e-6);
    EXPECT_EQ(15, oPoint.m_nPointClass);
    EXPECT_TRUE(m_oJob.FindPoint(StringC(L"NT3")).IsNull());
    const std::vector<ODM::DbGenericResultC> vRecords = ComputedRecords();
    ASSERT_EQ(2u, vRecords.size());
    // Records come in the order of the targets and target 3 has none, so the last one belongs to
    // target 2.
    const ODM::DbGenericResultC& oRecord = vRecords.back();
    // The record hangs on the point that was measured; the new point is named in the _CompPointId
    // field.
    EXPECT_EQ(m_mapPoints[std::make_pair(2, 1)], oRecord.GetPointRef());
    EXPECT_EQ(2, oRecord.GetRecordState());
    double dValue = 0.0;
    ASSERT_TRUE(Field(oRecord, "_CompPointId", dValue));
    EXPECT_EQ(static_cast<double>(oNew.GetId()), dValue);
    ASSERT_TRUE(Field(oRecord, "_AzSetMean", dValue));
    // Without a correction the record holds the bare mean direction, and the two fields that
    // describe a correction stay empty.
    EXPECT_NEAR(0.6004, dValue, 1e-12);
    EXPECT_FALSE(Field(oRecord, "_DeltaAzimuth", dValue));
    EXPECT_FALSE(Field(oRecord, "_RefPointId", dValue));
    ASSERT_TRUE(Field(oRecord, "_VSetMean", dValue));
    EXPECT_NEAR(m_poModel->GetTarget(2)->m_dAvgVertAngle, dValue, 1e-12);
    ASSERT_TRUE(Field(oRecord, "_DistSetMean", dValue));
    EXPECT_NEAR(100.002, dValue, 1e-9);
}

TEST_F(ComputePointsTest, WithTheCorrectionTheRecordHoldsTheReferenceAndTheCorrectedAzimuth)
{
    Measure();
    m_poModel->SetPointIdAffix(StringC(L"N"));
    ASSERT_TRUE(m_poModel->SetRefPoint(m_mapPoints[std::make_pair(2, 1)].GetId()));
    m_poModel->SetUseOrientationCorrection(true);
    ASSERT_EQ(3, m_poModel->ComputePoints());
    // The first record belongs to target 1. Its mean is 0.3002, so the azimuth expected below is
    // 0.3002 + 0.2 - 0.0004 = 0.4998.
    const ODM::DbGenericResultC oRecord = ComputedRecords().front();
    double dValue = 0.0;
    ASSERT_TRUE(Field(oRecord, "_DeltaAzimuth", dValue));
    EXPECT_NEAR(-0.0004, dValue, 1e-12);
    ASSERT_TRUE(Field(oRecord, "_AzSetMean", dValue));
    EXPECT_NEAR(0.3001 * 1 + 0.0001 + 0.2 - 0.0004, dValue, 1e-9);
    // The reference is kept as the text of its id and not as a number, so it is read directly and
    // not through Field.
    ODM::DbVariantC oRef;
    ASSERT_TRUE(oRecord.GetField("_RefPointId", oRef));
    EXPECT_EQ(StringC(L"T2"), StringC(oRef.GetWText()));
}

TEST_F(ComputePointsTest, OverwritingOnceThenEndingStopsBeforeTheThirdPoint)
{
    Measure();
    m_poModel->SetPointIdAffix(StringC(L"N"));
    const ODM::DbObjectC oOld2 = StoreJobPoint(L"NT2");
    StoreJobPoint(L"NT3");
    // F4 overwrites this one point, F6 ends the run.
    AnswerWith({3, 5});
    // NT1 is free and stored without a question, NT2 is overwritten, and the run ends at the
    // question about NT3: two points.
    EXPECT_EQ(2, m_poModel->ComputePoints());
    ASSERT_EQ(2u, m_vstrBoxes.size());
    EXPECT_EQ("1371 Point NT2 already exists in the job.", m_vstrBoxes.front());
    EXPECT_NE(oOld2, m_oJob.FindPoint(StringC(L"NT2"))) << "the old point overwritten";
    ODM::DbPointS oOld;
    // Overwriting does not erase the old point. It can still be loaded by its object and carries
    // the removed flag, while a search by id finds the new one.
    ASSERT_TRUE(m_oJob.LoadPoint(oOld2, oOld));
    EXPECT_NE(0u, oOld.m_ulFlags & ODM::PF_Removed);
    EXPECT_EQ(2u, ComputedRecords().size());

    // Overwriting all asks once.
    ASSERT_TRUE(m_poModel->DeleteComputePointsResult());
    // Emptied so that the count below covers the second run alone.
    m_vstrBoxes.clear();
    // F3 stands for all points to come, so one key is enough.
    AnswerWith({2});
    EXPECT_EQ(3, m_poModel->ComputePoints());
    EXPECT_EQ(1u, m_vstrBoxes.size());
}

TEST_F(ComputePointsTest, APointStoredBeforeItsRecordFailedIsCounted)
{
    Measure();
    m_poModel->SetPointIdAffix(StringC(L"N"));
    // Without its job point, target 2 cannot get its record, though its new point can be stored
    // before that.
    m_oJob.DeletePoint(m_mapPoints[std::make_pair(2, 1)]);
    // NT1 and NT2 are counted. The run stops there, so NT3 is never made.
    EXPECT_EQ(2, m_poModel->ComputePoints()) << "NT2 is in the job";
    EXPECT_FALSE(m_oJob.FindPoint(StringC(L"NT2")).IsNull());
    EXPECT_TRUE(m_oJob.FindPoint(StringC(L"NT3")).IsNull());
    // A job error on the second point: the first one stays and is told.
    ODM::DbFaultC::FailAt("StorePoint", 2);
    // Another affix keeps the ids apart from NT1 and NT2, so no overwrite question gets in the way
    // of the error.
    m_poModel->SetPointIdAffix(StringC(L"M"));
    EXPECT_EQ(1, m_poModel->ComputePoints());
    EXPECT_FALSE(m_oJob.FindPoint(StringC(L"MT1")).IsNull());
}
} // namespace

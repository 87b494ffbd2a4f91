// Recording the measurements of the next target: both faces into one face-1
// observation, the refusals, the teach-in and the counts of the measured summary.
#include "SetsTestSupport.h"

using namespace SetsSupport;

namespace
{
// Position gives target, face and set as text, so "A2/1" is target A in face 2 of set 1, and "-"
// means that nothing is left to measure.
class RecordingTest : public SetsTest
{
protected:
    // One target A taught with method A1A2B1B2 in face 1 only, the face 2 still to come.
    void TeachFaceOne(double dHz, double dV, double dDist = -1.0)
    {
        // The method decides which face follows, so it is set before the target is added. A
        // distance of -1.0 stands for a reading without one. A failed ASSERT in here ends this
        // helper but not the test that called it.
        Config().m_eMeasMethod = SOA::MM_A1A2B1B2;
        Model().GetLearningTarget().m_strPointId = StringC(L"A");
        ASSERT_TRUE(Model().AddTarget());
        ASSERT_TRUE(Model().AddMeasurement(Record(dHz, dV, dDist), true));
        ASSERT_EQ("A2/1", Position(Model()));
    }
    SOA::MeasInfoS Observation(unsigned short unTarget = 1, unsigned short unSet = 1)
    {
        SOA::MeasInfoS oMeas;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(Model().GetMeasurement(oMeas, unTarget, unSet));
        return oMeas;
    }
};

// In the first case 190.004 turns back to 10.004, giving the mean 10.002 and the difference 10 -
// 10.004 = -0.004. Vertically 360 - 280.002 = 79.998, mean 79.999, difference 0.002. In the second
// case 359.998 and 0.002 must average to 0; a plain mean of the two numbers would give 180.
TEST_F(RecordingTest, TheSecondFaceIsTurnedBackAndAveragedWithTheFirst)
{
    struct CaseS
    {
        const char* pszWhat;
        double dHz1, dV1, dHz2, dV2;
        double dHz, dV, dDiffHz, dDiffV;
    } aCases[] = {
        {"10 and 190.004", 10.0, 80.0, 190.004, 280.002, 10.002, 79.999, -0.004, 0.002},
        {"across zero", 359.998, 90.0, 180.002, 270.0, 0.0, 90.0, -0.004, 0.0},
    };
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(oCase.pszWhat);
        TeachFaceOne(oCase.dHz1 * DEG, oCase.dV1 * DEG);
        EXPECT_EQ(SOA::MCS_FaceTwoMissing, Model().GetMeasCompletionStatus(1, 1));
        ASSERT_TRUE(Model().AddMeasurement(Record(oCase.dHz2 * DEG, oCase.dV2 * DEG), true));
        const SOA::MeasInfoS oMeas = Observation();
        double dHz = oMeas.m_dHorizAngle;
        // The mean at zero may come out a rounding error below a full turn, so it is folded before
        // the comparison; the range check below uses the unfolded value.
        MAT::AdjustAngle(dHz, -PI, PI);
        EXPECT_NEAR(oCase.dHz * DEG, dHz, 1e-12);
        EXPECT_NEAR(oCase.dV * DEG, oMeas.m_dVertAngle, 1e-12);
        EXPECT_NEAR(oCase.dDiffHz * DEG, oMeas.m_dDiffHz, 1e-12);
        EXPECT_NEAR(oCase.dDiffV * DEG, oMeas.m_dDiffV, 1e-12);
        EXPECT_GE(oMeas.m_dHorizAngle, 0.0);
        EXPECT_TRUE(oMeas.m_bMeasured);
        EXPECT_EQ(0UL, oMeas.m_ulCompletionStatus);
        TearDown();
    }
}

TEST_F(RecordingTest, AMeasurementInTheWrongFaceIsRefusedAndTheOrderGoesOn)
{
    TeachFaceOne(10 * DEG, 80 * DEG);
    // The second argument says whether to advance. With false, a refused reading leaves the
    // position and the completion status as they were, so the same face can be measured again.
    EXPECT_FALSE(Model().AddMeasurement(Record(10 * DEG, 80 * DEG), false));
    EXPECT_EQ("A2/1", Position(Model()));
    EXPECT_EQ(SOA::MCS_FaceTwoMissing, Model().GetMeasCompletionStatus(1, 1));
    // Asked to advance, the order moves on although nothing was stored.
    EXPECT_FALSE(Model().AddMeasurement(Record(10 * DEG, 80 * DEG), true));
    EXPECT_EQ("-", Position(Model()));
    EXPECT_FALSE(Model().IsMeasured(1, 1));
}

TEST_F(RecordingTest, TheTeachInTakesTheDistanceAndTheInstrumentSettings)
{
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMMode(TPI::MeasDataC::EM_Averaging);
    oConfig.SetATRMode(TPI::MeasConfigC::AM_Lock);
    oConfig.Activate();
    TeachFaceOne(10 * DEG, 80 * DEG, 123.4);
    const SOA::TargetS* poTarget = Model().GetTarget(1);
    ASSERT_NE(nullptr, poTarget);
    EXPECT_TRUE(poTarget->m_bMeasureDist);
    EXPECT_TRUE(poTarget->m_bUseDist);
    EXPECT_FALSE(poTarget->m_bNewTarget);
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, poTarget->m_oMeasConfig.GetEDMMode());
    EXPECT_EQ(TPI::MeasConfigC::AM_Lock, poTarget->m_oMeasConfig.GetATRMode());
    // One face does not count as a measurement of the target; the count goes up when the
    // observation is complete.
    EXPECT_EQ(0, poTarget->m_nMeasCount);
    ASSERT_TRUE(Model().AddMeasurement(RecordInFace(10 * DEG, 80 * DEG, 2, 123.6), true));
    const SOA::MeasInfoS oMeas = Observation();
    EXPECT_TRUE(oMeas.m_bHasDist);
    // The mean of 123.4 and 123.6 is 123.5, and the difference is face 1 minus face 2, -0.2. The
    // horizontal distance is then reduced from the mean slope distance, 123.5 * sin(80 degrees),
    // about 121.62.
    EXPECT_NEAR(123.5, oMeas.m_dSlopeDist, 1e-12);
    EXPECT_NEAR(-0.2, oMeas.m_dDiffDist, 1e-12);
    EXPECT_NEAR(123.5 * std::sin(80 * DEG), oMeas.m_dHorizDist, 1e-9);
}

TEST_F(RecordingTest, ASkippedObservationWaitsForItsDistance)
{
    TeachFaceOne(10 * DEG, 80 * DEG, 50.0);
    ASSERT_TRUE(Model().AddMeasurement(RecordInFace(10 * DEG, 80 * DEG, 2, 50.0), true));
    // The teach-in is ended and the number of sets raised before AddSet is asked to open set 2.
    Model().SetLearning(false);
    Model().SetSetsToMeasure(2);
    ASSERT_TRUE(Model().AddSet());
    ASSERT_EQ("A1/2", Position(Model()));
    ASSERT_TRUE(Model().SkipTarget());
    SOA::MeasInfoS oSkipped = Observation(1, 2);
    // Status 3 is what an observation carries with neither face measured. The accepted face-1
    // reading at the end brings it to FaceTwoMissing.
    EXPECT_EQ(3UL, oSkipped.m_ulCompletionStatus);
    EXPECT_EQ(-1.0, oSkipped.m_dHorizAngle);
    EXPECT_EQ(-1.0, oSkipped.m_dSlopeDist);
    EXPECT_EQ(1, Model().GetTarget(1)->m_nMeasCount);
    ASSERT_TRUE(Model().RemeasureAllSets(true));
    ASSERT_EQ("A1/2", Position(Model()));
    // The target was taught with a distance, so a reading with angles alone is refused and the
    // observation remains open.
    EXPECT_FALSE(Model().AddMeasurement(Record(10 * DEG, 80 * DEG), false));
    EXPECT_EQ(3UL, Model().GetMeasCompletionStatus(1, 2));
    EXPECT_TRUE(Model().AddMeasurement(Record(10 * DEG, 80 * DEG, 50.0), true));
    EXPECT_EQ(SOA::MCS_FaceTwoMissing, Model().GetMeasCompletionStatus(1, 2));
}

// For a single-face method one reading completes the observation. MM_NONE behaves like the
// two-face methods and still waits for face 2.
TEST_F(RecordingTest, TheStatusAfterOneFaceFollowsTheMethod)
{
    struct CaseS
    {
        int eMethod;
        int nFace;
        unsigned long ulStatus;
        bool bMeasured;
    } aCases[] = {{SOA::MM_A1A2B2B1, 1, SOA::MCS_FaceTwoMissing, false},
                  {SOA::MM_A1A2B1B2, 1, SOA::MCS_FaceTwoMissing, false},
                  {SOA::MM_A1B1A2B2, 1, SOA::MCS_FaceTwoMissing, false},
                  {SOA::MM_A1B1B2A2, 1, SOA::MCS_FaceTwoMissing, false},
                  {SOA::MM_A1B1C1D1, 1, 0, true},
                  {SOA::MM_NONE, 1, SOA::MCS_FaceTwoMissing, false},
                  {SOA::MM_A1A2B2B1, 2, SOA::MCS_FaceOneMissing, false}};
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(oCase.eMethod) + " face " + std::to_string(oCase.nFace));
        Config().m_eMeasMethod = oCase.eMethod;
        for (const wchar_t* pszId : {L"A", L"B"})
        {
            Model().GetLearningTarget().m_strPointId = StringC(pszId);
            ASSERT_TRUE(Model().AddTarget());
            // Target A starts in face 1, so the rows for face 1 stop after its first reading. The
            // face-2 row measures A completely and goes on to B, which A1A2B2B1 starts in face 2;
            // the target examined is then number 2.
            if (Model().GetNextTarget().m_eFace == oCase.nFace)
            {
                MeasureNext();
                break;
            }
            MeasureUntilInvalid();
        }
        const unsigned short t = static_cast<unsigned short>(Model().GetTargetCount());
        EXPECT_EQ(oCase.ulStatus, Model().GetMeasCompletionStatus(t, 1));
        EXPECT_EQ(oCase.bMeasured, Model().IsMeasured(t, 1));
        TearDown();
    }
}

TEST_F(RecordingTest, TheMeasuredSummaryCountsCompleteAndInToleranceObservations)
{
    Teach("AB", SOA::MM_A1A2B1B2);
    Model().SetSetsToMeasure(3);
    ASSERT_TRUE(Model().AddSet());
    // B skipped in set 2; A over its tolerance in set 3, kept.
    Model().CheckTolerance(0.0, 0.0, 0.0);
    Config().m_bUseTolerance = false;
    MeasureNext();
    MeasureNext();
    ASSERT_EQ("B1/2", Position(Model()));
    Model().SkipTarget();
    ASSERT_TRUE(Model().AddSet());
    // The tolerance check puts up a message; answering it with function key 5 keeps the
    // measurement, and CheckTolerance returns true although 0.1 is too much.
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(5)); });
    Config().m_bUseTolerance = true;
    ASSERT_TRUE(Model().CheckTolerance(0.1, 0.0, 0.0));
    MeasureNext();
    // Only the first face of A in set 3 was out of tolerance, and that is enough to take the whole
    // observation out of the in-tolerance count. The deviation is set back to zero so that the
    // remaining readings pass.
    ASSERT_TRUE(Model().CheckTolerance(0.0, 0.0, 0.0));
    MeasureUntilInvalid();
    unsigned short unComplete = 0, unInTolerance = 0;
    ASSERT_TRUE(Model().GetMeasuredSetCount(1, unComplete, unInTolerance));
    // A is complete in sets 1, 2 and 3 but out of tolerance in the third, giving 3 and 2. B was
    // skipped in set 2, giving 2 and 2.
    EXPECT_EQ(3, unComplete);
    EXPECT_EQ(2, unInTolerance);
    ASSERT_TRUE(Model().GetMeasuredSetCount(2, unComplete, unInTolerance));
    EXPECT_EQ(2, unComplete);
    EXPECT_EQ(2, unInTolerance);
    Model().Reset();
    EXPECT_FALSE(Model().GetMeasuredSetCount(1, unComplete, unInTolerance));
}
} // namespace

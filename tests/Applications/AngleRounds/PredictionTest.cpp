// Where the next target is expected: from the teach-in set, from a job point's
// coordinates or its stored angles; and the next target's settings put into the instrument.
#include "../../Platform/ABLTPS/TpsTestSupport.h"

#include "ABL/PointStoreC.h"
#include "MAT/Angle.h"
#include "ODM/DbPointS.h"
#include "SOA_ConfigModel.h"
#include "SOA_SetsModel.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double PI = std::numbers::pi;
// Angles are handed to the model in radians; DEG lets the cases be written in degrees, so 30 * DEG
// is about 0.5236.
constexpr double DEG = PI / 180.0;

class PredictionTest : public TpsJobFixture
{
protected:
    // A table case calls this again inside the test body, after the framework has already called
    // it once. The first case therefore finds a model from the earlier call, which ReleaseModel
    // gives back before a new one is made.
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        // Several tests end by comparing the assertion count with 0 or 1, so reports left by an
        // earlier test must not be counted.
        UTL::ClearAssertionReports();
        ReleaseModel();
        m_poConfig = new SOA::ConfigModelC();
        // Both faces of a target follow each other in this method. That is why one face-1
        // measurement is enough to make face 2 of the same target the next one.
        m_poConfig->m_eMeasMethod = SOA::MM_A1A2B1B2;
        m_poModel = new SOA::SetsModelC(m_poConfig);
        // The fixture holds its own reference, which ReleaseModel gives back exactly once.
        m_poModel->AddRef();
        // The station is at east 1000, north 2000, height 100 and the instrument stands 1.5 above
        // it. Sights start at height 101.5, the number the expected height differences are built
        // with.
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, 3), 1.5F, m_dOrientation);
    }
    // The cases of a table each run with a fresh fixture: SetUp and TearDown may repeat.
    void TearDown() override
    {
        ReleaseModel();
        TpsJobFixture::TearDown();
    }
    // Clearing the pointer makes a second call harmless, which is needed because the framework's
    // TearDown follows the one at the end of a table case.
    void ReleaseModel()
    {
        if (m_poModel != nullptr)
        {
            m_poModel->Release();
            m_poModel = nullptr;
        }
    }
    // An undefined height makes the point two-dimensional. Each point gets the id J1, so tests
    // that store several tell them apart by the returned object and its unique id, not by name.
    ODM::DbObjectC StoreJobPoint(double dEast, double dNorth, double dHeight, short nClass = ABL::PointStoreC::CLASS_Measured)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"J1");
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_nDimension = ODM::IsUndefined(dHeight) ? 2 : 3;
        oPoint.m_nPointClass = nClass;
        return m_oJob.StorePoint(oPoint);
    }
    // The job point taught as target A; the prediction of A1, then of A2.
    std::pair<SOA::MeasInfoS, SOA::MeasInfoS> Predict(const ODM::DbObjectC& oPoint)
    {
        ODM::DbPointS oData;
        EXPECT_TRUE(m_oJob.LoadPoint(oPoint, oData));
        SOA::LearningTargetS& oTaught = m_poModel->GetLearningTarget();
        oTaught.m_strPointId = StringC(L"A");
        // The unique id together with the database flag ties the taught target to the job point;
        // the name A differs from the stored J1 and plays no part in finding it.
        oTaught.m_ulUniqueId = oData.m_ulUniqueId;
        oTaught.m_bIsTargetFromDB = true;
        EXPECT_TRUE(m_poModel->AddTarget());
        // This has to be a copy: AddMeasurement below moves the model's next target on to face 2,
        // and a reference would then show the face-2 prediction.
        const SOA::MeasInfoS oFace1 = m_poModel->GetNextTarget().m_vMeasInfo;
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        // The reading deliberately has nothing to do with the point's direction. If face 2 were
        // predicted from it, the result would be 1.0 + PI and the callers' expectations would
        // fail. A vertical angle of 1.5 lies below PI, so it counts as face 1.
        oRecord.m_dHz = 1.0;
        oRecord.m_dV = 1.5;
        EXPECT_TRUE(m_poModel->AddMeasurement(oRecord, true));
        EXPECT_EQ(TPI::MeasDataC::FK_Face2, m_poModel->GetNextTarget().m_eFace);
        return {oFace1, m_poModel->GetNextTarget().m_vMeasInfo};
    }
    // Compares two directions regardless of full turns, but still insists that the model's own
    // value is normalised to 0 up to, not including, 2 PI. The expected value may lie outside that
    // range.
    static void ExpectAngle(double dExpected, double dAngle)
    {
        double d = dExpected - dAngle;
        // With an expected -70 degrees and a predicted 290 degrees the raw difference is -360
        // degrees; folding it into -PI to PI leaves 0.
        MAT::AdjustAngle(d, -PI, PI);
        EXPECT_NEAR(0.0, d, 1e-12) << dAngle;
        EXPECT_GE(dAngle, 0.0);
        EXPECT_LT(dAngle, 2 * PI);
    }

    // Radians, about 14.32 degrees. The instrument's horizontal reading is the azimuth minus this
    // orientation.
    double m_dOrientation = 0.25;
    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
};

// The target has no job point behind it and the teach-in set is not used for aiming, so there is
// no source for a prediction and the values stay at -1.0, the mark for "not known".
TEST_F(PredictionTest, ANewTargetHasNoPrediction)
{
    m_poModel->GetLearningTarget().m_strPointId = StringC(L"A");
    ASSERT_TRUE(m_poModel->AddTarget());
    const SOA::MeasInfoS& oPredicted = m_poModel->GetNextTarget().m_vMeasInfo;
    EXPECT_EQ(-1.0, oPredicted.m_dHorizAngle);
    EXPECT_EQ(-1.0, oPredicted.m_dVertAngle);
    EXPECT_EQ(-1.0, oPredicted.m_dSlopeDist);
    // Nothing predicted, nothing stops the check.
    EXPECT_TRUE(m_poModel->CheckTolerance(0.0, 0.0, 0.0));
}

// No job point is involved here: the face-1 reading just taken is the source, turned into the
// other face.
TEST_F(PredictionTest, TheTeachInSetAimsAtTheTargetInTheNextFace)
{
    m_poConfig->m_bUseLearnedAsSet = true;
    m_poModel->GetLearningTarget().m_strPointId = StringC(L"A");
    ASSERT_TRUE(m_poModel->AddTarget());
    TPI::MeasDataC oRecord;
    oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
    oRecord.m_dHz = 0.3;
    oRecord.m_dV = 1.4;
    ASSERT_TRUE(m_poModel->AddMeasurement(oRecord, true));
    const SOA::MeasInfoS& oPredicted = m_poModel->GetNextTarget().m_vMeasInfo;
    // Changing face adds half a turn to the horizontal angle and mirrors the vertical one: 0.3
    // becomes about 3.4416 and 1.4 becomes about 4.8832.
    ExpectAngle(0.3 + PI, oPredicted.m_dHorizAngle);
    EXPECT_NEAR(2 * PI - 1.4, oPredicted.m_dVertAngle, 1e-12);
}

// The cases cross two conditions: whether the point has a height, and whether azimuth minus
// orientation goes below zero and has to be brought back into the circle.
TEST_F(PredictionTest, AJobPointIsPredictedFromTheStationInBothFaces)
{
    struct CaseS
    {
        const char* pszWhat;
        double dOrientation;
        bool bHeight;
    } aCases[] = {{"full", 0.25, true},
                  {"plan only", 0.25, false},
                  {"orientation above the azimuth, full", 100.0 * DEG, true},
                  {"orientation above the azimuth, plan only", 100.0 * DEG, false}};
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(oCase.pszWhat);
        // Replaces the station from SetUp, keeping position and instrument height, and must come
        // before the target is taught because the prediction is made from it.
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, 3), 1.5F, oCase.dOrientation);
        // A scale other than 1 shows which predicted values it touches: the slope distance is
        // divided by it, while plan distance and height difference stay as computed from
        // coordinates.
        TPI::InstrumentSetupC::SetScaleFactor(1.0002);
        TPI::MeasConfigC oConfig;
        oConfig.SetReflectorHeight(1.8F);
        // The reflector height has to be active before Predict adds the target, since it enters
        // the expected height difference.
        oConfig.Activate();
        // Azimuth 30 degrees, 200 m away in plan, 12 m above the station.
        const double dEast = 1000.0 + 200.0 * std::sin(30 * DEG);
        const double dNorth = 2000.0 + 200.0 * std::cos(30 * DEG);
        const ODM::DbObjectC oPoint = StoreJobPoint(dEast, dNorth, oCase.bHeight ? 112.0 : ODM::DB_UNDEFINED_DOUBLE);
        const auto [oFace1, oFace2] = Predict(oPoint);
        // With orientation 0.25 this is 30 - 14.32 = 15.68 degrees. With 100 degrees it is -70,
        // which the model must return as 290 in face 1 and 110 in face 2.
        const double dHz = 30 * DEG - oCase.dOrientation;
        ExpectAngle(dHz, oFace1.m_dHorizAngle);
        ExpectAngle(dHz + PI, oFace2.m_dHorizAngle);
        if (oCase.bHeight)
        {
            // From the instrument's axis to the reflector: 113.8 - 101.5 = 12.3, not the 12
            // between the two ground heights.
            const double dHeightDiff = 112.0 + 1.8 - 101.5;
            const double dSlope = std::hypot(200.0, dHeightDiff);
            // Vertical angles count from the zenith, hence plan distance first in atan2. 200
            // against 12.3 gives about 86.48 degrees, and 273.52 in face 2. The slope distance is
            // about 200.378, divided by 1.0002 about 200.338.
            EXPECT_NEAR(std::atan2(200.0, dHeightDiff), oFace1.m_dVertAngle, 1e-9);
            EXPECT_NEAR(2 * PI - std::atan2(200.0, dHeightDiff), oFace2.m_dVertAngle, 1e-9);
            EXPECT_NEAR(dSlope / 1.0002, oFace1.m_dSlopeDist, 1e-6);
            EXPECT_NEAR(200.0, oFace1.m_dHorizDist, 1e-6);
            EXPECT_NEAR(dHeightDiff, oFace2.m_dHeightDiff, 1e-6);
        }
        else
        {
            // Without a height the direction can still be predicted, but the vertical angle and
            // the slope distance cannot, and keep the -1.0 mark.
            EXPECT_EQ(-1.0, oFace1.m_dVertAngle);
            EXPECT_EQ(-1.0, oFace2.m_dSlopeDist);
        }
        EXPECT_EQ(0U, UTL::GetAssertionCount());
        TearDown();
    }
}

// The coordinates of such a point are not used for aiming. Its stored reading was taken in face 2,
// so the face-1 prediction has to be turned back from it while the face-2 prediction equals it.
TEST_F(PredictionTest, AnAngleOnlyPointIsAimedAtWithItsStoredAngles)
{
    const ODM::DbObjectC oPoint = StoreJobPoint(0.0, 0.0, ODM::DB_UNDEFINED_DOUBLE, ABL::PointStoreC::CLASS_AngleOnly);
    TPI::MeasDataC oStored;
    oStored.m_nMode = TPI::MeasDataC::MODE_Single;
    oStored.m_dHz = 2.0 + PI;
    oStored.m_dV = 2 * PI - 1.3;
    // The stored angles come from this raw record, so it has to be written before the point is
    // queried or taught.
    ABL::PointStoreC::WriteMeasRecord(m_oJob, oPoint, oStored);
    double dHz = 0.0, dV = 0.0;
    int eFace = 0;
    ASSERT_TRUE(m_poModel->GetAnglesForAngleOnlyPoint(dHz, dV, eFace, oPoint));
    EXPECT_EQ(TPI::MeasDataC::FK_Face2, eFace);
    const auto [oFace1, oFace2] = Predict(oPoint);
    // 2.0 + PI less half a turn gives 2.0, and 2 PI - (2 PI - 1.3) gives 1.3.
    ExpectAngle(2.0, oFace1.m_dHorizAngle);
    EXPECT_NEAR(1.3, oFace1.m_dVertAngle, 1e-12);
    // The distance is 0.0 here, not the -1.0 of a target without a prediction; code that tests for
    // a known distance has to tell the two apart.
    EXPECT_EQ(0.0, oFace1.m_dSlopeDist);
    ExpectAngle(2.0 + PI, oFace2.m_dHorizAngle);
    EXPECT_NEAR(2 * PI - 1.3, oFace2.m_dVertAngle, 1e-12);
    // This point gets the default class, Measured. The query refuses it with false and raises no
    // assertion, so asking about any job point is allowed.
    const ODM::DbObjectC oOther = StoreJobPoint(0.0, 0.0, 1.0);
    EXPECT_FALSE(m_poModel->GetAnglesForAngleOnlyPoint(dHz, dV, eFace, oOther));
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

// The settings pass from the instrument into the target at the teach-in, and from the target back
// into the instrument at the restore. In between they are changed, so that the final checks see
// the restore at work.
TEST_F(PredictionTest, TheNextTargetsSettingsGoIntoTheInstrument)
{
    TPI::MeasConfigC oTaughtWith;
    oTaughtWith.SetATRMode(TPI::MeasConfigC::AM_Lock);
    oTaughtWith.SetEDMKind(TPI::MeasDataC::EK_RL);
    oTaughtWith.SetEDMMode(TPI::MeasDataC::EM_Averaging);
    oTaughtWith.SetReflector({StringC(L"Tape"), TPI::MeasConfigC::REFL_Tape, 0.0344});
    oTaughtWith.SetReflectorHeight(1.3F);
    oTaughtWith.SetReflectorHeightKind(2);
    oTaughtWith.SetLowVisMode(1);
    oTaughtWith.SetPrecAim(true);
    oTaughtWith.Activate();
    TPI::PrismSearchConfigC oSearch;
    oSearch.SetTargetViewMode(1);
    oSearch.Activate();
    TPI::SimulatedInstrumentC::Instance().SetTargetOffsets(0.1, 0.2, 0.3);
    m_poModel->GetLearningTarget().m_strPointId = StringC(L"A");
    ASSERT_TRUE(m_poModel->AddTarget());
    // While a target is taught it only gets its point id.
    ASSERT_TRUE(m_poModel->RestoreMeasurementParameter());
    EXPECT_EQ(StringC(L"A"), m_poModel->GetPointId());
    TPI::MeasDataC oRecord;
    oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
    oRecord.m_dHz = 1.0;
    oRecord.m_dV = 1.5;
    // The teach-in measurement takes over what is active in the instrument at this moment, so the
    // settings above must be activated before it. Afterwards the target is no longer being taught
    // and a restore applies all its settings.
    ASSERT_TRUE(m_poModel->AddMeasurement(oRecord, true));
    // The instrument is changed meanwhile; the target's settings come back.
    TPI::MeasConfigC oOther;
    oOther.SetATRMode(TPI::MeasConfigC::AM_Off);
    oOther.SetEDMKind(TPI::MeasDataC::EK_Prism);
    oOther.SetPrecAim(false);
    oOther.SetReflectorHeight(2.0F);
    oOther.SetReflectorHeightKind(0);
    oOther.Activate();
    TPI::PrismSearchConfigC().Activate();
    TPI::SimulatedInstrumentC::Instance().SetTargetOffsets(0.0, 0.0, 0.0);
    // Confirms that the lock is really off beforehand; otherwise the same check after the restore
    // would prove nothing.
    EXPECT_FALSE(TPI::SimulatedInstrumentC::Instance().IsTargetLock());
    ASSERT_TRUE(m_poModel->RestoreMeasurementParameter());
    EXPECT_TRUE(TPI::SimulatedInstrumentC::Instance().IsTargetLock());
    // A newly constructed MeasConfigC shows the instrument's active settings, whereas the prism
    // search configuration below needs an explicit Get.
    const TPI::MeasConfigC oNow;
    EXPECT_EQ(TPI::MeasConfigC::AM_Lock, oNow.GetATRMode());
    EXPECT_EQ(TPI::MeasDataC::EK_RL, oNow.GetEDMKind());
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, oNow.GetEDMMode());
    EXPECT_EQ(StringC(L"Tape"), oNow.GetReflector().strName);
    EXPECT_NEAR(0.0344, oNow.GetReflector().dAddConst, 1e-12);
    EXPECT_FLOAT_EQ(1.3F, oNow.GetReflectorHeight());
    EXPECT_EQ(2, oNow.GetReflectorHeightKind());
    EXPECT_EQ(1, oNow.GetLowVisMode());
    EXPECT_TRUE(oNow.GetPrecAim());
    TPI::PrismSearchConfigC oSearchNow;
    oSearchNow.Get();
    EXPECT_EQ(1, oSearchNow.GetTargetViewMode());
    EXPECT_DOUBLE_EQ(0.2, TPI::SimulatedInstrumentC::Instance().GetTargetOffsets()[1]);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

// The setters act on the target that is next in the order, here target 1, so the change is read
// back from the target itself and not from the instrument.
TEST_F(PredictionTest, TheNextTargetsSettingsChangeWithItsTarget)
{
    m_poModel->GetLearningTarget().m_strPointId = StringC(L"A");
    ASSERT_TRUE(m_poModel->AddTarget());
    m_poModel->SetNextTargetATRMode(TPI::MeasConfigC::AM_Off);
    m_poModel->SetNextTargetLowVisMode(1);
    m_poModel->SetNextTargetPrecAim(true);
    m_poModel->SetNextTargetViewMode(1);
    m_poModel->SetNextTargetAutoSurvey(false);
    const SOA::TargetS* poTarget = m_poModel->GetTarget(1);
    EXPECT_EQ(TPI::MeasConfigC::AM_Off, poTarget->m_oMeasConfig.GetATRMode());
    EXPECT_EQ(1, poTarget->m_oMeasConfig.GetLowVisMode());
    EXPECT_TRUE(poTarget->m_oMeasConfig.GetPrecAim());
    EXPECT_EQ(1, poTarget->m_oPrismSearchConfig.GetTargetViewMode());
    EXPECT_FALSE(poTarget->m_bAutoSurvey);
    // 7 is not an accepted mode and raises an assertion. The count of exactly 1 also shows that
    // the five valid calls before raised none.
    m_poModel->SetNextTargetLowVisMode(7);
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}
} // namespace

namespace
{
class PointMeasParamsTest : public PredictionTest
{
protected:
    // The start values are ones no test stores, so a parameter that the model left untouched can
    // be recognised. The unsigned char cannot hold -9 and takes 9 instead.
    struct ParamsS
    {
        double dAddConst = -9.0;
        long lTargetAiming = -9;
        long lMeasureMode = -9;
        float fReflectorHeight = -9.0F;
        long lEDMKind = -9;
        unsigned char ucPrecAim = 9;
        long lLowVisMode = -9;
    };
    bool Read(const ODM::DbObjectC& oPoint, ParamsS& oParams)
    {
        ODM::DbPointS oData;
        EXPECT_TRUE(m_oJob.LoadPoint(oPoint, oData));
        // The model finds the point through the learning target's unique id; no target has to be
        // added for this query.
        m_poModel->GetLearningTarget().m_ulUniqueId = oData.m_ulUniqueId;
        return m_poModel->ReadPointMeasParams(oParams.dAddConst, oParams.lTargetAiming, oParams.lMeasureMode,
                                              oParams.fReflectorHeight, oParams.lEDMKind, oParams.ucPrecAim,
                                              oParams.lLowVisMode);
    }
};

TEST_F(PointMeasParamsTest, AMeasuredPointGivesTheSettingsItWasMeasuredWith)
{
    TPI::MeasConfigC oConfig;
    oConfig.SetReflector({StringC(L"Mini"), TPI::MeasConfigC::REFL_Prism, 0.0175});
    oConfig.SetATRMode(TPI::MeasConfigC::AM_Lock);
    oConfig.SetEDMMode(TPI::MeasDataC::EM_Averaging);
    oConfig.SetEDMKind(TPI::MeasDataC::EK_IR);
    oConfig.SetPrecAim(true);
    oConfig.SetLowVisMode(1);
    // The record below sets nothing but the reflector height. The other values checked come from
    // the active configuration, so it must be active before the record is made and written.
    oConfig.Activate();
    const ODM::DbObjectC oPoint = StoreJobPoint(10.0, 20.0, 3.0);
    TPI::MeasDataC oRecord;
    oRecord.m_fReflectorHeight = 1.65F;
    ABL::PointStoreC::WriteMeasRecord(m_oJob, oPoint, oRecord);
    ParamsS oParams;
    ASSERT_TRUE(Read(oPoint, oParams));
    // The constant passes through single precision on its way. 0.0175F widened to double is not
    // the double 0.0175, and EXPECT_DOUBLE_EQ is strict enough to notice.
    EXPECT_DOUBLE_EQ(static_cast<double>(0.0175F), oParams.dAddConst);
    EXPECT_EQ(TPI::MeasConfigC::AM_Lock, oParams.lTargetAiming);
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, oParams.lMeasureMode);
    EXPECT_FLOAT_EQ(1.65F, oParams.fReflectorHeight);
    EXPECT_EQ(TPI::MeasDataC::EK_IR, oParams.lEDMKind);
    EXPECT_EQ(1, oParams.ucPrecAim);
    EXPECT_EQ(1, oParams.lLowVisMode);
}

TEST_F(PointMeasParamsTest, WhatThePointDoesNotHoldKeepsTheCallersValues)
{
    // Measured, without its raw record; another program's record without the settings.
    const ODM::DbObjectC oBare = StoreJobPoint(10.0, 20.0, 3.0);
    ParamsS oParams;
    // A measured point without a raw record still counts as success; the caller's values are
    // simply left alone.
    ASSERT_TRUE(Read(oBare, oParams));
    EXPECT_EQ(-9.0, oParams.dAddConst);
    EXPECT_EQ(-9, oParams.lEDMKind);
    const ODM::DbObjectC oForeign = StoreJobPoint(11.0, 20.0, 3.0);
    ODM::DbGenericResultC oRecord = m_oJob.CreateRecord(oForeign, ABL::PointStoreC::MEAS_TABLE);
    oRecord.SetField("ReflHeight", ODM::DbVariantC(ODM::VT_Double, 2.0, 0));
    oRecord.SetField("ATRMode", ODM::DbVariantC(ODM::VT_Long, 2L, 0));
    ASSERT_TRUE(Read(oForeign, oParams));
    EXPECT_FLOAT_EQ(2.0F, oParams.fReflectorHeight);
    EXPECT_EQ(2, oParams.lTargetAiming);
    // The additive constant does not keep the caller's -9.0: once a raw record exists, a missing
    // constant is given as 0.0. The distance kind and the precise aiming flag do keep their
    // values.
    EXPECT_EQ(0.0, oParams.dAddConst);
    EXPECT_EQ(-9, oParams.lEDMKind);
    EXPECT_EQ(9, oParams.ucPrecAim);
    // A point of another class, and one the job does not hold.
    ParamsS oOther;
    EXPECT_FALSE(Read(StoreJobPoint(12.0, 20.0, 3.0, 0), oOther));
    EXPECT_EQ(-9, oOther.lTargetAiming);
    EXPECT_EQ(0U, UTL::GetAssertionCount());
    // An id the job does not hold fails like a wrong class does, but also raises one assertion,
    // while the wrong class is refused quietly.
    m_poModel->GetLearningTarget().m_ulUniqueId = 4711;
    EXPECT_FALSE(m_poModel->ReadPointMeasParams(oOther.dAddConst, oOther.lTargetAiming, oOther.lMeasureMode,
                                                oOther.fReflectorHeight, oOther.lEDMKind, oOther.ucPrecAim,
                                                oOther.lLowVisMode));
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}
} // namespace

namespace
{
TEST_F(PredictionTest, AConfigurationChosenWhileATargetIsTaughtIsItsOwnAndPredictsAgain)
{
    // 100 m due north of the station and 10 m above it, with the height difference still depending
    // on the reflector.
    const ODM::DbObjectC oPoint = StoreJobPoint(1000.0, 2100.0, 110.0);
    ODM::DbPointS oData;
    ASSERT_TRUE(m_oJob.LoadPoint(oPoint, oData));
    SOA::LearningTargetS& oTaught = m_poModel->GetLearningTarget();
    oTaught.m_strPointId = StringC(L"A");
    oTaught.m_ulUniqueId = oData.m_ulUniqueId;
    oTaught.m_bIsTargetFromDB = true;
    ASSERT_TRUE(m_poModel->AddTarget());
    TPI::MeasConfigC oChosen;
    oChosen.SetReflectorHeight(2.5F);
    oChosen.SetEDMMode(TPI::MeasDataC::EM_Averaging);
    // The framework's own choice is not the surveyor's: the target keeps what it had.
    ASSERT_TRUE(m_poModel->SetConfig(oChosen, true, false));
    EXPECT_NE(TPI::MeasDataC::EM_Averaging, m_poModel->GetNextTarget().m_oMeasConfig.GetEDMMode());
    ASSERT_TRUE(m_poModel->SetConfig(oChosen, true, true));
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, m_poModel->GetNextTarget().m_oMeasConfig.GetEDMMode());
    // The prediction is made anew with the chosen reflector height: 112.5 - 101.5 = 11.0. A
    // configuration change that left the old prediction in place would fail here.
    EXPECT_NEAR(110.0 + 2.5 - 101.5, m_poModel->GetNextTarget().m_vMeasInfo.m_dHeightDiff, 1e-6);
    // The choice goes to the instrument as well as to the target.
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, TPI::MeasConfigC().GetEDMMode());
}
} // namespace

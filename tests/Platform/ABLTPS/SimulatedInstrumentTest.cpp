// The simulated instrument and the survey model's conversion: what one measures the
// other turns back into the grid position.
#include "CVT/ErrorC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;
// The instrument computes a record from a known station and target, and ConvertRecord has to lead
// from the record back to the known grid position. Both sides read the same current set-up, so
// SetUpStation comes before measuring and converting. Further tests look at the readings
// themselves, at what the EDM meets, and at a prism on the move. Angles are radians inside; the
// cases give them in gon.
constexpr double PI = 3.141592653589793;
constexpr double GON = PI / 200.0;

class InstrumentTest : public ::testing::Test
{
protected:
    // The instrument is one object for the whole process: prism, ground, lock and an armed failure
    // would otherwise reach the next test.
    void SetUp() override { SimulatedInstrumentC::Instance().Reset(); }
    void TearDown() override { SimulatedInstrumentC::Instance().Reset(); }
    static void SetUpStation(double dE, double dN, double dH, float fIh, double dOrientationGon)
    {
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(dE, dN, dH, 3, SensorData::PositionC::CK_Grid), fIh,
                                          dOrientationGon * GON, StringC(L"ST1"));
    }
};

struct RoundTripS
{
    const char* pszCase;
    // East, north and height, as in adFoot.
    double adStation[3];
    float fIh;
    double dOrientationGon;
    // The point on the ground under the pole; the reflector sits fRh above it.
    double adFoot[3];
    float fRh;
    double adOffsets[3];  // cross, length, height
};

TEST_F(InstrumentTest, PrismRecordGridRoundTripHoldsToATenthOfAMillimetre)
{
    // The feet lie in all four quadrants, since a wrong sign in the bearing may show in one of
    // them only. The steep sights have a horizontal distance of well under a metre, where the
    // bearing is most sensitive, and 399.99 gon lies just before the full circle.
    const RoundTripS aCases[] = {
        {"north-east", {1000, 2000, 100}, 1.6F, 0, {1040, 2030, 101}, 1.8F, {0, 0, 0}},
        {"south-east", {1000, 2000, 100}, 1.6F, 37.5, {1025, 1950, 99}, 2.0F, {0, 0, 0}},
        {"south-west", {1000, 2000, 100}, 1.5F, 250, {960, 1980, 100}, 0.0F, {0, 0, 0}},
        {"north-west", {1000, 2000, 100}, 1.5F, 399.99, {940, 2070, 102}, 1.3F, {0, 0, 0}},
        {"due north", {0, 0, 0}, 0.0F, 0, {0, 50, 0}, 0.0F, {0, 0, 0}},
        {"steep up", {500, 500, 10}, 1.7F, 120, {500.3, 500.2, 60}, 1.5F, {0, 0, 0}},
        {"steep down", {500, 500, 60}, 1.7F, 120, {499.6, 500.1, 5}, 2.1F, {0, 0, 0}},
        {"negative heights", {500, 500, -30}, 1.55F, 300, {520, 480, -35.5}, 1.5F, {0, 0, 0}},
        {"tall pole", {5000, 8000, 300}, 1.45F, 10, {5200, 7900, 310}, 5.0F, {0, 0, 0}},
        {"cross offset", {1000, 2000, 100}, 1.6F, 50, {1030, 2040, 100}, 1.8F, {0.25, 0, 0}},
        {"length offset", {1000, 2000, 100}, 1.6F, 50, {970, 1960, 100}, 1.8F, {0, -0.4, 0}},
        {"all offsets", {1000, 2000, 100}, 1.6F, 350, {1010, 1990, 98}, 1.8F, {-0.3, 0.15, 0.05}},
        {"far sight", {0, 0, 0}, 1.6F, 0, {-2500, -1800, 40}, 1.8F, {0, 0, 0}},
    };
    for (const RoundTripS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SetUpStation(oCase.adStation[0], oCase.adStation[1], oCase.adStation[2], oCase.fIh, oCase.dOrientationGon);
        SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
        oInstrument.SetPrism({oCase.adFoot[0], oCase.adFoot[1], oCase.adFoot[2]}, oCase.fRh);
        oInstrument.SetTargetOffsets(oCase.adOffsets[0], oCase.adOffsets[1], oCase.adOffsets[2]);
        // No direction is set before: the target lock, on after a reset, takes the sight to the
        // prism.
        const std::optional<MeasDataC> oRecord = oInstrument.Measure(true, MeasDataC::MODE_Single, 0);
        ASSERT_TRUE(oRecord.has_value());
        // Compared as a whole, so a flag too many fails as well.
        EXPECT_EQ(MeasDataC::FLAG_Angles | MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position, oRecord->m_unFlags);
        EXPECT_FLOAT_EQ(oCase.fRh, oRecord->m_fReflectorHeight);
        // The offsets turn with the sight: cross to its right, length along it.
        const double dBearing = std::atan2(oCase.adFoot[0] - oCase.adStation[0], oCase.adFoot[1] - oCase.adStation[1]);
        // In "cross offset" the sight goes 30 m east and 40 m north, so the sine is 0.6 and the
        // cosine 0.8. The 0.25 m to the right become 0.2 m east and 0.15 m south: 1030.2 and
        // 2039.85.
        const double dEast = oCase.adFoot[0] + oCase.adOffsets[0] * std::cos(dBearing) + oCase.adOffsets[1] * std::sin(dBearing);
        // A negative length lies towards the station: in "length offset" the -0.4 m along a sight
        // to the south-west turn 970 / 1960 into 970.24 / 1960.32.
        const double dNorth = oCase.adFoot[1] - oCase.adOffsets[0] * std::sin(dBearing) + oCase.adOffsets[1] * std::cos(dBearing);
        const SensorData::PositionC oGrid = TBL::SurveyModelC::ConvertRecord(*oRecord);
        EXPECT_EQ(SensorData::PositionC::CK_Grid, oGrid.GetCoordinateKind());
        EXPECT_NEAR(dEast, oGrid.GetEast(), 1e-4);
        EXPECT_NEAR(dNorth, oGrid.GetNorth(), 1e-4);
        // The height of the foot is expected, not that of the reflector: the conversion has to
        // take off the pole that the record carries.
        EXPECT_NEAR(oCase.adFoot[2] + oCase.adOffsets[2], oGrid.GetHeight(), 1e-4);
    }
}

TEST_F(InstrumentTest, ARecordReadsAsASurveyorReadsTheInstrument)
{
    // Orientation 50 gon: a prism due east is read at Hz 50 gon; level: V 100 gon.
    SetUpStation(0, 0, 0, 1.5F, 50);
    // The pole is as high as the instrument, which makes the sight level. East is a bearing of 100
    // gon, less the orientation of 50 gon.
    SimulatedInstrumentC::Instance().SetPrism({10, 0, 0}, 1.5F);
    const std::optional<MeasDataC> oRecord = SimulatedInstrumentC::Instance().Measure(true, MeasDataC::MODE_Single, 0);
    ASSERT_TRUE(oRecord.has_value());
    EXPECT_NEAR(50 * GON, oRecord->m_dHz, 1e-12);
    EXPECT_NEAR(100 * GON, oRecord->m_dV, 1e-12);
    EXPECT_NEAR(10.0, oRecord->m_dSlopeDistance, 1e-12);
}

TEST_F(InstrumentTest, WithoutASetUpNothingIsMeasuredAndTheConverterThrows)
{
    SimulatedInstrumentC::Instance().SetPrism({10, 0, 0}, 1.5F);
    EXPECT_FALSE(SimulatedInstrumentC::Instance().Measure(true, MeasDataC::MODE_Single, 0).has_value());
    MeasDataC oRecord;
    // With a distance in the record, the missing set-up is what remains to make the conversion
    // fail.
    oRecord.m_dSlopeDistance = 10;
    EXPECT_THROW(TBL::SurveyModelC::ConvertRecord(oRecord), CVT::ErrorC);
}

TEST_F(InstrumentTest, TheEdmFindsThePrismTheGroundOrNothing)
{
    // The axis is at 101.5 m.
    SetUpStation(0, 0, 100, 1.5F, 0);
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMKind(MeasDataC::EK_RL);
    oConfig.Activate();
    // Reflectorless, no prism: a sight 50 gon below the horizon reaches the ground 11.5 m below the axis.
    oInstrument.SetDirection(0.0, 150 * GON);
    // Neither ground nor prism is set yet, so the sight meets nothing.
    EXPECT_FALSE(oInstrument.Measure(true, MeasDataC::MODE_Single, 0).has_value());
    oInstrument.SetGround(90.0);
    std::optional<MeasDataC> oRecord = oInstrument.Measure(true, MeasDataC::MODE_Single, 0);
    ASSERT_TRUE(oRecord.has_value());
    // At 50 gon below the horizon the sight goes as far north as it drops, 11.5 m.
    EXPECT_NEAR(101.5 - 90.0, TBL::SurveyModelC::ConvertRecord(*oRecord).GetNorth(), 1e-9);
    EXPECT_NEAR(90.0, TBL::SurveyModelC::ConvertRecord(*oRecord).GetHeight(), 1e-9);
    // Looking up the ground is out of sight.
    oInstrument.SetDirection(0.0, 80 * GON);
    EXPECT_FALSE(oInstrument.Measure(true, MeasDataC::MODE_Single, 0).has_value());
    // A prism in the sight is hit before the ground.
    oInstrument.SetPrism({0, 20, 100}, 1.5F);
    oRecord = oInstrument.Measure(true, MeasDataC::MODE_Single, 0);
    ASSERT_TRUE(oRecord.has_value());
    // The pole of 1.5 m brings the reflector to the axis height, so the slope distance is the
    // plain 20 m, although the ground is still set.
    EXPECT_NEAR(20.0, oRecord->m_dSlopeDistance, 1e-9);
    // Without lock the prism EDM needs the telescope on the prism.
    oConfig.SetEDMKind(MeasDataC::EK_Prism);
    oConfig.Activate();
    oInstrument.SetTargetLock(false);
    // This is 1.0 radian, about 64 gon, away from the prism in the north.
    oInstrument.SetDirection(1.0, 100 * GON);
    EXPECT_FALSE(oInstrument.Measure(true, MeasDataC::MODE_Single, 0).has_value());
    oInstrument.SetDirection(0.0, 100 * GON);
    EXPECT_TRUE(oInstrument.Measure(true, MeasDataC::MODE_Single, 0).has_value());
    // FAIL makes the next distance find nothing, once.
    oInstrument.FailNext(SimulatedInstrumentC::FAIL_Distance);
    EXPECT_FALSE(oInstrument.Measure(true, MeasDataC::MODE_Single, 0).has_value());
    EXPECT_TRUE(oInstrument.Measure(true, MeasDataC::MODE_Single, 0).has_value());
}

TEST_F(InstrumentTest, AMovingPrismWalksInAStraightLineAndStopsAtItsGoal)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    oInstrument.SetPrism({0, 0, 10}, 1.5F);
    // The goal, then the start time and the duration: the walk lasts from 1000 to 3000.
    oInstrument.MovePrism({10, 20, 12}, 1000, 2000);
    const struct
    {
        int64_t llTime;
        double adFoot[3];
    } aCases[] = {{500, {0, 0, 10}}, {1000, {0, 0, 10}}, {2000, {5, 10, 11}}, {3000, {10, 20, 12}}, {9000, {10, 20, 12}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.llTime);
        // The foot follows from the time asked for. At 2000 half the way is done, giving 5, 10,
        // 11; before the start it stays at the first foot and after the end at the goal.
        const auto oFoot = oInstrument.GetPrismFoot(oCase.llTime);
        ASSERT_TRUE(oFoot.has_value());
        EXPECT_DOUBLE_EQ(oCase.adFoot[0], oFoot->dEast);
        EXPECT_DOUBLE_EQ(oCase.adFoot[1], oFoot->dNorth);
        EXPECT_DOUBLE_EQ(oCase.adFoot[2], oFoot->dHeight);
    }
}
} // namespace

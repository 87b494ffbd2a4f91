// The simulated instrument's named targets: the prism search inside its field, the
// telescope turned by hand, both faces, and the instrument's errors.
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;
// The tests point the telescope at named targets around a station at the origin and check what it
// finds, in which face, and what it reads. AimAt and SetDirection place the sight, SearchPrism
// looks for a target from there, and MeasureNow takes the reading. Which reflector a measurement
// meets depends on the lock, the direction and the active configuration, so these are set before
// measuring. The instrument is shared by the process and reset around each test.
constexpr double PI = 3.141592653589793;
constexpr double GON = PI / 200.0;

class TargetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset has to come first, as it also empties the list of targets.
        SimulatedInstrumentC::Instance().Reset();
        // At the origin, 1.5 m above it, Hz 0 towards north.
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0, 0, 0, 3, SensorData::PositionC::CK_Grid), 1.5F, 0.0,
                                          StringC(L"ST1"));
        SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
        // North, east and a little east of north, the reflectors at the axis height.
        EXPECT_TRUE(oInstrument.AddTarget({"N", {0, 100, 0}, 1.5F}));
        EXPECT_TRUE(oInstrument.AddTarget({"E", {100, 0, 0}, 1.5F}));
        // It stands atan(2 / 100), about 1.27 gon, east of north; the search cases build on this
        // angle.
        EXPECT_TRUE(oInstrument.AddTarget({"NE", {2, 100, 0}, 1.5F}));
    }
    void TearDown() override { SimulatedInstrumentC::Instance().Reset(); }
    static MeasDataC MeasureNow()
    {
        const std::optional<MeasDataC> oRecord = SimulatedInstrumentC::Instance().Measure(true, MeasDataC::MODE_Single, 0);
        // An expectation, since a fatal assertion can't be used in a function that returns a
        // value. On failure the default record is returned and the test goes on, already failed.
        EXPECT_TRUE(oRecord.has_value());
        return oRecord.value_or(MeasDataC());
    }
};

TEST_F(TargetsTest, AnIdStandsOnceAndAimTurnsOntoItsReflectorInTheFaceTheTelescopeIsIn)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // The second "N" is refused and the first one stays, so the count remains three.
    EXPECT_FALSE(oInstrument.AddTarget({"N", {5, 5, 5}, 0.0F}));
    EXPECT_EQ(3u, oInstrument.GetTargets().size());
    EXPECT_FALSE(oInstrument.AimAt("W"));

    ASSERT_TRUE(oInstrument.AimAt("E"));
    EXPECT_NEAR(PI / 2.0, oInstrument.GetHz(), 1e-12);
    EXPECT_NEAR(PI / 2.0, oInstrument.GetV(), 1e-12);
    EXPECT_EQ(MeasDataC::FK_Face1, oInstrument.GetFace());
    EXPECT_NEAR(100.0, MeasureNow().m_dSlopeDistance, 1e-9);

    // V beyond 200 gon means the telescope is in its second face.
    oInstrument.SetDirection(0.0, 300.0 * GON);
    EXPECT_EQ(MeasDataC::FK_Face2, oInstrument.GetFace());
    ASSERT_TRUE(oInstrument.AimAt("E"));
    // In face 2 the same point is read at Hz + PI and 2 * PI - V: from PI / 2 both become 3 * PI /
    // 2.
    EXPECT_NEAR(3.0 * PI / 2.0, oInstrument.GetHz(), 1e-12);
    EXPECT_NEAR(3.0 * PI / 2.0, oInstrument.GetV(), 1e-12);
    const MeasDataC oFace2 = MeasureNow();
    EXPECT_EQ(MeasDataC::FK_Face2, oFace2.GetFace());
    EXPECT_NEAR(100.0, oFace2.m_dSlopeDistance, 1e-9);
}

TEST_F(TargetsTest, TheSearchFindsTheNearestTargetInsideItsFieldOrNothing)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // The rows put the edge of the field between 1.0 and about 2.007 gon sideways and between 1.5
    // and 2.1 gon in height. At 1.0 gon N is 1.0 gon away and NE about 0.27, so NE wins.
    const struct
    {
        const char* pszCase;
        double dHzGon;
        double dVGon;
        const char* pszFound; // null: nothing found
    } aCases[] = {
        {"on N", 0.0, 100.0, "N"},
        {"between N and NE, nearer NE", 1.0, 100.0, "NE"},
        {"just outside NE's field", 1.27 + 2.01, 100.0, nullptr},
        {"E across north", 99.0, 101.5, "E"},
        {"nothing in the field", 50.0, 100.0, nullptr},
        {"too high", 0.0, 97.9, nullptr},
        {"N in face 2", 200.0, 300.0, "N"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        oInstrument.SetDirection(oCase.dHzGon * GON, oCase.dVGon * GON);
        // Read back from the instrument instead of taken from the table, so that it can be
        // compared exactly.
        const double dHzBefore = oInstrument.GetHz();
        const bool bFound = oInstrument.SearchPrism(0);
        EXPECT_EQ(oCase.pszFound != nullptr, bFound);
        if (oCase.pszFound == nullptr)
        {
            EXPECT_EQ(dHzBefore, oInstrument.GetHz()) << "the telescope stays where it points";
            continue;
        }
        const int nFace = oInstrument.GetFace();
        // AimAt supplies the expected direction, including the half turn in face 2, so the table
        // needs no angles for the targets.
        ASSERT_TRUE(oInstrument.AimAt(oCase.pszFound));
        const double dExpectedHz = oInstrument.GetHz();
        // Both the first search and AimAt have moved the telescope; without going back the second
        // search would begin on the target and prove nothing.
        oInstrument.SetDirection(oCase.dHzGon * GON, oCase.dVGon * GON);
        ASSERT_TRUE(oInstrument.SearchPrism(0));
        EXPECT_NEAR(dExpectedHz, oInstrument.GetHz(), 1e-12);
        EXPECT_EQ(nFace, oInstrument.GetFace());
    }
}

TEST_F(TargetsTest, AFailedSearchFailsOnceAndALonePrismIsFoundAnywhere)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    oInstrument.SetDirection(0.0, PI / 2.0);
    // Armed for one search: the second, from the same direction towards N, succeeds.
    oInstrument.FailNext(SimulatedInstrumentC::FAIL_Aim);
    EXPECT_FALSE(oInstrument.SearchPrism(0));
    EXPECT_TRUE(oInstrument.SearchPrism(0));

    // The prism the lock follows is found far outside the field, as the road's measuring needs.
    oInstrument.SetPrism({-100, 0, 0}, 1.5F);
    // The prism stands in the west, at 300 gon, which is 150 gon from here; E is only 50 gon away
    // and still isn't taken.
    oInstrument.SetDirection(150.0 * GON, PI / 2.0);
    ASSERT_TRUE(oInstrument.SearchPrism(0));
    EXPECT_NEAR(300.0 * GON, oInstrument.GetHz(), 1e-12);
    EXPECT_NEAR(100.0, MeasureNow().m_dSlopeDistance, 1e-9);
}

TEST_F(TargetsTest, WithoutTargetLockOnlyTheTargetInTheSightGivesADistance)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    oInstrument.SetTargetLock(false);
    // NE is only about 0.27 gon away, near enough for a search, yet a measurement without the lock
    // needs the reflector in the sight itself.
    oInstrument.SetDirection(1.0 * GON, PI / 2.0);
    EXPECT_FALSE(oInstrument.Measure(true, MeasDataC::MODE_Single, 0).has_value());
    ASSERT_TRUE(oInstrument.AimAt("NE"));
    EXPECT_NEAR(std::hypot(2.0, 100.0), MeasureNow().m_dSlopeDistance, 1e-9);
}

TEST_F(TargetsTest, CollimationAndIndexErrorsChangeSignWithTheFaceAndCancelInTheMean)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    const double dC = 0.005 * GON;
    const double dI = -0.003 * GON;
    // Collimation and index error, then the spreads of angle and distance, both 0 here so that the
    // differences below are exact, and the seed.
    oInstrument.SetErrors({dC, dI, 0.0, 0.0, 0});
    oInstrument.SetPrism({30, 40, 10}, 1.5F); // zenith angle below 100 gon, so 1 / sin z > 1
    // The error-free reading to compare with. The reflector height is already in the target, 10 +
    // 1.5 = 11.5, so the pole is given as 0.
    const MeasDataC oExact = SimulatedInstrumentC::Observe({0, 0, 0}, 1.5, 0.0, {30, 40, 11.5}, 0.0F, oInstrument.GetTargetOffsets());
    // The lock aims at the prism nearest to where the telescope points.
    oInstrument.SetDirection(oExact.m_dHz, oExact.m_dV);
    const MeasDataC oFace1 = MeasureNow();
    // The same sight in the other face: half a turn in Hz and the vertical circle mirrored.
    oInstrument.SetDirection(oExact.m_dHz + PI, 2.0 * PI - oExact.m_dV);
    const MeasDataC oFace2 = MeasureNow();
    ASSERT_EQ(MeasDataC::FK_Face2, oFace2.GetFace());
    // The collimation error grows with the steepness of the sight: sin z is about 0.98 here, so
    // 0.005 gon become about 0.0051.
    EXPECT_NEAR(oExact.m_dHz + dC / std::sin(oExact.m_dV), oFace1.m_dHz, 1e-12);
    EXPECT_NEAR(oExact.m_dV + dI, oFace1.m_dV, 1e-12);
    EXPECT_NEAR(oExact.m_dHz + PI - dC / std::sin(oExact.m_dV), oFace2.m_dHz, 1e-12);
    // The index error is added with the same sign to both readings of the circle. As the circle
    // runs the other way in face 2, it acts on the zenith angle with the opposite sign.
    EXPECT_NEAR(2.0 * PI - oExact.m_dV + dI, oFace2.m_dV, 1e-12);
    EXPECT_NEAR(oExact.m_dHz, (oFace1.m_dHz + oFace2.m_dHz - PI) / 2.0, 1e-12);
    // (z + i) - (2 * PI - z + i) + 2 * PI is 2 * z: the index error drops out, and half of it is
    // the exact angle.
    EXPECT_NEAR(oExact.m_dV, (oFace1.m_dV - oFace2.m_dV + 2.0 * PI) / 2.0, 1e-12);
    EXPECT_NEAR(oExact.m_dSlopeDistance, oFace1.m_dSlopeDistance, 1e-12);
}

TEST_F(TargetsTest, TheNoiseIsReproducibleBySeedAndTheInstrumentExactWithoutIt)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    const auto Readings = [&oInstrument](unsigned long ulSeed, double dSigmaAngle, double dSigmaDistance) {
        // Setting the errors also begins the random sequence anew from the seed; that makes two
        // calls with the same seed comparable value by value.
        oInstrument.SetErrors({0.0, 0.0, dSigmaAngle, dSigmaDistance, ulSeed});
        std::vector<double> vd;
        for (int n = 0; n < 50; ++n)
        {
            oInstrument.AimAt("E");
            const MeasDataC oRecord = MeasureNow();
            // Three values a round, 150 in all, with the distance at the index 2, 5, 8 and so on.
            vd.insert(vd.end(), {oRecord.m_dHz, oRecord.m_dV, oRecord.m_dSlopeDistance});
        }
        return vd;
    };
    const std::vector<double> vdFirst = Readings(7, 0.001 * GON, 0.002);
    EXPECT_EQ(vdFirst, Readings(7, 0.001 * GON, 0.002));
    EXPECT_NE(vdFirst, Readings(8, 0.001 * GON, 0.002));
    double dSum = 0.0;
    double dSquares = 0.0;
    for (size_t n = 2; n < vdFirst.size(); n += 3)
    {
        dSum += vdFirst[n] - 100.0;
        dSquares += (vdFirst[n] - 100.0) * (vdFirst[n] - 100.0);
    }
    // The mean of 50 distances with a spread of 0.002 strays by about 0.0003, so 0.001 leaves
    // ample room; the fixed seed makes the result repeat.
    EXPECT_NEAR(0.0, dSum / 50.0, 0.001);
    // The deviations are taken from the true 100 m, not from the sample's mean, hence the division
    // by the full 50.
    EXPECT_NEAR(0.002, std::sqrt(dSquares / 50.0), 0.0008);
    for (const double d : Readings(7, 0.0, 0.0))
    {
        // One condition serves angles and distances alike: without noise a value is either exactly
        // PI / 2 or the 100 m up to rounding.
        EXPECT_TRUE(d == PI / 2.0 || std::fabs(d - 100.0) < 1e-12) << d;
    }
    oInstrument.Reset();
    EXPECT_EQ(0.0, oInstrument.GetErrors().dCollimation);
    EXPECT_TRUE(oInstrument.GetTargets().empty());
}
} // namespace

namespace
{
TEST_F(TargetsTest, TheCapabilitiesAreThereUntilTakenAwayAndANewRunHasThemAgain)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    for (const unsigned long ulCapability : {1UL, 2UL, 8UL, 16UL, 0x800000UL, 0x3000000UL})
    {
        EXPECT_TRUE(oInstrument.HasCapability(ulCapability)) << ulCapability;
    }
    // 514 contains the bit of 2, which is present; one matching bit isn't enough.
    EXPECT_FALSE(oInstrument.HasCapability(514));
    oInstrument.SetCapability(8, false);
    // Taken away twice and given back once below: the capability is a state, not a count.
    oInstrument.SetCapability(8, false);
    EXPECT_FALSE(oInstrument.HasCapability(8));
    EXPECT_TRUE(oInstrument.HasCapability(16));
    oInstrument.SetCapability(8, true);
    EXPECT_TRUE(oInstrument.HasCapability(8));
    // Without its motor the instrument can neither search nor hold the prism.
    oInstrument.SetCapability(1, false);
    // 8 had just been given back, so its absence comes from 1 alone; 2 doesn't depend on it.
    EXPECT_FALSE(oInstrument.HasCapability(8));
    EXPECT_FALSE(oInstrument.HasCapability(16));
    EXPECT_TRUE(oInstrument.HasCapability(2));
    oInstrument.SetCapability(0x800000, false);
    oInstrument.Reset();
    EXPECT_TRUE(oInstrument.HasCapability(0x800000));
    EXPECT_TRUE(oInstrument.HasCapability(16));
}
} // namespace

namespace
{
TEST_F(TargetsTest, TheDistanceCarriesTheConfiguredConstantLessTheConstantOfTheReflectorMet)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // South-west, 60 m west and 80 m south: 100 m from the axis to the reflector.
    SimulatedInstrumentC::TargetS oMini{"MINI", {-60, -80, 0}, 1.5F};
    // The target carries the constant of its own reflector; the others keep the default, which the
    // rows treat as 0.
    oMini.dAddConst = 0.0175;
    ASSERT_TRUE(oInstrument.AddTarget(oMini));
    oInstrument.SetPrism({0, -50, 0}, 1.5F);
    oInstrument.SetGround(-8.5);
    // Expected is the true distance plus the configured constant less that of the reflector met.
    // They cancel when both are the same; with 0.023 configured and 0.0175 met, 100 m reads
    // 100.0055.
    const struct
    {
        const char* pszReflector;
        const char* pszTarget; // null: the prism; "": the ground, aimed at by hand
        double dDistance;
    } aCases[] = {
        {"Vorta Round Prism", "N", 100.0},
        {"Vorta Round Prism", nullptr, 50.0},
        {"Vorta Mini Prism", "MINI", 100.0},
        {"Vorta Round Prism", "MINI", 100.0 - 0.0175},
        {"Vorta Mini Prism", "N", 100.0 + 0.0175},
        {"Vorta 360 Prism", "MINI", 100.0 + 0.023 - 0.0175},
        {"Reflective Tape", nullptr, 50.0 + 0.0344},
        // 10 m below the axis, 60 degrees from the vertical.
        {"Reflectorless", "", 20.0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::string(oCase.pszReflector) + " to " + (oCase.pszTarget ? oCase.pszTarget : "the prism"));
        TPI::MeasConfigC oConfig;
        ASSERT_TRUE(oConfig.SelectReflector(StringC::FromUtf8(oCase.pszReflector)));
        // Null is tested before the text is looked at, because null and the empty text stand for
        // different rows.
        const bool bGround = oCase.pszTarget != nullptr && *oCase.pszTarget == '\0';
        ASSERT_TRUE(oConfig.SetEDMKind(bGround ? MeasDataC::EK_RL : MeasDataC::EK_Prism));
        ASSERT_TRUE(oConfig.Activate());
        // The lock is on only for the rows that measure the prism. For the others it must be off,
        // so that the target or ground in the sight is met and not what the lock would choose.
        oInstrument.SetTargetLock(oCase.pszTarget == nullptr);
        if (bGround)
        {
            oInstrument.SetDirection(0.0, 2.0 * PI / 3.0);
        }
        else if (oCase.pszTarget != nullptr)
        {
            ASSERT_TRUE(oInstrument.AimAt(oCase.pszTarget));
        }
        else
        {
            // Towards the prism in the south, which the lock then takes.
            oInstrument.SetDirection(PI, PI / 2.0);
        }
        EXPECT_NEAR(oCase.dDistance, MeasureNow().m_dSlopeDistance, 1e-9);
    }
}
} // namespace

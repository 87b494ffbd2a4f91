// The point to stake at the defined chainage of a track or rule task: a rail or the track
// centreline from the rails' design or from the defined cants, the pendulum, the gauge
// device's reflector, and the angles that a zero base or a cant beyond the base cannot
// give.
#include "DemoRailPoints.h"
#include "RailFixture.h"

#include "CVL_RailDesignPoint.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CV_SetoutValueItems.h"

#include <cmath>

using namespace RailTest;
using DP = CVL::RailDesignPointC;
using RM = CVL::RailConfigModelC;

namespace
{
constexpr double HALF_GAUGE = 0.7175;
constexpr double START_DIR = 20.0 * M_PI / 180.0;

using DemoRail::GeneratorPoint;

class RailDesignPointTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track CL"));
        Use(101);
    }
    void TearDown() override
    {
        ConfigModel()->SetDefaults();
        RailFixture::TearDown();
    }
    static void Use(long lMethod) { ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod)); }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    static long At(double dChainage, int nRail)
    {
        TaskModel()->SetSelectedRail(nRail);
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(dChainage, 0));
        return Container()->GetActiveSetoutMethod()->OnChainageChanged(true);
    }
    static GMP::Point3DC Design()
    {
        return GMP::Point3DC(Model().GetDouble(CV::MVI_DefEst).GetDbl(), Model().GetDouble(CV::MVI_DefNor).GetDbl(),
                             Model().GetDouble(CV::MVI_DefHgt).GetDbl());
    }
    // The point on the first straight, dOffset right of the track centreline at a chainage.
    static GMP::Point3DC OnStraight(double dChainage, double dOffset)
    {
        const GMP::Point3DC oTc = GeneratorPoint("TC", dChainage);
        return GMP::Point3DC(oTc.GetX() + dOffset * std::sin(START_DIR), oTc.GetY() - dOffset * std::cos(START_DIR),
                             oTc.GetZ());
    }
    static void ExpectNear(const GMP::Point3DC& oActual, const GMP::Point3DC& oExpected, double dTolerance)
    {
        EXPECT_NEAR(oActual.GetX(), oExpected.GetX(), dTolerance);
        EXPECT_NEAR(oActual.GetY(), oExpected.GetY(), dTolerance);
        EXPECT_NEAR(oActual.GetZ(), oExpected.GetZ(), dTolerance);
    }
    static void UseDefinedCants(double dLeft, double dRight, double dLowerRail)
    {
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, short(1)));
        Model().SetDouble(CVL::MVI_DefSuperElvLeft, dLeft);
        Model().SetDouble(CVL::MVI_DefSuperElvRight, dRight);
        Model().SetDouble(CVL::MVI_DefHgtLowerRail, dLowerRail);
    }
};

TEST(RailPendulumTest, ThePendulumLeansTowardsTheLowerRail)
{
    struct CaseS
    {
        KRT::ValueC oA, oB, oC, oD;
        bool bResult;
        double dDisplacement;
        double dAngle;
    };
    const KRT::ValueC oNone;
    const std::vector<CaseS> vCases = {
        {1.6, 1.5, 0.15, 0.0, true, -0.16, std::asin(-0.1)},
        {1.6, 1.5, 0.0, 0.15, true, 0.16, std::asin(0.1)},
        {1.6, 1.5, 0.0, 0.0, true, 0.0, 0.0},
        // No length, no base, a height missing, a rise beyond the base.
        {0.0, 1.5, 0.15, 0.0, false, 0, 0},
        {1.6, 0.0, 0.15, 0.0, false, 0, 0},
        {1.6, 1.5, oNone, 0.0, false, 0, 0},
        {1.6, 1.5, 1.6, 0.0, false, 0, 0},
    };
    for (const CaseS& oCase : vCases)
    {
        KRT::ValueC oDisplacement;
        KRT::ValueC oAngle;
        EXPECT_EQ(DP::ComputePendulumValues(oCase.oA, oCase.oB, oCase.oC, oCase.oD, oDisplacement, oAngle), oCase.bResult)
            << oCase.oC.GetDbl();
        ASSERT_EQ(oDisplacement.IsValid(), oCase.bResult);
        ASSERT_EQ(oAngle.IsValid(), oCase.bResult);
        if (oCase.bResult)
        {
            EXPECT_NEAR(oDisplacement.GetDbl(), oCase.dDisplacement, 1e-12);
            EXPECT_NEAR(oAngle.GetDbl(), oCase.dAngle, 1e-12);
        }
    }
}

// The rails' design: the left rail where the normal of the track centreline crosses it,
// at its height; on the arc the outer rail raised by the cant.
TEST_F(RailDesignPointTest, TheRailOfTheDesignIsStaked)
{
    ASSERT_EQ(At(50.0, 0), DP::RESULT_Ok);
    ExpectNear(Design(), OnStraight(50.0, -HALF_GAUGE), 0.001);
    ASSERT_EQ(At(50.0, 2), DP::RESULT_Ok);
    ExpectNear(Design(), OnStraight(50.0, HALF_GAUGE), 0.001);
    ASSERT_EQ(At(50.0, 1), DP::RESULT_Ok);
    ExpectNear(Design(), OnStraight(50.0, 0.0), 0.001);
    ASSERT_EQ(At(200.0, 0), DP::RESULT_Ok);
    const KRT::ValueC oCant = Model().GetDouble(CVL::MVI_DefSuperElvDesign);
    ASSERT_TRUE(oCant.IsValid());
    EXPECT_NEAR(oCant.GetDbl(), GeneratorPoint("RL", 200.0).GetZ() - GeneratorPoint("RR", 200.0).GetZ(), 0.001);
    EXPECT_FALSE(Model().GetDouble(CVL::MVI_DefPendAngle).IsValid());
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}

TEST_F(RailDesignPointTest, DefinedCantsPlaceTheRailsAcrossTheCantedTrack)
{
    struct CaseS
    {
        double dLeft;
        double dRight;
        int nRail;
        double dOffset;
        double dHeight;
    };
    // h = sqrt(S² - c²) · g / 2S across a track canted by c; the rail heights on the lower rail's.
    const double dHalf = std::sqrt(2.25 - 0.0225) * 0.5 * 1.435 / 1.5;
    const std::vector<CaseS> vCases = {
        {0.0, 0.0, 0, -HALF_GAUGE, 50.2},     {0.15, 0.0, 0, -dHalf, 50.35}, {0.15, 0.0, 2, dHalf, 50.2},
        {0.15, 0.0, 1, 0.0, GeneratorPoint("TC", 50.0).GetZ()},
    };
    for (const CaseS& oCase : vCases)
    {
        UseDefinedCants(oCase.dLeft, oCase.dRight, 50.2);
        ASSERT_EQ(At(50.0, oCase.nRail), DP::RESULT_Ok) << oCase.dLeft << " " << oCase.nRail;
        GMP::Point3DC oExpected = OnStraight(50.0, oCase.dOffset);
        oExpected = GMP::Point3DC(oExpected.GetX(), oExpected.GetY(), oCase.dHeight);
        ExpectNear(Design(), oExpected, 0.0001);
        EXPECT_NEAR(Model().GetDouble(CVL::MVI_DefSuperElvDesign).GetDbl(), oCase.dLeft - oCase.dRight, 1e-9);
    }
    // The pendulum moves the point towards the lower rail.
    Model().SetBool(CVL::MVI_UsePendulum, true);
    Model().SetDouble(CVL::MVI_DefPendLength, 1.6);
    UseDefinedCants(0.15, 0.0, 50.2);
    ASSERT_EQ(At(50.0, 0), DP::RESULT_Ok);
    ExpectNear(Design(), GMP::Point3DC(OnStraight(50.0, -dHalf - 0.16).GetX(), OnStraight(50.0, -dHalf - 0.16).GetY(), 50.35),
               0.0001);
    EXPECT_NEAR(Model().GetDouble(CVL::MVI_DefPendHzOffset).GetDbl(), -0.16, 1e-9);
    EXPECT_NEAR(Model().GetDouble(CVL::MVI_DefPendAngle).GetDbl(), std::asin(-0.1), 1e-9);
    Model().SetBool(CVL::MVI_UsePendulum, false);
}

TEST_F(RailDesignPointTest, TheGaugeDeviceStakesItsReflector)
{
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.1));
    UseDefinedCants(0.15, 0.0, 50.2);
    const double dHalf = std::sqrt(2.25 - 0.0225) * 0.5 * 1.435 / 1.5;
    const double dAngle = std::asin(0.1);
    // A track method never reads the reflector's place.
    ASSERT_EQ(At(50.0, 0), DP::RESULT_Ok);
    EXPECT_NEAR(Design().GetZ(), 50.35, 1e-9);
    // Each method has a set-out model of its own.
    Use(102);
    UseDefinedCants(0.15, 0.0, 50.2);
    TaskModel()->SetRuleSensorPosition(1);
    TaskModel()->SetChainageIncrement(0);
    ASSERT_EQ(At(50.0, 0), DP::RESULT_Ok);
    const GMP::Point3DC oOut = OnStraight(50.0, -dHalf + std::cos(dAngle) * 0.1);
    ExpectNear(Design(), GMP::Point3DC(oOut.GetX(), oOut.GetY(), 50.35 - std::sin(dAngle) * 0.1), 0.0001);
    TaskModel()->SetRuleSensorPosition(0);
    ASSERT_EQ(At(50.0, 0), DP::RESULT_Ok);
    const GMP::Point3DC oIn = OnStraight(50.0, -dHalf - std::cos(dAngle) * 0.1);
    ExpectNear(Design(), GMP::Point3DC(oIn.GetX(), oIn.GetY(), 50.35 + std::sin(dAngle) * 0.1), 0.0001);
}

// A cant of the base's length or more, or a base of 0, has no angle: the gauge device's
// reflector has no place then, and no design point is given; a track method goes on
// without the angle. No item gets a value that is not a number.
TEST_F(RailDesignPointTest, ACantWithoutAngleGivesTheGaugeDeviceNoPoint)
{
    struct CaseS
    {
        long lMethod;
        double dBase;
        double dLeft;
        long lResult;
    };
    const std::vector<CaseS> vCases = {
        {101, 1.5, 1.5, DP::RESULT_Ok}, {101, 1.5, 2.0, DP::RESULT_Ok}, {101, 0.0, 0.15, DP::RESULT_Ok},
        {102, 1.5, 2.0, DP::RESULT_NoPoint}, {102, 0.0, 0.15, DP::RESULT_NoPoint},
    };
    for (const CaseS& oCase : vCases)
    {
        Use(oCase.lMethod);
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dSuperElevationBase, oCase.dBase));
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.1));
        UseDefinedCants(oCase.dLeft, 0.0, 50.2);
        Model().SetDouble(CV::MVI_DefEst, 1.0);
        EXPECT_EQ(At(50.0, 1), oCase.lResult) << oCase.lMethod << " " << oCase.dBase << " " << oCase.dLeft;
        for (int nItem : {int(CV::MVI_DefEst), int(CV::MVI_DefNor), int(CV::MVI_DefHgt), int(CVL::MVI_DefPendAngle)})
        {
            const KRT::ValueC oValue = Model().GetDouble(nItem);
            EXPECT_TRUE(!oValue.IsValid() || std::isfinite(oValue.GetDbl())) << nItem;
        }
        if (oCase.lResult != DP::RESULT_Ok)
        {
            EXPECT_EQ(Model().GetDouble(CV::MVI_DefEst).GetDbl(), 1.0);
        }
    }
}

TEST_F(RailDesignPointTest, ATypedHeightStays)
{
    Model().SetBool(CV::MVI_ApplyDefHgt, true);
    Model().SetDouble(CV::MVI_DefHgt, 12.5);
    ASSERT_EQ(At(50.0, 0), DP::RESULT_Ok);
    EXPECT_EQ(Model().GetDouble(CV::MVI_DefHgt).GetDbl(), 12.5);
    ExpectNear(GMP::Point3DC(Design().GetX(), Design().GetY(), 0.0), GMP::Point3DC(OnStraight(50.0, -HALF_GAUGE).GetX(), OnStraight(50.0, -HALF_GAUGE).GetY(), 0.0), 0.001);
    Model().SetBool(CV::MVI_ApplyDefHgt, false);
}

// On a track whose chainages count along a chainage centreline of its own, a chainage the
// track does not reach is told and gives no point.
TEST_F(RailDesignPointTest, AChainageOffTheTrackIsTold)
{
    ASSERT_TRUE(LoadLayer("Track"));
    Model().SetDouble(CV::MVI_DefEst, 1.0);
    EXPECT_EQ(At(1120.0, 0), DP::RESULT_Ok);
    EXPECT_TRUE(Model().GetChainage(CVL::MVI_ActStaTrackCL).IsValid());
    EXPECT_EQ(At(5000.0, 0), DP::RESULT_NoPoint);
}
} // namespace

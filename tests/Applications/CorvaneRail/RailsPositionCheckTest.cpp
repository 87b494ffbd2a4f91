// The rails-position check with the gauge device (method 603): both rails from the
// measured reflector and a reading, on either side of the device, the lower rail, the cant
// against the design, and a half reading that is not used.
#include "RailFixture.h"

#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CV_SetoutValueItems.h"

#include <cmath>

using namespace RailTest;
using namespace CVL;
using RM = CVL::RailConfigModelC;

namespace
{
// Runs method 603 without a device: Reading puts the measured values into the model,
// UpdatePosition computes from them, and Item reads the results back.
class RailsPositionCheckTest : public RailFixture
{
protected:
    // The ASSERTs are fatal, and a fatal failure in SetUp keeps the test body from running, so no
    // test works with a half-made configuration. The reflector offset of 0.05 is the near rail's
    // distance in the expected values below.
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(603));
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.05));
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, short(0)));
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nGaugeDeviceModel, short(11)));
    }
    void TearDown() override
    {
        // Device model and reflector offset belong to the configuration, so they are put back to
        // zero before the base fixture is torn down.
        ConfigModel()->SetItemVal(RM::MI_nGaugeDeviceModel, short(0));
        ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.0);
        RailFixture::TearDown();
    }
    // Looks up the active method at each call, so it needs a rail method to be active, as SetUp
    // provides.
    static RailSetoutMethodI& Method() { return *dynamic_cast<RailSetoutMethodI*>(Container()->GetActiveSetoutMethod()); }
    static RailSetoutModelC& Model() { return *dynamic_cast<RailSetoutModelC*>(Container()->GetActiveSetoutModel()); }
    // For results that are expected to exist; where a value may be missing, the tests ask
    // GetDouble for IsValid instead.
    static double Item(int nId) { return Model().GetDouble(nId).GetDbl(); }
    // The inclination is in radians, as the expected values take its sine and cosine directly. The
    // offset to the control line is set to 3.0, away from zero, so that a test can see
    // UpdatePosition move it to 0.
    static void Reading(double dGauge, double dInclination, double dCant, double dHeight)
    {
        Model().SetDouble(MVI_ActMeasGauge, KRT::ValueC(dGauge));
        Model().SetDouble(MVI_ActMeasInclination, KRT::ValueC(dInclination));
        Model().SetDouble(MVI_ActMeasCant, KRT::ValueC(dCant));
        Model().SetDouble(CV::MVI_ActHgt, KRT::ValueC(dHeight));
        Model().SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(3.0));
    }
};

TEST_F(RailsPositionCheckTest, BothRailsLieWhereTheDeviceSaysOnEitherSide)
{
    // e = (1.5 - 1.435) / 2.
    const double e = 0.0325;
    // The near rail lies at the reflector offset, 0.05, and the far one at the rest of the gauge,
    // 1.437 - 0.05 = 1.387. The near rail is the left one when sensor position and chainage
    // direction differ, and the right one when they are equal, so reversing both keeps the side.
    const struct
    {
        const char* pszName;
        int nSensor;
        int nDirection;
        double dInclination;
        double dLeft;
        double dRight;
    } aCases[] = {
        {"left-rail side", 1, 0, 0.0, 0.05, 1.387},
        {"left-rail side, reversed", 0, 1, 0.0, 0.05, 1.387},
        {"right-rail side", 0, 0, 0.0, 1.387, 0.05},
        {"right-rail side, reversed", 1, 1, 0.0, 1.387, 0.05},
        {"left-rail side, i = 0.01", 1, 0, 0.01, 0.05, 1.387},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        TaskModel()->SetRuleSensorPosition(oCase.nSensor);
        TaskModel()->SetChainageIncrement(oCase.nDirection);
        Reading(1.437, oCase.dInclination, 0.0, 100.0);
        Method().UpdatePosition();
        // The method puts the reflector on the centreline.
        EXPECT_DOUBLE_EQ(Item(CV::MVI_ActHosPntCtl), 0.0);
        // Offsets are negative to the left and shrink with the cosine. Heights turn about the
        // reflector with e added to each arm: for i = 0.01 the left rail is at 100 - 0.0825 *
        // sin(0.01) = 99.99918 and the right one at 100 + 1.4195 * sin(0.01) = 100.01419, so the
        // left is the lower.
        const double dCos = std::cos(oCase.dInclination);
        const double dSin = std::sin(oCase.dInclination);
        EXPECT_NEAR(Item(MVI_ActMeasLftRailHosToCtl), -oCase.dLeft * dCos, 1e-12);
        EXPECT_NEAR(Item(MVI_ActMeasRgtRailHosToCtl), oCase.dRight * dCos, 1e-12);
        EXPECT_NEAR(Item(MVI_ActMeasLftRailHgt), 100.0 - (oCase.dLeft + e) * dSin, 1e-12);
        EXPECT_NEAR(Item(MVI_ActMeasRgtRailHgt), 100.0 + (oCase.dRight + e) * dSin, 1e-12);
        EXPECT_NEAR(Item(MVI_ActHgtLowerRail), std::min(Item(MVI_ActMeasLftRailHgt), Item(MVI_ActMeasRgtRailHgt)), 1e-12);
    }
    // Equal heights: the right rail's.
    Reading(1.437, 0.0, 0.0, 100.0);
    Method().UpdatePosition();
    EXPECT_DOUBLE_EQ(Item(MVI_ActHgtLowerRail), Item(MVI_ActMeasRgtRailHgt));
    EXPECT_TRUE(Assertions().empty());
}

// The two design cants differ so that the result shows which one was used: 0.1 - 0.09 = 0.01,
// whereas the right one would give 0.02 - 0.09 = -0.07. In mode 0 no difference is formed although
// both are present.
TEST_F(RailsPositionCheckTest, TheCantIsComparedWithTheDefinedCantsOnly)
{
    Model().SetDouble(MVI_DefSuperElvLeft, KRT::ValueC(0.1));
    Model().SetDouble(MVI_DefSuperElvRight, KRT::ValueC(0.02));
    Reading(1.435, 0.0, 0.09, 100.0);
    Method().UpdatePosition();
    EXPECT_FALSE(Model().GetDouble(MVI_ActCantDiff).IsValid()) << "sem 0";
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, short(1)));
    Method().UpdatePosition();
    EXPECT_NEAR(Item(MVI_ActCantDiff), 0.01, 1e-12);
    // Without a gauge: no rails, no lower rail.
    Model().ResetItem(MVI_ActMeasGauge);
    // Computing again has to remove the rails of the previous run; old positions must not stay
    // beside a missing gauge.
    Method().UpdatePosition();
    EXPECT_FALSE(Model().GetDouble(MVI_ActMeasLftRailHosToCtl).IsValid());
    EXPECT_FALSE(Model().GetDouble(MVI_ActHgtLowerRail).IsValid());
    EXPECT_EQ(Method().OnChainageChanged(false), 2);
}

TEST_F(RailsPositionCheckTest, AHalfReadingIsNotUsed)
{
    Reading(1.435, 0.01, 0.015, 100.0);
    EXPECT_TRUE(Method().HasGaugeReading());
    Model().ResetItem(MVI_ActMeasCant);
    // The call does more than answer: finding the cant missing, it also clears the gauge and the
    // inclination, which the next two checks rely on.
    EXPECT_FALSE(Method().HasGaugeReading());
    EXPECT_FALSE(Model().GetDouble(MVI_ActMeasGauge).IsValid());
    EXPECT_FALSE(Model().GetDouble(MVI_ActMeasInclination).IsValid());
    // A device model without a connector has no reading either.
    Reading(1.435, 0.01, 0.015, 100.0);
    // The reading was made complete again just before, so the refusal comes from the device model
    // alone.
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nGaugeDeviceModel, short(5)));
    EXPECT_FALSE(Method().HasGaugeReading());
    EXPECT_TRUE(Assertions().empty());
}
} // namespace

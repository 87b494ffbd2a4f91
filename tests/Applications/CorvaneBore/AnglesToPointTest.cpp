// The angles at which the telescope of the set-up sees a point: the circle reading from
// the station towards the point and the zenith angle to its reflector.
#include "CVN_ComputeAnglesToPoint.h"

#include "TBL/PositTelescopeControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{
// Sets a station, an instrument height and a reflector height as the current ones, asks
// CVN::ComputeAnglesToPoint for two angles and compares them with angles worked out from the
// coordinates. The set-up and the reflector height are static state that the result depends on
// besides the arguments. The fixture therefore sets both before a test and clears them after it,
// and a test changes only the part its case is about.
constexpr double PI = std::numbers::pi;

class AnglesToPointTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([](const std::string&) {});
        // The telescope stands at 100.0 + 1.5 = 101.5 and the reflector 2.0 above its point; the
        // heights of the cases are chosen against these.
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                          1.5F);
        TPI::MeasConfigC::SetCurrent(2.0F);
    }
    void TearDown() override
    {
        TPI::InstrumentSetupC::ClearCurrent();
        TPI::MeasConfigC::ClearCurrent();
        UTL::SetReportSink(nullptr);
    }
};

TEST_F(AnglesToPointTest, TheTelescopeTurnsFromTheStationTowardsThePointAndUpOrDownToItsReflector)
{
    // Bearings run clockwise from north. A point at 109.5 has its reflector at 111.5, 10 above the
    // telescope and 10 away, hence PI / 4; at 89.5 it is 10 below, hence PI - PI / 4.
    const struct
    {
        const char* pszName;
        double dEast;
        double dNorth;
        KRT::ValueC oHeight;
        double dBearing;
        double dZenith;
    } aCases[] = {{"north-east, level with the telescope", 1010.0, 2010.0, KRT::ValueC(99.5), PI / 4.0, PI / 2.0},
                  {"south, above", 1000.0, 1990.0, KRT::ValueC(109.5), PI, std::atan(10.0 / 10.0)},
                  {"west, below", 990.0, 2000.0, KRT::ValueC(89.5), 1.5 * PI, PI - std::atan(10.0 / 10.0)},
                  {"east, without height", 1020.0, 2000.0, KRT::ValueC(), PI / 2.0, PI / 2.0}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        double dHz = -1.0;
        double dV = -1.0;
        ASSERT_TRUE(CVN::ComputeAnglesToPoint(dHz, dV, KRT::ValueC(oCase.dEast), KRT::ValueC(oCase.dNorth), oCase.oHeight));
        EXPECT_NEAR(TBL::ConvertHzAngle(TBL::NormalizeDirection(oCase.dBearing)), dHz, 1e-9);
        EXPECT_NEAR(oCase.dZenith, dV, 1e-9);
        EXPECT_GE(dV, 0.0);
        EXPECT_LE(dV, PI);
    }
}

// Without a height on either side the telescope looks level, as at a target without height.
TEST_F(AnglesToPointTest, AStationOrReflectorWithoutHeightGivesTheLevelZenithAngle)
{
    const auto Zenith = []
    {
        double dHz = -1.0;
        double dV = -1.0;
        // With both heights known the reflector would be 20.5 above the telescope at a distance of
        // 10, far from level.
        EXPECT_TRUE(CVN::ComputeAnglesToPoint(dHz, dV, KRT::ValueC(1010.0), KRT::ValueC(2000.0), KRT::ValueC(120.0)));
        return dV;
    };
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 2, SensorData::PositionC::CK_Grid),
                                      1.5F);
    EXPECT_NEAR(PI / 2.0, Zenith(), 1e-12) << "a station without height";
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                      1.5F);
    TPI::MeasConfigC::ClearCurrent();
    EXPECT_NEAR(PI / 2.0, Zenith(), 1e-12) << "no reflector height";
}

TEST_F(AnglesToPointTest, APointWithoutPlanPositionOrOnTheStationGivesNoAngles)
{
    // Values no case yields, compared exactly at the end: a refused call must leave both outputs
    // untouched.
    double dHz = 7.0;
    double dV = 7.0;
    EXPECT_FALSE(CVN::ComputeAnglesToPoint(dHz, dV, KRT::ValueC(), KRT::ValueC(2000.0), KRT::ValueC(100.0)));
    EXPECT_FALSE(CVN::ComputeAnglesToPoint(dHz, dV, KRT::ValueC(1000.0), KRT::ValueC(2000.0), KRT::ValueC(100.0)));
    TPI::InstrumentSetupC::ClearCurrent();
    EXPECT_FALSE(CVN::ComputeAnglesToPoint(dHz, dV, KRT::ValueC(1010.0), KRT::ValueC(2000.0), KRT::ValueC(100.0)));
    EXPECT_EQ(7.0, dHz);
    EXPECT_EQ(7.0, dV);
}
} // namespace

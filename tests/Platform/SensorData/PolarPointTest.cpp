// The polar point computation from a station set-up: plan and height, the orientation and
// its correction, and the observations and stations it cannot use.
#include "TPI/OrlaCoreFacade.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using TPI::OrlaCoreFacade;
using SensorData::PositionC;
constexpr double PI = std::numbers::pi;

// Every field is filled whatever the mask says, so the cases differ only in ulValid and a result
// shows which fields the computation was willing to use.
OrlaCoreFacade::PolarObservationS Observation(unsigned long ulValid)
{
    OrlaCoreFacade::PolarObservationS oObservation;
    oObservation.ulValid = ulValid;
    oObservation.dHz = PI / 2.0;
    oObservation.dV = PI / 2.0;
    oObservation.dHorizDist = 100.0;
    oObservation.dHeightDiff = 2.0;
    oObservation.fReflectorHeight = 1.5F;
    return oObservation;
}

TEST(PolarPointTest, APointLiesAtItsBearingAndHeightFromTheStation)
{
    const PositionC oStation(1000.0, 2000.0, 50.0, 3, PositionC::CK_Grid);
    // The bearing is the orientation plus the correction plus the observed pi/2, clockwise from
    // north. The first case gives pi/2, 100 to the east: 1000 + 100 = 1100. The other two both
    // give pi, 100 to the south: 2000 - 100 = 1900, which shows that the correction is added.
    const struct
    {
        double dOrientation;
        double dCorrection;
        double dEast;
        double dNorth;
    } aCases[] = {{0.0, 0.0, 1100.0, 2000.0}, {PI / 2.0, 0.0, 1000.0, 1900.0}, {PI / 4.0, PI / 4.0, 1000.0, 1900.0}};
    for (const auto& oCase : aCases)
    {
        PositionC oPoint;
        ASSERT_EQ(OrlaCoreFacade::PR_Full,
                  OrlaCoreFacade::ComputePolarPoint(oStation, oCase.dOrientation, Observation(27), oCase.dCorrection, 1.6,
                                                    oPoint));
        EXPECT_NEAR(oCase.dEast, oPoint.GetEast(), 1e-9);
        EXPECT_NEAR(oCase.dNorth, oPoint.GetNorth(), 1e-9);
        // The 1.6 passed in is added and the reflector height taken off: 50 + 1.6 + 2.0 - 1.5 =
        // 52.1.
        EXPECT_NEAR(50.0 + 1.6 + 2.0 - 1.5, oPoint.GetHeight(), 1e-6);
        EXPECT_EQ(PositionC::CK_Grid, oPoint.GetCoordinateKind());
    }
}

// Height needs both a 3D station and the mask's bit 16: a 2D station loses it despite mask 27, and
// so does mask 11 (27 - 16) at a 3D station. Without bit 8 as well, mask 3, there is no
// observation to use, and a station of dimension 1 is refused outright.
TEST(PolarPointTest, WithoutHeightsThePointHasItsPlanPositionOnly)
{
    PositionC oPoint;
    EXPECT_EQ(OrlaCoreFacade::PR_Horizontal,
              OrlaCoreFacade::ComputePolarPoint(PositionC(0.0, 0.0, 0.0, 2, PositionC::CK_Grid), 0.0, Observation(27), 0.0,
                                                1.6, oPoint));
    EXPECT_EQ(2, oPoint.GetDimension());
    EXPECT_EQ(OrlaCoreFacade::PR_Horizontal,
              OrlaCoreFacade::ComputePolarPoint(PositionC(0.0, 0.0, 0.0, 3, PositionC::CK_Grid), 0.0, Observation(11), 0.0,
                                                1.6, oPoint));
    EXPECT_EQ(OrlaCoreFacade::PP_NoObservation,
              OrlaCoreFacade::ComputePolarPoint(PositionC(0.0, 0.0, 0.0, 3, PositionC::CK_Grid), 0.0, Observation(3), 0.0,
                                                1.6, oPoint));
    EXPECT_EQ(OrlaCoreFacade::PP_NoStation,
              OrlaCoreFacade::ComputePolarPoint(PositionC(0.0, 0.0, 0.0, 1, PositionC::CK_Grid), 0.0, Observation(27), 0.0,
                                                1.6, oPoint));
}
} // namespace

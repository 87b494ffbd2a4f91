// The simulated instrument in a tunnel: the reflectorless EDM measures the nearest of the
// prism in its sight, the wall and the ground; the target lock leaves the telescope where
// the surveyor pointed it while the EDM is reflectorless; a slipped circle reads off.
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;
using TPI::TunnelWallC;
// Radians in one gon. A full circle is 400 gon, so 100 gon is a right angle, and as a vertical
// angle it is a level sight.
constexpr double GON = std::numbers::pi / 200.0;

// A box 10 m wide and 6 m high about a centreline due east at height 100.
std::shared_ptr<TunnelWallC> BoxTunnel()
{
    // The centreline runs east, so chainage is the east coordinate and left is north. Offsets to
    // the left are negative: the point 3 m north of the centreline at east 50 gets chainage 50 and
    // offset -3.
    const auto fnLocate = [](double dEast, double dNorth) {
        return std::optional<TunnelWallC::StationS>(TunnelWallC::StationS{dEast, -dNorth, 100.0});
    };
    const auto fnFrame = [](double dChainage) {
        return std::optional<TunnelWallC::FrameS>(TunnelWallC::FrameS{{dChainage, 0.0, 100.0}, 0.0});
    };
    // Each group of four is a line from one offset and height to another: left wall, roof, right
    // wall. No line closes the bottom, so a steep sight down passes between the feet of the walls.
    TunnelWallC::ProfileS oBox{0.0, {{-5, 0, -5, 6}, {-5, 6, 5, 6}, {5, 6, 5, 0}}};
    return std::make_shared<TunnelWallC>(fnLocate, fnFrame, std::vector<TunnelWallC::ProfileS>{oBox});
}

// Stands the instrument on the centreline at east 50 with its axis at 100 + 1.5 = 101.5. The side
// walls are then 5 m away and the roof 106 - 101.5 = 4.5 m above, which the expected distances
// below rely on. Hz 0 looks north, at the left wall.
class TunnelSightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Instrument().Reset();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(50.0, 0.0, 100.0, 3, SensorData::PositionC::CK_Grid), 1.5F,
                                          0.0, StringC(L"ST1"));
        Instrument().SetWall(BoxTunnel());
        SetEdm(MeasDataC::EK_RL);
    }
    void TearDown() override { Instrument().Reset(); }
    static SimulatedInstrumentC& Instrument() { return SimulatedInstrumentC::Instance(); }
    static void SetEdm(int nKind)
    {
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMKind(nKind);
        oConfig.Activate();
    }
    // Points the telescope at the given angles in gon and measures. An empty result means that the
    // EDM found no target. The lock may turn the telescope during the measurement, so GetHz
    // afterwards need not give dHzGon.
    static std::optional<double> Distance(double dHzGon, double dVGon)
    {
        Instrument().SetDirection(dHzGon * GON, dVGon * GON);
        const std::optional<MeasDataC> oRecord = Instrument().Measure(true, 0, 0);
        return oRecord ? std::optional<double>(oRecord->m_dSlopeDistance) : std::nullopt;
    }
};

TEST_F(TunnelSightTest, TheReflectorlessDistanceIsTheNearestOfPrismWallAndGround)
{
    struct CaseS
    {
        const char* pszCase;
        double dPrismNorth;  // 0: no prism
        double dGround;      // 0: no ground
        double dHz;
        double dV;
        double dExpected;  // 0: no target
    };
    // Ground cases start from the axis at 101.5. Straight down to 99 is 2.5. At 110 gon the sight
    // has dropped about 0.8 m at the wall, to 100.7, and still hits it above its foot at 100. At
    // 150 gon it is down to 96.5 there, passes below the foot and meets the ground at 90 after
    // 11.5 times the root of 2.
    const CaseS aCases[] = {
        {"the wall to the left", 0.0, 0.0, 0.0, 100.0, 5.0},
        {"the roof in face 2", 0.0, 0.0, 200.0, 400.0 - 1.0e-9, 4.5},
        {"a prism before the wall", 3.0, 0.0, 0.0, 100.0, 3.0},
        {"a prism behind the wall", 8.0, 0.0, 0.0, 100.0, 5.0},
        {"the ground before the chord", 0.0, 99.0, 0.0, 200.0, 2.5},
        {"the wall before the ground", 0.0, 90.0, 0.0, 110.0, 5.0 / std::cos(10.0 * GON)},
        {"the ground beyond the chord", 0.0, 90.0, 0.0, 150.0, 11.5 * std::numbers::sqrt2},
        {"nothing along the tunnel", 0.0, 0.0, 100.0, 100.0, 0.0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Instrument().RemovePrism();
        Instrument().SetGround(oCase.dGround);
        // Zero in the table stands for no ground, but to the instrument it would be a height, so
        // the ground is put far out of reach instead.
        if (oCase.dGround == 0.0)
            Instrument().SetGround(-1.0e9);
        if (oCase.dPrismNorth != 0.0)
            Instrument().SetPrism({50.0, oCase.dPrismNorth, 100.0}, 1.5F);
        const std::optional<double> oDistance = Distance(oCase.dHz, oCase.dV);
        if (oCase.dExpected == 0.0)
        {
            EXPECT_FALSE(oDistance);
            continue;
        }
        ASSERT_TRUE(oDistance);
        EXPECT_NEAR(oCase.dExpected, *oDistance, 1.0e-6);
    }
}

TEST_F(TunnelSightTest, TheLockTurnsNoTelescopeWhileTheEdmIsReflectorlessInATunnel)
{
    // The prism stands 2 m east and 3 m north of the instrument, about 37 gon to the right of the
    // sight at Hz 0. A lock that turns the telescope therefore shows clearly in both the angle and
    // the distance.
    Instrument().SetPrism({52.0, 3.0, 100.0}, 1.5F);
    ASSERT_TRUE(Instrument().IsTargetLock());
    ASSERT_TRUE(Distance(0.0, 100.0));
    EXPECT_NEAR(0.0, Instrument().GetHz(), 1.0e-12);
    SetEdm(MeasDataC::EK_Prism);
    // With the prism EDM the lock turns onto the prism even in the tunnel. The distance is the
    // root of 4 + 9, about 3.61, not the 5 m to the wall straight ahead.
    const std::optional<double> oPrism = Distance(0.0, 100.0);
    ASSERT_TRUE(oPrism);
    EXPECT_NEAR(std::hypot(2.0, 3.0), *oPrism, 1.0e-6);
    // Without a tunnel the lock follows the prism for the reflectorless EDM too.
    Instrument().SetWall(nullptr);
    SetEdm(MeasDataC::EK_RL);
    ASSERT_TRUE(Distance(0.0, 100.0));
    // The bearing of the prism is about 0.59 rad, so anything above 0.1 shows that the telescope
    // has left Hz 0.
    EXPECT_GT(Instrument().GetHz(), 0.1);
}

TEST_F(TunnelSightTest, ASlippedCircleReadsEveryDirectionOffByTheDrift)
{
    Instrument().SetDrift(10.0 * GON);
    // The reading 10 gon looks where 0 looked before: to the left wall.
    EXPECT_NEAR(5.0, *Distance(10.0, 100.0), 1.0e-6);
    ASSERT_TRUE(Instrument().AddTarget({"T", {50.0, 4.0, 100.0}, 1.5F}));
    SetEdm(MeasDataC::EK_Prism);
    // The target lies due north, true direction 0, so the slipped circle reads 10 gon once the
    // telescope is on it. With the drift back at 0, the same aim reads 0.
    ASSERT_TRUE(Instrument().AimAt("T"));
    EXPECT_NEAR(10.0 * GON, Instrument().GetHz(), 1.0e-9);
    Instrument().SetDrift(0.0);
    ASSERT_TRUE(Instrument().AimAt("T"));
    EXPECT_NEAR(0.0, Instrument().GetHz(), 1.0e-9);
}

TEST_F(TunnelSightTest, TheFacadeReportsTheInstrumentsDescription)
{
    // SetUp has just reset the instrument, so this is the default description: a name but no model
    // number.
    EXPECT_FALSE(TPI::OrlaCoreFacade::GetInstrumentDescription().oModel);
    EXPECT_EQ("SIM", TPI::OrlaCoreFacade::GetInstrumentDescription().strName);
    Instrument().SetDescription({1203, "TS16", true, false});
    EXPECT_EQ(1203, *TPI::OrlaCoreFacade::GetInstrumentDescription().oModel);
    EXPECT_TRUE(TPI::OrlaCoreFacade::GetInstrumentDescription().bTracking);
    Instrument().Reset();
    EXPECT_EQ("SIM", TPI::OrlaCoreFacade::GetInstrumentDescription().strName);
}
} // namespace

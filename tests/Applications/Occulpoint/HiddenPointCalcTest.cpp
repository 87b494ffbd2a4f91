#include "THP_HiddenPointCalc.h"
#include "ThpModelFixture.h"

#include <cmath>
#include <numbers>

namespace
{
using THP::HiddenPointCalcC;

class HiddenPointCalcTest : public ThpModelFixture
{
protected:
    HiddenPointCalcC Calc() const { return HiddenPointCalcC(*m_poModel, m_oStation); }
    XyzS Last() const
    {
        m_poModel->MovePointsVecTo(true);
        return {m_poModel->GetCoordNorth(), m_poModel->GetCoordEast(), m_poModel->GetCoordElev()};
    }

    HiddenPointCalcC::StationS m_oStation;
};

TEST_F(HiddenPointCalcTest, TwoReflectorsExtendTheirLineToTheRodLength)
{
    SetRod(2, 2.0, 1.0);
    SetReflector(0, {100.0, 200.0, 12.0});
    SetReflector(1, {100.6, 200.0, 11.2});
    ASSERT_TRUE(Calc().CalcHiddenPoint(StringC(L"H1")));
    ASSERT_EQ(3, m_poModel->GetPointsVecSize());
    const XyzS o = Last();
    EXPECT_NEAR(101.2, o.n, 1e-12);
    EXPECT_NEAR(200.0, o.e, 1e-12);
    EXPECT_NEAR(10.4, o.h, 1e-12);
    EXPECT_TRUE(m_poModel->IsComputedPoint());
    EXPECT_EQ(StringC(L"H1"), m_poModel->GetPointVecID());
}

// Reflectors measured on a leaning rod give back its tip, with two and three reflectors;
// the second computation of three replaces the first one's point instead of adding one.
TEST_F(HiddenPointCalcTest, TheRodsTipIsFoundWithTwoAndThreeReflectors)
{
    const XyzS oTip{5000.0, 2000.0, 400.0};
    const double dBearing = 1.1;
    const double dTilt = 0.3;
    for (short nRefl : {2, 3})
    {
        SCOPED_TRACE(nRefl);
        SetRod(nRefl, 2.0, 1.2, 0.5);
        SetReflector(0, OnRod(oTip, dBearing, dTilt, 2.0));
        SetReflector(1, OnRod(oTip, dBearing, dTilt, 0.8));
        SetReflector(2, OnRod(oTip, dBearing, dTilt, 1.5));
        for (int nRun = 0; nRun < 2; ++nRun)
        {
            ASSERT_TRUE(Calc().CalcHiddenPoint(StringC(L"H")));
            EXPECT_EQ(nRefl == 2 ? 3 : 4, m_poModel->GetPointsVecSize());
            const XyzS o = Last();
            EXPECT_NEAR(oTip.n, o.n, 1e-9);
            EXPECT_NEAR(oTip.e, o.e, 1e-9);
            EXPECT_NEAR(oTip.h, o.h, 1e-9);
        }
        EXPECT_TRUE(Calc().CheckHiddenPointConsistency());
    }
}

// The check of the reflector just stored: a deviation equal to the tolerance passes; with
// three reflectors a wrong R1-R3 is named before R2-R3 is looked at.
TEST_F(HiddenPointCalcTest, ReflectorDistancesAreCheckedAgainstTheRod)
{
    struct CaseS
    {
        short nRefl;
        unsigned short nActRefl;
        double d12;
        double d13;
        double dR2North;
        double dR3North;
        int nResult;
        int nDeviation;
        double dDeviation;
    };
    const CaseS aCases[] = {
        {2, 1, 1.0, 0.0, 1.375, 0.0, 0, 0, 0.0},   // nothing to check at reflector 1
        {2, 2, 1.0, 0.0, 1.25, 0.0, 0, 0, 0.25},   // equal to the tolerance
        {2, 2, 1.0, 0.0, 1.375, 0.0, 1, 0, 0.375}, // beyond it
        {2, 3, 1.0, 0.0, 1.375, 0.0, 0, 0, 0.0},   // past the rod's reflectors
        {3, 3, 1.0, 0.5, 1.0, 0.875, 2, 1, 0.375}, // R1-R3 wrong, R2-R3 wrong too
        {3, 3, 1.5, 0.5, 2.0, 0.5, 3, 2, 0.5},     // R1-R3 right, R2-R3 wrong
        {3, 3, 1.0, 0.5, 1.0, 0.5, 0, 0, 0.0},
    };
    for (const CaseS& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.nRefl << " " << c.nActRefl << " " << c.dR2North);
        SetRod(c.nRefl, 2.0, c.d12, c.d13, 0.25);
        SetReflector(0, {0.0, 0.0, 0.0});
        SetReflector(1, {c.dR2North, 0.0, 0.0});
        SetReflector(2, {c.dR3North, 0.0, 0.0});
        m_poModel->SetActRefl(c.nActRefl);
        m_poModel->SetPointsVecIdx(1);
        const HiddenPointCalcC::DeviationS oResult = Calc().CheckReflDistances();
        EXPECT_EQ(c.nResult, oResult.nResult);
        EXPECT_DOUBLE_EQ(c.dDeviation, oResult.adDeviation[c.nDeviation]);
        EXPECT_EQ(1, m_poModel->GetPointsVecIdx());
    }
}

TEST_F(HiddenPointCalcTest, AReflectorOffTheRodsLineBreaksTheConsistency)
{
    SetRod(3, 2.0, 1.0, 0.5, 0.02);
    SetReflector(0, {0.0, 0.0, 3.0});
    SetReflector(1, {0.0, 0.0, 2.0});
    SetReflector(2, {0.0, 0.0, 2.5});
    EXPECT_TRUE(Calc().CheckHiddenPointConsistency());
    SetReflector(2, {0.0, 0.03, 2.5});
    EXPECT_FALSE(Calc().CheckHiddenPointConsistency());
}

// Reflectors measured on one place give no rod direction: no point is computed (the
// divisions would give NaN, which passes every comparison).
TEST_F(HiddenPointCalcTest, ReflectorsOnOnePlaceGiveNoHiddenPoint)
{
    struct CaseS
    {
        short nRefl;
        XyzS oR2;
        XyzS oR3;
    };
    const CaseS aCases[] = {
        {2, {10.0, 10.0, 5.0}, {0.0, 0.0, 0.0}},
        {3, {10.0, 10.0, 5.0}, {10.0, 10.0, 5.5}},
        {3, {10.0, 10.0, 4.0}, {10.0, 10.0, 4.0005}},
    };
    for (const CaseS& c : aCases)
    {
        SetRod(c.nRefl, 2.0, 1.0, 0.5);
        SetReflector(0, {10.0, 10.0, 5.0});
        SetReflector(1, c.oR2);
        SetReflector(2, c.oR3);
        m_poModel->SetPointsVecIdx(2);
        m_poModel->SetComputedPoint(false);
        EXPECT_FALSE(Calc().CheckHiddenPointConsistency());
        EXPECT_FALSE(Calc().CalcHiddenPoint(StringC(L"H")));
        EXPECT_EQ(3, m_poModel->GetPointsVecSize());
        m_poModel->SetPointsVecIdx(2);
        EXPECT_FALSE(m_poModel->IsComputedPoint());
    }
}

// Polar values from an oriented station, against a plain computation: the horizontal
// distance is the plan distance without corrections, and grows by the parts per million
// when the instrument applies them.
TEST_F(HiddenPointCalcTest, PolarValuesFromTheStation)
{
    m_oStation.dNorth = 100.0;
    m_oStation.dEast = 50.0;
    m_oStation.dHeight = 10.0;
    m_oStation.dInstrHeight = 1.5;
    m_oStation.dOrientation = 0.5;
    const double dN = 130.0;
    const double dE = 90.0;
    const double dH = 8.0;
    const double dPlan = std::hypot(dN - 100.0, dE - 50.0);
    HiddenPointCalcC::PolarS o = Calc().CalcPolarValues(dN, dE, dH);
    EXPECT_NEAR(std::hypot(dPlan, dH - 11.5), o.dSlopeDist, 1e-12);
    EXPECT_NEAR(std::atan2(40.0, 30.0) - 0.5, o.dHz, 1e-12);
    EXPECT_NEAR(std::numbers::pi / 2 + std::atan2(3.5, dPlan), o.dV, 1e-12);
    EXPECT_NEAR(-2.0, o.dHtDiff, 1e-12);
    EXPECT_NEAR(dPlan, o.dHorizDist, 1e-9);

    m_oStation.bCorrections = true;
    m_oStation.adPpm[0] = 10.0;
    m_oStation.adPpm[1] = 5.0;
    m_oStation.adPpm[2] = -3.0;
    o = Calc().CalcPolarValues(dN, dE, dH);
    EXPECT_NEAR(dPlan * (1.0 + 12e-6), o.dHorizDist, 1e-9);
}

TEST_F(HiddenPointCalcTest, TheTurnToReflector3AimsAtItsPlaceOnTheRod)
{
    SetRod(3, 2.0, 1.0, 0.4);
    SetReflector(0, {10.0, 0.0, 3.0});
    SetReflector(1, {10.0, 0.0, 2.0});
    m_oStation.dOrientation = 0.25;
    double dHz = 0.0;
    double dV = 0.0;
    Calc().CalcAnglesToRefl3(dHz, dV);
    EXPECT_NEAR(2.0 * std::numbers::pi - 0.25, dHz, 1e-12) << "due north, less the orientation";
    EXPECT_NEAR(std::atan2(10.0, 2.6), dV, 1e-12);
}

TEST_F(HiddenPointCalcTest, AzimuthAndZenithAngle)
{
    EXPECT_DOUBLE_EQ(1.25 * std::numbers::pi, THP::THPModelC::CalcAzimuth(0.0, 0.0, -1.0, -1.0));
    EXPECT_DOUBLE_EQ(0.0, THP::THPModelC::CalcAzimuth(0.0, 0.0, 1.0, 0.0));
    EXPECT_NEAR(std::numbers::pi / 4, THP::THPModelC::CalcZenithAngle(0.0, 0.0, 0.0, 0.0, 1.0, 2.5, 1.5), 1e-12);
}
} // namespace

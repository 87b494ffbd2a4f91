// The defined chainage stepped along the track's chainage centreline: the next stop of
// the increment, the design point computed there, the range told beyond either end with
// the last chainage that had a design point kept, and the increment as the surveyor set it.
#include "RailFixture.h"

#include "CVL_SetoutMethod.h"
#include "CV_SetoutValueItems.h"

#include <algorithm>
#include <cmath>

using namespace RailTest;

namespace
{
class RailStepChainageTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track"));
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
        TaskModel()->SetSelectedRail(0);
    }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    static CVL::RailSetoutMethodI& Method() { return *dynamic_cast<CVL::RailSetoutMethodI*>(Container()->GetActiveSetoutMethod()); }
    static double Defined() { return Model().GetChainage(CV::MVI_DefSta).GetValue().GetDbl(); }
    std::vector<long> BoxNumbers() const
    {
        std::vector<long> vl;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vl.push_back(oBox.lNumber);
        }
        return vl;
    }
    static void Start(double dChainage, double dIncrement)
    {
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(dChainage, 0));
        Model().SetChainage(CV::MVI_DefStaPrv, KRT::ChainageC(dChainage, 0));
        Model().SetDouble(CV::MVI_DefStaInc, dIncrement);
        // The increment's grid starts where the line does.
        Model().SetChainage(CV::MVI_DefStaSav, KRT::ChainageC(1000.0, 0));
    }
};

TEST_F(RailStepChainageTest, TheChainageStepsToTheNextStopAndBack)
{
    // On the first straight of CH (1000 to 1100) there is no tangent point to stop at.
    Start(1020.0, 10.0);
    ASSERT_TRUE(Method().StepChainageUp());
    EXPECT_DOUBLE_EQ(Defined(), 1030.0);
    EXPECT_DOUBLE_EQ(Model().GetChainage(CV::MVI_DefStaPrv).GetValue().GetDbl(), 1030.0);
    EXPECT_TRUE(Model().GetDouble(CV::MVI_DefEst).IsValid());
    ASSERT_TRUE(Method().StepChainageDown());
    EXPECT_DOUBLE_EQ(Defined(), 1020.0);
    EXPECT_DOUBLE_EQ(Model().GetDouble(CV::MVI_DefStaInc).GetDbl(), 10.0);
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(RailStepChainageTest, ABeyondTheEndTellsTheRangeAndKeepsTheChainage)
{
    Start(1000.00005, 10.0);
    // The kept chainage has its design point still.
    EXPECT_TRUE(Method().StepChainageDown());
    ASSERT_EQ(m_vecBoxes.size(), 1U);
    EXPECT_EQ(m_vecBoxes[0].lNumber, 7204);
    EXPECT_DOUBLE_EQ(Defined(), 1000.00005);
    EXPECT_DOUBLE_EQ(Model().GetDouble(CV::MVI_DefStaInc).GetDbl(), 10.0);
}

TEST_F(RailStepChainageTest, TheCheckApplicationDoesNotStep)
{
    Start(1020.0, 10.0);
    Container()->SetCheckSetoutActive(true);
    EXPECT_TRUE(Method().StepChainageUp());
    EXPECT_TRUE(Method().StepChainageDown());
    EXPECT_DOUBLE_EQ(Defined(), 1020.0);
}
} // namespace

namespace
{
// A position whose foot misses the chainage centreline is told once, its rail values
// cleared; a position on the track again arms the message anew. On the track the chainage
// and its difference to the defined one are those of the chainage centreline.
TEST_F(RailStepChainageTest, APositionOffTheTrackIsToldOnce)
{
    Start(1050.0, 10.0);
    CV::SetoutModelC& oModel = Model();
    const auto fnMeasure = [&oModel](double dE, double dN) {
        oModel.SetPoint(CV::MVI_ActPnt, GMP::Point3DC(dE, dN, 50.2));
        Container()->GetActiveSetoutMethod()->UpdatePosition();
    };
    // Beyond the start of the track, behind it.
    fnMeasure(2900.0, 5950.0);
    fnMeasure(2901.0, 5950.0);
    // (The road asks about the line's extension there as well.)
    const auto fnTold = [this]() {
        const std::vector<long> vl = BoxNumbers();
        return std::count(vl.begin(), vl.end(), 7201L);
    };
    EXPECT_EQ(fnTold(), 1);
    EXPECT_FALSE(oModel.GetChainage(CV::MVI_ActSta).IsValid());
    // On the track at 1050 of CH: 50 m along TC from its start at 20 degrees.
    fnMeasure(3000.0 + 50.0 * std::cos(20.0 * M_PI / 180.0), 6000.0 + 50.0 * std::sin(20.0 * M_PI / 180.0));
    EXPECT_NEAR(oModel.GetChainage(CV::MVI_ActSta).GetValue().GetDbl(), 1050.0, 0.01);
    EXPECT_NEAR(oModel.GetDouble(CV::MVI_DelSta).GetDbl(), 0.0, 0.01);
    fnMeasure(2900.0, 5950.0);
    EXPECT_EQ(fnTold(), 2);
}
} // namespace

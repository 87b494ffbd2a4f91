// The defined chainage stepped along the track's chainage centreline: the next stop of
// the increment, the design point computed there, the range told beyond either end with
// the last chainage that had a design point kept, and the increment as the surveyor set it.
#include "RailFixture.h"

#include "CVL_SetoutMethod.h"
#include "CV_SetoutValueItems.h"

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

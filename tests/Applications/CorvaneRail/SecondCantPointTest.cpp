// The rail check's extras command 5090: offered and runnable only while a rail method
// checks, after a first point of the cant and until the second one is measured.
#include "RailFixture.h"

#include "ABL/CommandFactoryContainerC.h"
#include "CVL_ExtraMenuCommandFactory.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CV_SetoutMethodContainer.h"

#include <memory>

using namespace RailTest;
using namespace CVL;

namespace
{
// Asks the command's factory two separate questions, whether the command is offered and whether it
// can run, while the tests change the active method and its model. UseMethod sets the check state,
// activates the method and hands back the resulting model, so a test edits the same model that
// decides the factory's answers. TearDown deselects the method before the base fixture goes down.
class SecondCantPointTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
    }
    void TearDown() override
    {
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        RailFixture::TearDown();
    }
    static ABL::CommandFactoryI* Factory()
    {
        return ABL::CommandFactoryContainerC::Instance()->GetFactory(CMD_Measure2ndPtSuperElev);
    }
    // The method id must be one whose active model is a RailSetoutModelC, because the cast result
    // is dereferenced at once.
    static RailSetoutModelC& UseMethod(long lMethodId, bool bCheck)
    {
        Container()->SetCheckSetoutActive(bCheck);
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethodId);
        return *dynamic_cast<RailSetoutModelC*>(Container()->GetActiveSetoutModel());
    }
};

TEST_F(SecondCantPointTest, TheStakeOutNeverOffersIt)
{
    ASSERT_NE(Factory(), nullptr);
    RailSetoutModelC& oModel = UseMethod(101, false);
    // With the first point set, a missing point cannot be the reason for the two refusals below.
    oModel.SetPoint(MVI_SuperElvFirstPoint, GMP::Point3DC(1.0, 2.0, 3.0));
    EXPECT_FALSE(Factory()->IsAvailable());
    EXPECT_FALSE(Factory()->IsExecutable());
}

TEST_F(SecondCantPointTest, TheCheckRunsItBetweenTheFirstAndTheSecondPoint)
{
    RailSetoutModelC& oModel = UseMethod(601, true);
    EXPECT_TRUE(Factory()->IsAvailable());
    EXPECT_FALSE(Factory()->IsExecutable());
    oModel.SetPoint(MVI_SuperElvFirstPoint, GMP::Point3DC(1.0, 2.0, 3.0));
    EXPECT_TRUE(Factory()->IsExecutable());
    const std::unique_ptr<UTL::CommandI> poCommand(Factory()->CreateCommand());
    ASSERT_TRUE(poCommand);
    poCommand->Execute();
    // Execute raises this flag on the model, and while it is up the command cannot run again.
    // Lowering it makes the command runnable once more, as the first point is still there.
    EXPECT_TRUE(oModel.GetMeasure2ndPtSuperElev());
    EXPECT_FALSE(Factory()->IsExecutable());
    oModel.SetMeasure2ndPtSuperElev(false);
    EXPECT_TRUE(Factory()->IsExecutable());

    // A tester asked for another command says no.
    RailExtraMenuExecTesterC oOther;
    oOther.SetCommandId(5021);
    EXPECT_FALSE(oOther.IsExecutable());
    EXPECT_TRUE(Assertions().empty());
}
} // namespace

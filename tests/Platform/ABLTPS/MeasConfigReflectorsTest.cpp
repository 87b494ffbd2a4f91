// The instrument's measurement configuration as a handle copies it: the reflector list
// copied whole, a reflector chosen by its name, the list of the configuration activated
// last being the instrument's; a read or an activation the world makes fail.
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

namespace
{
using TPI::MeasConfigC;
using TPI::SimulatedInstrumentC;

class MeasConfigReflectorsTest : public ::testing::Test
{
protected:
    void SetUp() override { SimulatedInstrumentC::Instance().Reset(); }
    void TearDown() override { SimulatedInstrumentC::Instance().Reset(); }
};

TEST_F(MeasConfigReflectorsTest, TheListIsTheInstrumentsOnceActivated)
{
    const size_t nKnown = MeasConfigC::GetReflectorDefs().size();
    MeasConfigC oConfig;
    const struct
    {
        MeasConfigC::ReflectorS oReflector;
        bool bAdded;
    } aCases[] = {
        {{StringC(L"Machine"), MeasConfigC::REFL_Machine, 0.0281}, true},
        {{StringC(L"Machine"), MeasConfigC::REFL_Prism, 0.0}, false},
        {{StringC(), MeasConfigC::REFL_Prism, 0.0}, false},
        {{StringC(L"Odd"), 7, 0.0}, false},
    };
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oConfig.AddReflector(oCase.oReflector), oCase.bAdded) << oCase.oReflector.strName.ToUtf8();
    }
    EXPECT_EQ(MeasConfigC::GetReflectorDefs().size(), nKnown) << "the handle's own until activated";
    EXPECT_TRUE(oConfig.SelectReflector(StringC(L"Machine")));
    EXPECT_FALSE(oConfig.SelectReflector(StringC(L"Cat's eye")));
    EXPECT_EQ(oConfig.GetReflector().nType, MeasConfigC::REFL_Machine);
    ASSERT_TRUE(oConfig.Activate());
    MeasConfigC::ReflectorS oDef;
    ASSERT_TRUE(MeasConfigC::GetReflectorDef(StringC(L"Machine"), oDef));
    EXPECT_DOUBLE_EQ(oDef.dAddConst, 0.0281);
    EXPECT_TRUE(oConfig.RemoveReflector(StringC(L"Machine")));
    EXPECT_FALSE(oConfig.RemoveReflector(StringC(L"Machine")));
    ASSERT_TRUE(oConfig.Activate());
    EXPECT_FALSE(MeasConfigC::GetReflectorDef(StringC(L"Machine"), oDef));
    EXPECT_EQ(MeasConfigC::GetReflectorDefs().size(), nKnown);
}

// The failure is the next explicit read's or activation's; a handle made meanwhile reads.
TEST_F(MeasConfigReflectorsTest, AFailedReadOrActivationChangesNothing)
{
    MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.SetReflectorHeight(1.25F));
    ASSERT_TRUE(oConfig.Activate());
    ASSERT_TRUE(oConfig.SetReflectorHeight(2.0F));
    SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Facade);
    const MeasConfigC oMadeMeanwhile;
    EXPECT_FLOAT_EQ(oMadeMeanwhile.GetReflectorHeight(), 1.25F);
    EXPECT_FALSE(oConfig.Get());
    EXPECT_FLOAT_EQ(oConfig.GetReflectorHeight(), 2.0F) << "the handle as it was";
    EXPECT_TRUE(oConfig.Activate()) << "once";
    ASSERT_TRUE(oConfig.SetReflectorHeight(3.0F));
    SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Facade);
    EXPECT_FALSE(oConfig.Activate());
    EXPECT_FLOAT_EQ(MeasConfigC().GetReflectorHeight(), 2.0F);
}
} // namespace

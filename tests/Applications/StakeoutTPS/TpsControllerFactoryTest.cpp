// The total station's factory in the stake-out registry: registered while the library is
// loaded, its controllers on the total station's settings only, and its slot emptied when
// it goes unless another factory holds it.
#include "STO_ControllerFactoryContainer.h"
#include "STO_TPS_ConfigController.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_ControllerFactory.h"
#include "STO_TPS_StakeoutController.h"
#include "StakeoutTestSupport.h"
#include "GUI/ApplicationC.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{
using STO::ControllerFactoryContainerC;

TEST(TpsControllerFactoryTest, TheLoadedLibraryRegistersAndMakesItsControllersOnItsOwnSettingsOnly)
{
    // No factory is made here: the registry's slot was filled when the library was loaded, so this
    // fails if the library is not linked in or does not register itself.
    auto* poFactory = dynamic_cast<STO::TPS::ControllerFactoryC*>(ControllerFactoryContainerC::Instance()->GetTpsFactory());
    ASSERT_NE(nullptr, poFactory);
    EXPECT_EQ(nullptr, ControllerFactoryContainerC::Instance()->GetGpsFactory());
    StakeoutTest::HeldC<StakeoutTest::TestConfigModelC> oOther(new StakeoutTest::TestConfigModelC());
    StakeoutTest::HeldC<STO::TPS::TpsConfigModelC> oOwn(new STO::TPS::TpsConfigModelC());
    // The casts give the list a single element type. The three cases are no model, a model of
    // another kind and the total station's own.
    for (STO::ConfigModelC* poModel : {static_cast<STO::ConfigModelC*>(nullptr), static_cast<STO::ConfigModelC*>(oOther.Get()),
                                       static_cast<STO::ConfigModelC*>(oOwn.Get())})
    {
        // The caller owns what the factory creates, hence the unique_ptr around each controller.
        std::unique_ptr<STO::ConfigControllerC> poConfig(poFactory->CreateConfigController(nullptr, poModel));
        ASSERT_NE(nullptr, dynamic_cast<STO::TPS::TpsConfigControllerC*>(poConfig.get()));
        auto* poTpsModel = dynamic_cast<STO::TPS::TpsConfigModelC*>(poConfig->GetStakeoutConfigModel());
        ASSERT_NE(nullptr, poTpsModel) << "another sensor's model counts as none";
        // True on both sides for the own model, which is used as it is, and false on both for the
        // other two, where the controller works on a model of its own.
        EXPECT_EQ(poModel == oOwn.Get(), poTpsModel == oOwn.Get());
        std::unique_ptr<GUI::ControllerC> poStakeout(poFactory->CreateStakeoutController(nullptr, poModel));
        EXPECT_NE(nullptr, dynamic_cast<STO::TPS::TpsStakeoutControllerC*>(poStakeout.get()));
    }
}

TEST(TpsControllerFactoryTest, AFactoryThatGoesEmptiesOnlyItsOwnSlot)
{
    ControllerFactoryContainerC* poRegistry = ControllerFactoryContainerC::Instance();
    // Kept because the first block leaves the slot empty; the second block needs it to put the
    // library's factory back.
    STO::ControllerFactoryI* poLoaded = poRegistry->GetTpsFactory();
    {
        // The factory's constructor registers it and its destructor withdraws it; the optional
        // lets the test choose the moment of destruction with reset().
        std::optional<STO::TPS::ControllerFactoryC> oSecond(std::in_place);
        EXPECT_EQ(&*oSecond, poRegistry->GetTpsFactory()) << "a second registration replaces the first";
        oSecond.reset();
        EXPECT_EQ(nullptr, poRegistry->GetTpsFactory()) << "the slot held the factory that went";
    }
    {
        std::optional<STO::TPS::ControllerFactoryC> oSecond(std::in_place);
        // Overwrites the second factory's registration while that factory still lives. It also
        // restores the registry, so tests that run later find the library's factory again.
        poRegistry->SetTpsFactory(poLoaded);
        oSecond.reset();
        EXPECT_EQ(poLoaded, poRegistry->GetTpsFactory()) << "another factory's registration stays";
    }
}
} // namespace

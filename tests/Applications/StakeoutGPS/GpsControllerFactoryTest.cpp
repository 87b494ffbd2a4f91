// The receiver's factory in the stake-out registry: registered while the library is
// loaded, its controllers on the receiver's settings only, and its slot emptied when
// it goes unless another factory holds it.
#include "STO_ControllerFactoryContainer.h"
#include "STO_GPS_ConfigController.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_ControllerFactory.h"
#include "STO_GPS_StakeoutController.h"
#include "StakeoutTestSupport.h"
#include "GUI/ApplicationC.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{
using STO::ControllerFactoryContainerC;

TEST(GpsControllerFactoryTest, TheLoadedLibraryRegistersAndMakesItsControllersOnItsOwnSettingsOnly)
{
    // The cast gives null both for an empty slot and for a factory of another type, so the
    // assertion after it covers both.
    auto* poFactory = dynamic_cast<STO::GPS::ControllerFactoryC*>(ControllerFactoryContainerC::Instance()->GetGpsFactory());
    ASSERT_NE(nullptr, poFactory);
    EXPECT_EQ(nullptr, ControllerFactoryContainerC::Instance()->GetTpsFactory());
    StakeoutTest::HeldC<StakeoutTest::TestConfigModelC> oOther(new StakeoutTest::TestConfigModelC());
    StakeoutTest::HeldC<STO::GPS::StoGpsConfigModelC> oOwn(new STO::GPS::StoGpsConfigModelC());
    // The casts give the three pointers one common type, which the braced list needs to deduce its
    // element type.
    for (STO::ConfigModelC* poModel : {static_cast<STO::ConfigModelC*>(nullptr), static_cast<STO::ConfigModelC*>(oOther.Get()),
                                       static_cast<STO::ConfigModelC*>(oOwn.Get())})
    {
        std::unique_ptr<STO::ConfigControllerC> poConfig(poFactory->CreateConfigController(nullptr, poModel));
        ASSERT_NE(nullptr, dynamic_cast<STO::GPS::GpsConfigControllerC*>(poConfig.get()));
        auto* poGpsModel = dynamic_cast<STO::GPS::StoGpsConfigModelC*>(poConfig->GetStakeoutConfigModel());
        ASSERT_NE(nullptr, poGpsModel) << "another sensor's model counts as none";
        // For null and for oOther both sides are false, so the controller must hold a receiver
        // model other than oOwn; for oOwn both are true, so it must hold that very object and not
        // a copy.
        EXPECT_EQ(poModel == oOwn.Get(), poGpsModel == oOwn.Get());
        std::unique_ptr<GUI::ControllerC> poStakeout(poFactory->CreateStakeoutController(nullptr, poModel));
        EXPECT_NE(nullptr, dynamic_cast<STO::GPS::GpsStakeoutControllerC*>(poStakeout.get()));
    }
}

TEST(GpsControllerFactoryTest, AFactoryThatGoesEmptiesOnlyItsOwnSlot)
{
    ControllerFactoryContainerC* poRegistry = ControllerFactoryContainerC::Instance();
    // Kept because the first block leaves the slot empty; the second block puts this factory back,
    // so the blocks must keep their order for later tests in the same process to find it
    // registered.
    STO::ControllerFactoryI* poLoaded = poRegistry->GetGpsFactory();
    {
        // The optional lets reset() run the destructor at a chosen point, with the registry
        // checked right after it.
        std::optional<STO::GPS::ControllerFactoryC> oSecond(std::in_place);
        EXPECT_EQ(&*oSecond, poRegistry->GetGpsFactory()) << "a second registration replaces the first";
        oSecond.reset();
        // Null also shows that the replaced factory does not return to the slot by itself.
        EXPECT_EQ(nullptr, poRegistry->GetGpsFactory()) << "the slot held the factory that went";
    }
    {
        std::optional<STO::GPS::ControllerFactoryC> oSecond(std::in_place);
        poRegistry->SetGpsFactory(poLoaded);
        oSecond.reset();
        EXPECT_EQ(poLoaded, poRegistry->GetGpsFactory()) << "another factory's registration stays";
    }
}
} // namespace

// The process-wide registry of the sensor plug-ins' controller factories.
#include "STO_ControllerFactoryContainer.h"
#include "STO_ControllerFactoryI.h"

#include <gtest/gtest.h>

namespace
{
// Fills and empties the registry's two slots with a factory that creates nothing, since only its
// address matters. The single instance is shared by the whole process, so the test destroys it
// before and after use.
class NullFactoryC : public STO::ControllerFactoryI
{
public:
    STO::ConfigControllerC* CreateConfigController(GUI::ControllerC*, STO::ConfigModelC*) override { return nullptr; }
    GUI::ControllerC* CreateStakeoutController(GUI::ApplicationC*, STO::ConfigModelC*) override { return nullptr; }
};

TEST(RegistryTest, SlotsAreReplacedEmptiedAndOutliveNothingButTheRegistry)
{
    using STO::ControllerFactoryContainerC;
    ControllerFactoryContainerC::DestroyInstance();
    // The second call finds no instance and must do nothing; the first drops what earlier code may
    // have left.
    ControllerFactoryContainerC::DestroyInstance();
    ControllerFactoryContainerC* poRegistry = ControllerFactoryContainerC::Instance();
    ASSERT_NE(nullptr, poRegistry);
    EXPECT_EQ(poRegistry, ControllerFactoryContainerC::Instance());
    EXPECT_EQ(nullptr, poRegistry->GetTpsFactory());
    EXPECT_EQ(nullptr, poRegistry->GetGpsFactory());

    NullFactoryC oTps;
    NullFactoryC oFirstGps;
    NullFactoryC oSecondGps;
    poRegistry->SetTpsFactory(&oTps);
    poRegistry->SetGpsFactory(&oFirstGps);
    // The last factory set wins, without an error for the occupied slot.
    poRegistry->SetGpsFactory(&oSecondGps);
    EXPECT_EQ(&oTps, poRegistry->GetTpsFactory());
    EXPECT_EQ(&oSecondGps, poRegistry->GetGpsFactory());
    poRegistry->SetTpsFactory(nullptr);
    EXPECT_EQ(nullptr, poRegistry->GetTpsFactory());

    // A new registry starts empty; the factories registered before are untouched.
    ControllerFactoryContainerC::DestroyInstance();
    // The fresh registry keeps no pointer to the local factories, which end with this test.
    poRegistry = ControllerFactoryContainerC::Instance();
    EXPECT_EQ(nullptr, poRegistry->GetGpsFactory());
    // The factory still answers, so the registry did not delete it.
    EXPECT_EQ(nullptr, oSecondGps.CreateStakeoutController(nullptr, nullptr));
}
} // namespace

// The total station's reference-plane library loaded and unloaded as the host does: the
// surface scan it offers other applications under 3001 goes with it, so that nobody makes
// a controller whose code is gone.
#include "ABL/ControllerFactoryContainerC.h"
#include "GUI/ControllerC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

namespace
{
constexpr long CONTROLLER_SurfaceScan = 3001;

TEST(SurfaceScanUnloadTest, TheSurfaceScanIsOfferedWhileTheLibraryIsLoadedOnly)
{
    UTL::ClearAssertionReports();
    ABL::ControllerFactoryContainerC* poFactories = ABL::ControllerFactoryContainerC::Instance();
    // A second load registers it again: the first unload left no stale number behind.
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        ASSERT_EQ(nullptr, poFactories->CreateController(CONTROLLER_SurfaceScan, 0, 0)) << nRound;
        void* pvLibrary = ::dlopen(FLATFACE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, pvLibrary) << ::dlerror();
        {
            const std::unique_ptr<GUI::ControllerC> poScan(poFactories->CreateController(CONTROLLER_SurfaceScan, 0, 0));
            EXPECT_NE(nullptr, poScan) << nRound;
        }
        ASSERT_EQ(0, ::dlclose(pvLibrary));
        EXPECT_EQ(nullptr, poFactories->CreateController(CONTROLLER_SurfaceScan, 0, 0)) << nRound;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace

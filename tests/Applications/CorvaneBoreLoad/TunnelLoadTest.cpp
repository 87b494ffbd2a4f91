// The tunnel add-on's library load and unload: at load the tunnel configuration becomes
// the active one and its models are registered, each refused one on its own; at unload
// they go again and the road's configuration and models stay.
#include "ABL/CommandFactoryContainerC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// Loads the add-on's shared library into the test process with dlopen and reads the effect from
// the process-wide configuration container, model manager and command factory container. The
// library does its registering while dlopen runs and takes it back while dlclose runs; the tests
// themselves add just one foreign configuration. Those containers outlive a single test, so both
// tests end by unloading the library and making type 10040 active again, which the first test
// needs at its start.
const std::string BORE_LIBRARY = std::string(FIELD_BINARY_DIR) + "/lib/libCorvaneBore.so";

// A configuration of the tunnel's type that some other library registered first.
class ForeignTunnelConfigC : public CV::ConfigI
{
public:
    CV::RoadLoaderC* GetLoader() override { return nullptr; }
    CV::JobConfigI* GetJobConfig() override { return nullptr; }
    CV::MenuConfigC* GetStakeMenuConfig() override { return nullptr; }
    CV::MenuConfigC* GetCheckMenuConfig() override { return nullptr; }
    // This number is what the class is for: it equals the tunnel's type, so the container already
    // holds 10130 when the library offers its own configuration.
    long GetApplType() const override { return 10130; }
    CV::PanelInfoC* GetPanelInfo() override { return nullptr; }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return nullptr; }
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return nullptr; }
    unsigned long GetModelId(bool) const override { return 0; }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    bool IsSetoutMethodAvailable(long) override { return false; }
};

class TunnelLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name in the folder name keep parallel runs apart; a folder left
        // behind under the same name is removed first.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("tunnelload_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        // The empty sink drops the report text but not the count: the second test still finds one
        // assertion. Clearing the reports makes the counts start at 0.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }
    static CV::ConfigContainerC* Configs() { return CV::ConfigContainerC::Instance(); }
    static GUI::ModelC* Model(unsigned long ulId) { return CV::ModelManagerC::Instance()->GetModel(ulId); }
    std::filesystem::path m_oFolder;
};

TEST_F(TunnelLoadTest, TheLoadedTunnelIsActiveAndItsUnloadTakesItsConfigurationAndModelsAway)
{
    // If another type were active already, the check for 10130 after the load would prove nothing,
    // so the test stops here.
    ASSERT_EQ(10040, Configs()->GetActiveConfig()->GetApplType());
    // RTLD_NOW resolves undefined functions during the call, so a missing one fails here and not
    // at its first use. RTLD_LOCAL keeps the library's names out of the global scope, which is why
    // dlsym is given the handle.
    void* pvLibrary = dlopen(BORE_LIBRARY.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, pvLibrary) << dlerror();
    EXPECT_NE(nullptr, dlsym(pvLibrary, "Start10055"));
    EXPECT_NE(nullptr, dlsym(pvLibrary, "Start10056"));
    EXPECT_EQ(10130, Configs()->GetActiveConfig()->GetApplType());
    EXPECT_NE(nullptr, Model(CV::MODEL_TunnelConfiguration));
    EXPECT_NE(nullptr, Model(CV::MODEL_TunnelObjectWizard));
    EXPECT_NE(nullptr, Model(CV::MODEL_TunnelCheck));
    EXPECT_NE(nullptr, Model(CV::MODEL_TunnelStakeout));
    EXPECT_NE(nullptr, Model(CV::MODEL_TunnelScan));
    EXPECT_NE(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(5080)) << "the jumbo position check";
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    // dlclose gives back one reference, which need not unmap the library. The RTLD_NOLOAD call
    // below loads nothing and returns a handle just when the library is still resident, so null
    // there shows that it has left.
    ASSERT_EQ(0, dlclose(pvLibrary));
    EXPECT_EQ(nullptr, dlopen(BORE_LIBRARY.c_str(), RTLD_NOW | RTLD_NOLOAD)) << "the library stayed loaded";
    EXPECT_EQ(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(5080));
    EXPECT_EQ(nullptr, Configs()->FindConfig(10130));
    EXPECT_EQ(nullptr, Model(CV::MODEL_TunnelConfiguration));
    EXPECT_EQ(nullptr, Model(CV::MODEL_TunnelObjectWizard));
    EXPECT_EQ(nullptr, Model(CV::MODEL_TunnelCheck));
    EXPECT_EQ(nullptr, Model(CV::MODEL_TunnelStakeout));
    EXPECT_EQ(nullptr, Model(CV::MODEL_TunnelScan));
    // The road's configuration and models stay; the container names no active one until
    // the road's is chosen again.
    EXPECT_NE(nullptr, Configs()->FindConfig(10040));
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadConfigModelC*>(Model(CV::MODEL_RoadConfig)));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    Configs()->SetActiveConfig(10040);
}

TEST_F(TunnelLoadTest, AConfigurationOfTheTunnelsTypeAlreadyThereRefusesOnlyTheNewOne)
{
    // Has to be in the container before dlopen, because the library registers its own
    // configuration during that call.
    auto* poForeign = new ForeignTunnelConfigC();
    ASSERT_TRUE(Configs()->AddConfig(poForeign));
    void* pvLibrary = dlopen(BORE_LIBRARY.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, pvLibrary) << dlerror();
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    // Comparing the pointer, and not just the type, shows that the first entry was kept and not
    // replaced.
    EXPECT_EQ(poForeign, Configs()->FindConfig(10130));
    EXPECT_NE(nullptr, Model(CV::MODEL_TunnelConfiguration)) << "the models are registered all the same";
    EXPECT_NE(nullptr, Model(CV::MODEL_TunnelObjectWizard));
    // The unload destroys the configuration of its type, whoever registered it.
    ASSERT_EQ(0, dlclose(pvLibrary));
    // poForeign dangles after the unload, so the lookup goes by type number.
    EXPECT_EQ(nullptr, Configs()->FindConfig(10130));
    EXPECT_EQ(nullptr, Model(CV::MODEL_TunnelConfiguration));
    Configs()->SetActiveConfig(10040);
}
} // namespace

// The rail library loaded into the road build it runs on and unloaded again, as the host
// does: what it registered at load goes with it.
#include "ABL/AppSystemInfoC.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

// Each sensor's rail library on its own road build runs the same test under its own name.
#ifndef RAIL_UNLOAD_SUITE
#define RAIL_UNLOAD_SUITE RailLibraryUnloadTest
#endif

namespace
{
constexpr unsigned long MODEL_RailConfiguration = 22;
constexpr unsigned long MODEL_RailTask = 23;
// The first and the last rail value item whose line the library registers.
constexpr unsigned short ITEM_ActSuperElevation = 405;
constexpr unsigned short ITEM_DelMeasGauge = 452;

bool HasRailLines()
{
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    return poInfo->GetComboLineFactory(ITEM_ActSuperElevation, ODM::DbApplicationC::AT_Corvane) != nullptr &&
           poInfo->GetComboLineFactory(ITEM_DelMeasGauge, ODM::DbApplicationC::AT_Corvane) != nullptr;
}

TEST(RAIL_UNLOAD_SUITE, ItsModelsAndItsConfigurationGoWithIt)
{
    UTL::ClearAssertionReports();
    CV::ModelManagerC* poModels = CV::ModelManagerC::Instance();
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        ASSERT_EQ(poModels->GetModel(MODEL_RailConfiguration), nullptr) << nRound;
        ASSERT_EQ(poModels->GetModel(MODEL_RailTask), nullptr) << nRound;
        void* pvLibrary = ::dlopen(RAIL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(pvLibrary, nullptr) << ::dlerror();
        EXPECT_NE(poModels->GetModel(MODEL_RailConfiguration), nullptr) << nRound;
        EXPECT_NE(poModels->GetModel(MODEL_RailTask), nullptr) << nRound;
        EXPECT_NE(poContainer->FindConfig(ODM::DbApplicationC::AT_Rail), nullptr) << nRound;
        EXPECT_EQ(poContainer->GetActiveConfig(), poContainer->FindConfig(ODM::DbApplicationC::AT_Rail)) << nRound;
        EXPECT_TRUE(HasRailLines()) << nRound;
        ASSERT_EQ(::dlclose(pvLibrary), 0);
        // A page asking for a rail line afterwards would call into code that is gone.
        EXPECT_EQ(ABL::AppSystemInfoC::Instance()->GetComboLineFactory(ITEM_ActSuperElevation, ODM::DbApplicationC::AT_Corvane),
                  nullptr)
            << nRound;
        EXPECT_EQ(poModels->GetModel(MODEL_RailConfiguration), nullptr) << nRound;
        EXPECT_EQ(poModels->GetModel(MODEL_RailTask), nullptr) << nRound;
        EXPECT_EQ(poContainer->FindConfig(ODM::DbApplicationC::AT_Rail), nullptr) << nRound;
        // The road's own configuration and model stay.
        EXPECT_NE(poContainer->FindConfig(ODM::DbApplicationC::AT_Corvane), nullptr) << nRound;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

std::vector<std::string> Asserted()
{
    std::vector<std::string> vstrTexts;
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        vstrTexts.push_back(oReport.strExpression);
    }
    return vstrTexts;
}

// Places taken before the library loads are told, and so is a configuration gone before it
// unloads; the library loads and unloads all the same.
TEST(RAIL_UNLOAD_SUITE, RefusedRegistrationsAndAMissingConfigurationAreTold)
{
    CV::ModelManagerC* poModels = CV::ModelManagerC::Instance();
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    GUI::ModelC* poTaken = new GUI::ModelC();
    ASSERT_TRUE(poModels->AddModel(poTaken, MODEL_RailConfiguration));
    UTL::ClearAssertionReports();
    void* pvLibrary = ::dlopen(RAIL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(pvLibrary, nullptr) << ::dlerror();
    EXPECT_EQ(Asserted(), std::vector<std::string>{"false"}) << "the configuration model refused";
    EXPECT_EQ(poModels->GetModel(MODEL_RailConfiguration), poTaken);
    EXPECT_NE(poModels->GetModel(MODEL_RailTask), nullptr);
    ASSERT_TRUE(poContainer->DestroyConfig(ODM::DbApplicationC::AT_Rail));
    UTL::ClearAssertionReports();
    ASSERT_EQ(::dlclose(pvLibrary), 0);
    const std::vector<std::string> vstrUnloaded = {"ConfigContainerC::Instance()->DestroyConfig( ODM::DbApplicationC::AT_Rail )"};
    EXPECT_EQ(Asserted(), vstrUnloaded);
    EXPECT_EQ(poModels->GetModel(MODEL_RailConfiguration), nullptr) << "its place is emptied at unload";
    EXPECT_EQ(poModels->GetModel(MODEL_RailTask), nullptr);
    UTL::ClearAssertionReports();
}
} // namespace

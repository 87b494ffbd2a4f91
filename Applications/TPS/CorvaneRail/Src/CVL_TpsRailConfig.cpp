#include "CVL_TpsRailConfig.h"

#include "CVL_RailConfigModel.h"
#include "CVL_TaskOWizardModel.h"
#include "CVL_TpsRailMeasController.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <new>

namespace CVL
{
GUI::ControllerC* TpsRailConfigC::CreateMeasController()
{
    // The rails-position check measures where the device stands, without the start guard.
    const bool bMeasStart = CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId() != 603;
    return new (std::nothrow) TpsRailMeasControllerC(bMeasStart);
}

TpsRailConfiguratorC::TpsRailConfiguratorC()
{
    auto* poConfig = new TpsRailConfigC();
    if (!CV::ConfigContainerC::Instance()->AddConfig(poConfig))
    {
        UTL_ASSERT_TEXT("false");
        delete poConfig;
    }
    // The configuration model reads its archive for the configuration now active.
    auto* poConfigModel = new RailConfigModelC();
    if (!CV::ModelManagerC::Instance()->AddModel(poConfigModel, RailConfigC::MODEL_RailConfiguration))
    {
        UTL_ASSERT_TEXT("false");
        delete poConfigModel;
    }
    auto* poTaskModel = new TaskObjectWizardModelC();
    if (!CV::ModelManagerC::Instance()->AddModel(poTaskModel, RailConfigC::MODEL_RailTask))
    {
        UTL_ASSERT_TEXT("false");
        delete poTaskModel;
    }
}

TpsRailConfiguratorC::~TpsRailConfiguratorC()
{
    UTL_VERIFY(CV::ModelManagerC::Instance()->RemoveModel(RailConfigC::MODEL_RailTask));
    UTL_VERIFY(CV::ModelManagerC::Instance()->RemoveModel(RailConfigC::MODEL_RailConfiguration));
    UTL_VERIFY(CV::ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Rail));
}

namespace
{
// Built when the library loads, destroyed when it unloads.
TpsRailConfiguratorC s_oTpsRailConfigurator;
} // namespace
} // namespace CVL

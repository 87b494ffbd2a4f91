#include "CVN_TunnelConfigurator.h"

#include "CVN_CheckModel.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfig.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
void AddModel(GUI::ModelC* poModel, unsigned long ulId)
{
    // A refused model does not keep the others from being registered.
    if (!CV::ModelManagerC::Instance()->AddModel(poModel, ulId))
    {
        UTL_ASSERT_TEXT("false");
        delete poModel;
    }
}
} // namespace

TunnelConfiguratorC::TunnelConfiguratorC()
{
    auto* poConfig = new TunnelConfigC();
    if (!CV::ConfigContainerC::Instance()->AddConfig(poConfig))
    {
        UTL_ASSERT_TEXT("false");
        delete poConfig;
    }
    AddModel(new TunnelConfigModelC(), CV::MODEL_TunnelConfiguration);
    AddModel(new TunnelObjectWizardModelC(), CV::MODEL_TunnelObjectWizard);
    AddModel(new CheckModelC(), CV::MODEL_TunnelCheck);
    AddModel(new StakeModelC(), CV::MODEL_TunnelStakeout);
}

TunnelConfiguratorC::~TunnelConfiguratorC()
{
    if (!CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_TunnelStakeout))
    {
        UTL_ASSERT_TEXT("ModelManagerC::Instance()->RemoveModel(MODEL_TunnelStakeout)");
    }
    if (!CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_TunnelCheck))
    {
        UTL_ASSERT_TEXT("ModelManagerC::Instance()->RemoveModel(MODEL_TunnelCheck)");
    }
    if (!CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_TunnelObjectWizard))
    {
        UTL_ASSERT_TEXT("ModelManagerC::Instance()->RemoveModel(MODEL_TunnelObjectWizard)");
    }
    if (!CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_TunnelConfiguration))
    {
        UTL_ASSERT_TEXT("ModelManagerC::Instance()->RemoveModel(MODEL_TunnelConfiguration)");
    }
    if (!CV::ConfigContainerC::Instance()->DestroyConfig(CVN_DbAppl))
    {
        UTL_ASSERT_TEXT("ConfigContainerC::Instance()->DestroyConfig(CVN_DbAppl)");
    }
}

namespace
{
// Built when the library loads, destroyed when it unloads.
TunnelConfiguratorC s_oTunnelConfigurator;
} // namespace
} // namespace CVN

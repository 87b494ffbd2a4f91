/*
 * Ties the tunnel configuration and its five models to the road application's container and model
 * manager for the lifetime of one file-scope object. The constructor hands over the configuration
 * first and then the models; the destructor takes the models out in the opposite order and
 * destroys the configuration last. Both report a refusal and carry on, so a load or an unload can
 * end partly done.
 */
#include "CVN_TunnelConfigurator.h"

#include "CVN_CheckModel.h"
#include "CVN_ScanModel.h"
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
// Deletes the model only when the manager refuses it. An accepted one is left to the manager, and
// the caller keeps no pointer either way.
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
    // The id given here is the only handle on a model later on: the destructor's table must name
    // the same ids, so a new model needs a line in both.
    AddModel(new TunnelConfigModelC(), CV::MODEL_TunnelConfiguration);
    AddModel(new TunnelObjectWizardModelC(), CV::MODEL_TunnelObjectWizard);
    AddModel(new ScanModelC(), CV::MODEL_TunnelScan);
    AddModel(new CheckModelC(), CV::MODEL_TunnelCheck);
    AddModel(new StakeModelC(), CV::MODEL_TunnelStakeout);
}

TunnelConfiguratorC::~TunnelConfiguratorC()
{
    // The reverse of the load; a failed removal does not keep the others.
    static const struct
    {
        unsigned long ulId;
        const char* pszCall;
    } s_aModels[] = {{CV::MODEL_TunnelStakeout, "ModelManagerC::Instance()->RemoveModel(MODEL_TunnelStakeout)"},
                     {CV::MODEL_TunnelCheck, "ModelManagerC::Instance()->RemoveModel(MODEL_TunnelCheck)"},
                     {CV::MODEL_TunnelScan, "ModelManagerC::Instance()->RemoveModel(MODEL_TunnelScan)"},
                     {CV::MODEL_TunnelObjectWizard, "ModelManagerC::Instance()->RemoveModel(MODEL_TunnelObjectWizard)"},
                     {CV::MODEL_TunnelConfiguration, "ModelManagerC::Instance()->RemoveModel(MODEL_TunnelConfiguration)"}};
    for (const auto& oModel : s_aModels)
    {
        if (!CV::ModelManagerC::Instance()->RemoveModel(oModel.ulId))
        {
            UTL_ASSERT_TEXT(oModel.pszCall);
        }
    }
    // The configuration is found by its id, since the constructor stores no pointer to it.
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

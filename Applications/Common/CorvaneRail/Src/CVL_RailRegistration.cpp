/*
 * Hands a rail configuration and two newly created models to the shared configuration container
 * and model manager, and takes them out again. Register adds the configuration before the models,
 * and Unregister runs the same steps backwards. A step that fails is asserted and the steps after
 * it still run.
 */
#include "CVL_RailRegistration.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL::RailRegistration
{
void Register(RailConfigC* poConfig)
{
    if (!CV::ConfigContainerC::Instance()->AddConfig(poConfig))
    {
        UTL_ASSERT_TEXT("false");
        // The caller gives poConfig away with the call: either the container accepts it, or it
        // ends here.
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

void Unregister()
{
    // Nothing is deleted here directly: the models leave through RemoveModel, the configuration
    // through DestroyConfig.
    if (!CV::ModelManagerC::Instance()->RemoveModel(RailConfigC::MODEL_RailTask))
    {
        UTL_ASSERT_TEXT("ModelManagerC::Instance()->RemoveModel(MODEL_RailObjectWizard)");
    }
    if (!CV::ModelManagerC::Instance()->RemoveModel(RailConfigC::MODEL_RailConfiguration))
    {
        UTL_ASSERT_TEXT("ModelManagerC::Instance()->RemoveModel(MODEL_RailConfiguration)");
    }
    if (!CV::ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Rail))
    {
        UTL_ASSERT_TEXT("ConfigContainerC::Instance()->DestroyConfig( ODM::DbApplicationC::AT_Rail )");
    }
}
} // namespace CVL::RailRegistration

#include "CV_RoadConfig.h"

#include "CV_ConfigContainer.h"
#include "CV_MenuConfig.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadCheckMenuConfig.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadDefineController.h"
#include "CV_RoadDefineTabbedController.h"
#include "CV_RoadSetoutMethodContainer.h"
#include "CV_RoadStakeMenuConfig.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <initializer_list>
#include <new>

namespace CV
{
struct RoadConfigDataC
{
    MenuConfigC* poStakeMenu = nullptr;
    MenuConfigC* poCheckMenu = nullptr;
    SetoutMethodContainerC* poMethods = nullptr;
};

RoadConfigC::RoadConfigC() : m_poData(new RoadConfigDataC())
{
    m_poData->poStakeMenu = new RoadStakeMenuConfigC();
    m_poData->poCheckMenu = new RoadCheckMenuConfigC();
    m_poData->poMethods = new RoadSetoutMethodContainerC();
}

RoadConfigC::~RoadConfigC()
{
    delete m_poData->poStakeMenu;
    delete m_poData->poCheckMenu;
    delete m_poData->poMethods;
    delete m_poData;
}

// The road loader, the road job configuration and the panel information join the
// configuration with the road records and pages; until then there are none.
RoadLoaderC* RoadConfigC::GetLoader() { return nullptr; }
JobConfigI* RoadConfigC::GetJobConfig() { return nullptr; }
PanelInfoC* RoadConfigC::GetPanelInfo() { return nullptr; }
PanelInfoViewEditC* RoadConfigC::GetPanelInfoViewEdit() { return nullptr; }
GUI::ControllerC* RoadConfigC::CreateMeasController() { return nullptr; }
GUI::ControllerC* RoadConfigC::CreateConfigurationController() { return nullptr; }

MenuConfigC* RoadConfigC::GetStakeMenuConfig() { return m_poData->poStakeMenu; }
MenuConfigC* RoadConfigC::GetCheckMenuConfig() { return m_poData->poCheckMenu; }
SetoutMethodContainerC* RoadConfigC::GetSetoutMethodContainer() { return m_poData->poMethods; }

long RoadConfigC::GetApplType() const
{
    return ODM::DbApplicationC::AT_Corvane;
}

unsigned long RoadConfigC::GetModelId(bool bObjectWizard) const
{
    return bObjectWizard ? MODEL_ObjectWizard : MODEL_RoadConfig;
}

bool RoadConfigC::IsSetoutMethodAvailable(long lMethodId)
{
    return CV::IsSetoutMethodAvailable(lMethodId);
}

GUI::ControllerC* RoadConfigC::CreateDefineController()
{
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    for (const long lTabbed : {1L, 4L, 7L, 8L, 501L, 504L, 508L, 509L})
    {
        if (lMethodId == lTabbed)
        {
            return new (std::nothrow) RoadDefineTabbedControllerC();
        }
    }
    return new (std::nothrow) RoadDefineControllerC();
}

RoadConfiguratorC::RoadConfiguratorC()
{
    auto* poConfigModel = new RoadConfigModelC();
    if (!ModelManagerC::Instance()->AddModel(poConfigModel, MODEL_RoadConfig))
    {
        UTL_ASSERT_TEXT("false");
        delete poConfigModel;
    }
    auto* poObjectWizardModel = new ObjectWizardModelC();
    if (!ModelManagerC::Instance()->AddModel(poObjectWizardModel, MODEL_ObjectWizard))
    {
        UTL_ASSERT_TEXT("false");
        delete poObjectWizardModel;
    }
}

RoadConfiguratorC::~RoadConfiguratorC()
{
    UTL_VERIFY(ModelManagerC::Instance()->RemoveModel(MODEL_ObjectWizard));
    UTL_VERIFY(ModelManagerC::Instance()->RemoveModel(MODEL_RoadConfig));
    UTL_VERIFY(ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane));
    ModelManagerC::DeleteInstance();
    ConfigContainerC::DeleteInstance();
}
} // namespace CV

/*
 * Holds the objects that make up the road application and creates its controllers on request.
 * RoadConfigC builds the owned objects together and its getters lend them out, so those pointers
 * are good only as long as the configuration lives; controllers are created anew on each call and
 * not kept. RoadConfiguratorC works apart from it, entering two models in the model manager and,
 * at the end, clearing manager and container before deleting both.
 */
#include "CV_RoadConfig.h"

#include "CV_ConfigContainer.h"
#include "CV_MenuConfig.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_PanelInfo.h"
#include "CV_PanelInfoViewEdit.h"
#include "CV_RoadCheckMenuConfig.h"
#include "CV_RoadConfigController.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadDefineController.h"
#include "CV_RoadDefineTabbedController.h"
#include "CV_RoadLoader.h"
#include "CV_RoadJobConfig.h"
#include "CV_RoadSetoutMethodContainer.h"
#include "CV_RoadStakeMenuConfig.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <initializer_list>
#include <new>

namespace CV
{
// Plain owning pointers without a destructor: an object added here also needs its new in the
// constructor and its delete in ~RoadConfigC, before the struct itself goes.
struct RoadConfigDataC
{
    JobConfigI* poJobConfig = nullptr;
    MenuConfigC* poStakeMenu = nullptr;
    MenuConfigC* poCheckMenu = nullptr;
    SetoutMethodContainerC* poMethods = nullptr;
    RoadLoaderC* poLoader = nullptr;
    PanelInfoC* poPanelInfo = nullptr;
    PanelInfoViewEditC* poPanelInfoViewEdit = nullptr;
};

RoadConfigC::RoadConfigC() : m_poData(new RoadConfigDataC())
{
    m_poData->poJobConfig = new RoadJobConfigC();
    m_poData->poStakeMenu = new RoadStakeMenuConfigC();
    m_poData->poCheckMenu = new RoadCheckMenuConfigC();
    m_poData->poMethods = new RoadSetoutMethodContainerC();
    m_poData->poLoader = new RoadLoaderC();
    m_poData->poPanelInfo = new PanelInfoC();
    m_poData->poPanelInfoViewEdit = new PanelInfoViewEditC();
}

RoadConfigC::~RoadConfigC()
{
    delete m_poData->poJobConfig;
    delete m_poData->poStakeMenu;
    delete m_poData->poCheckMenu;
    delete m_poData->poMethods;
    delete m_poData->poLoader;
    delete m_poData->poPanelInfo;
    delete m_poData->poPanelInfoViewEdit;
    delete m_poData;
}

JobConfigI* RoadConfigC::GetJobConfig() { return m_poData->poJobConfig; }
// No measuring controller is supplied, so a caller has to expect null.
GUI::ControllerC* RoadConfigC::CreateMeasController() { return nullptr; }
GUI::ControllerC* RoadConfigC::CreateConfigurationController()
{
    // When memory for the controller runs out the caller gets null instead of an exception.
    return new (std::nothrow) RoadConfigControllerC();
}

MenuConfigC* RoadConfigC::GetStakeMenuConfig() { return m_poData->poStakeMenu; }
MenuConfigC* RoadConfigC::GetCheckMenuConfig() { return m_poData->poCheckMenu; }
SetoutMethodContainerC* RoadConfigC::GetSetoutMethodContainer() { return m_poData->poMethods; }
RoadLoaderC* RoadConfigC::GetLoader() { return m_poData->poLoader; }
PanelInfoC* RoadConfigC::GetPanelInfo() { return m_poData->poPanelInfo; }
PanelInfoViewEditC* RoadConfigC::GetPanelInfoViewEdit() { return m_poData->poPanelInfoViewEdit; }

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
    // The namespace prefix is essential: without it the name would find this method itself and
    // recurse without end.
    return CV::IsSetoutMethodAvailable(lMethodId);
}

GUI::ControllerC* RoadConfigC::CreateDefineController()
{
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    // Method 504 gives the tabbed controller and 502 the plain one. A new method gets the plain
    // controller unless its id is added here.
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
    // A refused model was not taken by the manager and is deleted here; an accepted one is left
    // with it. A failure of the first model does not stop the second from being tried.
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
    // Models and configuration are taken out while the manager and the container still exist;
    // deleting the two instances has to stay last.
    UTL_VERIFY(ModelManagerC::Instance()->RemoveModel(MODEL_ObjectWizard));
    UTL_VERIFY(ModelManagerC::Instance()->RemoveModel(MODEL_RoadConfig));
    UTL_VERIFY(ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane));
    ModelManagerC::DeleteInstance();
    ConfigContainerC::DeleteInstance();
}
} // namespace CV

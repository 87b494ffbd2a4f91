/*
 * Builds and owns the parts that make the road application run on a track, and hands them out
 * through accessors. The constructor creates the parts once, the accessors lend the same pointers
 * for the life of the configuration, and the destructor frees them. Controllers, by contrast, are
 * made anew on request and not kept here. The choice of model and of set-out methods is answered
 * from the arguments and the current job selection.
 */
#include "CVL_RailConfig.h"

#include "CVL_CheckMenuConfig.h"
#include "CVL_PanelInfo.h"
#include "CVL_PanelInfoViewEdit.h"
#include "CVL_RailConfigController.h"
#include "CVL_RailDefineController.h"
#include "CVL_RailJobConfig.h"
#include "CVL_RailLoader.h"
#include "CVL_RailSetoutMethodContainer.h"
#include "CVL_RulesConnector.h"
#include "CVL_StakeMenuConfig.h"
#include "CV_JobSelectionInfo.h"
#include "ODM/DbApplicationC.h"

#include <new>

namespace CVL
{
struct RailConfigDataS
{
    CV::JobConfigI* poJobConfig = nullptr;
    CV::MenuConfigC* poStakeMenu = nullptr;
    CV::MenuConfigC* poCheckMenu = nullptr;
    CV::PanelInfoC* poPanelInfo = nullptr;
    CV::PanelInfoViewEditC* poPanelInfoViewEdit = nullptr;
    CV::SetoutMethodContainerC* poMethods = nullptr;
    CV::RoadLoaderC* poLoader = nullptr;
    RulesConnectorC* poRulesConnector = nullptr;
};

RailConfigC::RailConfigC() : m_poData(new RailConfigDataS())
{
    // Each part is allocated without throwing, so a failed allocation leaves its pointer null and
    // the accessor then returns null; RailConfigControllerC::GetDeviceConnector tests for this.
    m_poData->poJobConfig = new (std::nothrow) RailJobConfig();
    m_poData->poStakeMenu = new (std::nothrow) StakeMenuConfigC();
    m_poData->poCheckMenu = new (std::nothrow) CheckMenuConfigC();
    m_poData->poPanelInfo = new (std::nothrow) RailPanelInfoC();
    m_poData->poPanelInfoViewEdit = new (std::nothrow) RailPanelInfoViewEditC();
    m_poData->poMethods = new (std::nothrow) RailSetoutMethodContainerC();
    m_poData->poLoader = new (std::nothrow) RailLoaderC();
    m_poData->poRulesConnector = new (std::nothrow) RulesConnectorC();
}

RailConfigC::~RailConfigC()
{
    delete m_poData->poJobConfig;
    delete m_poData->poStakeMenu;
    delete m_poData->poCheckMenu;
    delete m_poData->poPanelInfo;
    delete m_poData->poMethods;
    delete m_poData->poLoader;
    delete m_poData->poPanelInfoViewEdit;
    delete m_poData->poRulesConnector;
    delete m_poData;
}

// The accessors lend pointers that stay owned by this object: a caller must not delete them or
// keep them beyond its life.
CV::RoadLoaderC* RailConfigC::GetLoader() { return m_poData->poLoader; }
CV::JobConfigI* RailConfigC::GetJobConfig() { return m_poData->poJobConfig; }
CV::MenuConfigC* RailConfigC::GetStakeMenuConfig() { return m_poData->poStakeMenu; }
CV::MenuConfigC* RailConfigC::GetCheckMenuConfig() { return m_poData->poCheckMenu; }
CV::PanelInfoC* RailConfigC::GetPanelInfo() { return m_poData->poPanelInfo; }
CV::PanelInfoViewEditC* RailConfigC::GetPanelInfoViewEdit() { return m_poData->poPanelInfoViewEdit; }
CV::SetoutMethodContainerC* RailConfigC::GetSetoutMethodContainer() { return m_poData->poMethods; }
RulesConnectorC* RailConfigC::GetRulesConnector() const { return m_poData->poRulesConnector; }

long RailConfigC::GetApplType() const
{
    return ODM::DbApplicationC::AT_Rail;
}

unsigned long RailConfigC::GetModelId(bool bObjectWizard) const
{
    // True gives the task model 23, false the configuration model 22, the id RailConfigControllerC
    // looks its model up by.
    return bObjectWizard ? MODEL_RailTask : MODEL_RailConfiguration;
}

GUI::ControllerC* RailConfigC::CreateMeasController()
{
    // No measuring controller comes from here, so a caller has to cope with null.
    return nullptr;
}

GUI::ControllerC* RailConfigC::CreateConfigurationController()
{
    return new (std::nothrow) RailConfigControllerC();
}

bool RailConfigC::IsSetoutMethodAvailable(long lMethodId)
{
    if (CV::JobSelectionInfoC::Instance()->GetAlignJobDatabase() != nullptr)
    {
        return true;
    }
    // Reached only without an alignment job database. Method 101 is then refused while 103, not in
    // the list, is allowed; with a database both are available.
    return lMethodId != 101 && lMethodId != 102 && lMethodId != 601 && lMethodId != 602;
}

GUI::ControllerC* RailConfigC::CreateDefineController()
{
    return new (std::nothrow) RailDefineControllerC();
}
} // namespace CVL

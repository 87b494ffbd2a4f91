/*
 * Builds and owns the helper objects of the tunnel configuration and chooses the controllers for
 * its measure, define and configuration steps. The helpers are made together in the constructor
 * and live until the destructor, so the pointers handed out are borrowed and must not be deleted
 * by callers. Controllers, in contrast, are made anew on each call and not kept here. The measure
 * and second define controllers depend on the setout method active at the moment of the call, so
 * that method has to be set first.
 */
#include "CVN_TunnelConfig.h"

#include "CVN_AngularLimitisCtrl.h"
#include "CVN_CheckMenuConfig.h"
#include "CVN_PanelInfo.h"
#include "CVN_ScanMeasCtrl.h"
#include "CVN_ScanModel.h"
#include "CVN_StakeFaceMeasCtrl.h"
#include "CVN_StakeMenuConfig.h"
#include "CVN_TunnelConfigController.h"
#include "CVN_TunnelDefineController.h"
#include "CVN_TunnelJobConfig.h"
#include "CVN_TunnelLoader.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CVN_TunnelPanelInfoViewEdit.h"
#include "CVN_TunnelSetoutMethodContainer.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_RoadLoader.h"
#include "UTL/Report.h"

#include <new>

namespace CVN
{
// The helpers are held through base class pointers, so the deletes in the destructor rely on those
// bases having virtual destructors.
struct TunnelConfigDataC
{
    CV::JobConfigI* poJobConfig = nullptr;
    CV::MenuConfigC* poStakeMenu = nullptr;
    CV::MenuConfigC* poCheckMenu = nullptr;
    CV::PanelInfoC* poPanelInfo = nullptr;
    CV::PanelInfoViewEditC* poPanelInfoViewEdit = nullptr;
    CV::SetoutMethodContainerC* poMethods = nullptr;
    CV::RoadLoaderC* poLoader = nullptr;
};

TunnelConfigC::TunnelConfigC() : m_poData(new TunnelConfigDataC())
{
    m_poData->poJobConfig = new TunnelJobConfig();
    m_poData->poStakeMenu = new StakeMenuConfigC();
    m_poData->poCheckMenu = new CheckMenuConfigC();
    m_poData->poPanelInfo = new PanelInfoC();
    m_poData->poPanelInfoViewEdit = new TunnelPanelInfoViewEditC();
    m_poData->poMethods = new TunnelSetoutMethodContainerC();
    m_poData->poLoader = new TunnelLoaderC();
}

TunnelConfigC::~TunnelConfigC()
{
    delete m_poData->poJobConfig;
    delete m_poData->poStakeMenu;
    delete m_poData->poCheckMenu;
    delete m_poData->poPanelInfo;
    delete m_poData->poMethods;
    delete m_poData->poLoader;
    // The view-and-edit information goes last: the loader's layers may still ask it.
    delete m_poData->poPanelInfoViewEdit;
    // Goes after the helpers, because their pointers are read through it.
    delete m_poData;
}

CV::RoadLoaderC* TunnelConfigC::GetLoader() { return m_poData->poLoader; }
CV::JobConfigI* TunnelConfigC::GetJobConfig() { return m_poData->poJobConfig; }
CV::MenuConfigC* TunnelConfigC::GetStakeMenuConfig() { return m_poData->poStakeMenu; }
CV::MenuConfigC* TunnelConfigC::GetCheckMenuConfig() { return m_poData->poCheckMenu; }
CV::PanelInfoC* TunnelConfigC::GetPanelInfo() { return m_poData->poPanelInfo; }
CV::PanelInfoViewEditC* TunnelConfigC::GetPanelInfoViewEdit() { return m_poData->poPanelInfoViewEdit; }
CV::SetoutMethodContainerC* TunnelConfigC::GetSetoutMethodContainer() { return m_poData->poMethods; }

unsigned long TunnelConfigC::GetModelId(bool bObjectWizard) const
{
    return bObjectWizard ? CV::MODEL_TunnelObjectWizard : CV::MODEL_TunnelConfiguration;
}

// Methods 52 and 551 share one controller. An id without a case asserts and yields null, which the
// caller has to expect.
GUI::ControllerC* TunnelConfigC::CreateMeasController()
{
    switch (CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId())
    {
    case 51: return new StakeFaceMeasCtrlC();
    case 52:
    case 551: return new TunnelMeasControllerC();
    case 552: return new ScanMeasCtrlC();
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

// Null is a regular answer here, meaning that there is no second define panel. It comes without an
// assertion for a method other than 552 or for another scan task. A model that is absent or of
// another type also gives null, but asserts, since method 552 needs both models.
GUI::ControllerC* TunnelConfigC::CreateDefine2ndPanelController()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    if (poContainer->GetActiveSetoutMethodId() != 552)
    {
        return nullptr;
    }
    const auto* poObjWizModel = dynamic_cast<TunnelObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("poObjWizModel");
        return nullptr;
    }
    auto* poScanModel = dynamic_cast<ScanModelC*>(poContainer->GetActiveSetoutModel());
    if (poScanModel == nullptr)
    {
        UTL_ASSERT_TEXT("poScanModel");
        return nullptr;
    }
    constexpr long SCAN_WithinAngularLimits = 1;
    if (poObjWizModel->GetTunnelTask().lScanTask != SCAN_WithinAngularLimits)
    {
        return nullptr;
    }
    return new AngularLimitisCtrlC(poScanModel->GetAngularLimitsModel());
}

GUI::ControllerC* TunnelConfigC::CreateDefineController()
{
    // With nothrow a failed allocation gives null instead of an exception, so the result has to be
    // tested before use.
    return new (std::nothrow) TunnelDefineControllerC();
}

GUI::ControllerC* TunnelConfigC::CreateConfigurationController()
{
    return new (std::nothrow) TunnelConfigControllerC();
}
} // namespace CVN

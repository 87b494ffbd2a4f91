#include "REP_TPS_SurfaceScanController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ControllerFactoryC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "REP_ConfigController.h"
#include "REP_RefPlaneModel.h"
#include "REP_TPS_DefScanParamController.h"
#include "REP_TPS_FaceScanTabbedController.h"
#include "REP_TPS_RefPlaneModel.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
// Offered to the other applications while the library is loaded.
const ABL::ControllerFactoryC<SurfaceScanControllerC, SurfaceScanControllerC::CONTROLLER_ID> s_oFactory;
} // namespace

// The parent is the one the framework attaches the controller to.
SurfaceScanControllerC::SurfaceScanControllerC(GUI::AppBaseC*)
{
    SetActivateListener(new ABL::LockActiveMeasSysC());
}

SurfaceScanControllerC::~SurfaceScanControllerC() = default;

void SurfaceScanControllerC::Setup()
{
    auto* poModel =
        new RepTpsRefPlaneModelC(ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob));
    const bool bAttached = SetModel(poModel);
    // The model's own reference is the one an application keeps; here the controller holds
    // it alone and frees it with itself, which keeps its settings for the next scan.
    poModel->Release();
    if (!bAttached)
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    poModel->SetTask(TSK_ScanSurface);
    // Loads the configuration and makes it the last-used one, from which the scan reads its
    // settings.
    const ConfigControllerC oLoadConfig;
    if (!AddController(CTL_SCAN_SETTINGS, new DefScanParamControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_SCAN_SETTINGS, new REP::TPS::DefScanParamControllerC(poModel))");
    }
    if (!AddController(CTL_SCAN, new FaceScanTabbedControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_SCAN, new REP::TPS::FaceScanTabbedControllerC(poModel))");
    }
}

void SurfaceScanControllerC::OnControllerActivated()
{
    if (dynamic_cast<RefPlaneModelC*>(GetModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_oJob.Open(ABL::JobHelperC::JUT_MeasJob);
    if (!SetActiveController(CTL_SCAN_SETTINGS, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_SCAN_SETTINGS)");
    }
}

void SurfaceScanControllerC::OnControllerDeactivated(long)
{
    if (dynamic_cast<RefPlaneModelC*>(GetModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_oJob.Close();
}

void SurfaceScanControllerC::OnActiveControllerClosed(long lControllerId, long lExitCode)
{
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        if (!Close(lExitCode))
        {
            UTL_ASSERT_TEXT("Close(lExitCode)");
        }
        return;
    }
    switch (lControllerId)
    {
    case CTL_SCAN_SETTINGS:
        if (!SetActiveController(CTL_SCAN, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_SCAN, true)");
        }
        break;
    case CTL_SCAN:
        if (!Close(GUI::EC_KEY_CONT))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
        }
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}
} // namespace REP::TPS

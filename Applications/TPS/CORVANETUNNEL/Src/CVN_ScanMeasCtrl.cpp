#include "CVN_ScanMeasCtrl.h"

#include "CVN_ActiveModels.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelGeneralMeasDialog.h"
#include "CV_ConfigContainer.h"
#include "GUI/StandardDialogC.h"
#include "UTL/Report.h"

namespace CVN
{
ScanMeasCtrlC::ScanMeasCtrlC() = default;

void ScanMeasCtrlC::MeasureScanAreaLimit()
{
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    auto* poScan = dynamic_cast<ScanModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poConfig == nullptr || poScan == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bChainages =
        ReadShortItem(*poConfig, TunnelConfigModelC::MI_nScanAreaMethodType,
                      "pConfModel->GetItemVal((short)TunnelConfigModelC::MI_nScanAreaMethodType,nScanAreaMethodType)") ==
        TunnelConfigModelC::SAM_Chainage;
    const auto* poPage = dynamic_cast<const GUI::StandardDialogC*>(GetDialogForPage(PAGE_General));
    const GUI::BaseCtrlC* poFocus = poPage != nullptr ? poPage->GetFocusCtrl() : nullptr;
    const long lFocusId = poFocus != nullptr ? poFocus->GetId() : 0;
    using TGD = TunnelGeneralMeasDialogC;
    if (lFocusId == (bChainages ? TGD::LINE_BackChainage : TGD::LINE_BackDistance))
    {
        poScan->SetState(ScanModelC::SCAN_WaitBackPoint, 0);
    }
    else if (lFocusId == (bChainages ? TGD::LINE_ForwardChainage : TGD::LINE_ForwardDistance))
    {
        poScan->SetState(ScanModelC::SCAN_WaitFwdPoint, 0);
    }
    TunnelMeasControllerC::OnF2Pressed();
}
} // namespace CVN

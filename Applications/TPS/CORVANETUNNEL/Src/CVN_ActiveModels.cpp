#include "CVN_ActiveModels.h"

#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

namespace CVN
{
TunnelConfigModelC* ActiveTunnelConfig()
{
    return dynamic_cast<TunnelConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
}

TunnelObjectWizardModelC* ActiveTunnelTask()
{
    return dynamic_cast<TunnelObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

short ReadShortItem(const TunnelConfigModelC& oConfig, long lItem, const char* pszCall)
{
    short nValue = 0;
    if (!oConfig.GetItemVal(lItem, nValue))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
    return nValue;
}
} // namespace CVN

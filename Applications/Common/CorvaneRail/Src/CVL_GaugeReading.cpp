#include "CVL_GaugeReading.h"

#include "CVL_BaseRuleConnector.h"

namespace CVL
{
GaugeReadingC::GaugeReadingC(BaseRuleConnectorC* poConnector)
    : m_oPortReceiver(&BaseRuleConnectorC::OnDataReceived, poConnector),
      m_oPollReceiver(&BaseRuleConnectorC::OnPollTimer, poConnector),
      m_oWatchdogReceiver(&BaseRuleConnectorC::OnWatchdogTimer, poConnector)
{
}

void GaugeReadingC::Reset()
{
    m_nDeviceModel = 0;
    m_nReadingCount = 0;
    ClearMeasured();
    m_oPosition = KRT::ValueC();
    m_oReflectorOffset = KRT::ValueC();
    m_oReflectorHeight = KRT::ValueC();
}

void GaugeReadingC::ClearMeasured()
{
    m_oGauge = KRT::ValueC();
    m_oCant = KRT::ValueC();
    m_oInclination = KRT::ValueC();
    m_oTimeOfLastReading = KRT::ValueC();
}
} // namespace CVL

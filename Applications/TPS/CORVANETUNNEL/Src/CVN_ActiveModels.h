#pragma once

namespace CVN
{
class TunnelConfigModelC;
class TunnelObjectWizardModelC;

// The tunnel's models as the road application holds them while a tunnel task runs: the
// active configuration model and the active object wizard model, each null while the
// active one is not the tunnel's.
TunnelConfigModelC* ActiveTunnelConfig();
TunnelObjectWizardModelC* ActiveTunnelTask();
// A short item of the configuration; a failed read is reported with the caller's text and
// gives what was read so far (0).
short ReadShortItem(const TunnelConfigModelC& oConfig, long lItem, const char* pszCall);
} // namespace CVN

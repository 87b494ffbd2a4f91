#pragma once
#include "CVL_BaseRuleConnector.h"

#include <memory>
#include <string>

namespace CVL
{
class K700ConfigC;
class RailbugAbsoluteMessageC;

// The RLM absolute device (model 1): polled every 250 ms, it answers with raw sensor
// values that its calibration file turns into gauge and inclination; the prism's place
// on it is the file's too.
class RailbugRLMAbsoluteConectorC : public BaseRuleConnectorC
{
public:
    static constexpr int DEVICE_MODEL = 1;

    RailbugRLMAbsoluteConectorC();
    ~RailbugRLMAbsoluteConectorC() override;

    bool Connect() override;
    bool Disconnect() override;
    bool CanSetReflectorPosition() const override { return false; }
    bool HasFixedReflectorPosition() const override { return true; }
    bool Poll() override;
    KRT::ValueC GetReflectorOffset() override;
    KRT::ValueC GetReflectorHeight() override;

    K700ConfigC* GetConfigFile() const { return m_poConfig.get(); }

protected:
    char GetLineStart() const override { return '*'; }
    bool ClearsLineAtLf() const override { return false; }
    void ProcessMsg(std::string_view strMsg) override;
    // The inclinometer adjustment counts every reading.
    bool AnnouncesNewestOfChunk() const override { return false; }

private:
    bool LoadConfigFile();
    void StopPolling();
    // The file's value in millimetres as metres; a valid 0 while the file gives none.
    KRT::ValueC FromConfig(double (K700ConfigC::*pfnValue)() const);

    std::unique_ptr<RailbugAbsoluteMessageC> m_poMessage;
    std::unique_ptr<K700ConfigC> m_poConfig;
};
} // namespace CVL

#pragma once
#include "CVL_BaseRuleConnector.h"

namespace CVL
{
// The RLM device (model 2): it sends a line of nine fields on its own, with the prism's
// place on it, which the rail configuration takes over whenever it changes.
class RailbugRLMConectorC : public BaseRuleConnectorC
{
public:
    static constexpr int DEVICE_MODEL = 2;

    RailbugRLMConectorC() : BaseRuleConnectorC(DEVICE_MODEL) {}

    bool Connect() override;
    bool Disconnect() override;
    bool CanSetReflectorPosition() const override { return true; }
    bool HasFixedReflectorPosition() const override { return false; }
    bool Poll() override { return false; }

protected:
    char GetLineStart() const override { return 0; }
    bool ClearsLineAtLf() const override { return true; }
    void ProcessMsg(std::string_view strMsg) override;
};
} // namespace CVL

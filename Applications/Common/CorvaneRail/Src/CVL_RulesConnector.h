#pragma once
#include <memory>
#include <vector>

namespace CVL
{
class BaseRuleConnectorC;

// The track-gauge devices of the rail applications: a connector for each device model,
// the one the rail configuration names connected on request, and the commands that go
// to the device connected.
class RulesConnectorC
{
public:
    RulesConnectorC();
    virtual ~RulesConnectorC();
    RulesConnectorC(const RulesConnectorC&) = delete;
    RulesConnectorC& operator=(const RulesConnectorC&) = delete;

    // The device of the rail configuration; a failure is told in a box and clears the
    // gauge values of the set-out model.
    virtual bool Connect();
    virtual bool Disconnect();
    virtual bool SendCommandI();
    virtual bool SendCommandT();

    // Null for model 0 and for a model without a connector.
    BaseRuleConnectorC* GetConnector(int nDeviceModel) const;
    bool IsConnected() const { return m_bConnected; }

private:
    // The connector of the device connected; null while none is.
    BaseRuleConnectorC* GetConnectedConnector() const;

    std::vector<std::unique_ptr<BaseRuleConnectorC>> m_vpoConnectors;
    bool m_bConnected = false;
    int m_nDeviceModel = 0;
};
} // namespace CVL

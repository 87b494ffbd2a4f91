/*
 * Makes the connectors of the gauge devices once and passes connect, disconnect and command calls
 * to the one whose model number matches. Connect reads that number from the rail configuration
 * model and keeps it in m_nDeviceModel; Disconnect and the two commands go by the kept number, not
 * by the configuration. m_bConnected gates them: until a Connect has succeeded, the commands
 * return false, and Disconnect has nothing to do and returns true.
 */
#include "CVL_RulesConnector.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailbugRLMAbsoluteConector.h"
#include "CVL_RailbugRLMConector.h"
#include "CVL_TrackteloConector.h"
#include "CV_ModelManager.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long TOK_NO_PORT = 1108;
constexpr unsigned long TOK_NO_DEVICE = 1109;

void ShowBox(unsigned long ulToken)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, 0);
    oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, ulToken));
    oBox.SetButtons(2);
    oBox.Run();
}
} // namespace

RulesConnectorC::RulesConnectorC()
{
    m_vpoConnectors.push_back(std::make_unique<RailbugRLMAbsoluteConectorC>());
    m_vpoConnectors.push_back(std::make_unique<RailbugRLMConectorC>());
    // One class serves both models, so two objects are made, told apart by the model number that
    // GetConnector compares.
    for (const int nModel : {TrackteloConectorC::CABLE_MODEL, TrackteloConectorC::RADIO_MODEL})
    {
        m_vpoConnectors.push_back(std::make_unique<TrackteloConectorC>(nModel));
        m_vpoConnectors.back()->LoadReflectorPosition();
    }
}

// Defined here, where the connector classes are complete: the header only forward-declares
// BaseRuleConnectorC, and the vector's unique_ptr could not delete it there.
RulesConnectorC::~RulesConnectorC() = default;

bool RulesConnectorC::Connect()
{
    const auto* poModel =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    short nValue = 0;
    if (!poModel->GetItemVal(RailConfigModelC::MI_nGaugeDeviceModel, nValue))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nGaugeDeviceModel,nValue)");
    }
    m_nDeviceModel = nValue;
    if (m_nDeviceModel == RailConfigModelC::GDM_None)
    {
        ShowBox(TOK_NO_DEVICE);
        return false;
    }
    BaseRuleConnectorC* poConnector = GetConnector(m_nDeviceModel);
    if (poConnector == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bConnected = poConnector->Connect();
    if (!bConnected)
    {
        ShowBox(TOK_NO_PORT);
    }
    m_bConnected = bConnected;
    if (!bConnected)
    {
        // No gauge values of a device that is not there stay on the pages.
        poConnector->ClearReading();
        // Clearing comes first, so that the set-out model is updated from the emptied reading.
        poConnector->UpdateSetoutModel();
    }
    return bConnected;
}

bool RulesConnectorC::Disconnect()
{
    if (!m_bConnected)
    {
        return true;
    }
    BaseRuleConnectorC* poConnector = GetConnector(m_nDeviceModel);
    if (poConnector == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The flag falls only when the connector reports success, so after a failure Disconnect can be
    // called again.
    const bool bDisconnected = poConnector->Disconnect();
    if (bDisconnected)
    {
        m_bConnected = false;
    }
    return bDisconnected;
}

bool RulesConnectorC::SendCommandI()
{
    BaseRuleConnectorC* poConnector = GetConnectedConnector();
    return poConnector != nullptr && poConnector->SendCommandI();
}

bool RulesConnectorC::SendCommandT()
{
    BaseRuleConnectorC* poConnector = GetConnectedConnector();
    return poConnector != nullptr && poConnector->SendCommandT();
}

// Both commands come through here, so neither reaches a connector while none is connected. A null
// in spite of the flag trips the assertion, and the command returns false.
BaseRuleConnectorC* RulesConnectorC::GetConnectedConnector() const
{
    if (!m_bConnected)
    {
        return nullptr;
    }
    BaseRuleConnectorC* poConnector = GetConnector(m_nDeviceModel);
    if (poConnector == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConnector;
}

BaseRuleConnectorC* RulesConnectorC::GetConnector(int nDeviceModel) const
{
    if (nDeviceModel == RailConfigModelC::GDM_None)
    {
        return nullptr;
    }
    for (const auto& poConnector : m_vpoConnectors)
    {
        if (poConnector->GetDeviceModel() == nDeviceModel)
        {
            return poConnector.get();
        }
    }
    return nullptr;
}
} // namespace CVL

#pragma once
#include "CVL_BaseRuleConnector.h"

namespace CVL
{
// The Tracktelo trolley over its cable (model 11) or its radio link (model 12): it sends
// cant and gauge in metres between its start and stop commands, with the distance it
// travelled in its eight-field lines; every frame carries a check character. The prism's
// place on it is the surveyor's, kept in its own archive.
class TrackteloConectorC : public BaseRuleConnectorC
{
public:
    static constexpr int CABLE_MODEL = 11;
    static constexpr int RADIO_MODEL = 12;
    // Where the prism's place is kept: (12050, 6), version 0.
    static constexpr unsigned long CFG_SET_Reflector = 6;
    static constexpr double DEFAULT_REFLECTOR_OFFSET = -0.1;
    static constexpr double DEFAULT_REFLECTOR_HEIGHT = 0.5;

    explicit TrackteloConectorC(int nDeviceModel) : BaseRuleConnectorC(nDeviceModel) {}

    bool Connect() override;
    bool Disconnect() override;
    bool CanSetReflectorPosition() const override { return true; }
    bool HasFixedReflectorPosition() const override { return true; }
    bool Poll() override { return false; }
    bool SendCommandI() override;
    bool SendCommandT() override;
    bool SaveReflectorPosition() override;
    bool LoadReflectorPosition() override;

protected:
    char GetLineStart() const override { return '$'; }
    bool ClearsLineAtLf() const override { return true; }
    void ProcessMsg(std::string_view strMsg) override;
};
} // namespace CVL

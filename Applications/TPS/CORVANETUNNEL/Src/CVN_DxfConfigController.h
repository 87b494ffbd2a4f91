#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
class DxfConfigModelC;

// The DXF export's drawing settings: F1 keeps what the page shows and stores it.
class DxfConfigControllerC : public GUI::ControllerC
{
public:
    static constexpr long DID_Config = 1;

    explicit DxfConfigControllerC(DxfConfigModelC* poConfigModel);

    void Setup() override;
    void OnF1Pressed() override;
    bool LoadSettings();
    bool SaveSettings();

private:
    DxfConfigModelC* GetConfigModel() const;
};
} // namespace CVN

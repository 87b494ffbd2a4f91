#pragma once
#include "GUI/ControllerC.h"

namespace CVI
{
// The properties page of the stringline picked last; F1 keeps a name the design can take.
class StringPropertiesController : public GUI::ControllerC
{
public:
    static constexpr long DID_Properties = 1;

    StringPropertiesController() = default;
    ~StringPropertiesController() override = default;

    // Only a stringlines model, and only once.
    bool SetModel(GUI::ModelC* pModel) override;
    void Setup() override;
    void OnF1Pressed() override;
};
} // namespace CVI

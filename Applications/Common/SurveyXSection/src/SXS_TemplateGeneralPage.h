#pragma once
#include "GUI/ControllerC.h"

namespace SXS
{
class TemplateHandlingModelC;

// The General page of the template editor.
class TemplateGeneralPageControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_General = 1;

    explicit TemplateGeneralPageControllerC(TemplateHandlingModelC* poModel);

    void StoreData();
    int CheckInput();
};
} // namespace SXS

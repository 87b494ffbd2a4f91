#pragma once
#include "GUI/ControllerC.h"

namespace SXS
{
class TemplateElementsPageDialogC;
class TemplateHandlingModelC;

// The Elements page of the template editor: the template's elements, numbered 1, 2, ...
// in their order; F4 deletes the selected one after asking.
class TemplateElementsPageControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_Elements = 4;
    // Results of CheckElements.
    static constexpr int CHECK_Ok = 0;
    static constexpr int CHECK_KeepEmpty = 1;
    static constexpr int CHECK_Refused = 2;

    explicit TemplateElementsPageControllerC(TemplateHandlingModelC* poModel);

    void Setup() override;
    void OnF4Pressed() override;
    void StoreData();
    int CheckElements();
    bool UpdateElementNumbers();
    void UpdateFunctionKeys();

private:
    TemplateHandlingModelC* GetHandlingModel() const;
    TemplateElementsPageDialogC* GetElementsDialog() const;
};
} // namespace SXS

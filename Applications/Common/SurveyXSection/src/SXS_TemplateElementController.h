#pragma once
#include "GUI/ControllerC.h"

namespace SXS
{
class TemplateElementHandlingModelC;

// The element editor: appends a new element (F5 stores it and goes on with the next),
// edits one (F5 and F6 step to the previous and next element), or inserts one. F1 stores
// the element and closes with continue; the Elements page merges it then.
class TemplateElementControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_Element = 1;

    explicit TemplateElementControllerC(TemplateElementHandlingModelC* poModel);

    void Setup() override;
    void OnF1Pressed() override;
    void OnF5Pressed() override;
    void OnF6Pressed() override;
    void StoreData();

private:
    TemplateElementHandlingModelC* GetElementModel() const;
    // The template's element of the edited number overwritten with the edited one, which
    // then becomes a copy of its neighbour (-1 before, +1 after).
    void StepTo(int nStep);
    void ShowElement();
};
} // namespace SXS

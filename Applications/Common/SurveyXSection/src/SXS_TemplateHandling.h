#pragma once
#include "GUI/TabbedControllerC.h"

namespace SXS
{
class TemplateHandlingModelC;

// The template editor: a General page (the name) and an Elements page. It changes only the
// template of its model; F1 checks both pages, stores them and closes with continue.
class TemplateHandlingControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr short PAGE_General = 0;
    static constexpr short PAGE_Elements = 1;

    explicit TemplateHandlingControllerC(TemplateHandlingModelC* poModel);

    void Setup() override;
    void OnF1Pressed() override;
    virtual void StoreAllPages();
    // 0: both pages may be stored; 1: stored with an empty template; 2: not stored.
    int CheckPages();

private:
    TemplateHandlingModelC* GetHandlingModel() const;
};
} // namespace SXS

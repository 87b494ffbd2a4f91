#pragma once
#include "GUI/ControllerC.h"

namespace SXS
{
class TemplateElementsPageDialogC;
class TemplateHandlingModelC;

class TemplateElementHandlingModelC;

// The Elements page of the template editor: the template's elements, numbered 1, 2, ...
// in their order. F2 appends an element, F3 edits the selected one, F5 inserts one before
// it, each in the element editor; F4 deletes the selected one after asking.
class TemplateElementsPageControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_Elements = 4;
    static constexpr long CTL_EditElement = 2;
    // Results of CheckElements.
    static constexpr int CHECK_Ok = 0;
    static constexpr int CHECK_KeepEmpty = 1;
    static constexpr int CHECK_Refused = 2;

    explicit TemplateElementsPageControllerC(TemplateHandlingModelC* poModel);

    void Setup() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool UpdateTemplateElements(TemplateElementHandlingModelC* poElementModel, bool bAddLastElement);
    void StoreData();
    int CheckElements();
    bool UpdateElementNumbers();
    void UpdateFunctionKeys();

private:
    TemplateHandlingModelC* GetHandlingModel() const;
    // Opens the element editor: 1 append, 2 edit the selected element, 3 insert before it.
    void StartElementEdit(int nMode);
    TemplateElementsPageDialogC* GetElementsDialog() const;
};
} // namespace SXS

#pragma once
#include "CVE_TemplatesDialog.h"
#include "CVE_TemplatePagesController.h"

#include <cstdint>

namespace CVE
{
// The templates page: the design's templates listed and drawn. F2 a new template, F3 the
// current one in the template editor (in the layer editor where every template has a single
// layer), F4 deletes it unless an assignment uses it (6118), F5 copies it under the next
// free " (n)"; every stored change is written to the design file. F1 ends.
class TemplatesControllerC : public TemplatePagesControllerT<TemplatesControllerC, TemplatesDialogC>
{
public:
    enum IdE : long
    {
        DLG_Templates = 1,
        CTL_Template = 1,
        CTL_Layer = 2,
    };

    TemplatesControllerC(CVEditorModelC* poModel, bool bSelectionMode);

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void SetFunctionKeys(long lPageId);
    TemplatesDialogC* GetTemplatesDialog() const { return m_poDialog; }

private:
    bool HasTemplates() const;
    bool IsSingleLayer() const;
    void OpenEditor(long lCtrlId);
    // The chainage text of the first assignment of the template; empty when none uses it.
    StringC FindAssignment(const StringC& strTemplate) const;
    // The template of that name current and the list shown again.
    void ShowChangedTemplates(const StringC& strCurrent);
    void StoreEditedTemplate(long lCtrlId);
    void SaveTemplates();
    void SetKeysForShownPage();

    std::uint16_t m_nEditedLayer = 0;
};
} // namespace CVE

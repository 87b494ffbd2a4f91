#pragma once
#include "CVE_TemplateDialog.h"
#include "CVE_TemplatePagesController.h"

namespace CVE
{
// The editor of one template, on the model's template copy: its name, reference height and
// layers. F2 a new layer, F3 the current layer in the layer editor, F4 deletes it, F5 copies
// it under the next free " (n)"; F1 ends with EC_KEY_CONT and the templates page stores the
// copy; Back after a change asks first.
class TemplateControllerC : public TemplatePagesControllerT<TemplateControllerC, TemplateDialogC>
{
public:
    enum IdE : long
    {
        DLG_Template = 1,
        CTL_Layer = 1,
    };

    explicit TemplateControllerC(CVEditorModelC* poModel);

    void Setup() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void SetFunctionKeys(long lPageId);
    bool IsModified() const { return m_bModified; }
    TemplateDialogC* GetTemplateDialog() const { return m_poDialog; }

private:
    bool HasLayers() const;
    void OpenLayerEditor();
    // The layer of that name current and the list shown again, after a change of the layers.
    void ShowChangedLayers(const StringC& strCurrent);
    void SetKeysForShownPage();

    bool m_bModified = false;
};
} // namespace CVE

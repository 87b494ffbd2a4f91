#pragma once
#include "CVE_EditorPagesDialog.h"

namespace CVE
{
class CVEditorModelC;
class LayersPageDialogC;
class TemplateControllerC;
class TemplateGeneralPageC;

// The pages of the template editor: its name and reference height (page id 1), its layers
// (2) and the map (3).
class TemplateDialogC : public EditorPagesDialogC
{
public:
    enum PageIdE : long
    {
        PAGE_General = 1,
        PAGE_Layers = 2,
        PAGE_Map = 3,
    };

    TemplateDialogC(CVEditorModelC* poModel, TemplateControllerC* poController, MapViewDialogC* poMapDialog);

    void UpdateCtrls() override;
    void OnPageChanged(short nIndex) override;
    // The layer list shown anew (its rows read again with bRebuild), its current row kept.
    void RefreshList(bool bRebuild);
    // The general page checked (65 for a name taken) and stored; false, the name line
    // focused, when refused.
    bool ValidateAndStore();
    // The template's name, or "New template".
    void UpdateTitle();
    TemplateGeneralPageC* GetGeneralPage() const { return m_pGeneralPage; }
    LayersPageDialogC* GetLayersPage() const { return m_pLayersPage; }

private:
    TemplateGeneralPageC* m_pGeneralPage = nullptr;
    LayersPageDialogC* m_pLayersPage = nullptr;
    TemplateControllerC* m_pTemplateController = nullptr;
};
} // namespace CVE

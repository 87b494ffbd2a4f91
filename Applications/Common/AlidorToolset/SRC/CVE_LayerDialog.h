#pragma once
#include "CVE_EditorPagesDialog.h"

namespace CVE
{
class CVEditorModelC;
class LayerControllerC;
class LayerGeneralPageC;
class VerticesPageDialogC;

// The pages of the layer editor: its name (page id 1), its vertices (2) and the map (3).
class LayerDialogC : public EditorPagesDialogC
{
public:
    enum PageIdE : long
    {
        PAGE_General = 1,
        PAGE_Vertices = 2,
        PAGE_Map = 3,
    };

    LayerDialogC(CVEditorModelC* poModel, LayerControllerC* poController, MapViewDialogC* poMapDialog);

    void UpdateCtrls() override;
    void OnPageChanged(short nIndex) override;
    // The vertex list shown anew (its rows read again from the layer copy with bRebuild),
    // its current row kept; with bRebuild the keys follow what the list now allows.
    void RefreshList(bool bRebuild);
    // The name entered checked (65 for a name taken) and stored; false, the name line
    // focused, when it is refused.
    bool ValidateAndStore();
    // The layer's name, or "New layer".
    void UpdateTitle();
    LayerGeneralPageC* GetGeneralPage() const { return m_pGeneralPage; }
    VerticesPageDialogC* GetVerticesPage() const { return m_pVerticesPage; }

private:
    LayerGeneralPageC* m_pGeneralPage = nullptr;
    VerticesPageDialogC* m_pVerticesPage = nullptr;
    LayerControllerC* m_pController = nullptr;
};
} // namespace CVE

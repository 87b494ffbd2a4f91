#pragma once
#include "CVE_EditorPagesDialog.h"

namespace CVE
{
class CVEditorModelC;
class TemplatesControllerC;
class TemplatesPageDialogC;

// The pages of the templates page: the list of the design's templates (page id 1) and the
// map of the current one (2).
class TemplatesDialogC : public EditorPagesDialogC
{
public:
    enum PageIdE : long
    {
        PAGE_List = 1,
        PAGE_Map = 2,
    };

    TemplatesDialogC(CVEditorModelC* poModel, TemplatesControllerC* poController, MapViewDialogC* poMapDialog);

    void UpdateCtrls() override;
    void OnPageChanged(short nIndex) override;
    // The template list shown anew (its rows read again with bRebuild), its current row kept.
    void RefreshList(bool bRebuild);
    TemplatesPageDialogC* GetListPage() const { return m_pListPage; }

private:
    TemplatesPageDialogC* m_pListPage = nullptr;
    TemplatesControllerC* m_pTemplatesController = nullptr;
};
} // namespace CVE

#pragma once
#include "CVE_EditorPagesDialog.h"

namespace CVE
{
class CVEditorModelC;
class PIAlignmentControllerC;
class PIAlignmentPageDialogC;

// The pages of PI design: the PI list (page id 1) and the map (page id 2). The map is shown
// only for a list that computes.
class PIAlignmentDialogC : public EditorPagesDialogC
{
public:
    enum PageIdE : long
    {
        PAGE_List = 1,
        PAGE_Map = 2,
    };

    PIAlignmentDialogC(CVEditorModelC* poModel, PIAlignmentControllerC* poController, MapViewDialogC* poMapDialog);

    void OnDialogActivated() override;
    bool CanLeavePage(short nIndex) override;
    void OnPageChanged(short nIndex) override;
    // The list's rows refreshed (read anew from the working copy with bReload); the row
    // selected stays selected.
    void UpdateList(bool bReload);
    PIAlignmentPageDialogC* GetListPage() const { return m_pListPage; }
    long GetActivePageId() const;

private:
    void CreatePages();

    PIAlignmentPageDialogC* m_pListPage = nullptr;
    PIAlignmentControllerC* m_pPIAlignmentController = nullptr;
    short m_nShownPage = NO_PAGE;
};
} // namespace CVE

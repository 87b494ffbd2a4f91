#pragma once
#include "CVE_EditorPagesDialog.h"

namespace CVE
{
class AlignmentControllerC;
class CVEditorModelC;
class ElementsPageDialogC;

// An alignment's pages: its element list (page id 1) and the map (page id 2).
class AlignmentDialogC : public EditorPagesDialogC
{
public:
    enum PageIdE : long
    {
        PAGE_Elements = 1,
        PAGE_Map = 2,
    };

    AlignmentDialogC(CVEditorModelC* poModel, AlignmentControllerC* poController, MapViewDialogC* poMapDialog);

    void AddPages();
    void OnDialogActivated() override;
    void OnPageChanged(short nIndex) override;
    // The list's rows built anew (from the alignment with bReload); the row selected
    // stays selected.
    void RefreshElementList(bool bReload);
    // The same after a change of the elements from that row's element on.
    void RefreshElementListFrom(unsigned short nRow);
    ElementsPageDialogC* GetElementsPage() const { return m_pElementsPage; }

private:
    // Every row when nFromRow is 0, else the rows from that one on.
    void UpdateElementList(bool bReload, unsigned short nFromRow);

    ElementsPageDialogC* m_pElementsPage = nullptr;
    AlignmentControllerC* m_pAlignmentController = nullptr;
    short m_nShownPage = NO_PAGE;
};
} // namespace CVE

#pragma once
#include "CVE_EditorPagesDialog.h"

namespace CVE
{
class CVEditorModelC;
class ElementPageAbstractC;
class HzElementControllerC;
class HzInputPageC;

// The pages of an element editor: input (page id 1), details (2) and map (3). Leaving the
// input page stores it; a store it refuses keeps the input page shown.
class HzElementDialogC : public EditorPagesDialogC
{
public:
    enum PageIdE : long
    {
        PAGE_Input = 1,
        PAGE_Details = 2,
        PAGE_Map = 3,
    };

    // Without a details page the plan's.
    HzElementDialogC(CVEditorModelC* poModel, HzElementControllerC* poController, MapViewDialogC* poMapDialog,
                     HzInputPageC* poInputPage, unsigned long ulTitle, ElementPageAbstractC* poDetailsPage);

    void UpdateCtrls() override;
    void OnPageChanged(short nIndex) override;
    // The platform's check of the needed lines, then the input page's own store.
    bool StoreInputPage();
    HzInputPageC* GetInputPage() const { return m_pInputPage; }
    ElementPageAbstractC* GetDetailsPage() const { return m_pDetailsPage; }

private:
    HzInputPageC* m_pInputPage = nullptr;
    ElementPageAbstractC* m_pDetailsPage = nullptr;
    HzElementControllerC* m_pController = nullptr;
    short m_nShownPage = NO_PAGE;
};
} // namespace CVE

#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

namespace CVE
{
class CVEditorModelC;
class ElementPageAbstractC;
class HzElementControllerC;
class HzInputPageC;
class MapViewDialogC;

// The pages of an element editor: input (page id 1), details (2) and map (3). Leaving the
// input page stores it; a store it refuses keeps the input page shown.
class HzElementDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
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

    bool SetModel(GUI::ModelC* poModel) override;
    void UpdateCtrls() override;
    void OnPageChanged(short nIndex) override;
    // The platform's check of the needed lines, then the input page's own store.
    bool StoreInputPage();
    HzInputPageC* GetInputPage() const { return m_pInputPage; }
    ElementPageAbstractC* GetDetailsPage() const { return m_pDetailsPage; }
    MapViewDialogC* GetMapDialog() const { return m_pMapDialog; }

private:
    HzInputPageC* m_pInputPage = nullptr;
    ElementPageAbstractC* m_pDetailsPage = nullptr;
    MapViewDialogC* m_pMapDialog = nullptr;
    HzElementControllerC* m_pController = nullptr;
    short m_nShownPage = NO_PAGE;
};
} // namespace CVE

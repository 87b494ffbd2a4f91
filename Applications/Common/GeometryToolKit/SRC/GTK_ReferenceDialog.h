#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

namespace GTK
{
class GtkElementsPageDialogC;
class GtkGeneralPageDialogC;
class GtkModelC;
class GtkReferenceControllerC;

// The pages of a reference under edit: General and Elements for a plan, Elements alone for
// a profile, and the map page when the controller has one.
class GtkReferenceDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    // The map page, which the controller's map view draws on, is the dialog's last page
    // and belongs to the dialog.
    GtkReferenceDialogC(GtkModelC* poModel, GtkReferenceControllerC* poController, GUI::BaseDialogC* poMapDialog);
    ~GtkReferenceDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    GtkModelC* GetGtkModel() const;
    void CreatePages();
    void OnDialogActivated() override;
    void OnPageChanged(short nIndex) override;
    // The element list built anew; the cursor stays on its row.
    void RefreshElementList();

    GtkGeneralPageDialogC* GetGeneralPage() const { return m_poGeneralPage; }
    GtkElementsPageDialogC* GetElementsPage() const { return m_poElementsPage; }

private:
    GtkGeneralPageDialogC* m_poGeneralPage = nullptr;
    GtkElementsPageDialogC* m_poElementsPage = nullptr;
    GUI::BaseDialogC* m_poMapDialog = nullptr;
    GtkReferenceControllerC* m_pReferenceController = nullptr;
    short m_nShownPage = NO_PAGE;
};
} // namespace GTK

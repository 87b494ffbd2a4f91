#pragma once
#include "GTK_Execute.h"

#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace GTK
{
class GtkModelC;
class GtkReferencesListCtrlC;
class GtkReferencesListIteratorC;

// The table of the chooser's references page: the model's references list by name and
// kind. A row confirmed in the table is taken as with CONT.
class GtkReferencesDialogC : public OBS::CommandC, public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    // Makes the model's references list when it has none yet.
    explicit GtkReferencesDialogC(GtkModelC* poModel);
    ~GtkReferencesDialogC() override;

    void Execute(long lEventId, long lArgument) override;
    virtual void OnListEvent(long lEvent);

    // Only a toolkit model is taken.
    bool SetModel(GUI::ModelC* poModel) override;
    GtkReferencesListCtrlC* GetListCtrl() const { return m_poListCtrl; }

private:
    GtkReferencesListCtrlC* m_poListCtrl = nullptr; // the dialog's table, owned by the dialog
    // The model's list when this dialog had to make it.
    std::unique_ptr<GtkReferencesListIteratorC> m_poOwnedList;
    std::unique_ptr<GUI::EventCallbackC> m_poListObserver;
    CommandCallbacksS m_oCallbacks;
};
} // namespace GTK

#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace STO
{
class ManageReferenceListCtrlC;
class ManageReferenceModelC;

// The table of the reference lines or arcs of a job; ENTER on it (list event 2) accepts the
// reference as F1 does.
class ManageReferenceDlgC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit ManageReferenceDlgC(ManageReferenceModelC* poModel);

    ManageReferenceModelC* GetModel() const;
    ManageReferenceListCtrlC* GetListCtrl() const { return m_poManageListCtrl; }
    // The name the list stands on; empty without list.
    StringC GetListText() const;

private:
    void OnListEvent(long lEvent);

    ManageReferenceListCtrlC* m_poManageListCtrl = nullptr;
    GUI::EventCallbackC m_oListCallback;
};
} // namespace STO

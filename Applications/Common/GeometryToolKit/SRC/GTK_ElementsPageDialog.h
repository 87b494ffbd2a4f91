#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace GTK
{
class GtkModelC;
class GtkSegmentListCtrlC;
class GtkSegmentListIteratorC;

// The element table of the alignment under edit. The page owns the element list and
// publishes it in the model while it lives; a profile's page hands the plan's list back to
// the model when it goes.
class GtkElementsPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit GtkElementsPageDialogC(GtkModelC* poModel);
    ~GtkElementsPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    GtkModelC* GetGtkModel() const;
    GtkSegmentListCtrlC* GetListCtrl() const { return m_poListCtrl; }
    GtkSegmentListIteratorC* GetListIterator() const { return m_poIterator.get(); }

private:
    void OnListEvent(long lEvent);

    std::unique_ptr<GtkSegmentListIteratorC> m_poIterator;
    GtkSegmentListCtrlC* m_poListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace GTK

#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace CVE
{
class CVEditorModelC;
class SegmentListCtrlC;
class SegmentListIteratorC;

// The element list page of an alignment: a row activated is edited (F3). The page owns
// the list's rows and lends them to the model while it exists.
class ElementsPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit ElementsPageDialogC(CVEditorModelC* poModel);
    ~ElementsPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    SegmentListCtrlC* GetListCtrl() const { return m_pSegmentListCtrl; }
    virtual void OnListNotification(long lCode);

private:
    std::unique_ptr<SegmentListIteratorC> m_poIterator;
    SegmentListCtrlC* m_pSegmentListCtrl = nullptr; // the table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace CVE

#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <functional>
#include <memory>

namespace CVE
{
class CVEditorModelC;
class XSectionListCtrlC;
class XSectionListIteratorC;

// The table of the design's template assignments; the model knows its list while the page
// lives. A row confirmed is edited.
class AssignmentsPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    AssignmentsPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow);
    ~AssignmentsPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    XSectionListCtrlC* GetListCtrl() const { return m_pListCtrl; }
    XSectionListIteratorC* GetIterator() const { return m_poIterator.get(); }

private:
    std::unique_ptr<XSectionListIteratorC> m_poIterator;
    XSectionListCtrlC* m_pListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace CVE

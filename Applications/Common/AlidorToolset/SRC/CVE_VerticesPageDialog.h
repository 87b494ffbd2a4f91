#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <functional>
#include <memory>

namespace CVE
{
class CVEditorModelC;
class VertexListCtrlC;
class VertexListIteratorC;

// The table of the layer copy's vertices; the model knows its list while the page lives. A
// row confirmed is edited.
class VerticesPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    VerticesPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow);
    ~VerticesPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    VertexListCtrlC* GetListCtrl() const { return m_pListCtrl; }
    VertexListIteratorC* GetIterator() const { return m_poIterator.get(); }

private:
    std::unique_ptr<VertexListIteratorC> m_poIterator;
    VertexListCtrlC* m_pListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace CVE

#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <functional>
#include <memory>

namespace CVE
{
class CVEditorModelC;
class LayerListCtrlC;
class LayerListIteratorC;

// The table of the template copy's layers; the model knows its list while the page lives.
// A row confirmed is edited.
class LayersPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    LayersPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow);
    ~LayersPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    LayerListCtrlC* GetListCtrl() const { return m_pListCtrl; }
    LayerListIteratorC* GetIterator() const { return m_poIterator.get(); }

private:
    std::unique_ptr<LayerListIteratorC> m_poIterator;
    LayerListCtrlC* m_pListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace CVE

#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <functional>
#include <memory>

namespace CVE
{
class CVEditorModelC;
class TemplateListCtrlC;
class TemplateListIteratorC;

// The table of the design's templates; it makes the model's template list when the model
// has none and lets it go with the page. A row confirmed is edited.
class TemplatesPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    TemplatesPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow);
    ~TemplatesPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    TemplateListCtrlC* GetListCtrl() const { return m_pListCtrl; }
    TemplateListIteratorC* GetIterator() const;

private:
    std::unique_ptr<TemplateListIteratorC> m_poIterator;
    TemplateListCtrlC* m_pListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace CVE

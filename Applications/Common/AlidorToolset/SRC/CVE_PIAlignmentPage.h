#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace CVE
{
class CVEditorModelC;
class PIListCtrlC;
class PIListIteratorC;

// The PI list page: the list read from the model's working copy, shown in its table; a row
// confirmed is edited (F3). The page owns the list and lends it to the model while it exists.
class PIAlignmentPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit PIAlignmentPageDialogC(CVEditorModelC* poModel);
    ~PIAlignmentPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    PIListCtrlC* GetListCtrl() const { return m_pListCtrl; }
    PIListIteratorC* GetList() const { return m_poList.get(); }

private:
    void OnListEvent(long lEvent);

    std::unique_ptr<PIListIteratorC> m_poList;
    PIListCtrlC* m_pListCtrl = nullptr; // the table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
};
} // namespace CVE

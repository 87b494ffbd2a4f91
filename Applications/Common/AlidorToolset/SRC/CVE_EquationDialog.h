#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace CVE
{
class CVEditorModelC;
class EquationControllerC;
class EquationListCtrlC;
class EquationListIteratorC;

// The table of the design's station equations; a row confirmed is edited.
class EquationDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    EquationDialogC(CVEditorModelC* poModel, EquationControllerC* poController);
    ~EquationDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    EquationListCtrlC* GetListCtrl() const { return m_pListCtrl; }

private:
    void OnListEvent(long lEvent);

    std::unique_ptr<EquationListIteratorC> m_poIterator;
    EquationListCtrlC* m_pListCtrl = nullptr; // the dialog's table, owned by the dialog
    std::unique_ptr<GUI::EventCallbackC> m_poCallback;
    EquationControllerC* m_poController;
};
} // namespace CVE

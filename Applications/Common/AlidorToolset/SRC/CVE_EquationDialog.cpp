/*
 * Holds the table of equations and the iterator that supplies its rows. The iterator is registered
 * in the model as m_poEquationListIter, through which the controller and the editor find the
 * current row. A confirmed row comes back through the callback to OnListEvent, which asks the
 * controller to edit it.
 */
#include "CVE_EquationDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_EquationController.h"
#include "CVE_EquationListCtrl.h"
#include "CVE_EquationListIterator.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Title = 185;
constexpr long HELP_ID = 404;
} // namespace

EquationDialogC::EquationDialogC(CVEditorModelC* poModel, EquationControllerC* poController)
    : m_poController(poController)
{
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    SetHelpId(HELP_ID);
    SetModel(poModel);
    // The model takes one equation iterator at a time. A second dialog stops here, and its
    // GetListCtrl returns null.
    if (poModel == nullptr || poModel->m_poEquationListIter != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poIterator = std::make_unique<EquationListIteratorC>(poModel);
    poModel->m_poEquationListIter = m_poIterator.get();
    m_pListCtrl = new EquationListCtrlC(m_poIterator.get());
    SetTable(m_pListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([this](long lEvent) { OnListEvent(lEvent); });
    m_pListCtrl->SetEventCallback(m_poCallback.get());
}

EquationDialogC::~EquationDialogC()
{
    // The table holds a plain pointer to the callback, which is destroyed with this class's
    // members, so the link is cut first.
    if (m_pListCtrl != nullptr)
    {
        m_pListCtrl->SetEventCallback(nullptr);
    }
    // Clears the registration only if it is this dialog's own, since a refused dialog finds
    // another one's iterator here.
    if (auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
        poModel != nullptr && poModel->m_poEquationListIter == m_poIterator.get())
    {
        poModel->m_poEquationListIter = nullptr;
    }
    m_pListCtrl = nullptr;
}

bool EquationDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

void EquationDialogC::OnListEvent(long lEvent)
{
    if (lEvent != GUI::EventCallbackC::EVT_Confirmed)
    {
        return;
    }
    if (m_poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Choosing a station range takes the row with F1 only.
    const CVEditorModelC* poModel = CVEditorModelC::Of(GetModel());
    // EditEquation does not look at the design state, so the test has to be made here.
    if (poModel != nullptr && poModel->m_eDesignState == DES_Equations)
    {
        m_poController->EditEquation();
    }
}
} // namespace CVE

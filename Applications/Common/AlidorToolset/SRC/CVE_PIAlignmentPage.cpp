/*
 * Builds the list of intersection points from the model and shows it in a table for as long as the
 * page exists. The page owns the list, while the model and the table hold plain pointers to it, so
 * creation and teardown follow a fixed order. Confirming a row leads to the controller's F3
 * action.
 */
#include "CVE_PIAlignmentPage.h"

#include "CVE_EditorModel.h"
#include "CVE_PIAlignment.h"
#include "CVE_PIList.h"
#include "CVE_PIListCtrl.h"
#include "GUI/AppManagerC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long HELP_Horizontal = 545;
constexpr long HELP_Vertical = 546;
} // namespace

PIAlignmentPageDialogC::PIAlignmentPageDialogC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    if (poModel == nullptr)
    {
        return;
    }
    SetHelpId(poModel->m_eDesignState == DES_Vertical ? HELP_Vertical : HELP_Horizontal);
    // The model has room for one list. If another page has already lent its own, this page stays
    // without list and table.
    if (poModel->m_poPIListIter != nullptr)
    {
        UTL_ASSERT_TEXT("0==pModel->m_poPIListIter");
        return;
    }
    m_poList = std::make_unique<PIListIteratorC>(poModel);
    poModel->m_poPIListIter = m_poList.get();
    m_pListCtrl = new PIListCtrlC(m_poList.get());
    SetTable(m_pListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([this](long lEvent) { OnListEvent(lEvent); });
    m_pListCtrl->SetEventCallback(m_poCallback.get());
}

// Members are destroyed before the base class, so the callback object would be gone while the
// table still pointed to it; hence it is detached first. The model's pointer is cleared only if it
// refers to this page's list.
PIAlignmentPageDialogC::~PIAlignmentPageDialogC()
{
    if (m_pListCtrl != nullptr)
    {
        m_pListCtrl->SetEventCallback(nullptr);
    }
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel != nullptr && poModel->m_poPIListIter == m_poList.get())
    {
        poModel->m_poPIListIter = nullptr;
    }
}

bool PIAlignmentPageDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

void PIAlignmentPageDialogC::OnListEvent(long lEvent)
{
    if (lEvent != GUI::EventCallbackC::EVT_Confirmed)
    {
        return;
    }
    // The page keeps no pointer to its controller and asks the application for the deepest one,
    // which must be the PI controller at this moment.
    auto* poController = dynamic_cast<PIAlignmentControllerC*>(
        GUI::AppManagerC::GetDeepestController(GUI::AppManagerC::Instance().GetActiveApplication()));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poController->OnF3Pressed();
}
} // namespace CVE

/*
 * Builds the two-column table of references and ties it to the model and the controller. The
 * constructor takes the kind, the database and perhaps a shared list from the model, and hands
 * back the list the table really walks, which the controller then uses for its keys. A confirmed
 * row travels the other way, through the list callback to the active controller, and has the same
 * effect as F1.
 */
#include "STO_ManageReferenceDlg.h"

#include "GUI/AppC.h"
#include "GUI/ColumnDefsC.h"
#include "STO_ManageReferenceController.h"
#include "STO_ManageReferenceListCtrl.h"
#include "STO_ManageReferenceListIterator.h"
#include "STO_ManageReferenceModel.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr unsigned long P_NAME_TOK = 5044;
constexpr unsigned long P_DATE_TOK = 5567;
} // namespace

ManageReferenceDlgC::ManageReferenceDlgC(ManageReferenceModelC* poModel)
    : m_oListCallback([this](long lEvent) { OnListEvent(lEvent); })
{
    if (!UTL_VERIFY(0 != poModel) || !SetModel(poModel))
        return;
    // A null list is passed unless the model marks its list as shared, so a list that merely
    // happens to be in the model is not taken over.
    m_poManageListCtrl = new ManageReferenceListCtrlC(poModel->IsArcs(), poModel->GetDatabase(),
                                                     poModel->IsSharedIterator() ? poModel->GetListIterator() : nullptr);
    if (!m_poManageListCtrl->AddCol(StringC(0, P_NAME_TOK), ManageReferenceListCtrlC::colName))
        UTL_ASSERT_TEXT("AddCol(StringC(0, P_NAME_TOK), ManageReferenceListCtrlC::colName)");
    if (!m_poManageListCtrl->AddCol(StringC(0, P_DATE_TOK), ManageReferenceListCtrlC::colDate))
        UTL_ASSERT_TEXT("AddCol(StringC(0, P_DATE_TOK), ManageReferenceListCtrlC::colDate)");
    GUI::ColumnDefsC oColumns(10005, 101);
    // The layout names its columns by the same ids under which they were added to the table above,
    // so a new column has to be entered in both places.
    oColumns.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, ManageReferenceListCtrlC::colName);
    oColumns.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, ManageReferenceListCtrlC::colDate);
    m_poManageListCtrl->AddConfig(oColumns);
    m_poManageListCtrl->SetConfig(0);
    m_poManageListCtrl->SetEventCallback(&m_oListCallback);
    SetTable(m_poManageListCtrl);
    // The model names the list the table walks from now on.
    poModel->SetListIterator(m_poManageListCtrl->GetIterator());
}

ManageReferenceModelC* ManageReferenceDlgC::GetModel() const
{
    return dynamic_cast<ManageReferenceModelC*>(GUI::ModelHandlerC::GetModel());
}

StringC ManageReferenceDlgC::GetListText() const
{
    if (m_poManageListCtrl == nullptr || m_poManageListCtrl->GetIterator() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    // This is the name at the list's position, which the controller proposes for a new reference.
    return m_poManageListCtrl->GetIterator()->GetElementStr();
}

void ManageReferenceDlgC::OnListEvent(long lEvent)
{
    if (lEvent != GUI::EventCallbackC::EVT_Confirmed)
        return;
    // If another kind of controller is active, the cast gives null and the event has no effect.
    if (auto* poController = dynamic_cast<ManageReferenceControllerC*>(GUI::AppC::GetActiveController()))
        poController->OnF1Pressed();
}
} // namespace STO

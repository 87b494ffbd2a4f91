/*
 * Gives an event handler access to the dialog, controls and model behind its events. Connect sets
 * the controller and the dispatcher, and the other methods look things up through these two at the
 * time of the call.
 */
#include "GUI/UserEventHandlerC.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ControllerC.h"
#include "GUI/CtrlEventDispatcherC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

namespace GUI
{
UserEventHandlerC::~UserEventHandlerC() = default;

void UserEventHandlerC::Connect(ControllerC* poController, CtrlEventDispatcherC* poDispatcher)
{
    // Detaching first keeps the handler from staying attached to the dispatcher it had before.
    DetachAll();
    m_poController = poController;
    m_poDispatcher = poDispatcher;
    if (m_poDispatcher != nullptr)
    {
        m_poDispatcher->GetChangeSubject().Attach(this);
    }
}

ModelC* UserEventHandlerC::GetModel() const
{
    return m_poController == nullptr ? nullptr : m_poController->GetModel();
}

BaseDialogC* UserEventHandlerC::GetServedDialog() const
{
    // The dispatcher's own dialog goes before the controller's active one.
    if (m_poDispatcher != nullptr && m_poDispatcher->GetDialog() != nullptr)
    {
        return m_poDispatcher->GetDialog();
    }
    return m_poController == nullptr ? nullptr : m_poController->GetActiveDialog();
}

BaseCtrlC* UserEventHandlerC::GetCtrl(unsigned long ulCtrlId) const
{
    // The low 16 bits are the control's id: 0x20005 finds control 5.
    const long lId = static_cast<long>(ulCtrlId & 0xFFFFUL);
    BaseDialogC* poDialog = GetServedDialog();
    if (const auto* poTabbed = dynamic_cast<const TabbedDialogC*>(poDialog))
    {
        return poTabbed->FindCtrl(lId);
    }
    const auto* poStandard = dynamic_cast<const StandardDialogC*>(poDialog);
    return poStandard == nullptr ? nullptr : poStandard->GetCtrl(lId);
}

void UserEventHandlerC::RefreshShownPage()
{
    BaseDialogC* poPage = TabbedDialogC::GetShownDialog(GetServedDialog());
    // UpdateCtrls may raise change events that lead back here; the flag stops that recursion.
    if (poPage == nullptr || m_bRefreshing)
    {
        return;
    }
    m_bRefreshing = true;
    poPage->UpdateCtrls();
    m_bRefreshing = false;
}

ComboLineCtrlC* UserEventHandlerC::GetComboLineCtrl(unsigned long ulCtrlId) const
{
    return dynamic_cast<ComboLineCtrlC*>(GetCtrl(ulCtrlId));
}
} // namespace GUI

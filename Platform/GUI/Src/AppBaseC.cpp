#include "GUI/AppBaseC.h"

#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"

namespace GUI
{
AppBaseC::~AppBaseC()
{
    DeleteControllers();
}

void AppBaseC::DeleteControllers()
{
    // Children may remove siblings while they go; take them out one at a time.
    while (!m_controllers.empty())
    {
        RemoveController(m_controllers.begin()->first);
    }
}

bool AppBaseC::AddController(long lId, ControllerC* poController, bool bActivate)
{
    if (poController == nullptr)
    {
        return false;
    }
    if (m_controllers.count(lId) != 0)
    {
        delete poController;
        return false;
    }
    poController->Attach(this, lId);
    m_controllers[lId] = poController;
    return !bActivate || SetActiveController(lId, IsActive());
}

bool AppBaseC::AddGuardController(long lId, ControllerC* poController)
{
    if (!AddController(lId, poController))
    {
        return false;
    }
    m_setGuards.insert(lId);
    return true;
}

bool AppBaseC::SetActiveController(long lId, bool bActive)
{
    ControllerC* poController = GetController(lId);
    if (poController == nullptr)
    {
        return false;
    }
    ControllerC* poPrevious = GetActiveController();
    if (poPrevious != nullptr && poPrevious != poController)
    {
        poPrevious->Deactivate(0);
    }
    m_lActiveId = lId;
    poController->m_bClosing = false;
    if (IsActive())
    {
        poController->Activate();
    }
    return true;
}

bool AppBaseC::RemoveController(long lId)
{
    const auto it = m_controllers.find(lId);
    if (it == m_controllers.end())
    {
        return false;
    }
    ControllerC* poController = it->second;
    m_controllers.erase(it);
    m_setGuards.erase(lId);
    if (m_lActiveId == lId)
    {
        m_lActiveId = NO_CONTROLLER;
    }
    poController->Deactivate(0);
    delete poController;
    return true;
}

ControllerC* AppBaseC::GetController(long lId) const
{
    const auto it = m_controllers.find(lId);
    return it == m_controllers.end() ? nullptr : it->second;
}

long AppBaseC::GetApplicationId() const
{
    const ApplicationC* poApplication = GetApplication();
    return poApplication == nullptr ? 0 : poApplication->GetId();
}

void AppBaseC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    RemoveController(lCtrlId);
}

void AppBaseC::ActivateActiveChild()
{
    ControllerC* poController = GetActiveController();
    // A child that ended stays registered when its parent keeps it for later; it is not
    // shown again until it is made active anew.
    if (poController != nullptr && !poController->IsClosing())
    {
        poController->Activate();
    }
}

void AppBaseC::ResetActiveController()
{
    ControllerC* poController = GetActiveController();
    m_lActiveId = NO_CONTROLLER;
    if (poController != nullptr)
    {
        poController->Deactivate(0);
    }
}

void AppBaseC::DeactivateActiveChild(long lExitCode)
{
    ControllerC* poController = GetActiveController();
    if (poController != nullptr)
    {
        poController->Deactivate(lExitCode);
    }
}
} // namespace GUI

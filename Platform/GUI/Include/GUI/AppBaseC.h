#pragma once
#include <map>
#include <set>

namespace GUI
{
class ApplicationC;
class ControllerC;

// Exit codes a closing controller hands to its parent.
enum ExitCodeE
{
    EC_KEY_CONT = 1,
    EC_KEY_ESC = 2,
    EC_KEY_QUIT = 3
};

// A node of the controller tree: the application and every controller hold their child
// controllers by id, one of which is the active one. A node owns its children: a
// controller handed to AddController belongs to the node even when it is refused (it is
// then deleted), so nothing leaks.
class AppBaseC
{
public:
    static constexpr long NO_CONTROLLER = -1;

    AppBaseC() = default;
    AppBaseC(const AppBaseC&) = delete;
    AppBaseC& operator=(const AppBaseC&) = delete;
    virtual ~AppBaseC();

    // Registers a controller under an id; false for a null controller or a taken id.
    // With bActivate true it also becomes the active child (SetActiveController).
    bool AddController(long lId, ControllerC* poController, bool bActivate = false);
    // Registers a guard controller: a child that checks what the node needs before it
    // can work (e.g. an instrument set up); it is not activated with the node.
    bool AddGuardController(long lId, ControllerC* poController);
    bool IsGuardController(long lId) const { return m_setGuards.count(lId) != 0; }
    // Makes a registered controller the active child; it is activated at once when this
    // node is active, else when this node becomes active. The flag is the caller's own
    // active state. False when no controller has the id.
    bool SetActiveController(long lId, bool bActive);
    // Removes and deletes the controller; false when none has the id.
    bool RemoveController(long lId);
    ControllerC* GetController(long lId) const;
    long GetActiveControllerId() const { return m_lActiveId; }
    ControllerC* GetActiveController() const { return GetController(m_lActiveId); }

    bool IsActive() const { return m_bActive; }
    // A node outside the tree that runs a chooser for a control of a screen (a combo box
    // that is also a controller) counts as active from the control's first opening on, so
    // that the chooser it makes active runs while the screen is shown.
    void ActivateAsHost() { m_bActive = true; }
    // The application this node belongs to (null while it is not in a tree).
    virtual ApplicationC* GetApplication() const = 0;
    long GetApplicationId() const;

    // Called through the event queue when the active child controller closed.
    virtual void OnActiveControllerClosed(long lCtrlId, long lExitCode);

protected:
    // Activates the active child; the node's own activation calls it.
    void ActivateActiveChild();
    void DeactivateActiveChild(long lExitCode);
    void SetActiveFlag(bool bActive) { m_bActive = bActive; }
    void DeleteControllers();
    // No child is the active one any more; the one that was is deactivated.
    void ResetActiveController();

private:
    std::map<long, ControllerC*> m_controllers;
    std::set<long> m_setGuards;
    long m_lActiveId = NO_CONTROLLER;
    bool m_bActive = false;
};
} // namespace GUI

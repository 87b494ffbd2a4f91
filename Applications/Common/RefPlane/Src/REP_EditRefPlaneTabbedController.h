#pragma once
#include "GUI/CtrlEventDispatcherC.h"
#include "GUI/TabbedControllerC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
class DefineReferencePlaneModelC;
class RefPlaneModelC;
class UserEventHandlerC;

// The active plane edited on tabs: its name and fit, its points, its origin with the local
// system, its orientation and its offset. F1 checks the definition and stores it; the
// plane becomes the active one again and the editor ends only once the job holds it.
// Back on any tab ends the editing without a store.
class EditRefPlaneTabbedControllerC : public GUI::TabbedControllerC
{
public:
    enum PageE : short
    {
        PAGE_General = 0,
        PAGE_Points = 1,
        PAGE_Origin = 2,
        PAGE_Orientation = 3,
        PAGE_Offset = 4,
    };

    EditRefPlaneTabbedControllerC(RefPlaneModelC* poRefPlaneModel, ODM::DbDatabaseC* poDatabase);
    ~EditRefPlaneTabbedControllerC() override;

    void OnF1Pressed() override;
    // While the editor is shown its tabs' lines reach the event handler.
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    bool CheckDefinition();

    RefPlaneModelC* m_poRefPlaneModel;
    GUI::CtrlEventDispatcherC m_oDispatcher;
    std::unique_ptr<UserEventHandlerC> m_poUserEventHandler;
};
} // namespace REP

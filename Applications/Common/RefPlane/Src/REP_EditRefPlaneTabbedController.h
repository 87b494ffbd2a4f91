#pragma once
#include "GUI/TabbedControllerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
class DefineReferencePlaneModelC;
class RefPlaneModelC;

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

    void OnF1Pressed() override;

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    bool CheckDefinition();

    RefPlaneModelC* m_poRefPlaneModel;
};
} // namespace REP

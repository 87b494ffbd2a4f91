#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbFeatureRefC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace STO
{
class ManageReferenceComboBoxC;

// The line on which the surveyor picks a reference line or arc of a job; opening it shows
// the reference table.
class ManageReferenceCtrlC : public GUI::ComboLineCtrlC
{
public:
    ManageReferenceCtrlC(bool bArcs, ODM::DbDatabaseC* poDb, long lId = 0);

    ManageReferenceComboBoxC* GetComboBox() const;
    ODM::DbFeatureRefC& GetSelectedReference(ODM::DbFeatureRefC& oRef) const;
    void Refresh();
    // The box shows the name of the list's current reference.
    void UpdateText();
    // The list read first when it is empty; false when no reference has the name.
    bool SelectName(const StringC& strName);
    bool SelectNext(bool bUpdate);
    bool SelectPrevious(bool bUpdate);
    void SelectEnd(bool bLast, bool bUpdate);
};
} // namespace STO

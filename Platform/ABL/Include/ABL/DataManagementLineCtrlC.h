#pragma once
#include "Common/StringC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's line choice: one of a job's line features (those whose geometry is a
// polyline, in the job's order), listed by id. Choosing one announces EVT_ChoiceChanged.
class DataManagementLineCtrlC : public GUI::ComboLineCtrlC
{
public:
    // The job may be null while no job is open; the list is then empty.
    explicit DataManagementLineCtrlC(ODM::DbDatabaseC* poJob, long lId = 0);

    // The chosen line; false, the reference unbound, when none is chosen.
    bool GetSelectedFeatureRef(ODM::DbObjectC& oFeature) const;
    // Chooses the line of that id; false, the choice kept, when the job has none.
    bool SelectFeatureId(const StringC& strId);
    // Reads the job's lines anew; the line chosen stays chosen while it is there.
    void ReloadList();

private:
    ODM::DbDatabaseC* m_poJob;
    std::vector<ODM::DbObjectC> m_vecLines;
};
} // namespace ABL

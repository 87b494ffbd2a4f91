#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's point-id line: the id of a point of a job, typed by the user. With a
// job, only the id of one of its points is taken (or none, an empty text); taking an id
// announces EVT_ChoiceChanged, as choosing a point does.
class DataManagementPointCtrlC : public GUI::ComboLineCtrlC
{
public:
    // The job whose points the line offers; it may be null while no job is open.
    explicit DataManagementPointCtrlC(ODM::DbDatabaseC* poJob, long lId = 0);

    ODM::DbDatabaseC* GetJob() const { return m_poJob; }
    bool OnTextEntered(const StringC& strText) override;
    // The script's SELECT <point id> takes a point whose id is that number.
    bool OnSelectKey(long lPointId) override;

private:
    bool IsPointOfJob(const StringC& strId) const;

    ODM::DbDatabaseC* m_poJob;
};
} // namespace ABL

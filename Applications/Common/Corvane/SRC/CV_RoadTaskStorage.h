#pragma once
#include "CV_LastUsedItem.h"
#include "ODM/DbObjectC.h"

#include <string>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
class ObjectWizardModelC;

// The road tasks of the object wizard model in the task job (the road job, the DTM job
// for the DTM check): one "RoadTask" record each, under the road application's object
// of that job. It lists them by name and by last use, finds free names, loads a task
// into the model's task data, stores the task data back and deletes tasks. The lists are
// kept until the model drops them (a reset) or a reload is forced.
class RoadTaskStorageC
{
public:
    enum ListE : long
    {
        LIST_ByName = 1,
        LIST_ByLastUse = 2
    };

    explicit RoadTaskStorageC(ObjectWizardModelC& oModel);

    bool OpenApplicationObject();
    bool LoadAllTasks(bool bForce);
    unsigned short GetTaskCount() const;
    // Null for an index not below the count and (reported) for another list.
    TaskItemC* GetTaskItem(unsigned short unIndex, long lList) const;

    // The first name of the form <task type text><number> that no task has.
    void GetNewTaskName(StringC& strName) const;
    // Names compare ignoring case.
    bool TaskNameExists(const StringC& strName) const;
    bool SelectTaskByName(const StringC& strName);

    bool LoadTask(unsigned long ulRecordId);
    // With bUpdate the current task's record is rewritten, else a new record is made.
    bool StoreTask(bool bUpdate);
    // The measuring's defined chainage, increment and stake offsets into the current
    // task; true without writing when there is no current task.
    bool StoreSetoutValues();
    bool DeleteTask(unsigned long ulRecordId);

    unsigned long GetCurrentTaskId() const;
    void SetCurrentTaskId(unsigned long ulRecordId);
    // Releases both lists; the next LoadAllTasks reads them again.
    void ClearLists();

private:
    ODM::DbDatabaseC* GetTaskJob() const;
    std::string GetShortName() const;
    // The short name and the time stamp that make a record's code.
    std::string MakeCode(double dNow) const;
    void AddItem(const class DbRoadTaskAccessorC& oAccessor, const std::string& strCode, unsigned long ulId,
                 double dTimeStamp);

    ObjectWizardModelC& m_oModel;
    ODM::DbObjectC m_oApplication;
    std::vector<TaskItemPtrT> m_vByName;
    std::vector<TaskItemPtrT> m_vByLastUse;
};
} // namespace CV

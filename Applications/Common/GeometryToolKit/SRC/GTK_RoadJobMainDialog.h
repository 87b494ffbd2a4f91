#pragma once
#include "Common/StringC.h"
#include "GUI/TableDialogC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class DatabaseDynListC;
}

namespace GTK
{
class RoadJobsModelC;

// The table of the road jobs of one memory device and job-list kind in the road-job
// management. It announces on its subject that it came onto the screen; a row confirmed
// in the table confirms the management's choice.
class RoadJobMainDialogC : public OBS::CommandC, public GUI::TableDialogC
{
public:
    // Announced (argument 0) when the dialog is activated.
    static constexpr long NTF_Activated = 5105;

    RoadJobMainDialogC(unsigned long ulDevice, short nJobListKind);
    ~RoadJobMainDialogC() override;

    void SetRoadJobsModel(RoadJobsModelC* poModel) { m_pRoadJobsDataModel = poModel; }
    OBS::SubjectC& GetSubject() { return m_oSubject; }
    unsigned long GetDevice() const { return m_eDevice; }
    ABL::DatabaseDynListC* GetDatabaseList() const { return m_pDatabaseList; }
    StringC GetSelectedJobName() const;
    // False when the job is not deleted (the user was told why): the row stays.
    bool DeleteSelectedJob();
    // False when the list has no job of that name.
    bool SelectJob(const StringC& strName);

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    // The list's notifications (OnListNotify).
    void Execute(long lEventId, long lArgument) override;

private:
    ABL::DatabaseDynListC* m_pDatabaseList; // the dialog's table, owned by the dialog
    RoadJobsModelC* m_pRoadJobsDataModel = nullptr;
    unsigned long m_eDevice;
    OBS::SubjectC m_oSubject;
};
} // namespace GTK

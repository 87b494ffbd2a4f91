#pragma once
#include "GUI/TableDialogC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class DatabaseDynListC;
class JobsModelC;
} // namespace ABL

namespace CV
{
// The road jobs of one storage device, in the road-job management: a confirmed row
// continues with its job, and the delete key is offered for every job but the one the
// framework has active.
class RoadJobMainDialogC : public OBS::CommandC, public GUI::TableDialogC
{
public:
    // The list argument is handed on to the list; the list takes the job sub-kind from the
    // job configuration, the sub-kind given here is not used.
    RoadJobMainDialogC(unsigned long ulDevice, bool bNoneRow, long lListArgument, long lJobSubKind);
    ~RoadJobMainDialogC() override;

    void Execute(long lEventId, long lArgument) override { OnListEvent(this, lEventId); }
    void OnDialogCreated() override;
    // The list shows what the management had it read last.
    void OnDialogActivated() override {}

    void SetJobsModel(ABL::JobsModelC* poModel) { m_pRoadJobsDataModel = poModel; }
    // The framework's refresh stays as it is; this one reads the device again, and the rows
    // are built anew whatever the flag.
    using GUI::TableDialogC::Refresh;
    void Refresh(bool bRedraw);
    StringC GetSelectedRoadJob() const;
    void SelectRoadJob(const StringC& strJobName);
    bool DeleteSelectedRoadJob();
    ABL::DatabaseDynListC* GetDatabaseList() const { return m_pDatabaseList; }
    unsigned long GetDevice() const { return m_eDevice; }

    static void OnListEvent(RoadJobMainDialogC* poDialog, long lEvent);

private:
    ABL::DatabaseDynListC* m_pDatabaseList = nullptr; // the dialog's table
    ABL::JobsModelC* m_pRoadJobsDataModel = nullptr;
    unsigned long m_eDevice;
};
} // namespace CV

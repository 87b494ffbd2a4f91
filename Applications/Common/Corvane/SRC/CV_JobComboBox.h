#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"
#include "ODM/JobInfoC.h"

#include <vector>

namespace CV
{
class JobConfigI;
class RoadJobManagementControllerC;

// The road-job combo box: the jobs of one storage device that belong to a job application
// type (the road jobs for 10040), one entry per job. Opening its list (ENTER, or the list
// key of its line) runs the road-job management as its sub-controller 0, whose choice of
// device and job it takes over. What the user chose goes into the active configuration's
// job configuration, and an opened job is registered with the framework.
class JobComboBoxC : public OBS::CommandC, public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    JobComboBoxC() = default;
    ~JobComboBoxC() override;

    // The list key of the box's line opens the management.
    void Execute(long lEventId, long lArgument) override;

    // Lists the jobs of that application type, from the device of its job configuration,
    // and selects the job chosen there.
    void SetJobApplType(long lJobApplType);
    long GetJobApplType() const { return m_lJobApplType; }
    // Lists the jobs of another device.
    void SetDevice(unsigned long ulDevice);
    unsigned long GetSelectedDevice() const { return m_ulDevice; }
    bool HasJobList() const { return m_bHasJobList; }
    // Empty while the box shows no job.
    StringC GetSelectedJobName() const;

    // Fills the entries from the device anew, keeping the job selected when it is there.
    void Refresh() override;

    // Stores the choice into the active configuration's job configuration, opens the job
    // and registers it (nothing happens without a job list). False when there is no job
    // configuration or the job cannot be opened.
    bool StoreJobConfig();

    // Runs the road-job management on the box's device, kept between openings while the
    // available devices stay the same; its list dialog, null when it cannot be opened.
    GUI::TableDialogC* OpenJobManagement(bool bNoneRow);
    GUI::TableDialogC* GetListDialog() override { return OpenJobManagement(false); }
    // The management ended: the box shows its device and job (the chosen one after CONT,
    // the one shown before after ESC and QUIT).
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    RoadJobManagementControllerC* GetJobManagement() const;

private:
    // The job configuration of the application type whose jobs the box lists.
    JobConfigI* GetListedJobConfig() const;
    void FillEntries(const StringC& strSelect);

    long m_lJobApplType = 0;
    unsigned long m_ulDevice = 0;
    bool m_bHasJobList = false;
    std::vector<ODM::JobInfoC> m_vJobs;
    // The devices that were there when the management was made.
    unsigned long m_ulAvailableDevices = 0;
};
} // namespace CV

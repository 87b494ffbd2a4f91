#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "ODM/JobInfoC.h"

#include <vector>

namespace CV
{
class JobConfigI;

// The road-job combo box: the jobs of one storage device that belong to a job application
// type (the road jobs for 10040), one entry per job. What the user chose goes into the
// active configuration's job configuration, and an opened job becomes the framework's job
// of the configuration's kind.
class JobComboBoxC : public GUI::ComboBoxDynCtrlC
{
public:
    JobComboBoxC() = default;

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

    // Stores the choice into the active configuration's job configuration and opens the
    // job (nothing happens without a job list). False when there is no job configuration
    // or the job cannot be opened.
    bool StoreJobConfig();

private:
    // The job configuration of the application type whose jobs the box lists.
    JobConfigI* GetListedJobConfig() const;
    void FillEntries(const StringC& strSelect);

    long m_lJobApplType = 0;
    unsigned long m_ulDevice = 0;
    bool m_bHasJobList = false;
    std::vector<ODM::JobInfoC> m_vJobs;
};
} // namespace CV

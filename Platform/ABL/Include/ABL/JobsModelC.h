#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "ODM/JobInfoC.h"

namespace ABL
{
// The model of a job management: the device and job chosen in it, and the device and job
// that were configured when it was opened (what a quit returns to).
class JobsModelC : public GUI::ModelC
{
public:
    JobsModelC() = default;

    unsigned long GetDevice() const { return m_ulDevice; }
    void SetDevice(unsigned long ulDevice) { m_ulDevice = ulDevice; }
    const StringC& GetJobName() const { return m_strJobName; }
    void SetJobName(const StringC& strJobName) { m_strJobName = strJobName; }
    // The chosen job as the job list knows it; null while none was chosen.
    const ODM::JobInfoC* GetJobInfo() const { return m_bHasJobInfo ? &m_oJobInfo : nullptr; }
    void SetJobInfo(const ODM::JobInfoC* poJobInfo);

    unsigned long GetInitialDevice() const { return m_ulInitialDevice; }
    void SetInitialDevice(unsigned long ulDevice) { m_ulInitialDevice = ulDevice; }
    const StringC& GetInitialJobName() const { return m_strInitialJobName; }
    void SetInitialJobName(const StringC& strJobName) { m_strInitialJobName = strJobName; }
    // The initial job: its name on the initial device.
    ODM::JobInfoC GetInitialJobInfo() const { return ODM::JobInfoC(m_strInitialJobName, m_ulInitialDevice); }

private:
    unsigned long m_ulDevice = 0;
    StringC m_strJobName;
    ODM::JobInfoC m_oJobInfo;
    bool m_bHasJobInfo = false;
    unsigned long m_ulInitialDevice = 0;
    StringC m_strInitialJobName;
};
} // namespace ABL

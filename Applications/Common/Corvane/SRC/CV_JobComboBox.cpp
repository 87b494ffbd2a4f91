#include "CV_JobComboBox.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The framework's job kind of a job configuration: its sub-kind + 2.
long FrameworkJobKind(long lSubKind)
{
    if (lSubKind < 1 || lSubKind > 3)
    {
        UTL_ASSERT_TEXT("false");
        lSubKind = 1;
    }
    return lSubKind + 2;
}
} // namespace

JobConfigI* JobComboBoxC::GetListedJobConfig() const
{
    ConfigI* poConfig = ConfigContainerC::Instance()->FindConfig(m_lJobApplType);
    return poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
}

void JobComboBoxC::SetJobApplType(long lJobApplType)
{
    m_lJobApplType = lJobApplType;
    const JobConfigI* poJobConfig = GetListedJobConfig();
    m_ulDevice = poJobConfig == nullptr ? ABL::AppSystemInfoC::Instance()->GetDefaultDevice() : poJobConfig->GetDevice();
    FillEntries(poJobConfig == nullptr ? StringC() : poJobConfig->GetJobInfo().GetJobName());
}

void JobComboBoxC::SetDevice(unsigned long ulDevice)
{
    m_ulDevice = ulDevice;
    FillEntries(GetSelectedJobName());
}

void JobComboBoxC::Refresh()
{
    FillEntries(GetSelectedJobName());
}

void JobComboBoxC::FillEntries(const StringC& strSelect)
{
    RemoveAll();
    m_vJobs.clear();
    const JobConfigI* poJobConfig = GetListedJobConfig();
    m_bHasJobList = poJobConfig != nullptr;
    if (!m_bHasJobList)
    {
        return;
    }
    m_vJobs = ABL::AppSystemInfoC::Instance()->ListJobs(m_ulDevice, poJobConfig->GetJobSubKind());
    for (size_t n = 0; n < m_vJobs.size(); ++n)
    {
        if (AddItem(m_vJobs[n].GetJobName(), static_cast<short>(n)) == NO_ENTRY)
        {
            break; // more jobs than a box can show
        }
    }
    SelectText(strSelect);
}

StringC JobComboBoxC::GetSelectedJobName() const
{
    const short nId = GetSelectedId();
    if (!HasSelection() || nId < 0 || static_cast<size_t>(nId) >= m_vJobs.size())
    {
        return StringC();
    }
    return m_vJobs[static_cast<size_t>(nId)].GetJobName();
}

bool JobComboBoxC::StoreJobConfig()
{
    if (!m_bHasJobList)
    {
        return false;
    }
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (!UTL_VERIFY(poJobConfig))
    {
        return false;
    }
    poJobConfig->ClearModified();
    poJobConfig->SetDevice(m_ulDevice);
    poJobConfig->SetNoJob(!HasSelection());
    poJobConfig->SetJobName(GetSelectedJobName());
    const bool bOpened = UTL_VERIFY(poJobConfig->Open());
    if (poJobConfig->GetDatabase() != nullptr)
    {
        const long lKind = FrameworkJobKind(poJobConfig->GetJobSubKind());
        ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
        poFramework->SetJob(lKind, poJobConfig->GetDatabase(), poJobConfig->GetJobInfo(), m_ulDevice);
        poFramework->NotifyJobChanged(lKind);
    }
    return bOpened;
}
} // namespace CV

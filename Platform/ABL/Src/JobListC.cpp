/*
 * Takes a snapshot of the jobs on a device at construction and answers name lookups from it,
 * ignoring case; jobs created later are not seen.
 */
#include "ABL/JobListC.h"

#include "ABL/AppSystemInfoC.h"

#include <algorithm>

namespace ABL
{
JobListC::JobListC(unsigned long ulDevice, long lSubKind)
    : m_vecJobs(AppSystemInfoC::Instance()->ListJobs(ulDevice, lSubKind))
{
}

bool JobListC::Contains(const StringC& strName) const
{
    return std::any_of(m_vecJobs.begin(), m_vecJobs.end(),
                       [&strName](const ODM::JobInfoC& oJob) { return oJob.GetName().CompareNoCase(strName) == 0; });
}
} // namespace ABL

#pragma once
#include "Common/StringC.h"
#include "ODM/JobInfoC.h"

#include <vector>

namespace ABL
{
// The jobs of one sub-kind on a memory device, by name, as the framework lists them
// (AppSystemInfoC::ListJobs); empty for a device that cannot be read.
class JobListC
{
public:
    JobListC(unsigned long ulDevice, long lSubKind);

    const std::vector<ODM::JobInfoC>& GetJobs() const { return m_vecJobs; }
    // A job of that name, in any letter case: a device keeps no two jobs whose names
    // differ only so.
    bool Contains(const StringC& strName) const;

private:
    std::vector<ODM::JobInfoC> m_vecJobs;
};
} // namespace ABL

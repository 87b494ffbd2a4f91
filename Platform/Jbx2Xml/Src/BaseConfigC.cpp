/*
 * Keeps an export's settings apart from the state of a run: a copy takes over the job info, output
 * names and data kinds, but not the open job or the counts.
 */
#include "EXP/BaseConfigC.h"

namespace EXP
{
BaseConfigC::BaseConfigC(const BaseConfigC& oOther) : BaseConfigSharedC(oOther)
{
    CopySettings(oOther);
}

BaseConfigC& BaseConfigC::operator=(const BaseConfigC& oOther)
{
    if (this != &oOther)
    {
        BaseConfigSharedC::operator=(oOther);
        // An open job would still be that of the old job info, so it is closed before the new
        // settings arrive.
        Reset();
        CopySettings(oOther);
    }
    return *this;
}

void BaseConfigC::CopySettings(const BaseConfigC& oOther)
{
    m_oJobInfo = oOther.m_oJobInfo;
    m_strOutputFileName = oOther.m_strOutputFileName;
    m_strOutputPath = oOther.m_strOutputPath;
    m_abDataKinds = oOther.m_abDataKinds;
}

void BaseConfigC::Reset()
{
    m_oJob.Close();
    m_oStatistics = StatisticsS();
}

void BaseConfigC::SetDataKind(int nIndex, bool bOn)
{
    if (nIndex >= 0 && nIndex < DATA_KIND_COUNT)
    {
        m_abDataKinds[static_cast<size_t>(nIndex)] = bOn;
    }
}

bool BaseConfigC::GetDataKind(int nIndex) const
{
    return nIndex >= 0 && nIndex < DATA_KIND_COUNT && m_abDataKinds[static_cast<size_t>(nIndex)];
}

void BaseConfigC::SetJobOpened(bool bOpened)
{
    // Closing first lets a second call open afresh.
    m_oJob.Close();
    if (bOpened)
    {
        m_oJob.Open(m_oJobInfo.GetName(), m_oJobInfo.GetDevice());
    }
}
} // namespace EXP

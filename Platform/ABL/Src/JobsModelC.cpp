/*
 * Stores a copy of the job info, or a default one for null.
 */
#include "ABL/JobsModelC.h"

namespace ABL
{
void JobsModelC::SetJobInfo(const ODM::JobInfoC* poJobInfo)
{
    m_bHasJobInfo = poJobInfo != nullptr;
    m_oJobInfo = m_bHasJobInfo ? *poJobInfo : ODM::JobInfoC();
}
} // namespace ABL

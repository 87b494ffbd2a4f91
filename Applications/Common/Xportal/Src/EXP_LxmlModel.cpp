#include "EXP_LxmlModel.h"

namespace EXP
{
void LxmlModelC::SetJobDataBaseInfo(const ODM::JobInfoC* poInfo)
{
    if (poInfo == nullptr)
    {
        m_oJob.reset();
    }
    else
    {
        m_oJob = *poInfo;
    }
}
} // namespace EXP

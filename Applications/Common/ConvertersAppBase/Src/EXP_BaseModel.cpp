#include "EXP_BaseModel.h"

namespace EXP
{
void BaseModelC::SetJobDataBaseInfo(const ODM::JobInfoC* poInfo)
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

#include "ABL/SystemStateC.h"

namespace ABL
{
SystemStateC* SystemStateC::Instance()
{
    static SystemStateC s_oState;
    return &s_oState;
}

void SystemStateC::SetPreselectedTask(char cCode, const std::vector<PreselectedObjectS>& vObjects,
                                      const TaskParametersS& oParameters)
{
    m_cTaskCode = cCode;
    m_vObjects = vObjects;
    m_oParameters = oParameters;
}

void SystemStateC::ResetTask(int nMode)
{
    m_cTaskCode = 0;
    m_vObjects.clear();
}

void SystemStateC::ResetTaskJobs()
{
    m_oParameters = TaskParametersS();
}

void SystemStateC::UnlockActiveMeasSys()
{
    if (m_nMeasSysLocks > 0)
    {
        --m_nMeasSysLocks;
    }
}
} // namespace ABL

/*
 * Holds at most one lock on the active measuring system, however often it is activated, and gives
 * it back on deactivation or destruction.
 */
#include "ABL/LockActiveMeasSysC.h"

#include "ABL/SystemStateC.h"

namespace ABL
{
LockActiveMeasSysC::~LockActiveMeasSysC()
{
    OnApplicationDeactivated();
}

void LockActiveMeasSysC::OnApplicationActivated()
{
    if (!m_bLocked)
    {
        SystemStateC::Instance()->LockActiveMeasSys();
        m_bLocked = true;
    }
}

void LockActiveMeasSysC::OnApplicationDeactivated()
{
    if (m_bLocked)
    {
        SystemStateC::Instance()->UnlockActiveMeasSys();
        m_bLocked = false;
    }
}
} // namespace ABL

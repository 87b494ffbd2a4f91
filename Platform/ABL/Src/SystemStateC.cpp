/*
 * Keeps application-wide state in a single instance: the active sensor, a preselected task, locks,
 * display masks, capabilities and query answers. Changes of sensor and display masks are announced
 * to observers, the others are just stored. Job locks, capabilities and true answers are sets, in
 * which a missing entry means no.
 */
#include "ABL/SystemStateC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DisplayMaskName.h"
#include "GUI/AppManagerC.h"

#include <algorithm>

namespace ABL
{
SystemStateC* SystemStateC::Instance()
{
    static SystemStateC s_oState;
    return &s_oState;
}

void SystemStateC::SetMeasSensor(MeasSensorE eSensor)
{
    // Choosing the active sensor again announces nothing.
    if (eSensor == m_eMeasSensor)
    {
        return;
    }
    // Stored before the announcements, so that whoever hears them reads the new sensor.
    m_eMeasSensor = eSensor;
    m_oMeasSysSubject.Notify(EVT_MeasSysChanged, eSensor);
    GUI::AppManagerC::Instance().AnnounceMeasSysChanged(eSensor);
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
    // The task parameters are kept here; ResetTaskJobs clears those.
    m_cTaskCode = 0;
    m_vObjects.clear();
    m_oTaskPosition = GMP::Point3DC();
}

void SystemStateC::ResetTaskJobs()
{
    m_oParameters = TaskParametersS();
}

void SystemStateC::UnlockActiveMeasSys()
{
    // Stops at 0, so that one unlock too many cannot cancel a later lock.
    if (m_nMeasSysLocks > 0)
    {
        --m_nMeasSysLocks;
    }
}

bool SystemStateC::IsMeasJobLocked() const
{
    return IsJobLocked(AppSystemInfoC::JM_MeasJob);
}

bool SystemStateC::IsDataJobLocked() const
{
    return IsJobLocked(AppSystemInfoC::JM_DataJob);
}

void SystemStateC::SetJobLocked(long lKind, bool bLocked)
{
    // Job locks are not counted: a kind locked twice is free after one unlock.
    if (bLocked)
    {
        m_setLockedJobKinds.insert(lKind);
    }
    else
    {
        m_setLockedJobKinds.erase(lKind);
    }
}

void SystemStateC::SetDisplayMasks(const std::vector<StringC>& vstrNames)
{
    m_vstrDisplayMasks = vstrNames;
    GetDisplayMaskNotifier().Notify(EVT_DisplayMasksChanged, 0);
}

bool SystemStateC::HasDisplayMask(const StringC& strName) const
{
    return std::find(m_vstrDisplayMasks.begin(), m_vstrDisplayMasks.end(), strName) != m_vstrDisplayMasks.end();
}

bool SystemStateC::HasCapability(unsigned long ulFirstId, unsigned long ulLastId) const
{
    // Finds the smallest capability not below the first id, so one comparison settles the
    // inclusive range. With 5 and 20 set, 10 to 15 finds 20 and fails, while 10 to 20 succeeds.
    const auto it = m_sulCapabilities.lower_bound(ulFirstId);
    return it != m_sulCapabilities.end() && *it <= ulLastId;
}

void SystemStateC::SetCapability(unsigned long ulId, bool bAvailable)
{
    if (bAvailable)
    {
        m_sulCapabilities.insert(ulId);
    }
    else
    {
        m_sulCapabilities.erase(ulId);
    }
}
bool SystemStateC::IsAbortRequested()
{
    // 0 means that no abort is pending.
    if (m_ulAbortCountdown == 0)
    {
        return false;
    }
    // Each call uses up one step: a countdown of 3 answers false, false, true, and false from then
    // on.
    return --m_ulAbortCountdown == 0;
}

void SystemStateC::SetQueryAnswer(int nQuery, bool bAnswer)
{
    if (bAnswer)
    {
        m_setTrueQueries.insert(nQuery);
    }
    else
    {
        m_setTrueQueries.erase(nQuery);
    }
}
} // namespace ABL

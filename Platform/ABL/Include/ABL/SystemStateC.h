#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "OBS/SubjectC.h"

#include <set>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// A task chosen before an application starts: the object (line or stringline) by its
// unique id and the job that holds it.
struct PreselectedObjectS
{
    unsigned long ulUniqueId = 0;
    ODM::DbDatabaseC* poJob = nullptr;
};

// The framework's parameters of a preselected task.
struct TaskParametersS
{
    bool bUseDtm = false;
    bool bUseRoadJob = false;
    StringC strDtmName;
    unsigned long ulLayerIndex = 0;
};

// The framework's system state: the preselected task (a one-character code, 0 when
// none, its objects and parameters), the lock of the active measuring system and the
// locks of the current jobs.
class SystemStateC
{
public:
    // The sensor the active measuring system measures with, by the measuring-system numbers
    // the applications ask for (IsMeasSysActive).
    enum MeasSensorE
    {
        SENSOR_None = 0,
        SENSOR_GNSS = 1,
        SENSOR_TPS = 2
    };

    static SystemStateC* Instance();

    MeasSensorE GetMeasSensor() const { return m_eMeasSensor; }
    // A change of the sensor is announced on the measuring-system subject (EVT_MeasSysChanged
    // with the new sensor), so that a running task switches to the other system's controller.
    void SetMeasSensor(MeasSensorE eSensor);
    static constexpr long EVT_MeasSysChanged = 1;
    OBS::SubjectC& GetMeasSysSubject() { return m_oMeasSysSubject; }
    // Whether measuring system n (1 GNSS, 2 total station) is the one measuring now.
    bool IsMeasSysActive(int nMeasSys) const { return nMeasSys != SENSOR_None && nMeasSys == m_eMeasSensor; }

    char GetPreselectedTaskCode() const { return m_cTaskCode; }
    // Returned by value: the caller gets its own copy of the list.
    std::vector<PreselectedObjectS> GetPreselectedObjects() const { return m_vObjects; }
    // The objects the application was started with, each with the job that holds it (the
    // preselected objects); empty for a start without a task.
    std::vector<PreselectedObjectS> GetStartedJobs() const { return GetPreselectedObjects(); }
    const TaskParametersS& GetTaskParameters() const { return m_oParameters; }
    // Where the task was chosen (e.g. the point picked on the map); empty when nowhere.
    const GMP::Point3DC& GetTaskPosition() const { return m_oTaskPosition; }
    void SetTaskPosition(const GMP::Point3DC& oPosition) { m_oTaskPosition = oPosition; }
    void SetPreselectedTask(char cCode, const std::vector<PreselectedObjectS>& vObjects,
                            const TaskParametersS& oParameters = TaskParametersS());

    // Leaving a started task: the code and the objects are dropped.
    void ResetTask(int nMode);
    // The task's job parameters are dropped.
    void ResetTaskJobs();

    // Counted: every lock needs its own unlock.
    void LockActiveMeasSys() { ++m_nMeasSysLocks; }
    void UnlockActiveMeasSys();
    bool IsActiveMeasSysLocked() const { return m_nMeasSysLocks > 0; }

    // The current job of a kind (ABL::AppSystemInfoC's job kinds) is locked while another
    // part of the system works in it; pages then must not offer another job of the kind.
    bool IsJobLocked(long lKind) const { return m_setLockedJobKinds.count(lKind) > 0; }
    bool IsMeasJobLocked() const;
    bool IsDataJobLocked() const;
    void SetJobLocked(long lKind, bool bLocked);

    // While the framework blocks updates, changes of the survey model's data are not
    // handled by the screens.
    bool IsUpdateBlocked() const { return m_bUpdateBlocked; }
    // The framework's state queries by number: 1 a scan is running, 2 the instrument can
    // scan (both false unless set); 14 the timer monitoring of measurements is available
    // (true unless set).
    static constexpr int QUERY_TimerMonitoring = 14;
    bool Query(int nQuery) const { return m_setTrueQueries.count(nQuery) != 0; }
    void SetQueryAnswer(int nQuery, bool bAnswer);
    // The instrument's capability word of its information record (bit values 4 and 8
    // together: it scans).
    unsigned long GetCapabilityWord() const { return m_ulCapabilityWord; }
    void SetCapabilityWord(unsigned long ulWord) { m_ulCapabilityWord = ulWord; }
    void SetUpdateBlocked(bool bBlocked) { m_bUpdateBlocked = bBlocked; }

    // Whether the user asked a long run to stop (a key pressed during it). A request made
    // with RequestAbortAfter answers true at that query from then on, once.
    bool IsAbortRequested();
    // The n-th query from now on (n from 1) answers true; 0 withdraws a pending request.
    void RequestAbortAfter(unsigned long ulQueries) { m_ulAbortCountdown = ulQueries; }

    // The display masks the framework offers for the measuring pages, by name.
    const std::vector<StringC>& GetDisplayMasks() const { return m_vstrDisplayMasks; }
    // Announced on the display-mask notifier (ABL::GetDisplayMaskNotifier).
    void SetDisplayMasks(const std::vector<StringC>& vstrNames);
    bool HasDisplayMask(const StringC& strName) const;
    // Whether the instrument reports a capability with an identifier in the range (the
    // laser pointer: CAP_LaserPointerFirst to CAP_LaserPointerLast).
    bool HasCapability(unsigned long ulFirstId, unsigned long ulLastId) const;
    void SetCapability(unsigned long ulId, bool bAvailable);
    static constexpr unsigned long CAP_LaserPointerFirst = 0x3000000;
    static constexpr unsigned long CAP_LaserPointerLast = 0x3000006;

private:
    SystemStateC() = default;

    char m_cTaskCode = 0;
    std::vector<PreselectedObjectS> m_vObjects;
    TaskParametersS m_oParameters;
    GMP::Point3DC m_oTaskPosition;
    int m_nMeasSysLocks = 0;
    std::set<long> m_setLockedJobKinds;
    MeasSensorE m_eMeasSensor = SENSOR_TPS;
    OBS::SubjectC m_oMeasSysSubject;
    bool m_bUpdateBlocked = false;
    std::set<int> m_setTrueQueries{QUERY_TimerMonitoring};
    unsigned long m_ulCapabilityWord = 0;
    unsigned long m_ulAbortCountdown = 0;
    // The simulated instrument comes with three display masks and a laser pointer.
    std::vector<StringC> m_vstrDisplayMasks{StringC(L"Mask 1"), StringC(L"Mask 2"), StringC(L"Mask 3")};
    std::set<unsigned long> m_sulCapabilities{CAP_LaserPointerFirst};
};
} // namespace ABL

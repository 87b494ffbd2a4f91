/*
 * Carries the description of an application object as plain values: DbDatabaseC takes one to
 * create the object and fills one when loading it. The setters check nothing and write nothing to
 * a job.
 */
#pragma once
#include "Common/StringC.h"

namespace ODM
{
// An application's object in a job: the owner of that application's records.
class DbApplicationC
{
public:
    // Application types.
    enum ApplTypeE : long
    {
        AT_Stakeout = 10005,
        AT_ReferenceLine = 10010,
        AT_ReferencePlane = 10035,
        AT_Corvane = 10040,
        AT_AngleRounds = 10090,
        AT_RoadEditor = 10120,
        AT_Steerwise = 10140,
        AT_Rail = 12050,
        AT_XSection = 12100,
        AT_DataManagementDataNew = 12301,
        AT_MX_Road_Importer = 14001,
        AT_Xportal = 14052,
        AT_Seismic_SO = 16000,
        // Has the same value as the next name, so GetType cannot tell the two apart and one switch
        // cannot have a case for both.
        AT_Terravol = 16002,
        AT_SV_Surfaces_Volumes = 16002
    };

    DbApplicationC() = default;
    // Both times stay 0, so an object created from this takes its creation time from the job's
    // clock.
    DbApplicationC(const StringC& strName, long lVersion, long lType)
        : m_strName(strName), m_lVersion(lVersion), m_lType(lType) {}

    const StringC& GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }
    long GetVersion() const { return m_lVersion; }
    void SetVersion(long lVersion) { m_lVersion = lVersion; }
    long GetType() const { return m_lType; }
    // A plain long, so a type that ApplTypeE does not name is kept as well.
    void SetType(long lType) { m_lType = lType; }
    // The application's own flag bits and system information text, kept as given.
    unsigned long GetFlags() const { return m_ulFlags; }
    void SetFlags(unsigned long ulFlags) { m_ulFlags = ulFlags; }
    const StringC& GetSystemInfo() const { return m_strSystemInfo; }
    void SetSystemInfo(const StringC& strInfo) { m_strSystemInfo = strInfo; }
    // 0 when creating: the job's clock.
    double GetCreationTime() const { return m_dCreated; }
    void SetCreationTime(double dTime) { m_dCreated = dTime; }
    double GetModificationTime() const { return m_dModified; }
    // Changes this copy only; DbDatabaseC::SetApplicationModified is the call that works on the
    // job's object.
    void SetModificationTime(double dTime) { m_dModified = dTime; }

private:
    StringC m_strName;
    long m_lVersion = 0;
    long m_lType = 0;
    unsigned long m_ulFlags = 0;
    StringC m_strSystemInfo;
    double m_dCreated = 0.0;
    double m_dModified = 0.0;
};
} // namespace ODM

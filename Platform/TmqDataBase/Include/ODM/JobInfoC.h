#pragma once
#include <string>
#include "Common/StringC.h"

namespace ODM
{
// What is known of a job without opening it: its name, device, file and header.
class JobInfoC
{
public:
    JobInfoC() = default;
    JobInfoC(const StringC& strName, unsigned long ulDevice) : m_strName(strName), m_ulDevice(ulDevice) {}

    const StringC& GetName() const { return m_strName; }
    const StringC& GetJobName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }
    void SetJobName(const StringC& strName) { m_strName = strName; }
    unsigned long GetDevice() const { return m_ulDevice; }
    void SetDevice(unsigned long ulDevice) { m_ulDevice = ulDevice; }
    // The job file (UTF-8 path); empty until the job was found or created.
    const std::string& GetPath() const { return m_strPath; }
    void SetPath(const std::string& strPath) { m_strPath = strPath; }
    const StringC& GetCreator() const { return m_strCreator; }
    void SetCreator(const StringC& strCreator) { m_strCreator = strCreator; }
    const StringC& GetDescription() const { return m_strDescription; }
    void SetDescription(const StringC& strDescription) { m_strDescription = strDescription; }
    short GetSubKind() const { return m_nSubKind; }
    void SetSubKind(short nSubKind) { m_nSubKind = nSubKind; }
    double GetCreationTime() const { return m_dCreated; }
    void SetCreationTime(double dTime) { m_dCreated = dTime; }
    double GetModificationTime() const { return m_dModified; }
    void SetModificationTime(double dTime) { m_dModified = dTime; }
    // A job file that cannot be read as a job, and the job database's reason; its header
    // (sub-kind, creator, times) is then unknown.
    bool IsDamaged() const { return !m_strDamage.empty(); }
    const std::string& GetDamage() const { return m_strDamage; }
    void SetDamage(const std::string& strReason) { m_strDamage = strReason; }

private:
    StringC m_strName;
    unsigned long m_ulDevice = 1;
    std::string m_strPath;
    StringC m_strCreator;
    StringC m_strDescription;
    short m_nSubKind = 0;
    double m_dCreated = 0.0;
    double m_dModified = 0.0;
    std::string m_strDamage;
};
} // namespace ODM

#pragma once
#include "ABL/JobHelperC.h"
#include "EXP/BaseConfigSharedC.h"
#include "ODM/JobInfoC.h"

#include <array>
#include <string>

namespace ODM
{
class DbDatabaseC;
}

namespace EXP
{
// What one run of the writer needs: the job, the target file, the data kinds and the
// shared unit words. Told that the export's job is open, it opens the job itself for
// reading, and holds it until it is reset.
class BaseConfigC : public BaseConfigSharedC
{
public:
    static constexpr int DATA_KIND_COUNT = 10;

    // The five counters of a run: points; lines and areas; set-ups; observations;
    // surfaces and alignments.
    struct StatisticsS
    {
        std::array<long, 5> m_alCounters{};
    };

    BaseConfigC() = default;
    BaseConfigC(const BaseConfigC& oOther);
    BaseConfigC& operator=(const BaseConfigC& oOther);
    ~BaseConfigC() override = default;

    // True while a job is held open.
    bool IsActive() const { return m_oJob.IsOpen(); }
    // Closes the job and forgets the run's statistics; the settings stay.
    void Reset();

    void SetJobDbPath(const std::string& strPath) { m_strJobDbPath = strPath; }
    const std::string& GetJobDbPath() const { return m_strJobDbPath; }
    void SetJobInfo(const ODM::JobInfoC& oInfo) { m_oJobInfo = oInfo; }
    const ODM::JobInfoC& GetJobInfo() const { return m_oJobInfo; }
    void SetOutputFileName(const std::string& strName) { m_strOutputFileName = strName; }
    const std::string& GetOutputFileName() const { return m_strOutputFileName; }
    void SetOutputPath(const std::string& strPath) { m_strOutputPath = strPath; }
    const std::string& GetOutputPath() const { return m_strOutputPath; }
    void SetWriterText1(const std::string& strText) { m_strWriterText1 = strText; }
    void SetWriterText2(const std::string& strText) { m_strWriterText2 = strText; }
    void SetWriterNumber(long lNumber) { m_lWriterNumber = lNumber; }
    void SetApplicationType(long lType) { m_lApplicationType = lType; }
    long GetApplicationType() const { return m_lApplicationType; }
    void SetDataKind(int nIndex, bool bOn);
    bool GetDataKind(int nIndex) const;
    // bOpened: the export opened the job; the configuration then opens it for itself, and
    // the job counts as opened only when that worked too.
    void SetJobOpened(bool bOpened);
    bool IsJobOpened() const { return m_oJob.IsOpen(); }
    // The value passes unchanged through the framework's conversion.
    double GetConversionValue(int nIndex) const { return nIndex == 0 ? m_dConversionValue : 0.0; }
    void SetConversionValue(double dValue) { m_dConversionValue = dValue; }

    // The open job's database; null while no job is open.
    ODM::DbDatabaseC* GetFilterDatabase() const { return m_oJob.GetDatabase(); }
    const StatisticsS& GetStatistics() const { return m_oStatistics; }
    StatisticsS& GetStatistics() { return m_oStatistics; }

private:
    void CopySettings(const BaseConfigC& oOther);

    std::string m_strJobDbPath;
    ODM::JobInfoC m_oJobInfo;
    std::string m_strOutputFileName;
    std::string m_strOutputPath;
    std::string m_strWriterText1;
    std::string m_strWriterText2;
    long m_lWriterNumber = 0;
    long m_lApplicationType = 0;
    std::array<bool, DATA_KIND_COUNT> m_abDataKinds{};
    double m_dConversionValue = 0.0;
    // Each copy opens the job for itself; none shares another's.
    ABL::JobHelperC m_oJob;
    StatisticsS m_oStatistics;
};
} // namespace EXP

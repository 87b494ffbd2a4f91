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
        // Points left out as the job's grid cannot give them.
        long m_lPointsLeftOut = 0;
    };

    BaseConfigC() = default;
    BaseConfigC(const BaseConfigC& oOther);
    BaseConfigC& operator=(const BaseConfigC& oOther);
    ~BaseConfigC() override = default;

    // True while a job is held open.
    bool IsActive() const { return m_oJob.IsOpen(); }
    // Closes the job and forgets the run's statistics; the settings stay.
    void Reset();

    void SetJobInfo(const ODM::JobInfoC& oInfo) { m_oJobInfo = oInfo; }
    const ODM::JobInfoC& GetJobInfo() const { return m_oJobInfo; }
    void SetOutputFileName(const std::string& strName) { m_strOutputFileName = strName; }
    const std::string& GetOutputFileName() const { return m_strOutputFileName; }
    void SetOutputPath(const std::string& strPath) { m_strOutputPath = strPath; }
    const std::string& GetOutputPath() const { return m_strOutputPath; }
    void SetDataKind(int nIndex, bool bOn);
    bool GetDataKind(int nIndex) const;
    // bOpened: the export opened the job; the configuration then opens it for itself, and
    // the job counts as opened only when that worked too.
    void SetJobOpened(bool bOpened);
    bool IsJobOpened() const { return m_oJob.IsOpen(); }

    // The open job's database; null while no job is open.
    ODM::DbDatabaseC* GetFilterDatabase() const { return m_oJob.GetDatabase(); }
    const StatisticsS& GetStatistics() const { return m_oStatistics; }
    StatisticsS& GetStatistics() { return m_oStatistics; }

private:
    void CopySettings(const BaseConfigC& oOther);

    ODM::JobInfoC m_oJobInfo;
    std::string m_strOutputFileName;
    std::string m_strOutputPath;
    std::array<bool, DATA_KIND_COUNT> m_abDataKinds{};
    // Each copy opens the job for itself; none shares another's.
    ABL::JobHelperC m_oJob;
    StatisticsS m_oStatistics;
};
} // namespace EXP

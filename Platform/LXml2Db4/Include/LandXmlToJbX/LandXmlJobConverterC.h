#pragma once
#include "LandXmlToJbX/ConverterI.h"
#include "LandXmlToJbX/LandXmlDesignC.h"

#include <memory>
#include <optional>
#include <string>

namespace LandXmlToJbX
{
// The converter behind CreateLandXmlJobConverter: reads the file completely first, then
// writes it into the target job inside one transaction, so that a file that cannot be
// taken leaves the job as it was; a named-jobs run writes each job in its own. Writes its log "LandXml2Jbx.log" beside the input file.
class LandXmlJobConverterC final : public ConverterI
{
public:
    static constexpr const char* LOG_FILE_NAME = "LandXml2Jbx.log";

    void Release() override;
    void SetInputFile(const char* pszPath) override;
    void SetTargetJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName) override;
    bool Convert() override;
    void SetReplaceDesign(bool bReplace) override { m_bReplaceDesign = bReplace; }
    // What is read depends on the kind, the surface switch and the tolerances, so each of
    // them drops a design read before.
    void SetProgress(ProgressI* poProgress, int nKind) override;
    void SetImportSurfaces(bool bImport) override;
    void SetGeometryTolerance(double dTolerance) override;
    void SetConnectionTolerance(double dTolerance) override;
    long GetElementCount() override;
    const std::vector<StringC>* GetJobNames(const char* pszPath) override;
    void AssignJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName) override;
    void Stop() override { m_bStopped = true; }
    long CountHeldPointIds() override;
    void SetSkipHeldPointIds(bool bSkip) override { m_bSkipHeldPoints = bSkip; }
    void SetInputText(const std::string& strText, const char* pszLogPath) override;

    // Where the log goes instead of beside the input file (a design may lie where nothing
    // should be written).
    void SetLogPath(const std::string& strPath) { m_strLogPath = strPath; }
    // What the design read leaves out or merges of the file; none before it is read.
    std::vector<std::string> GetNotes() const;

private:
    const LandXmlDesignC& ReadDesign();
    long CountElements(const LandXmlDesignC& oDesign) const;
    struct AssignedJobS
    {
        StringC strName;
        ODM::DbDatabaseC* poDatabase = nullptr;
    };
    // The open jobs assigned to the file's names, in the order of the names.
    std::vector<AssignedJobS> AssignedJobs() const;
    void NotifyDataRead(const LandXmlDesignC& oDesign);
    void WriteNamedJobs(const LandXmlDesignC& oDesign);
    void WriteDesign(const LandXmlDesignC& oDesign);
    void Notify(int nElementType);
    void WriteLog(const std::string& strLevel, const std::string& strText) const;
    std::string LogPath() const;

    std::string m_strPath;
    // The text given in place of a file; read when there is no file.
    std::optional<std::string> m_oText;
    std::string m_strLogPath;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    StringC m_strJobName;
    ProgressI* m_poProgress = nullptr;
    int m_nKind = KIND_RoadJob;
    bool m_bReplaceDesign = true;
    bool m_bImportSurfaces = true;
    bool m_bStopped = false;
    bool m_bSkipHeldPoints = false;
    double m_dGeometryTolerance = 0.01;
    double m_dConnectionTolerance = 0.01;
    std::unique_ptr<LandXmlDesignC> m_poDesign;
    std::vector<StringC> m_vecJobNames;
    std::vector<AssignedJobS> m_vecAssigned;
};
} // namespace LandXmlToJbX

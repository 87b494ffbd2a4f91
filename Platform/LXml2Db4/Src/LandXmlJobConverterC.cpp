/*
 * Runs one conversion: it takes the input, the options and the target, has the input read into a
 * design and writes that design into job databases inside transactions. ReadDesign reads on first
 * need and keeps the result, so counting elements, listing names and converting share one parse;
 * setters that change what a read would give drop the kept design. Progress goes through Notify,
 * which also ends a run by an exception once a stop is asked for. Convert needs an input and,
 * except for named jobs, an open target database.
 */
#include "LandXmlToJbX/LandXmlJobConverterC.h"

#include "LandXmlToJbX/JobWriterC.h"
#include "LandXmlToJbX/LandXmlReaderC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <ctime>
#include <fstream>
#include <new>
#include <stdexcept>

namespace LandXmlToJbX
{
// The object deletes itself, so it must come from new, as CreateLandXmlJobConverter makes it, and
// must not be touched after this call.
void LandXmlJobConverterC::Release()
{
    delete this;
}

void LandXmlJobConverterC::SetInputFile(const char* pszPath)
{
    m_strPath = pszPath ? pszPath : "";
    // ReadDesign takes the text whenever one is set, so the text has to go before the path can
    // count.
    m_oText.reset();
    m_poDesign.reset();
}

void LandXmlJobConverterC::SetInputText(const std::string& strText, const char* pszLogPath)
{
    // With the path empty and no log path given, LogPath falls back to the bare log file name,
    // which lies in the working directory.
    m_strPath.clear();
    m_oText = strText;
    m_strLogPath = pszLogPath ? pszLogPath : "";
    m_poDesign.reset();
}

void LandXmlJobConverterC::SetTargetJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName)
{
    // The kept design stays, because the target has no part in what is read.
    m_poDatabase = poDatabase;
    m_strJobName = StringC(pszJobName ? pszJobName : L"");
}

void LandXmlJobConverterC::SetProgress(ProgressI* poProgress, int nKind)
{
    m_poProgress = poProgress;
    m_nKind = nKind;
    // The kind decides which parts of the file ReadDesign asks for, so a design read for one kind
    // does not serve another.
    m_poDesign.reset();
}

void LandXmlJobConverterC::SetImportSurfaces(bool bImport)
{
    m_bImportSurfaces = bImport;
    m_poDesign.reset();
}

void LandXmlJobConverterC::SetGeometryTolerance(double dTolerance)
{
    m_dGeometryTolerance = dTolerance;
    m_poDesign.reset();
}

void LandXmlJobConverterC::SetConnectionTolerance(double dTolerance)
{
    m_dConnectionTolerance = dTolerance;
    m_poDesign.reset();
}

// The reference holds until a setter drops the design. A read that throws keeps nothing, so the
// next call tries again from the start.
const LandXmlDesignC& LandXmlJobConverterC::ReadDesign()
{
    if (!m_poDesign)
    {
        LandXmlReaderC oReader;
        oReader.SetTolerances(m_dGeometryTolerance, m_dConnectionTolerance);
        // A road job without surface import reads just the road design; a data job reads road
        // design and job data together, since alignments count among its lines.
        oReader.SetReadSurfaces(m_nKind == KIND_DtmJob || m_bImportSurfaces);
        oReader.SetReadRoadDesign(m_nKind != KIND_DtmJob && m_nKind != KIND_NamedJobs);
        oReader.SetReadTunnelProfiles(m_nKind == KIND_TunnelJob);
        oReader.SetReadJobData(m_nKind == KIND_DataJob || m_nKind == KIND_NamedJobs);
        m_poDesign = std::make_unique<LandXmlDesignC>(m_oText ? oReader.ReadText(*m_oText) : oReader.ReadFile(m_strPath));
    }
    return *m_poDesign;
}

// The number announced to the progress display and logged at the end; what counts as an element
// follows the kind.
long LandXmlJobConverterC::CountElements(const LandXmlDesignC& oDesign) const
{
    switch (m_nKind)
    {
    case KIND_DtmJob: return static_cast<long>(oDesign.m_vecSurfaces.size());
    case KIND_DataJob:
        return static_cast<long>(oDesign.m_vecPoints.size() + oDesign.m_vecPlanFeatures.size() +
                                 oDesign.m_vecAlignments.size() + oDesign.m_vecSurfaces.size());
    // Counts names with an open database assigned, not the names in the file.
    case KIND_NamedJobs: return static_cast<long>(AssignedJobs().size());
    default: return static_cast<long>(oDesign.m_vecAlignments.size());
    }
}

long LandXmlJobConverterC::GetElementCount()
{
    try
    {
        return CountElements(ReadDesign());
    }
    catch (const std::exception&)
    {
        // Convert reads again and reports the fault.
        return -1;
    }
}

long LandXmlJobConverterC::CountHeldPointIds()
{
    // Without a database no point can be held already, so the answer is 0 and the file is not
    // read; -1 is kept for a failed read.
    if (m_poDatabase == nullptr)
        return 0;
    try
    {
        return JobWriterC(*m_poDatabase).CountHeldPoints(ReadDesign());
    }
    catch (const std::exception&)
    {
        // Convert reads again and reports the fault.
        return -1;
    }
}

const std::vector<StringC>* LandXmlJobConverterC::GetJobNames(const char* pszPath)
{
    // Earlier assignments are forgotten along with the names, so AssignJob has to come after this
    // call. A null path, or the path already set, keeps the present input.
    m_vecJobNames.clear();
    m_vecAssigned.clear();
    if (pszPath != nullptr && m_strPath != pszPath)
        SetInputFile(pszPath);
    // ReadDesign takes its options from m_nKind, so the kind is switched for this read and put
    // back below, also after a failed read.
    const int nKind = m_nKind;
    m_nKind = KIND_NamedJobs;
    try
    {
        for (const std::string& strName : ReadDesign().m_vecCollections)
            m_vecJobNames.push_back(StringC::FromUtf8(strName));
    }
    catch (const std::exception& oError)
    {
        // Convert reads again and reports the fault; a file that cannot be read names none.
        WriteLog("ERROR", oError.what());
    }
    // The design read for the names is read again for another kind.
    if (nKind != KIND_NamedJobs)
        m_poDesign.reset();
    m_nKind = nKind;
    // Points to the converter's own list, which the next call clears and fills again.
    return &m_vecJobNames;
}

void LandXmlJobConverterC::AssignJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName)
{
    const StringC strName(pszJobName ? pszJobName : L"");
    for (AssignedJobS& oAssigned : m_vecAssigned)
        if (oAssigned.strName == strName)
        {
            // A name assigned again changes its database instead of gaining a second entry, so one
            // name does not lead to two writes. Assigning null takes the job out, since
            // AssignedJobs skips it.
            oAssigned.poDatabase = poDatabase;
            return;
        }
    m_vecAssigned.push_back({strName, poDatabase});
}

std::vector<LandXmlJobConverterC::AssignedJobS> LandXmlJobConverterC::AssignedJobs() const
{
    // The outer loop runs over the file's names, so jobs are written in that order, whatever the
    // order of assignment, and an assigned name the file does not have is ignored.
    std::vector<AssignedJobS> vecJobs;
    for (const StringC& strName : m_vecJobNames)
        for (const AssignedJobS& oAssigned : m_vecAssigned)
            if (oAssigned.strName == strName && oAssigned.poDatabase != nullptr && oAssigned.poDatabase->IsOpen())
                vecJobs.push_back(oAssigned);
    return vecJobs;
}

namespace
{
// Thrown from a notification after Stop, so that the run ends between two elements and
// its transaction rolls back.
struct StoppedS
{
};
} // namespace

void LandXmlJobConverterC::Notify(int nElementType)
{
    // The flag is tested after the progress call, so a stop made from within that call ends the
    // run at once and not one element later.
    if (m_poProgress)
        m_poProgress->Notify(nElementType, 100);
    if (m_bStopped)
        throw StoppedS();
}

void LandXmlJobConverterC::NotifyDataRead(const LandXmlDesignC& oDesign)
{
    // The design is already in memory; these loops just report it, one call per element, with
    // alignments counted as lines beside the plan features. The calls match the total that
    // CountElements gives for a data job.
    for (size_t i = 0; i < oDesign.m_vecPoints.size(); ++i)
        Notify(ELT_PointRead);
    for (size_t i = 0; i < oDesign.m_vecPlanFeatures.size() + oDesign.m_vecAlignments.size(); ++i)
        Notify(ELT_LineRead);
    for (size_t i = 0; i < oDesign.m_vecSurfaces.size(); ++i)
        Notify(ELT_SurfaceRead);
}

// Each job in a transaction of its own, its points, lines and surfaces, then the job itself
// as done.
void LandXmlJobConverterC::WriteNamedJobs(const LandXmlDesignC& oDesign)
{
    const std::vector<AssignedJobS> vecJobs = AssignedJobs();
    if (vecJobs.empty())
        throw std::runtime_error("no job is assigned to the names of the file");
    for (const AssignedJobS& oJob : vecJobs)
    {
        const std::string strCollection = oJob.strName.ToUtf8();
        JobWriterC oWriter(*oJob.poDatabase);
        ODM::DbTransactionC oTransaction;
        // Begun and committed per job: a fault in the second job leaves the first one written.
        oTransaction.Begin(1, 0);
        oWriter.WritePoints(oDesign, [&] { Notify(ELT_PointRead); }, &strCollection);
        oWriter.WritePlanFeatures(oDesign, [&] { Notify(ELT_LineRead); }, &strCollection);
        oWriter.WriteSurfaces(oDesign, [&] { Notify(ELT_SurfaceRead); }, &strCollection);
        oTransaction.Commit();
        Notify(ELT_NamedJob);
    }
}

void LandXmlJobConverterC::WriteDesign(const LandXmlDesignC& oDesign)
{
    // Works inside the transaction Convert has begun. An exception from here skips the Commit
    // there, so the checks for an empty design need no clean-up of their own.
    JobWriterC oWriter(*m_poDatabase);
    switch (m_nKind)
    {
    case KIND_RoadJob:
    case KIND_TunnelJob:
    case KIND_RailJob:
    {
        if (oDesign.m_vecAlignments.empty())
            throw std::runtime_error("the file holds no alignment");
        // Tested before the first write; a design already in the job is replaced just when that
        // was asked for.
        if (!m_bReplaceDesign && oWriter.HasRoadDesign())
            throw std::runtime_error("the job already holds a road design");
        const int nWritten = m_nKind == KIND_TunnelJob ? ELT_TunnelDesign : ELT_DesignWritten;
        oWriter.WriteRoadDesign(oDesign, [&] { Notify(nWritten); });
        if (m_bImportSurfaces)
            oWriter.WriteSurfaces(oDesign, nullptr);
        const short nSubKind = m_nKind == KIND_RoadJob   ? ODM::DbJobC::JSK_Corvane_Road
                               : m_nKind == KIND_RailJob ? ODM::DbJobC::JSK_Corvane_Rail
                                                         : ODM::DbJobC::JSK_Corvane_Tunnel;
        oWriter.SetJobSubKind(nSubKind);
        if (m_nKind == KIND_TunnelJob)
            Notify(ELT_TunnelLayers);
        break;
    }
    case KIND_DataJob:
        if (oDesign.m_vecPoints.empty() && oDesign.m_vecPlanFeatures.empty() && oDesign.m_vecAlignments.empty() &&
            oDesign.m_vecSurfaces.empty())
            throw std::runtime_error("the file holds no points, lines or surfaces");
        oWriter.SetSkipHeldPoints(m_bSkipHeldPoints);
        oWriter.WritePoints(oDesign, [&] { Notify(ELT_PointWritten); });
        oWriter.WritePlanFeatures(oDesign, [&] { Notify(ELT_LineWritten); });
        oWriter.WriteLines(oDesign, [&] { Notify(ELT_LineWritten); });
        oWriter.WriteSurfaces(oDesign, [&] { Notify(ELT_SurfaceWritten); });
        break;
    case KIND_DtmJob:
        if (oDesign.m_vecSurfaces.empty())
            throw std::runtime_error("the file holds no surface");
        oWriter.WriteSurfaces(oDesign, [&] { Notify(ELT_TerrainModel); });
        break;
    default:
        throw std::runtime_error("the converter kind " + std::to_string(m_nKind) + " is not supported");
    }
}

// False means that input or target was missing or that the run was stopped; a fault while reading
// or writing is logged and thrown as std::runtime_error.
bool LandXmlJobConverterC::Convert()
{
    // A named-jobs run writes into the jobs assigned to the file's names, not a target job.
    const bool bTarget = m_nKind == KIND_NamedJobs || (m_poDatabase && m_poDatabase->IsOpen());
    if ((m_strPath.empty() && !m_oText) || !bTarget)
    {
        UTL_ASSERT_TEXT("!m_strPath.empty() && m_poDatabase && m_poDatabase->IsOpen()");
        return false;
    }
    WriteLog("INFO", "Converting " + (m_oText ? std::string("the design") : m_strPath) + " into the job " +
                         m_strJobName.ToUtf8());
    // A stop asked for during an earlier run must not end this one.
    m_bStopped = false;
    try
    {
        const LandXmlDesignC& oDesign = ReadDesign();
        const long lCount = CountElements(oDesign);
        if (m_poProgress)
            m_poProgress->Begin(static_cast<int>(lCount), m_nKind);
        if (m_nKind == KIND_RoadJob || m_nKind == KIND_RailJob)
            for (long i = 0; i < lCount; ++i)
                Notify(ELT_DesignRead);
        else if (m_nKind == KIND_DataJob)
            NotifyDataRead(oDesign);
        else if (m_nKind == KIND_NamedJobs)
        {
            // Returns before the shared transaction below, because each named job has its own.
            WriteNamedJobs(oDesign);
            WriteLog("INFO", std::to_string(lCount) + " named jobs converted");
            return true;
        }

        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        WriteDesign(oDesign);
        oTransaction.Commit();
        WriteLog("INFO", std::to_string(lCount) + " elements converted");
        return true;
    }
    catch (const StoppedS&)
    {
        // StoppedS does not derive from std::exception, so without this clause a stop would leave
        // Convert as an unknown exception.
        WriteLog("INFO", "Stopped; the job is unchanged");
        return false;
    }
    catch (const ODM::DbErrorC& oError)
    {
        WriteLog("ERROR", std::string("job database: ") + oError.GetText());
        throw std::runtime_error(std::string("The job cannot be written: ") + oError.GetText());
    }
    catch (const std::exception& oError)
    {
        WriteLog("ERROR", oError.what());
        throw std::runtime_error(oError.what());
    }
}

std::string LandXmlJobConverterC::LogPath() const
{
    if (!m_strLogPath.empty())
        return m_strLogPath;
    // The log stands beside the input: "/data/a.xml" gives "/data/" and the log file name, a path
    // without a slash just the name.
    const size_t nSlash = m_strPath.find_last_of('/');
    return (nSlash == std::string::npos ? std::string() : m_strPath.substr(0, nSlash + 1)) + LOG_FILE_NAME;
}

void LandXmlJobConverterC::WriteLog(const std::string& strLevel, const std::string& strText) const
{
    // Opened for appending and closed again at each entry. A log that cannot be opened is passed
    // over, so the conversion does not depend on it.
    std::ofstream oLog(LogPath(), std::ios::app);
    if (!oLog)
        return;
    const std::time_t tNow = std::time(nullptr);
    char szTime[32];
    std::strftime(szTime, sizeof(szTime), "%Y-%m-%d %H:%M:%S", std::gmtime(&tNow));
    oLog << "[" << szTime << "] [" << strLevel << "] " << strText << "\n";
}

std::vector<std::string> LandXmlJobConverterC::GetNotes() const
{
    // Empty before the first read and again after a setter has dropped the design.
    return m_poDesign ? m_poDesign->m_vecNotes : std::vector<std::string>();
}
} // namespace LandXmlToJbX

extern "C" LandXmlToJbX::ConverterI* CreateLandXmlJobConverter()
{
    // Failed allocation gives null instead of an exception; the caller ends the object with
    // Release.
    return new (std::nothrow) LandXmlToJbX::LandXmlJobConverterC();
}

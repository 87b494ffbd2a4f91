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
void LandXmlJobConverterC::Release()
{
    delete this;
}

void LandXmlJobConverterC::SetInputFile(const char* pszPath)
{
    m_strPath = pszPath ? pszPath : "";
    m_poDesign.reset();
}

void LandXmlJobConverterC::SetTargetJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName)
{
    m_poDatabase = poDatabase;
    m_strJobName = StringC(pszJobName ? pszJobName : L"");
}

void LandXmlJobConverterC::SetProgress(ProgressI* poProgress, int nKind)
{
    m_poProgress = poProgress;
    m_nKind = nKind;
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

const LandXmlDesignC& LandXmlJobConverterC::ReadDesign()
{
    if (!m_poDesign)
    {
        LandXmlReaderC oReader;
        oReader.SetTolerances(m_dGeometryTolerance, m_dConnectionTolerance);
        oReader.SetReadSurfaces(m_nKind == KIND_DtmJob || m_bImportSurfaces);
        oReader.SetReadRoadDesign(m_nKind != KIND_DtmJob);
        oReader.SetReadTunnelProfiles(m_nKind == KIND_TunnelJob);
        m_poDesign = std::make_unique<LandXmlDesignC>(oReader.ReadFile(m_strPath));
    }
    return *m_poDesign;
}

long LandXmlJobConverterC::CountElements(const LandXmlDesignC& oDesign) const
{
    if (m_nKind == KIND_DtmJob)
        return static_cast<long>(oDesign.m_vecSurfaces.size());
    return static_cast<long>(oDesign.m_vecAlignments.size());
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

const std::vector<StringC>* LandXmlJobConverterC::GetJobNames(const char* pszPath)
{
    // A LandXML design names no jobs of its own; runs into named jobs get none.
    m_vecJobNames.clear();
    return &m_vecJobNames;
}

void LandXmlJobConverterC::AssignJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName)
{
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
    if (m_poProgress)
        m_poProgress->Notify(nElementType, 100);
    if (m_bStopped)
        throw StoppedS();
}

void LandXmlJobConverterC::WriteDesign(const LandXmlDesignC& oDesign)
{
    JobWriterC oWriter(*m_poDatabase);
    switch (m_nKind)
    {
    case KIND_RoadJob:
    case KIND_TunnelJob:
    case KIND_RailJob:
    {
        if (oDesign.m_vecAlignments.empty())
            throw std::runtime_error("the file holds no alignment");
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
        if (oDesign.m_vecAlignments.empty())
            throw std::runtime_error("the file holds no alignment");
        oWriter.WriteLines(oDesign, [&] { Notify(ELT_LineWritten); });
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

bool LandXmlJobConverterC::Convert()
{
    if (m_strPath.empty() || !m_poDatabase || !m_poDatabase->IsOpen())
    {
        UTL_ASSERT_TEXT("!m_strPath.empty() && m_poDatabase && m_poDatabase->IsOpen()");
        return false;
    }
    WriteLog("INFO", "Converting " + m_strPath + " into the job " + m_strJobName.ToUtf8());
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
            for (long i = 0; i < lCount; ++i)
                Notify(ELT_LineRead);

        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        WriteDesign(oDesign);
        oTransaction.Commit();
        WriteLog("INFO", std::to_string(lCount) + " elements converted");
        return true;
    }
    catch (const StoppedS&)
    {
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
    const size_t nSlash = m_strPath.find_last_of('/');
    return (nSlash == std::string::npos ? std::string() : m_strPath.substr(0, nSlash + 1)) + LOG_FILE_NAME;
}

void LandXmlJobConverterC::WriteLog(const std::string& strLevel, const std::string& strText) const
{
    std::ofstream oLog(LogPath(), std::ios::app);
    if (!oLog)
        return;
    const std::time_t tNow = std::time(nullptr);
    char szTime[32];
    std::strftime(szTime, sizeof(szTime), "%Y-%m-%d %H:%M:%S", std::gmtime(&tNow));
    oLog << "[" << szTime << "] [" << strLevel << "] " << strText << "\n";
}
} // namespace LandXmlToJbX

extern "C" LandXmlToJbX::ConverterI* CreateLandXmlJobConverter()
{
    return new (std::nothrow) LandXmlToJbX::LandXmlJobConverterC();
}

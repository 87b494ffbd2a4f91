/*
 * Runs one LandXML export of the configured job and reports the outcome as a result code. Run
 * checks the job and the free space, sets up the writer and hands WriteDocument to the file writer
 * as a callback; in style sheet mode the document is first built in memory and its transformed
 * text goes to the file. The counts are put back into the configuration afterwards, also when
 * writing failed. Point filter and progress functions are set beforehand and stay for later runs;
 * Reset drops the filter and its order but not the progress functions.
 */
#include "EXP/JbxConverterC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobHelperC.h"
#include "EXP/BaseConfigC.h"
#include "EXP/LandXmlWriterC.h"
#include "EXP/PnxLxmlExportConfig.h"
#include "EXP/StyleSheet.h"
#include "EXP/WholeFile.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "ABL/DbTechnicalPointFilterListC.h"
#include "ABL/DbTechnicalPointSortCriterionC.h"
#include "UTL/Report.h"

#include <filesystem>
#include <sstream>

namespace EXP
{
JbxConverterC::JbxConverterC(BaseConfigC& oConfig) : m_oConfig(oConfig) {}

void JbxConverterC::Reset()
{
    m_spFilter.reset();
    m_spSort.reset();
}

void JbxConverterC::SetProgressNotification(int nPhase, ProgressT fnProgress)
{
    if (nPhase >= 0 && nPhase < PH_Count)
    {
        m_afnProgress[static_cast<size_t>(nPhase)] = std::move(fnProgress);
    }
}

void JbxConverterC::SetPointFilter(std::shared_ptr<ODM::DbTechnicalPointFilterListC> spFilter,
                                   std::shared_ptr<ODM::DbTechnicalPointSortCriterionC> spSort)
{
    m_spFilter = std::move(spFilter);
    m_spSort = std::move(spSort);
}

// The phase indexes the array unchecked, so callers pass one of the PH_ phases below PH_Count. A
// phase without a function is passed over.
void JbxConverterC::Notify(int nPercent, int nPhase) const
{
    if (const ProgressT& fnProgress = m_afnProgress[static_cast<size_t>(nPhase)])
    {
        fnProgress(nPercent, nPhase);
    }
}

bool JbxConverterC::HasSpaceFor(const std::string& strFolder) const
{
    // The device whose folder holds the target; a folder of none is the local memory's.
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    unsigned long ulDevice = ABL::AppSystemInfoC::eLocalMemory;
    const std::filesystem::path oTarget = std::filesystem::path(strFolder).lexically_normal();
    for (const unsigned long ulCandidate :
         {ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::ePCCard, ABL::AppSystemInfoC::eSDCard,
          ABL::AppSystemInfoC::eUSB})
    {
        const std::string strDevice = poInfo->GetDevicePath(ulCandidate);
        const std::string strRelative =
            strDevice.empty() ? std::string() : oTarget.lexically_relative(std::filesystem::path(strDevice)).string();
        // With a device at /media/sd, the target /media/sd/out gives "out" and matches, while
        // /data/out gives "../../data/out" and does not. The first match wins, so the order of the
        // candidates matters when one device's folder lies inside another's.
        if (!strRelative.empty() && strRelative.rfind("..", 0) != 0)
        {
            ulDevice = ulCandidate;
            break;
        }
    }
    return poInfo->GetFreeSpace(ulDevice) >= MIN_FREE_BYTES;
}

void JbxConverterC::SetUpWriter(LandXmlWriterC& oWriter) const
{
    oWriter.SetVersion(static_cast<int>(m_oConfig.GetLandXmlVersion()));
    oWriter.SetUnits(static_cast<int>(m_oConfig.GetLinearUnit()), static_cast<int>(m_oConfig.GetAngularUnit()));
    // The index is handed on unchanged, so the configuration and the writer must number the data
    // kinds alike.
    for (int nKind = 0; nKind < BaseConfigC::DATA_KIND_COUNT; ++nKind)
    {
        oWriter.SetDataKind(nKind, m_oConfig.GetDataKind(nKind));
    }
}

bool JbxConverterC::WriteDocument(std::ostream& oOut, LandXmlWriterC& oWriter)
{
    // One read of the job for the whole document: without it every point's row and record
    // list would begin and end a read of its own, with the file's locks each time, and the
    // document would not be of one state of the job.
    ODM::DbTransactionC oRead;
    oRead.Begin(0);
    std::vector<ODM::DbObjectC> vecPoints;
    // Filter and order count only as a pair: with one of them missing, every point is exported.
    const bool bFiltered = m_spFilter && m_spSort;
    if (bFiltered)
    {
        vecPoints = m_spFilter->FindPoints(*m_spSort);
    }
    Notify(100, PH_Read);
    Notify(0, PH_Write);
    // Without a filter every point goes in the order of the ids, as the writer reads them.
    const bool bComplete = bFiltered ? oWriter.Write(oOut, vecPoints) : oWriter.Write(oOut);
    oRead.Commit();
    Notify(100, PH_Write);
    return bComplete;
}

long JbxConverterC::Run()
{
    m_strStyleSheetError.clear();
    ODM::DbDatabaseC* poJob = m_oConfig.GetFilterDatabase();
    if (poJob == nullptr || !poJob->IsOpen())
    {
        return RES_JobNotRead;
    }
    if (!HasSpaceFor(m_oConfig.GetOutputPath()))
    {
        return RES_NoSpace;
    }
    // Null for a configuration of another type, which then has no design job, application version
    // or style sheet.
    const auto* poLxml = dynamic_cast<const PnxLxmlExportConfig*>(&m_oConfig);
    LandXmlWriterC oWriter(*poJob);
    SetUpWriter(oWriter);
    ABL::JobHelperC oDesign;
    if (poLxml != nullptr && poLxml->HasDesignJob() &&
        !oDesign.Open(poLxml->GetDesignJob()->GetJobName(), poLxml->GetDesignJob()->GetDevice()))
    {
        return RES_JobNotRead;
    }
    // The writer works on this database until the document is done, so oDesign has to stay open
    // through the writing below.
    oWriter.SetDesignJob(oDesign.GetDatabase());
    if (poLxml != nullptr)
    {
        oWriter.SetAppVersion(poLxml->GetVersionMajor(), poLxml->GetVersionMinor());
    }
    const std::filesystem::path oTarget =
        std::filesystem::path(m_oConfig.GetOutputPath()) / m_oConfig.GetOutputFileName();
    // Tells a failed job from a failed file: to WriteFileWhole both are just a callback that
    // returned false.
    bool bJobFailed = false;
    const auto fnDocument = [&](std::ostream& oOut) {
        try
        {
            return WriteDocument(oOut, oWriter);
        }
        catch (const ODM::DbErrorC& oError)
        {
            UTL_LOG(3, "LandXML export: the job database failed (%ld)\n", oError.GetCode());
            bJobFailed = true;
            return false;
        }
    };
    Notify(0, PH_Read);
    bool bWritten = false;
    if (poLxml != nullptr && poLxml->IsStyleSheetMode())
    {
        std::ostringstream oXml;
        std::string strOutput;
        if (fnDocument(oXml))
        {
            Notify(0, PH_StyleSheet);
            // A style sheet that fails leaves the target unwritten and ends as RES_FileFailed,
            // with the reason in m_strStyleSheetError.
            const bool bApplied = ApplyStyleSheet(poLxml->GetStyleSheetPath(), oXml.str(), strOutput, m_strStyleSheetError);
            Notify(100, PH_StyleSheet);
            bWritten = bApplied && WriteFileWhole(oTarget, [&strOutput](std::ostream& oOut) {
                           oOut.write(strOutput.data(), static_cast<std::streamsize>(strOutput.size()));
                           return !oOut.fail();
                       });
        }
    }
    else
    {
        bWritten = WriteFileWhole(oTarget, fnDocument);
    }
    // The counts are the run's even when it failed part-way.
    const LandXmlWriterC::StatisticsS& oCounts = oWriter.GetStatistics();
    // The last counter joins two kinds: 2 surfaces and 3 alignments count as 5.
    m_oConfig.GetStatistics().m_alCounters = {oCounts.m_lPoints, oCounts.m_lLines, oCounts.m_lSetups,
                                              oCounts.m_lObservations, oCounts.m_lSurfaces + oCounts.m_lAlignments};
    m_oConfig.GetStatistics().m_lPointsLeftOut = oCounts.m_lLeftOut;
    // Asked before bWritten, which is false in this case too and would blame the file.
    if (bJobFailed)
    {
        return RES_JobNotRead;
    }
    return bWritten ? RES_Written : RES_FileFailed;
}
} // namespace EXP

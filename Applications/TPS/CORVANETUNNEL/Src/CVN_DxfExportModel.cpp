/*
 * Keeps the state of a DXF export: counters that turn finished profiles into percentages, and a
 * device and folder kind kept between runs in a configuration set. Reset also zeroes the profile
 * count, so the count has to be set after it; until then no progress is announced. The job queries
 * are static and read the active jobs afresh on each call.
 */
#include "CVN_DxfExportModel.h"

#include "ABL/AppSystemInfoC.h"
#include "CVN_DxfConfigModel.h"
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr int LOG_LEVEL_Destructor = UTL::LOG_Debug;
} // namespace

DxfExportDataInfoC::~DxfExportDataInfoC()
{
    UTL_LOG(LOG_LEVEL_Destructor, "-> ExpDataInfoC Destructor\n");
}

void DxfExportDataInfoC::Reset()
{
    m_ulPointsSinceReset = 0;
    m_ulPointsWritten = 0;
    m_ulPointsLeftOut = 0;
    m_ulProfilesWritten = 0;
    m_ulProgressPercent = 0;
    m_ulProfileCount = 0;
    m_oExtents.SetEmpty();
    // Announced last, so an observer that reads the counters finds them already at 0.
    m_oProgressNotifier.Notify(0, 0);
}

void DxfExportDataInfoC::CountPointWritten()
{
    ++m_ulPointsWritten;
    ++m_ulPointsSinceReset;
    StepProgress();
}

void DxfExportDataInfoC::CountProfileWritten()
{
    ++m_ulProfilesWritten;
    StepProgress();
}

void DxfExportDataInfoC::StepProgress()
{
    if (m_ulProfileCount == 0)
    {
        return;
    }
    // Multiplied before dividing, since the whole-number division would otherwise give 0 until the
    // last profile. With 3 profiles the steps are 33, 66 and 100.
    const unsigned long ulPercent = m_ulProfilesWritten * 100UL / m_ulProfileCount;
    if (ulPercent > m_ulProgressPercent)
    {
        m_ulProgressPercent = ulPercent;
        m_oProgressNotifier.Notify(0, static_cast<long>(ulPercent));
    }
}

DxfExportModelC::DxfExportModelC() { SetModel(new DxfConfigModelC()); }

DxfExportModelC::~DxfExportModelC()
{
    // A check file still set here belongs to the model. Code that closes it earlier has to set it
    // to null, or it would be closed twice.
    if (m_pCheckFile != nullptr)
    {
        std::fclose(m_pCheckFile);
    }
}

DxfConfigModelC* DxfExportModelC::GetConfigModel() const
{
    auto* poConfig = dynamic_cast<DxfConfigModelC*>(GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel");
    }
    return poConfig;
}

unsigned long DxfExportModelC::ToPlatformDevice(unsigned long ulCode)
{
    switch (ulCode)
    {
    case 1: return ABL::AppSystemInfoC::eLocalMemory;
    case 2: return ABL::AppSystemInfoC::ePCCard;
    case 8: return ABL::AppSystemInfoC::eSDCard;
    case 16: return ABL::AppSystemInfoC::eUSB;
    default: return 0;
    }
}

unsigned long DxfExportModelC::GetMeasJobDevice()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob);
}

const ODM::JobInfoC& DxfExportModelC::GetMeasJobInfo()
{
    return ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob);
}

ODM::JobInfoC DxfExportModelC::GetDesignJobInfo()
{
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
    CV::JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return ODM::JobInfoC();
    }
    return poJobConfig->GetJobInfo();
}

bool DxfExportModelC::LoadLocation()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_Location);
    unsigned long ulVersion = 0;
    short nType = 0;
    short nDevice = 0;
    // The version is compared before a value is read, and the members change only after both reads
    // succeed, so a failed load leaves device and folder kind as they were.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION_Location ||
        !oArchive.ReadShort(nType) || !oArchive.ReadShort(nDevice))
    {
        return false;
    }
    m_lDirectoryType = nType;
    m_ulDevice = static_cast<unsigned long>(nDevice);
    return true;
}

bool DxfExportModelC::SaveLocation() const
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_Location, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION_Location);
    // Written in the order LoadLocation reads them, folder kind before device. The set is stored
    // only if both writes succeed.
    return oArchive.WriteShort(static_cast<short>(m_lDirectoryType)) &&
           oArchive.WriteShort(static_cast<short>(m_ulDevice)) && oArchive.Store();
}
} // namespace CVN

/*
 * Gathers what a run needs from the settings, the chosen file and the job properties. The settings
 * live in a model of their own inside m_oConfigHolder, and the methods here reach them through
 * GetConfigModel and cope with a null. The paths are worked out on each call, so they follow a
 * change of device or file name. ApplyUnit copies the one setting that the job properties need.
 */
#include "DTM_ImporterModel.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "IO_Path.h"
#include "UTL/Report.h"

namespace DTM
{
namespace
{
constexpr const wchar_t* LOG_FILE = L"Meshin.log";
} // namespace

ImporterModelC::ImporterModelC() { m_oConfigHolder.SetModel(new ImporterConfigModelC()); }

ImporterConfigModelC* ImporterModelC::GetConfigModel() const
{
    auto* poConfig = dynamic_cast<ImporterConfigModelC*>(m_oConfigHolder.GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("GetConfigModel()");
    }
    return poConfig;
}

bool ImporterModelC::LoadCfgSetData()
{
    ImporterConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr && poConfig->LoadArchives();
}

bool ImporterModelC::SaveCfgSetData()
{
    const ImporterConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr && poConfig->SaveArchives();
}

StringC ImporterModelC::GetDxfPath() const
{
    const ImporterConfigModelC* poConfig = GetConfigModel();
    StringC strFolder;
    // The null check stands first because the last condition calls GetSourceDevice on the pointer.
    if (poConfig == nullptr || m_strDxfFile.IsEmpty() ||
        !CPI::SensorC::GetInstance()->GetPath(poConfig->GetSourceDevice(), CPI::ftUserAscii, strFolder))
    {
        return StringC();
    }
    return IO::Path::Combine(strFolder, m_strDxfFile);
}

StringC ImporterModelC::GetLogPath() const
{
    StringC strFolder;
    if (!CPI::SensorC::GetInstance()->GetPath(ABL::AppSystemInfoC::eLocalMemory, CPI::ftPointRelatedDB, strFolder))
    {
        return StringC();
    }
    return IO::Path::Combine(strFolder, StringC(LOG_FILE));
}

StringC ImporterModelC::GetJobName() const
{
    // A name of 40 characters is cut to its first 32; the properties keep the full name.
    const StringC& strName = m_oProperties.GetName();
    return strName.Length() > JOB_NAME_LENGTH ? strName.Mid(0, JOB_NAME_LENGTH) : strName;
}

StringC ImporterModelC::GetVersionText()
{
    ABL::AppVersionS oVersion;
    // A failed read is only asserted, and the text is then made from oVersion as it is.
    if (!ABL::AppConfigModelC::ReadAppVersion(ImporterConfigModelC::APPL_TYPE, oVersion))
    {
        UTL_ASSERT_TEXT("ABL::AppConfigModelC::ReadAppVersion(AT_AppId, oVersion)");
    }
    return oVersion.FormatCreator();
}

void ImporterModelC::ApplyUnit()
{
    const ImporterConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    switch (poConfig->GetImporterType())
    {
    // The parser takes its scale from the job properties, so this must happen before the import
    // starts.
    case ImporterConfigModelC::IT_Dxf: m_oProperties.SetLinearUnit(static_cast<int>(poConfig->GetDxfUnit())); break;
    case ImporterConfigModelC::IT_NoSettings: break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}
} // namespace DTM

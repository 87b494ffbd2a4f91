/*
 * Holds the chosen job as a copy of its own, and passes folder kind and output device through to
 * the attached settings model. Without that model, reads give a default and writes are dropped,
 * each with a report.
 */
#include "EXP_BaseModel.h"

#include "ABL/AppSystemInfoC.h"
#include "EXP_BaseConfigModel.h"
#include "UTL/Report.h"

namespace EXP
{
// Copies the job, so the caller's object need not outlive the call; null clears it.
void BaseModelC::SetJobDataBaseInfo(const ODM::JobInfoC* poInfo)
{
    if (poInfo == nullptr)
    {
        m_oJob.reset();
    }
    else
    {
        m_oJob = *poInfo;
    }
}

BaseConfigModelC* BaseModelC::GetConfigModel() const { return dynamic_cast<BaseConfigModelC*>(m_oConfigModel.GetModel()); }

bool BaseModelC::SetConfigModel(BaseConfigModelC* poConfigModel) { return m_oConfigModel.SetModel(poConfigModel); }

// Reports a missing settings model but still returns null, so callers have to test the result.
BaseConfigModelC* BaseModelC::RequireConfigModel() const
{
    BaseConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("GetConfigModel()");
    }
    return poConfig;
}

long BaseModelC::GetExportDir() const
{
    const BaseConfigModelC* poConfig = RequireConfigModel();
    // The fallback is the device's data folder.
    return poConfig != nullptr ? poConfig->GetExportDir() : static_cast<long>(BaseConfigModelC::ED_DeviceData);
}

void BaseModelC::SetExportDir(long lDir)
{
    if (BaseConfigModelC* poConfig = RequireConfigModel())
    {
        poConfig->SetExportDir(lDir);
    }
}

unsigned long BaseModelC::GetOutputDevice() const
{
    const BaseConfigModelC* poConfig = RequireConfigModel();
    return poConfig != nullptr ? poConfig->GetOutputDevice() : static_cast<unsigned long>(ABL::AppSystemInfoC::eLocalMemory);
}

void BaseModelC::SetOutputDevice(unsigned long ulDevice)
{
    if (BaseConfigModelC* poConfig = RequireConfigModel())
    {
        poConfig->SetOutputDevice(ulDevice);
    }
}
} // namespace EXP

#include "CPI/SensorC.h"

#include "ABL/AppSystemInfoC.h"

#include <filesystem>

namespace CPI
{
SensorC* SensorC::GetInstance()
{
    static SensorC s_oSensor;
    return &s_oSensor;
}

bool SensorC::GetPath(unsigned long ulDevice, FileTypeE eType, StringC& strPath) const
{
    strPath = StringC();
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    const std::string strDevice = poInfo->GetDevicePath(ulDevice);
    if (strDevice.empty() || (poInfo->GetAvailableDeviceMask() & ulDevice) == 0)
    {
        return false;
    }
    std::filesystem::path oFolder(strDevice);
    switch (eType)
    {
    case ftPointRelatedDB:
    case ftAddJobs: break;
    case ftUserAscii: oFolder /= ABL::AppSystemInfoC::USER_DATA_FOLDER; break;
    case ftFormatFile: oFolder /= ABL::AppSystemInfoC::FORMAT_FOLDER; break;
    default: return false;
    }
    strPath = StringC::FromUtf8((oFolder / "").string());
    return true;
}

void SensorC::SetFeature(bool bSensorFeature, unsigned long ulFeature, bool bOn)
{
    unsigned long& ulWord = bSensorFeature ? m_ulSensorFeatures : m_ulFeatures;
    ulWord = bOn ? (ulWord | ulFeature) : (ulWord & ~ulFeature);
}

void SensorC::ResetFeatures()
{
    m_ulFeatures = ALL_FEATURES;
    m_ulSensorFeatures = SFEAT_TimerMonitor;
}
} // namespace CPI

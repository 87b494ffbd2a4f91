#include "ABLPorts/SensorC.h"

#include "ABLPorts/StorageDevicesC.h"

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
    const ABL::StorageDevicesC& oDevices = ABL::StorageDevicesC::Instance();
    const std::string strDevice = oDevices.GetDevicePath(ulDevice);
    if (strDevice.empty() || (oDevices.GetAvailableDeviceMask() & ulDevice) == 0)
    {
        return false;
    }
    const char* pszFolder = GetFolderName(eType);
    if (pszFolder == nullptr)
    {
        return false;
    }
    const std::filesystem::path oFolder = std::filesystem::path(strDevice) / pszFolder;
    if (eType == ftImporterWork)
    {
        std::error_code oError;
        std::filesystem::create_directories(oFolder, oError);
    }
    strPath = StringC::FromUtf8((oFolder / "").string());
    return true;
}

const char* SensorC::GetFolderName(FileTypeE eType)
{
    switch (eType)
    {
    case ftPointRelatedDB:
    case ftAddJobs: return "";
    case ftUserAscii: return ABL::StorageDevicesC::USER_DATA_FOLDER;
    case ftFormatFile: return ABL::StorageDevicesC::FORMAT_FOLDER;
    case ftImporterWork: return "Importer";
    case ftCodeList: return "Codes";
    case ftConvert: return "Convert";
    case ftGsi: return "GSI";
    case ftIdex: return "IDEX";
    case ftSystem: return "System";
    case ftProgram: return "Programs";
    }
    return nullptr;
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

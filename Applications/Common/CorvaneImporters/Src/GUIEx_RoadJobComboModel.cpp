/*
 * Keeps the presets for a new road job and the device, and fits each value to its limits when it
 * is set.
 */
#include "GUIEx_RoadJobComboModel.h"

#include "ABL/AppSystemInfoC.h"

namespace GUIEx
{
RoadJobComboModelC::RoadJobComboModelC()
{
    m_nJobListKind = 0;
    m_bRoadJobsReadOnly = false;
    m_eDevice = 0;
}

void RoadJobComboModelC::SetJobInfo(const StringC& strName, const StringC& strDescription, const StringC& strCreator)
{
    // Longer texts are cut to the field length without notice.
    m_strNewRoadJobName = strName.Mid(0, NAME_LENGTH);
    m_strNewRoadJobDescription = strDescription.Mid(0, DESCRIPTION_LENGTH);
    m_strNewRoadJobCreator = strCreator.Mid(0, CREATOR_LENGTH);
}

void RoadJobComboModelC::SetDevice(const unsigned long& ulDevice)
{
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    // With mask 5, device 4 is kept, while 2 is replaced by the default device.
    m_eDevice = (poInfo->GetAvailableDeviceMask() & ulDevice) == ulDevice ? ulDevice : poInfo->GetDefaultDevice();
}
} // namespace GUIEx

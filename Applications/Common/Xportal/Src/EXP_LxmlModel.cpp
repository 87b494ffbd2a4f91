#include "EXP_LxmlModel.h"

#include "ABL/AppSystemInfoC.h"
#include "CPI/SensorC.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace EXP
{
LxmlModelC::LxmlModelC() { SetUnitsOf(m_oShared, GUI::GetDistanceUnit(), GUI::ConfigC::Instance()->GetAngleUnit()); }

void LxmlModelC::SetUnitsOf(BaseConfigSharedC& oShared, GUI::DistanceUnitE eDistance, GUI::ConfigC::AngleUnitE eAngle)
{
    // The writer's codes: 3 metre, 5 foot, 6 US survey foot; 1 radian, 2 gon, 3 decimal
    // degrees, 4 degrees packed as D.MMSS. Mil has no LandXML unit: radians carry it exactly.
    const bool bImperial = eDistance == GUI::DU_InternationalFoot || eDistance == GUI::DU_UsSurveyFoot;
    oShared.SetLinearUnit(eDistance == GUI::DU_InternationalFoot ? 5 : (eDistance == GUI::DU_UsSurveyFoot ? 6 : 3));
    switch (eAngle)
    {
    case GUI::ConfigC::AU_DegreesMinutesSeconds: oShared.SetAngularUnit(4); break;
    case GUI::ConfigC::AU_DecimalDegrees: oShared.SetAngularUnit(3); break;
    case GUI::ConfigC::AU_Mil: oShared.SetAngularUnit(1); break;
    default: oShared.SetAngularUnit(2);
    }
    oShared.SetThirdWord(3);
    oShared.SetFourthWord(bImperial ? 1 : 0);
    oShared.SetFifthWord(bImperial ? 4 : 1);
}

void LxmlModelC::SetDesignJobInfo(const ODM::JobInfoC* poInfo)
{
    if (poInfo == nullptr)
    {
        m_oDesignJob.reset();
    }
    else
    {
        m_oDesignJob = *poInfo;
    }
}

StringC LxmlModelC::GetStyleSheetPath() const
{
    StringC strPath;
    if (!CPI::SensorC::GetInstance()->GetPath(ABL::AppSystemInfoC::eLocalMemory, CPI::ftFormatFile, strPath))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(CPI::deviceLocalMemory, CPI::ftFormatFile, m_szStyleSheetPath)");
    }
    return strPath;
}

void LxmlModelC::LoadSettings()
{
    if (m_bStyleSheet)
    {
        // The style-sheet build keeps no settings: the sheet decides what the file shows.
        m_ulDataFlags = STYLE_SHEET_DATA_FLAGS;
        m_bExportDesignJob = true;
        return;
    }
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER);
    unsigned long ulVersion = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != ARCHIVE_VERSION)
    {
        return;
    }
    long lFlags = static_cast<long>(DEFAULT_DATA_FLAGS);
    long lDir = ED_DeviceData;
    long lDevice = ABL::AppSystemInfoC::eLocalMemory;
    long lVersion = m_oShared.GetLandXmlVersion();
    if (oArchive.ReadLong(lFlags) && oArchive.ReadLong(lDir) && oArchive.ReadLong(lDevice) && oArchive.ReadLong(lVersion))
    {
        m_ulDataFlags = static_cast<unsigned long>(lFlags) | LOCKED_DATA_FLAG;
        SetExportDir(lDir == ED_SameAsJob ? ED_SameAsJob : ED_DeviceData);
        // A card taken out since: the local memory.
        const bool bThere = (ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask() & static_cast<unsigned long>(lDevice)) != 0;
        SetOutputDevice(bThere ? static_cast<unsigned long>(lDevice) : static_cast<unsigned long>(ABL::AppSystemInfoC::eLocalMemory));
        m_oShared.SetLandXmlVersion(lVersion >= 0 && lVersion <= 2 ? lVersion : 2);
    }
    // Archives written before the design job was offered end here: the option stays on.
    long lDesign = 1;
    if (oArchive.ReadLong(lDesign))
    {
        m_bExportDesignJob = lDesign != 0;
    }
}

void LxmlModelC::SaveSettings() const
{
    if (m_bStyleSheet)
    {
        return;
    }
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ARCHIVE_VERSION);
    oArchive.WriteLong(static_cast<long>(m_ulDataFlags));
    oArchive.WriteLong(GetExportDir());
    oArchive.WriteLong(static_cast<long>(GetOutputDevice()));
    oArchive.WriteLong(m_oShared.GetLandXmlVersion());
    oArchive.WriteLong(m_bExportDesignJob ? 1 : 0);
    if (!oArchive.Store())
    {
        UTL_ASSERT_TEXT("oArchive.Store()");
    }
}
} // namespace EXP

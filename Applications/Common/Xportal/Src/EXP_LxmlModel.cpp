/*
 * Makes the export's settings model, fills it with the units of the screens and answers the page's
 * questions from it. The constructor hands the settings model to the base, and later accesses here
 * go through GetLxmlConfigModel(), which casts it back and reports a failed cast. Without it no
 * units are taken and no design job is offered.
 */
#include "EXP_LxmlModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "EXP_LxmlConfigModel.h"
#include "UTL/Report.h"

namespace EXP
{
LxmlModelC::LxmlModelC() { SetConfigModel(new LxmlConfigModelC()); }

void LxmlModelC::InitConfigModel()
{
    if (LxmlConfigModelC* poConfig = GetLxmlConfigModel())
    {
        poConfig->TakeUnits(GUI::GetDistanceUnit(), GUI::ConfigC::Instance()->GetAngleUnit());
    }
    if (!ABL::AppConfigModelC::ReadAppVersion(APPL_TYPE, m_oVer))
    {
        UTL_ASSERT_TEXT("ABL::AppConfigModelC::ReadAppVersion(ODM::DbApplicationC::AT_Xportal, m_oVer)");
    }
}

LxmlConfigModelC* LxmlModelC::GetLxmlConfigModel() const
{
    auto* poConfig = dynamic_cast<LxmlConfigModelC*>(GetConfigModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pCnfModel");
    }
    return poConfig;
}

bool LxmlModelC::IsDesignJobOffered() const
{
    const LxmlConfigModelC* poConfig = GetLxmlConfigModel();
    return poConfig != nullptr && poConfig->IsDesignJobOffered();
}

void LxmlModelC::SetDesignJobInfo(const ODM::JobInfoC* poInfo)
{
    // The info is copied, so the caller's object need not outlive the call; null clears the
    // choice.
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
    // A failed lookup is only reported: the caller still gets strPath as the call left it.
    if (!CPI::SensorC::GetInstance()->GetPath(ABL::AppSystemInfoC::eLocalMemory, CPI::ftFormatFile, strPath))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(CPI::deviceLocalMemory, CPI::ftFormatFile, m_szStyleSheetPath)");
    }
    return strPath;
}
} // namespace EXP

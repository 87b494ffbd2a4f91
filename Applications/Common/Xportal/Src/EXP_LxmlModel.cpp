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
    LxmlConfigModelC* poConfig = GetLxmlConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    poConfig->TakeUnits(GUI::GetDistanceUnit(), GUI::ConfigC::Instance()->GetAngleUnit());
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
} // namespace EXP

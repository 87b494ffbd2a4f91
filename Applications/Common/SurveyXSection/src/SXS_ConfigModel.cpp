#include "SXS_ConfigModel.h"

#include "SXS_TemplateElement.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
unsigned char SxsConfigModelC::GetAttribNum()
{
    if (m_ucAttribNum >= NUM_OF_ATTRIBUTES)
    {
        UTL_ASSERT_TEXT("false");
        m_ucAttribNum = 0;
    }
    return m_ucAttribNum;
}

void SxsConfigModelC::SetAttribNum(unsigned char ucNum)
{
    if (ucNum >= NUM_OF_ATTRIBUTES)
    {
        UTL_ASSERT_TEXT("false");
        ucNum = 0;
    }
    if (GetAttribNum() != ucNum)
    {
        m_oSubject.Notify(EVT_Attribute, 0);
    }
    m_ucAttribNum = ucNum;
}

void SxsConfigModelC::SetShowAttribute(bool bShow)
{
    if (m_bShowAttribute != bShow)
    {
        m_oSubject.Notify(EVT_Attribute, 0);
    }
    m_bShowAttribute = bShow;
}

void SxsConfigModelC::SetShowDist(long eShow)
{
    if (m_eShowDist != eShow)
    {
        m_oSubject.Notify(EVT_ShowDist, 0);
    }
    m_eShowDist = eShow;
}

void SxsConfigModelC::SetUseDspMask(bool bUse)
{
    if (m_bUseDspMask != bUse)
    {
        m_oSubject.Notify(EVT_UseDspMask, 0);
    }
    m_bUseDspMask = bUse;
}

void SxsConfigModelC::SetConfigSetName(const StringC& strName)
{
    if (!(strName == GetConfigSetName()))
    {
        m_oSubject.Notify(EVT_DspMaskName, 0);
    }
    ABL::AppConfigModelC::SetConfigSetName(strName);
}

void SxsConfigModelC::SetDefaultCode(TemplateElementC* poElement)
{
    if (poElement == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poElement->m_eCodeType == DB_CODE_None || poElement->m_eCodingRecCode == CRC_Undefined)
    {
        poElement->m_eCodeType = DB_CODE_Point;
        poElement->m_eCodingRecCode = CRC_BeforeMeas;
        poElement->m_strCodeName = UtilitiesC::NoCodeText();
    }
    m_eDefCodeType = poElement->m_eCodeType;
    m_eDefRecCode = poElement->m_eCodingRecCode;
    m_strDefCodeName = poElement->m_strCodeName;
}
} // namespace SXS

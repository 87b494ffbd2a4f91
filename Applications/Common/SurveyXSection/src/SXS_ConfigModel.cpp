/*
 * Holds the survey settings and tells listeners on its subject when one that affects the display
 * changes. The setters here compare first, store, and then notify, so setting an equal value stays
 * silent and a listener reads the new one. The attribute number is kept below NUM_OF_ATTRIBUTES on
 * reading as well as on writing.
 */
#include "SXS_ConfigModel.h"

#include "SXS_TemplateElement.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
unsigned char SxsConfigModelC::GetAttribNum()
{
    // Valid numbers are 0 to 19. A value outside is repaired in the member itself, which is why
    // this getter is not const.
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
    // Told after the change: those who hear it read the new value.
    const bool bChanged = GetAttribNum() != ucNum;
    m_ucAttribNum = ucNum;
    if (bChanged)
    {
        m_oSubject.Notify(EVT_Attribute, 0);
    }
}

void SxsConfigModelC::SetShowAttribute(bool bShow)
{
    const bool bChanged = m_bShowAttribute != bShow;
    m_bShowAttribute = bShow;
    if (bChanged)
    {
        m_oSubject.Notify(EVT_Attribute, 0);
    }
}

void SxsConfigModelC::SetShowDist(long eShow)
{
    const bool bChanged = m_eShowDist != eShow;
    m_eShowDist = eShow;
    if (bChanged)
    {
        m_oSubject.Notify(EVT_ShowDist, 0);
    }
}

void SxsConfigModelC::SetUseDspMask(bool bUse)
{
    const bool bChanged = m_bUseDspMask != bUse;
    m_bUseDspMask = bUse;
    if (bChanged)
    {
        m_oSubject.Notify(EVT_UseDspMask, 0);
    }
}

void SxsConfigModelC::SetConfigSetName(const StringC& strName)
{
    // Compared before the base class call, which replaces the name; afterwards the difference
    // could no longer be seen.
    const bool bChanged = !(strName == GetConfigSetName());
    ABL::AppConfigModelC::SetConfigSetName(strName);
    if (bChanged)
    {
        m_oSubject.Notify(EVT_DspMaskName, 0);
    }
}

void SxsConfigModelC::SetDefaultCode(TemplateElementC* poElement)
{
    if (poElement == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // One missing part is enough to replace all three, and the caller's element is changed too. A
    // DB_CODE_Free element with CRC_Undefined, for example, becomes DB_CODE_Point with
    // CRC_BeforeMeas and loses its code name to the placeholder.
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

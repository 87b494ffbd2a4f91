#include "ODM/DbTechnicalPointGenResultAccessorC.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"

namespace ODM
{
namespace
{
const char* const s_apszKeys[] = {nullptr, "_Annotation1", "_Annotation2", "_Annotation3"};
} // namespace

DbTechnicalPointGenResultAccessorC::DbTechnicalPointGenResultAccessorC(DbDatabaseC* poDatabase)
    : DbGenericResultAccessorC(poDatabase)
{
}

const char* DbTechnicalPointGenResultAccessorC::GetTableName() const
{
    return "TechnicalPointGenResult";
}

void DbTechnicalPointGenResultAccessorC::AttachPoint(const DbObjectC& oPoint)
{
    m_oPoint = oPoint;
    Attach(oPoint);
}

long DbTechnicalPointGenResultAccessorC::SetPointAnnotation(short nAnnotation, const wchar_t* pszText)
{
    if (m_oPoint.IsNull() || nAnnotation < 0 || nAnnotation >= ANNOTATION_COUNT)
        return RARC_InvalidArgument;
    const wchar_t* pszValue = pszText == nullptr ? L"" : pszText;
    if (nAnnotation == 0)
    {
        DbPointS oPoint;
        if (!m_oPoint.GetDatabase()->LoadPoint(m_oPoint, oPoint))
            return RARC_InvalidArgument;
        oPoint.m_strAnnotation = StringC(pszValue);
        m_oPoint.GetDatabase()->UpdatePoint(m_oPoint, oPoint);
        return RARC_OK;
    }
    SetField(s_apszKeys[nAnnotation], DbVariantC(VT_WText, pszValue, -1));
    return RARC_OK;
}

long DbTechnicalPointGenResultAccessorC::GetPointAnnotation(short nAnnotation, StringC& strText) const
{
    strText = StringC();
    if (m_oPoint.IsNull() || nAnnotation < 0 || nAnnotation >= ANNOTATION_COUNT)
        return RARC_InvalidArgument;
    if (nAnnotation == 0)
    {
        DbPointS oPoint;
        if (!m_oPoint.GetDatabase()->LoadPoint(m_oPoint, oPoint))
            return RARC_InvalidArgument;
        strText = oPoint.m_strAnnotation;
        return RARC_OK;
    }
    if (DbVariantC oValue; GetField(s_apszKeys[nAnnotation], oValue))
        strText = StringC(oValue.GetWText());
    return RARC_OK;
}
} // namespace ODM

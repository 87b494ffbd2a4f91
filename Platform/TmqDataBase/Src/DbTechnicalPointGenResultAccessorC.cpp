/*
 * Gives numbered access to the annotations of one point, which AttachPoint must set first. Number
 * 0 is a member of the point itself and goes through LoadPoint and UpdatePoint; the higher numbers
 * are text fields of the technical record, reached through the base class. Both kinds need a point
 * that can be loaded, and the outcome is a result code.
 */
#include "ODM/DbTechnicalPointGenResultAccessorC.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"

#include <string>

namespace ODM
{
namespace
{
// Annotation 2 is stored under "_Annotation2". The keys are in stored records, so another format
// would no longer find the texts written before.
std::string FieldKey(short nAnnotation) { return "_Annotation" + std::to_string(nAnnotation); }
} // namespace

DbTechnicalPointGenResultAccessorC::DbTechnicalPointGenResultAccessorC(DbDatabaseC* poDatabase)
    : DbGenericResultAccessorC(poDatabase)
{
}

const char* DbTechnicalPointGenResultAccessorC::GetTableName() const { return DbDatabaseC::TECHNICAL_TABLE; }

// The point is handed to the base as well, so that the fields and annotation 0 belong to the same
// point.
void DbTechnicalPointGenResultAccessorC::AttachPoint(const DbObjectC& oPoint)
{
    m_oPoint = oPoint;
    Attach(oPoint);
}

DbTechnicalPointGenResultAccessorC::ResultE DbTechnicalPointGenResultAccessorC::GetPointAnnotation(
    short nAnnotation, StringC& strText) const
{
    if (nAnnotation < 0 || nAnnotation >= ANNOTATION_COUNT)
    {
        return RARC_BadAnnotation;
    }
    DbPointS oPoint;
    // Loaded for the higher numbers too, though their text is not in it: a point that is gone
    // gives RARC_NoPoint and not an empty text. On either error strText stays untouched.
    if (m_oPoint.IsNull() || !m_oPoint.GetDatabase()->LoadPoint(m_oPoint, oPoint))
    {
        return RARC_NoPoint;
    }
    if (nAnnotation == 0)
    {
        strText = oPoint.m_strAnnotation;
        return RARC_OK;
    }
    DbVariantC oValue;
    // An annotation never written is no error: the text is empty and the result RARC_OK.
    strText = GetField(FieldKey(nAnnotation).c_str(), oValue) ? StringC(oValue.GetWText()) : StringC();
    return RARC_OK;
}

// Works on a record the caller already has and loads no point. Number 0 gives an empty text, since
// that annotation is not in the record.
StringC DbTechnicalPointGenResultAccessorC::ReadAnnotation(const DbGenericResultC& oRecord, short nAnnotation)
{
    DbVariantC oValue;
    return nAnnotation > 0 && oRecord.GetField(FieldKey(nAnnotation).c_str(), oValue) ? StringC(oValue.GetWText())
                                                                                      : StringC();
}

DbTechnicalPointGenResultAccessorC::ResultE DbTechnicalPointGenResultAccessorC::SetPointAnnotation(
    short nAnnotation, const wchar_t* pszText)
{
    if (nAnnotation < 0 || nAnnotation >= ANNOTATION_COUNT)
    {
        return RARC_BadAnnotation;
    }
    DbPointS oPoint;
    if (m_oPoint.IsNull() || !m_oPoint.GetDatabase()->LoadPoint(m_oPoint, oPoint))
    {
        return RARC_NoPoint;
    }
    const StringC strText(pszText != nullptr ? pszText : L"");
    if (nAnnotation == 0)
    {
        // UpdatePoint takes the whole point, so the text is changed in the copy just loaded and
        // the other members go back as they were read.
        oPoint.m_strAnnotation = strText;
        m_oPoint.GetDatabase()->UpdatePoint(m_oPoint, oPoint);
        return RARC_OK;
    }
    SetField(FieldKey(nAnnotation).c_str(), DbVariantC(VT_WText, strText.GetWStr(), -1));
    return RARC_OK;
}
} // namespace ODM

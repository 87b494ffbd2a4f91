/*
 * Carries one template element between memory and the template record, field by field through the
 * accessor, addressed by template and element index. In memory an element without a code holds the
 * placeholder text, in the record an empty name; reading and writing convert between the two. Both
 * also check the code against the job's code list, so the accessor and the database must be set
 * before either is called.
 */
#include "SXS_TemplateElement.h"

#include "ABL/CodeList.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbErrorC.h"
#include "SXS_TemplateAccessor.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
TemplateElementC::TemplateElementC() : m_strCodeName(UtilitiesC::NoCodeText()) {}

// Empty and placeholder both count as no code, because WriteElement leaves an empty name behind
// where ReadElement leaves the placeholder.
bool TemplateElementC::HasCode() const
{
    return !m_strCodeName.IsEmpty() && !(m_strCodeName == UtilitiesC::NoCodeText());
}

// Replacing a missing code still gives Sxs_Ok; only a missing database is a failure.
SxsResultE TemplateElementC::CheckDbxElements()
{
    if (m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poDatabase");
        return Sxs_NoDatabase;
    }
    if (m_strCodeName.IsEmpty())
    {
        return Sxs_Ok;
    }
    // A free code is the surveyor's own text: only list codes can go missing.
    if (UtilitiesC::GetSxsCodeType(m_eCodeType) == SCT_ThematicCodes && HasCode() && !IsCodeInList())
    {
        // Only the name is reset; code type, recording and attribute value stay.
        m_strCodeName = UtilitiesC::NoCodeText();
    }
    return Sxs_Ok;
}

bool TemplateElementC::IsCodeInList() const
{
    if (m_pmapKnownCodes == nullptr)
    {
        return !ABL::FindCode(m_strCodeName, m_eCodeType, m_poDatabase).IsNull();
    }
    // One call both searches and inserts: bNew is true only for a pair not met before, and only
    // then is the database asked. Ten elements with the same name and type cost one lookup. The
    // type is part of the key, since the same name under another type is another code.
    const auto [it, bNew] =
        m_pmapKnownCodes->try_emplace(std::make_pair(std::wstring(m_strCodeName.GetWStr()), m_eCodeType), false);
    if (bNew)
    {
        it->second = !ABL::FindCode(m_strCodeName, m_eCodeType, m_poDatabase).IsNull();
    }
    return it->second;
}

bool TemplateElementC::CheckElementCode()
{
    return CheckDbxElements() == Sxs_Ok;
}

SxsResultE TemplateElementC::ReadElement(unsigned char ucT, unsigned char ucE)
{
    if (m_poTemplateAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateAccessor");
        return Sxs_Error;
    }
    if (m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poDatabase");
        return Sxs_NoDatabase;
    }
    try
    {
        // The fields are overwritten one by one, so after Sxs_Error the element may be a mix of
        // old and new values. m_ucAttributeNum and m_bShowAttribute are not filled here.
        m_ucNumber = m_poTemplateAccessor->GetElementNo(ucT, ucE);
        m_eCodeType = m_poTemplateAccessor->GetCodeType(ucT, ucE);
        m_eCodingRecCode = m_poTemplateAccessor->GetRecFreeCode(ucT, ucE);
        m_oAttributeValue = m_poTemplateAccessor->GetAttribute(ucT, ucE);
        m_bAttributeFixed = m_poTemplateAccessor->GetAttributeFixed(ucT, ucE);
        m_poTemplateAccessor->GetCodeName(ucT, ucE, m_strCodeName);
        if (m_strCodeName.IsEmpty())
        {
            m_strCodeName = UtilitiesC::NoCodeText();
        }
        // Comes after the type and the name are read, as the check needs both.
        if (!CheckElementCode())
        {
            UTL_ASSERT_TEXT("Sxs_Ok == CheckDbxElements()");
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return Sxs_Error;
    }
    return Sxs_Ok;
}

SxsResultE TemplateElementC::WriteElement(unsigned char ucT, unsigned char ucE)
{
    if (m_poTemplateAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateAccessor");
        return Sxs_Error;
    }
    if (m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poDatabase");
        return Sxs_NoDatabase;
    }
    try
    {
        m_poTemplateAccessor->SetElementNo(ucT, ucE, m_ucNumber);
        m_poTemplateAccessor->SetCodeType(ucT, ucE, m_eCodeType);
        m_poTemplateAccessor->SetRecFreeCode(ucT, ucE, m_eCodingRecCode);
        m_poTemplateAccessor->SetAttribute(ucT, ucE, m_oAttributeValue);
        m_poTemplateAccessor->SetAttributeFixed(ucT, ucE, m_bAttributeFixed);
        // The check has to precede the two steps below: a code gone from the list becomes the
        // placeholder, which is then written as an empty name.
        if (!CheckElementCode())
        {
            UTL_ASSERT_TEXT("Sxs_Ok == CheckDbxElements()");
        }
        if (m_strCodeName == UtilitiesC::NoCodeText())
        {
            m_strCodeName.Empty();
        }
        m_poTemplateAccessor->SetCodeName(ucT, ucE, m_strCodeName);
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The whole collection's write stops on it: the surveyor must learn why.
        ABL::ReportDbError(oError, true);
        return Sxs_Error;
    }
    return Sxs_Ok;
}
} // namespace SXS

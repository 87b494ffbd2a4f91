/*
 * Maps the values of the templates and their elements to named fields of an attachment record.
 * Each getter and setter picks a fixed header key or builds one from the indexes and a suffix,
 * then passes it to a few typed helpers, which wrap the value in a variant for GetField and
 * SetField. A getter meets a missing field with a default, so records that lack a field can still
 * be read. The getter and setter of a value share one key constant, which keeps both sides on the
 * same field.
 */
#include "SXS_TemplateAccessor.h"

#include <cstdio>

namespace SXS
{
namespace
{
// These strings are the field names inside stored records. Changing one makes the getters miss the
// fields already stored under the old name and return their defaults.
const char* const KEY_NumOfTemplates = "_NumOfTemplates";
const char* const KEY_TemplateNameLast = "TemplateNameLast";
const char* const SUF_NumOfElements = "_NumOfElements";
const char* const SUF_TemplateName = "_TemplateName";
const char* const SUF_AttrNum = "_AttrNum";
const char* const SUF_ShowAttr = "_ShowAttr";
const char* const SUF_ElementNo = "_ElementNo";
const char* const SUF_CodeType = "_CodeType";
const char* const SUF_RecFreeCode = "_RecFreeCode";
const char* const SUF_AttrValue = "_AttrValue";
const char* const SUF_AttrFixed = "_AttrFixed";
const char* const SUF_CodeName = "_CodeName";
} // namespace

// The index is padded to two digits, so template 3 with "_NumOfElements" gives "03_NumOfElements".
// snprintf cuts a key that is longer than MAX_KEY_SIZE and still terminates it.
std::string TemplateAccessorC::TemplateKey(unsigned char ucT, const char* pszSuffix)
{
    char szKey[ODM::DbGenericResultC::MAX_KEY_SIZE + 1];
    std::snprintf(szKey, sizeof(szKey), "%02d%s", ucT, pszSuffix);
    return szKey;
}

// Template 3, element 12 and "_CodeType" give "0312_CodeType". The fixed width keeps the pairs
// apart: 1 and 12 give "0112", 11 and 2 give "1102", which holds while both indexes stay below
// 100.
std::string TemplateAccessorC::ElementKey(unsigned char ucT, unsigned char ucE, const char* pszSuffix)
{
    char szKey[ODM::DbGenericResultC::MAX_KEY_SIZE + 1];
    std::snprintf(szKey, sizeof(szKey), "%02d%02d%s", ucT, ucE, pszSuffix);
    return szKey;
}

// The default stands only for a missing field; a field that is present but not numeric gives 0
// whatever the default is. Stored values of -5, 7 and 300 come back as 0, 7 and 255.
unsigned char TemplateAccessorC::GetCount(const std::string& strKey, unsigned char ucDefault) const
{
    ODM::DbVariantC oValue;
    if (!GetField(strKey.c_str(), oValue))
    {
        return ucDefault;
    }
    if (!oValue.IsNumeric())
    {
        return 0;
    }
    const long long llValue = oValue.GetLongLong();
    // The limit is applied before the cast, because a bare cast would wrap: 300 would become 44
    // instead of 255.
    return llValue < 0 ? 0 : static_cast<unsigned char>(llValue > 0xff ? 0xff : llValue);
}

// The value is stored as VT_Short. The setters here pass an unsigned char or a value masked with
// 0xff, so it lies in 0..255 and fits.
void TemplateAccessorC::SetInteger(const std::string& strKey, long long llValue)
{
    SetField(strKey.c_str(), ODM::DbVariantC(ODM::VT_Short, llValue, 0));
}

// A missing field empties strValue, so the caller's earlier text never survives the call.
void TemplateAccessorC::GetText(const std::string& strKey, StringC& strValue) const
{
    ODM::DbVariantC oValue;
    strValue = GetField(strKey.c_str(), oValue) ? StringC(oValue.GetWText()) : StringC();
}

void TemplateAccessorC::SetText(const std::string& strKey, const StringC& strValue)
{
    SetField(strKey.c_str(), ODM::DbVariantC(ODM::VT_WText, strValue.GetWStr(), -1));
}

bool TemplateAccessorC::GetFlag(const std::string& strKey, bool bDefault) const
{
    ODM::DbVariantC oValue;
    return GetField(strKey.c_str(), oValue) ? oValue.GetBool() : bDefault;
}

void TemplateAccessorC::SetFlag(const std::string& strKey, bool bValue)
{
    SetField(strKey.c_str(), ODM::DbVariantC(ODM::VT_Bool, bValue, 0));
}

unsigned char TemplateAccessorC::GetNumOfTemplates() const { return GetCount(KEY_NumOfTemplates, 0); }

void TemplateAccessorC::SetNumOfTemplates(unsigned char ucNum)
{
    Trace("TemplateAccessorC::SetNumOfTemplates()\n");
    SetInteger(KEY_NumOfTemplates, ucNum);
}

void TemplateAccessorC::GetTemplateNameLast(StringC& strName) const { GetText(KEY_TemplateNameLast, strName); }

void TemplateAccessorC::SetTemplateNameLast(const StringC& strName) { SetText(KEY_TemplateNameLast, strName); }

void TemplateAccessorC::GetTemplateName(unsigned char ucT, StringC& strName) const
{
    GetText(TemplateKey(ucT, SUF_TemplateName), strName);
}

void TemplateAccessorC::SetTemplateName(unsigned char ucT, const StringC& strName)
{
    Trace("TemplateAccessorC::SetTemplateName()\n");
    SetText(TemplateKey(ucT, SUF_TemplateName), strName);
}

unsigned char TemplateAccessorC::GetNumOfElements(unsigned char ucT) const
{
    return GetCount(TemplateKey(ucT, SUF_NumOfElements), 0);
}

void TemplateAccessorC::SetNumOfElements(unsigned char ucT, unsigned char ucNum)
{
    Trace("TemplateAccessorC::SetNumOfElements()\n");
    SetInteger(TemplateKey(ucT, SUF_NumOfElements), ucNum);
}

unsigned char TemplateAccessorC::GetAttributeNum(unsigned char ucT) const
{
    return GetCount(TemplateKey(ucT, SUF_AttrNum), 0);
}

void TemplateAccessorC::SetAttributeNum(unsigned char ucT, unsigned char ucNum)
{
    Trace("TemplateAccessorC::SetAttributeNum()\n");
    SetInteger(TemplateKey(ucT, SUF_AttrNum), ucNum);
}

bool TemplateAccessorC::GetShowAttribute(unsigned char ucT) const
{
    return GetFlag(TemplateKey(ucT, SUF_ShowAttr), false);
}

void TemplateAccessorC::SetShowAttribute(unsigned char ucT, bool bShow)
{
    Trace("TemplateAccessorC::SetShowAttribute()\n");
    SetFlag(TemplateKey(ucT, SUF_ShowAttr), bShow);
}

// The default 0xff lets a caller tell a missing element number from a stored 0, which the other
// counts, with their default 0, do not.
unsigned char TemplateAccessorC::GetElementNo(unsigned char ucT, unsigned char ucE) const
{
    return GetCount(ElementKey(ucT, ucE, SUF_ElementNo), 0xff);
}

void TemplateAccessorC::SetElementNo(unsigned char ucT, unsigned char ucE, unsigned char ucNum)
{
    Trace("TemplateAccessorC::SetElementNo()\n");
    SetInteger(ElementKey(ucT, ucE, SUF_ElementNo), ucNum);
}

long TemplateAccessorC::GetCodeType(unsigned char ucT, unsigned char ucE) const
{
    return GetCount(ElementKey(ucT, ucE, SUF_CodeType), 0);
}

// Only the low byte is kept, which is the range GetCount can give back: 5 returns as 5, while
// 0x105 is also stored as 5.
void TemplateAccessorC::SetCodeType(unsigned char ucT, unsigned char ucE, long eType)
{
    Trace("TemplateAccessorC::SetCodeType()\n");
    SetInteger(ElementKey(ucT, ucE, SUF_CodeType), eType & 0xff);
}

long TemplateAccessorC::GetRecFreeCode(unsigned char ucT, unsigned char ucE) const
{
    return GetCount(ElementKey(ucT, ucE, SUF_RecFreeCode), 0);
}

void TemplateAccessorC::SetRecFreeCode(unsigned char ucT, unsigned char ucE, long eRec)
{
    Trace("TemplateAccessorC::SetRecFreeCode()\n");
    SetInteger(ElementKey(ucT, ucE, SUF_RecFreeCode), eRec & 0xff);
}

void TemplateAccessorC::GetCodeName(unsigned char ucT, unsigned char ucE, StringC& strName) const
{
    GetText(ElementKey(ucT, ucE, SUF_CodeName), strName);
}

void TemplateAccessorC::SetCodeName(unsigned char ucT, unsigned char ucE, const StringC& strName)
{
    Trace("TemplateAccessorC::SetCodeName()\n");
    SetText(ElementKey(ucT, ucE, SUF_CodeName), strName);
}

// The result of GetField is not checked: without the field the caller gets the variant as it was
// constructed.
ODM::DbVariantC TemplateAccessorC::GetAttribute(unsigned char ucT, unsigned char ucE) const
{
    ODM::DbVariantC oValue;
    GetField(ElementKey(ucT, ucE, SUF_AttrValue).c_str(), oValue);
    return oValue;
}

void TemplateAccessorC::SetAttribute(unsigned char ucT, unsigned char ucE, const ODM::DbVariantC& oValue)
{
    Trace("TemplateAccessorC::SetAttribute()\n");
    const std::string strKey = ElementKey(ucT, ucE, SUF_AttrValue);
    ODM::DbVariantC oStored;
    // A holder without value is still written when the field exists, since otherwise the old value
    // would stay in the record and be read back. The look-up runs only when oValue has no value.
    if (oValue.HasValue() || GetField(strKey.c_str(), oStored))
    {
        SetField(strKey.c_str(), oValue);
    }
}

// An attribute counts as fixed when the record has no such flag, whereas GetShowAttribute falls
// back to false.
bool TemplateAccessorC::GetAttributeFixed(unsigned char ucT, unsigned char ucE) const
{
    return GetFlag(ElementKey(ucT, ucE, SUF_AttrFixed), true);
}

void TemplateAccessorC::SetAttributeFixed(unsigned char ucT, unsigned char ucE, bool bFixed)
{
    Trace("TemplateAccessorC::SetAttributeFixed()\n");
    SetFlag(ElementKey(ucT, ucE, SUF_AttrFixed), bFixed);
}
} // namespace SXS

#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace SXS
{
// The fields of the templates' attachment records: the header's fixed keys, a template's
// keys prefixed with its two-digit index, an element's with the template's and its own.
class TemplateAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    TemplateAccessorC() : ODM::DbGenericResultAccessorC(nullptr) {}
    const char* GetTableName() const override { return "TemplateAccessor"; }

    unsigned char GetNumOfTemplates() const;
    void SetNumOfTemplates(unsigned char ucNum);
    void GetTemplateNameLast(StringC& strName) const;
    void SetTemplateNameLast(const StringC& strName);

    void GetTemplateName(unsigned char ucT, StringC& strName) const;
    void SetTemplateName(unsigned char ucT, const StringC& strName);
    unsigned char GetNumOfElements(unsigned char ucT) const;
    void SetNumOfElements(unsigned char ucT, unsigned char ucNum);
    unsigned char GetAttributeNum(unsigned char ucT) const;
    void SetAttributeNum(unsigned char ucT, unsigned char ucNum);
    bool GetShowAttribute(unsigned char ucT) const;
    void SetShowAttribute(unsigned char ucT, bool bShow);

    unsigned char GetElementNo(unsigned char ucT, unsigned char ucE) const;
    void SetElementNo(unsigned char ucT, unsigned char ucE, unsigned char ucNum);
    long GetCodeType(unsigned char ucT, unsigned char ucE) const;
    void SetCodeType(unsigned char ucT, unsigned char ucE, long eType);
    long GetRecFreeCode(unsigned char ucT, unsigned char ucE) const;
    void SetRecFreeCode(unsigned char ucT, unsigned char ucE, long eRec);
    void GetCodeName(unsigned char ucT, unsigned char ucE, StringC& strName) const;
    void SetCodeName(unsigned char ucT, unsigned char ucE, const StringC& strName);
    ODM::DbVariantC GetAttribute(unsigned char ucT, unsigned char ucE) const;
    // Writes nothing for a value holder without value when the record has no such field.
    void SetAttribute(unsigned char ucT, unsigned char ucE, const ODM::DbVariantC& oValue);
    bool GetAttributeFixed(unsigned char ucT, unsigned char ucE) const;
    void SetAttributeFixed(unsigned char ucT, unsigned char ucE, bool bFixed);

    static std::string TemplateKey(unsigned char ucT, const char* pszSuffix);
    static std::string ElementKey(unsigned char ucT, unsigned char ucE, const char* pszSuffix);

private:
    // A count stored in the field, held to 0..255; a negative or foreign value reads as 0.
    unsigned char GetCount(const std::string& strKey, unsigned char ucDefault) const;
    void SetInteger(const std::string& strKey, long long llValue);
    void GetText(const std::string& strKey, StringC& strValue) const;
    void SetText(const std::string& strKey, const StringC& strValue);
    bool GetFlag(const std::string& strKey, bool bDefault) const;
    void SetFlag(const std::string& strKey, bool bValue);
};
} // namespace SXS

#pragma once
#include <map>
#include <string>
#include <utility>
#include "Common/StringC.h"
#include "ODM/DbVariantC.h"
#include "SXS_Definitions.h"

namespace ODM
{
class DbDatabaseC;
}

namespace SXS
{
class TemplateAccessorC;

// One point of a template: the code it is recorded with, how a free code is recorded,
// and the attribute value that goes with it.
class TemplateElementC
{
public:
    // Whether a code (name, type) is in the job's code list, as far as looked up already.
    using KnownCodesT = std::map<std::pair<std::wstring, long>, bool>;

    TemplateElementC();
    virtual ~TemplateElementC() = default;
    TemplateElementC(const TemplateElementC&) = default;
    TemplateElementC& operator=(const TemplateElementC&) = default;

    // The code of the element must be in the job's code list; one that is not becomes the
    // no-code placeholder.
    SxsResultE CheckDbxElements();
    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }

    // Read from and written into the template record that m_poTemplateAccessor is on.
    SxsResultE ReadElement(unsigned char ucTemplateIndex, unsigned char ucElementIndex);
    SxsResultE WriteElement(unsigned char ucTemplateIndex, unsigned char ucElementIndex);

    bool HasCode() const;

    unsigned char m_ucNumber = SXS_NONE;
    long m_eCodeType = DB_CODE_None;
    long m_eCodingRecCode = CRC_Undefined;
    StringC m_strCodeName;
    ODM::DbVariantC m_oAttributeValue;
    bool m_bAttributeFixed = false;
    unsigned char m_ucAttributeNum = 0;
    bool m_bShowAttribute = false;
    TemplateAccessorC* m_poTemplateAccessor = nullptr;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    // Set while a template is read: it repeats few codes over many elements, each looked up once.
    KnownCodesT* m_pmapKnownCodes = nullptr;

private:
    // Whether the database's check of the element succeeded.
    bool CheckElementCode();
    bool IsCodeInList() const;
};
} // namespace SXS

/*
 * Finds, reads, writes and deletes the codes kept as records of the JobCode table in a job
 * database. A code is identified by name and type together: the record's own code is the name in
 * UTF-8, so a search goes by name and then compares the type field. Callers hold handles, which
 * CodeRecord turns back into records, giving a null record for any handle that is not a code.
 * Attributes lie in numbered fields beside a field with their count, and StoreCode and LoadCode
 * must agree on that layout.
 */
#include "ABL/CodeList.h"

#include <algorithm>
#include <cstdio>
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"

namespace ABL
{
namespace
{
const char* const CODE_TABLE = "JobCode";
const char* const KEY_Name = "Name";
const char* const KEY_Description = "Description";
const char* const KEY_Type = "CodeType";
const char* const KEY_Attributes = "NumOfAttr";

std::string AttributeKey(size_t nIndex, const char* pszSuffix)
{
    char szKey[ODM::DbGenericResultC::MAX_KEY_SIZE + 1];
    // Numbers start at 0 and have at least two digits: index 0 with "Name" gives "Attr00Name",
    // index 12 with "Type" gives "Attr12Type". Changing the format would make attributes already
    // stored unreadable.
    std::snprintf(szKey, sizeof(szKey), "Attr%02zu%s", nIndex, pszSuffix);
    return szKey;
}

StringC ReadText(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    oRecord.GetField(pszKey, oValue);
    return StringC(oValue.GetWText());
}

long ReadInteger(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    oRecord.GetField(pszKey, oValue);
    return oValue.GetLong();
}

ODM::DbGenericResultC CodeRecord(const ODM::DbObjectC& oCode)
{
    if (oCode.IsNull() || oCode.GetKind() != ODM::OK_Record)
    {
        return ODM::DbGenericResultC();
    }
    ODM::DbGenericResultC oRecord = oCode.GetDatabase()->GetRecord(oCode.GetId());
    // The table is checked as well, so that a handle to some other kind of record is never read,
    // or deleted by DeleteCode, as a code.
    if (oRecord.IsNull() || oRecord.GetTableName() != CODE_TABLE)
    {
        return ODM::DbGenericResultC();
    }
    return oRecord;
}
} // namespace

std::vector<ODM::DbObjectC> ListCodes(ODM::DbDatabaseC* poDatabase)
{
    std::vector<ODM::DbObjectC> vecCodes;
    if (poDatabase == nullptr)
    {
        return vecCodes;
    }
    // The record's code is the code's name, so that the job hands the list over sorted.
    for (const ODM::DbGenericResultC& oRecord : poDatabase->ListRecords(ODM::DbObjectC(), CODE_TABLE, nullptr))
    {
        vecCodes.push_back(oRecord.GetHandle());
    }
    return vecCodes;
}

// Returns a null handle for a null database, an empty name or no match, so the result can go
// straight to LoadCode, which then returns false.
ODM::DbObjectC FindCode(const StringC& strName, long lType, ODM::DbDatabaseC* poDatabase)
{
    if (poDatabase == nullptr || strName.IsEmpty())
    {
        return ODM::DbObjectC();
    }
    const std::string strCode = strName.ToUtf8();
    for (const ODM::DbGenericResultC& oRecord :
         poDatabase->ListRecords(ODM::DbObjectC(), CODE_TABLE, strCode.c_str()))
    {
        // The list may run on past the name asked for. The search ends at the first other name,
        // which relies on records of the same name coming first and together; within them the type
        // decides.
        if (oRecord.GetCode() != strCode)
        {
            break;
        }
        if (ReadInteger(oRecord, KEY_Type) == lType)
        {
            return oRecord.GetHandle();
        }
    }
    return ODM::DbObjectC();
}

// When the handle is not a code, returns false before oValue is touched; callers rely on this to
// keep their defaults.
bool LoadCode(const ODM::DbObjectC& oCode, CodeS& oValue)
{
    const ODM::DbGenericResultC oRecord = CodeRecord(oCode);
    if (oRecord.IsNull())
    {
        return false;
    }
    oValue.strName = ReadText(oRecord, KEY_Name);
    oValue.strDescription = ReadText(oRecord, KEY_Description);
    oValue.lType = ReadInteger(oRecord, KEY_Type);
    oValue.vecAttributes.clear();
    // The count is raised to 0 before the cast, since -1 as a size_t would be huge and then be cut
    // to MAX_ATTRIBUTES instead of giving none. A count that is too large is cut to that limit.
    const size_t nAttributes = std::min<size_t>(static_cast<size_t>(std::max(0L, ReadInteger(oRecord, KEY_Attributes))),
                                                CodeS::MAX_ATTRIBUTES);
    for (size_t n = 0; n < nAttributes; ++n)
    {
        CodeAttributeS oAttribute;
        oAttribute.strName = ReadText(oRecord, AttributeKey(n, "Name").c_str());
        oAttribute.eType = static_cast<CodeAttributeTypeE>(ReadInteger(oRecord, AttributeKey(n, "Type").c_str()));
        oValue.vecAttributes.push_back(oAttribute);
    }
    return true;
}

// Returns true for any point with a code, even one the list does not hold; oCode then has the
// point's code as its name and an empty description. Only the first thematic type is searched.
bool FindPointCode(const ODM::DbPointS& oPoint, ODM::DbDatabaseC* poDatabase, CodeS& oCode)
{
    if (oPoint.m_strCode.IsEmpty())
    {
        return false;
    }
    oCode = CodeS();
    if (!LoadCode(FindCode(oPoint.m_strCode, CodeS::TYPE_FirstThematic, poDatabase), oCode))
    {
        oCode.strDescription = StringC();
    }
    oCode.strName = oPoint.m_strCode;
    return true;
}

StringC GetCodeName(const ODM::DbObjectC& oCode)
{
    const ODM::DbGenericResultC oRecord = CodeRecord(oCode);
    return oRecord.IsNull() ? StringC() : ReadText(oRecord, KEY_Name);
}

// Overwrites the code with the same name and type, or creates a record; the same name with another
// type gets a record of its own. poDatabase must not be null. An empty name is never found, so
// each call with one would create another record.
ODM::DbObjectC StoreCode(ODM::DbDatabaseC* poDatabase, const CodeS& oValue)
{
    const ODM::DbObjectC oExisting = FindCode(oValue.strName, oValue.lType, poDatabase);
    ODM::DbGenericResultC oRecord = oExisting.IsNull()
                                        ? poDatabase->CreateRecord(ODM::DbObjectC(), CODE_TABLE,
                                                                   oValue.strName.ToUtf8().c_str())
                                        : poDatabase->GetRecord(oExisting.GetId());
    ODM::DbGenericResultC oFields = ODM::DbGenericResultC::Create(nullptr, CODE_TABLE);
    oFields.SetField(KEY_Name, ODM::DbVariantC(ODM::VT_WText, oValue.strName.GetWStr(), -1));
    oFields.SetField(KEY_Description, ODM::DbVariantC(ODM::VT_WText, oValue.strDescription.GetWStr(), -1));
    oFields.SetField(KEY_Type, ODM::DbVariantC(ODM::VT_Short, oValue.lType, 0));
    // The same limit as in LoadCode; the count is written after the cut, so it matches the
    // attribute fields that follow.
    const size_t nAttributes = std::min(oValue.vecAttributes.size(), CodeS::MAX_ATTRIBUTES);
    oFields.SetField(KEY_Attributes, ODM::DbVariantC(ODM::VT_Short, static_cast<long>(nAttributes), 0));
    for (size_t n = 0; n < nAttributes; ++n)
    {
        const CodeAttributeS& oAttribute = oValue.vecAttributes[n];
        oFields.SetField(AttributeKey(n, "Name").c_str(),
                         ODM::DbVariantC(ODM::VT_WText, oAttribute.strName.GetWStr(), -1));
        oFields.SetField(AttributeKey(n, "Type").c_str(),
                         ODM::DbVariantC(ODM::VT_Short, static_cast<long>(oAttribute.eType), 0));
    }
    // The fields are gathered in a record without a database first, then put into the new or
    // existing one in a single call.
    oRecord.CopyFieldsFrom(oFields);
    return oRecord.GetHandle();
}

void DeleteCode(const ODM::DbObjectC& oCode)
{
    ODM::DbGenericResultC oRecord = CodeRecord(oCode);
    if (!oRecord.IsNull())
    {
        oRecord.Delete();
    }
}
} // namespace ABL

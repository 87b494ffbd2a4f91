/*
 * Moves one typed value at a time between a record accessor and its caller, with a variant as the
 * carrier. A reader fetches the field by key and falls back on the caller's default when GetField
 * answers false; a writer packs the value with a type tag and, for measured doubles, a unit kind,
 * then passes it to SetField. No state is kept between calls.
 */
#include "SOA_DbFieldValues.h"

#include "ODM/DbVariantC.h"

namespace SOA::FieldValues
{
// The field is really fetched and its value dropped: GetField's answer is the presence test.
bool Has(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(pszKey, oValue);
}

bool ReadBool(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, bool bDefault)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(pszKey, oValue) ? oValue.GetBool() : bDefault;
}

unsigned short ReadUShort(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey,
                          unsigned short unDefault)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(pszKey, oValue) ? oValue.GetUShort() : unDefault;
}

// The number comes back as GetDouble gives it; the unit kind that WriteLength attaches is not
// checked here.
double ReadLength(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, double dDefault)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(pszKey, oValue) ? oValue.GetDouble() : dDefault;
}

// An absent field gives an empty string, the same as a stored empty text; Has tells the two apart.
StringC ReadString(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(pszKey, oValue) ? StringC(oValue.GetWText()) : StringC();
}

void WriteBool(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, bool bValue)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_Bool, bValue, 0));
}

void WriteUShort(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, unsigned short unValue)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_UShort, unValue, 0));
}

void WriteLength(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, double dValue)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Length));
}

void WriteString(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, const StringC& strValue)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_WText, strValue.GetWStr(), -1));
}
// With ODM::UK_Length this packs the same variant as WriteLength; an angle needs this function to
// carry its own unit kind.
void WriteDouble(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, double dValue, short nUnit)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, nUnit));
}

void WriteUniqueId(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, unsigned long ulValue)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_UniqueId, ulValue, 0));
}

unsigned long ReadULong(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, unsigned long ulDefault)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(pszKey, oValue) ? oValue.GetULong() : ulDefault;
}
} // namespace SOA::FieldValues

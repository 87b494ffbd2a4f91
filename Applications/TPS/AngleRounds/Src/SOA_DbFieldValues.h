#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace SOA
{
// Reading and writing the typed fields of the point-group records; an absent field reads
// as the default given.
namespace FieldValues
{
bool Has(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey);
bool ReadBool(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, bool bDefault);
unsigned short ReadUShort(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey,
                          unsigned short unDefault);
double ReadLength(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, double dDefault);
StringC ReadString(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey);
void WriteBool(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, bool bValue);
void WriteUShort(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, unsigned short unValue);
void WriteLength(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, double dValue);
void WriteString(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, const StringC& strValue);
// A double with its unit kind (ODM::UK_Angle, ODM::UK_Length).
void WriteDouble(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, double dValue, short nUnit);
void WriteUniqueId(ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, unsigned long ulValue);
unsigned long ReadULong(const ODM::DbGenericResultAccessorC& oAccessor, const char* pszKey, unsigned long ulDefault);
} // namespace FieldValues
} // namespace SOA

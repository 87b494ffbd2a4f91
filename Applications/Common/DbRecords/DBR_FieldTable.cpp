#include "DBR_FieldTable.h"
#include "ODM/DbDatabaseC.h"

namespace DBR
{
double DbFieldTableC::ReadDouble(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(oField.pszKey, oValue) ? oValue.GetDouble() : 0.0;
}

short DbFieldTableC::ReadShort(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(oField.pszKey, oValue) ? oValue.GetShort() : 0;
}

const wchar_t* DbFieldTableC::ReadWText(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                                        DbTextHoldersC& oHolders)
{
    ODM::DbVariantC& oHolder = oHolders.Get(oField);
    oHolder.SetWText(nullptr, -1);
    if (!oAccessor.GetField(oField.pszKey, oHolder) || oHolder.GetKind() != ODM::VT_WText)
    {
        oHolder.SetWText(nullptr, -1);
    }
    return oHolder.GetWText();
}

const char* DbFieldTableC::ReadText(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                                    DbTextHoldersC& oHolders)
{
    ODM::DbVariantC& oHolder = oHolders.Get(oField);
    oHolder.SetText(nullptr, -1);
    if (!oAccessor.GetField(oField.pszKey, oHolder) || oHolder.GetKind() != ODM::VT_Text)
    {
        oHolder.SetText(nullptr, -1);
    }
    return oHolder.GetText();
}

ODM::DbVariantC DbFieldTableC::MakeDouble(const DbFieldS& oField, double dValue)
{
    return ODM::DbVariantC(ODM::VT_Double, dValue, oField.nUnit);
}

ODM::DbVariantC DbFieldTableC::MakeShort(const DbFieldS&, short nValue)
{
    return ODM::DbVariantC(ODM::VT_Short, nValue, 0);
}

ODM::DbVariantC DbFieldTableC::MakeWText(const DbFieldS&, const wchar_t* pszValue)
{
    ODM::DbVariantC oValue;
    oValue.SetWText(pszValue, -1);
    return oValue;
}

ODM::DbVariantC DbFieldTableC::MakeText(const DbFieldS&, const char* pszValue)
{
    ODM::DbVariantC oValue;
    oValue.SetText(pszValue, -1);
    return oValue;
}

void DbFieldTableC::Write(ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                          const ODM::DbVariantC& oValue)
{
    oAccessor.SetField(oField.pszKey, oValue);
}

long DbFieldTableC::ReadLong(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(oField.pszKey, oValue) ? oValue.GetLong() : 0;
}

unsigned long DbFieldTableC::ReadUniqueId(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(oField.pszKey, oValue) ? oValue.GetULong() : 0;
}

bool DbFieldTableC::ReadBool(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(oField.pszKey, oValue) && oValue.GetBool();
}

void DbFieldTableC::ReadString(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField, StringC& strOut)
{
    ODM::DbVariantC oValue;
    strOut = oAccessor.GetField(oField.pszKey, oValue) && oValue.GetKind() == ODM::VT_WText ? StringC(oValue.GetWText())
                                                                                            : StringC();
}

void DbFieldTableC::ReadPointRef(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                                 ODM::DbObjectC& oOut)
{
    ODM::DbVariantC oValue;
    const ODM::DbGenericResultC* poRecord = oAccessor.GetResult();
    const unsigned long ulPoint = oAccessor.GetField(oField.pszKey, oValue) ? oValue.GetULong() : 0;
    oOut = ulPoint != 0 && poRecord && poRecord->GetDatabase() ? poRecord->GetDatabase()->FindPointByUniqueId(ulPoint)
                                                               : ODM::DbObjectC();
}

ODM::DbVariantC DbFieldTableC::MakeLong(const DbFieldS&, long lValue)
{
    return ODM::DbVariantC(ODM::VT_Long, lValue, 0);
}

ODM::DbVariantC DbFieldTableC::MakeUniqueId(const DbFieldS&, unsigned long ulValue)
{
    return ODM::DbVariantC(ODM::VT_UniqueId, ulValue, 0);
}

ODM::DbVariantC DbFieldTableC::MakeBool(const DbFieldS&, bool bValue)
{
    return ODM::DbVariantC(ODM::VT_Bool, bValue, 0);
}

ODM::DbVariantC DbFieldTableC::MakeString(const DbFieldS& oField, const StringC& strValue)
{
    return MakeWText(oField, strValue.GetWStr());
}

ODM::DbVariantC DbFieldTableC::MakePointRef(const DbFieldS&, const ODM::DbObjectC& oPoint)
{
    return ODM::DbVariantC(ODM::VT_PointRef, oPoint.IsNull() ? 0UL : oPoint.GetId(), 0);
}
} // namespace DBR

/*
 * Moves single typed values between database fields and plain C++ types, with the field
 * description supplying the key and, for doubles, the unit. Numbers come back by value, while
 * texts come back as pointers into holders that the caller provides. The Make functions build
 * variants that Write then stores under the field's key.
 */
#include "CV_DbFieldTable.h"

namespace CV
{
double DbFieldTableC::ReadDouble(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    // A missing field reads as 0.0, so a caller cannot tell it from a stored zero.
    return oAccessor.GetField(oField.pszKey, oValue) ? oValue.GetDouble() : 0.0;
}

short DbFieldTableC::ReadShort(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(oField.pszKey, oValue) ? oValue.GetShort() : 0;
}

// The returned pointer refers to the text in this field's holder, so it is usable only while
// oHolders lives and until the same field is read into it again.
const wchar_t* DbFieldTableC::ReadWText(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                                        DbTextHoldersC& oHolders)
{
    ODM::DbVariantC& oHolder = oHolders.Get(oField);
    // The holder is reused between reads; clearing it first keeps an earlier record's text from
    // showing through.
    oHolder.SetWText(nullptr, -1);
    if (!oAccessor.GetField(oField.pszKey, oHolder) || oHolder.GetKind() != ODM::VT_WText)
    {
        // A failed read or a value of another kind may have touched the holder, so it is cleared
        // again.
        oHolder.SetWText(nullptr, -1);
    }
    return oHolder.GetWText();
}

// Works as ReadWText does, for narrow text and with the same lifetime of the pointer.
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

// A short carries no unit, so the field's own unit is not used.
ODM::DbVariantC DbFieldTableC::MakeShort(const DbFieldS&, short nValue) { return ODM::DbVariantC(ODM::VT_Short, nValue, 0); }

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
} // namespace CV

#pragma once
#include <map>
#include <variant>
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbVariantC.h"
#include "UTL/Report.h"

namespace CV
{
// How the road tables describe their fields: one entry per field (key, kind, unit kind,
// default), read and written by the one set of routines below. The named getters and
// setters of the accessor classes are one-line calls of these routines.
enum DbFieldTypeE : short
{
    FT_Double,
    FT_Short,
    FT_WText,
    FT_Text
};

struct DbFieldS
{
    const char* pszKey;
    DbFieldTypeE eType;
    short nUnit;                 // unit kind of a double: 0, 1 or 9
    double dDefault;             // default of a double or short field
    const wchar_t* pszWDefault;  // default of a wide text field
    const char* pszDefault;      // default of a narrow text field
};

constexpr DbFieldS DoubleField(const char* pszKey, short nUnit, double dDefault = 0.0)
{
    return {pszKey, FT_Double, nUnit, dDefault, nullptr, nullptr};
}
constexpr DbFieldS ShortField(const char* pszKey, short nDefault = 0)
{
    return {pszKey, FT_Short, 0, static_cast<double>(nDefault), nullptr, nullptr};
}
constexpr DbFieldS WTextField(const char* pszKey, const wchar_t* pszDefault = L"")
{
    return {pszKey, FT_WText, 0, 0.0, pszDefault, nullptr};
}
constexpr DbFieldS TextField(const char* pszKey, const char* pszDefault = "")
{
    return {pszKey, FT_Text, 0, 0.0, nullptr, pszDefault};
}

// One value holder per text field of an accessor, so that every text getter returns a
// pointer that stays valid until the same getter runs again.
class DbTextHoldersC
{
public:
    ODM::DbVariantC& Get(const DbFieldS& oField) { return m_mapHolders[&oField]; }

private:
    std::map<const DbFieldS*, ODM::DbVariantC> m_mapHolders;
};

// One entry of a table's default list: the setter slot to call (so that the stubs of a
// derived table take effect) and the field whose default it writes.
template <class AccessorT>
struct DbDefaultS
{
    std::variant<void (AccessorT::*)(double), void (AccessorT::*)(short), void (AccessorT::*)(const wchar_t*),
                 void (AccessorT::*)(const char*)>
        pfnSetter;
    const DbFieldS* poField;
};

class DbFieldTableC
{
public:
    // Absent fields read as 0.0, 0 and an empty text.
    static double ReadDouble(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField);
    static short ReadShort(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField);
    static const wchar_t* ReadWText(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                                    DbTextHoldersC& oHolders);
    static const char* ReadText(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                                DbTextHoldersC& oHolders);

    // The value holder of a field from a setter's argument.
    static ODM::DbVariantC MakeDouble(const DbFieldS& oField, double dValue);
    static ODM::DbVariantC MakeShort(const DbFieldS& oField, short nValue);
    static ODM::DbVariantC MakeWText(const DbFieldS& oField, const wchar_t* pszValue);
    static ODM::DbVariantC MakeText(const DbFieldS& oField, const char* pszValue);

    // Writes straight into the bound record (DbErrorC when unbound).
    static void Write(ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField, const ODM::DbVariantC& oValue);

    // Calls each entry's setter with its field's default, in the order of the list.
    template <class AccessorT, size_t N>
    static void WriteDefaults(AccessorT& oAccessor, const DbDefaultS<AccessorT> (&aoDefaults)[N])
    {
        for (const DbDefaultS<AccessorT>& oDefault : aoDefaults)
        {
            const DbFieldS& oField = *oDefault.poField;
            std::visit(
                [&](auto pfnSetter) {
                    using ArgT = typename SetterArgT<decltype(pfnSetter)>::Type;
                    (oAccessor.*pfnSetter)(DefaultOf<ArgT>(oField));
                },
                oDefault.pfnSetter);
        }
    }

private:
    template <class SetterT>
    struct SetterArgT;
    template <class AccessorT, class ArgT>
    struct SetterArgT<void (AccessorT::*)(ArgT)>
    {
        using Type = ArgT;
    };

    template <class ArgT>
    static ArgT DefaultOf(const DbFieldS& oField)
    {
        if constexpr (std::is_same_v<ArgT, const wchar_t*>)
        {
            return oField.pszWDefault;
        }
        else if constexpr (std::is_same_v<ArgT, const char*>)
        {
            return oField.pszDefault;
        }
        else
        {
            return static_cast<ArgT>(oField.dDefault);
        }
    }
};

// Definitions of the named getter/setter pairs, each a call of DbFieldTableC.
#define CV_DB_DOUBLE_PAIR(Class, Name, Field)                                                                     \
    double Class::Get##Name() const { return DbFieldTableC::ReadDouble(*this, Field); }                          \
    void Class::Set##Name(double dValue) { DbFieldTableC::Write(*this, Field, DbFieldTableC::MakeDouble(Field, dValue)); }
#define CV_DB_SHORT_PAIR(Class, Name, Field)                                                                      \
    short Class::Get##Name() const { return DbFieldTableC::ReadShort(*this, Field); }                            \
    void Class::Set##Name(short nValue) { DbFieldTableC::Write(*this, Field, DbFieldTableC::MakeShort(Field, nValue)); }
#define CV_DB_WTEXT_PAIR(Class, Name, Field)                                                                      \
    const wchar_t* Class::Get##Name() const { return DbFieldTableC::ReadWText(*this, Field, m_oTextHolders); }  \
    void Class::Set##Name(const wchar_t* pszValue)                                                              \
    {                                                                                                             \
        DbFieldTableC::Write(*this, Field, DbFieldTableC::MakeWText(Field, pszValue));                          \
    }
#define CV_DB_TEXT_PAIR(Class, Name, Field)                                                                       \
    const char* Class::Get##Name() const { return DbFieldTableC::ReadText(*this, Field, m_oTextHolders); }      \
    void Class::Set##Name(const char* pszValue) { DbFieldTableC::Write(*this, Field, DbFieldTableC::MakeText(Field, pszValue)); }

// Pairs of an inherited field that a table does not keep: the getter answers 0 (a null
// text), the setter writes nothing and either reports "false" at the given line of the
// table's header or stays silent.
#define CV_DB_DOUBLE_STUB(Class, Name, Header, Line)                                                              \
    double Class::Get##Name() const { return 0.0; }                                                               \
    void Class::Set##Name(double) { ::UTL::ReportAssertion("false", Header, Line); }
#define CV_DB_SHORT_STUB(Class, Name, Header, Line)                                                               \
    short Class::Get##Name() const { return 0; }                                                                  \
    void Class::Set##Name(short) { ::UTL::ReportAssertion("false", Header, Line); }
#define CV_DB_DOUBLE_SILENT_STUB(Class, Name)                                                                     \
    double Class::Get##Name() const { return 0.0; }                                                               \
    void Class::Set##Name(double) {}
#define CV_DB_WTEXT_SILENT_STUB(Class, Name)                                                                      \
    const wchar_t* Class::Get##Name() const { return nullptr; }                                                   \
    void Class::Set##Name(const wchar_t*) {}
} // namespace CV

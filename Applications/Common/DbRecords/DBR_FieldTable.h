#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbVariantC.h"
#include "UTL/Report.h"
#include <map>
#include <type_traits>
#include <variant>

namespace DBR
{
// How the applications' record tables describe their fields: one entry per
// field (key, kind, unit kind, default), read and written by the one set of
// routines below. The named getters and setters of the accessor classes are
// one-line calls of these routines.
enum DbFieldTypeE : short
{
    FT_Double,
    FT_Short,
    FT_WText,
    FT_Text,
    FT_Long,     // signed 32-bit
    FT_UniqueId, // unsigned 32-bit
    FT_Bool,
    FT_PointRef // a job point, by its unique id
};

struct DbFieldS
{
    const char* pszKey;
    DbFieldTypeE eType;
    short nUnit;                // unit kind of a double: 0, 1 or 9
    double dDefault;            // default of a double or short field
    const wchar_t* pszWDefault; // default of a wide text field
    const char* pszDefault;     // default of a narrow text field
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
constexpr DbFieldS LongField(const char* pszKey, long lDefault = 0)
{
    return {pszKey, FT_Long, 0, static_cast<double>(lDefault), nullptr, nullptr};
}
constexpr DbFieldS UniqueIdField(const char* pszKey, unsigned long ulDefault = 0)
{
    return {pszKey, FT_UniqueId, 0, static_cast<double>(ulDefault), nullptr, nullptr};
}
constexpr DbFieldS BoolField(const char* pszKey, bool bDefault = false)
{
    return {pszKey, FT_Bool, 0, bDefault ? 1.0 : 0.0, nullptr, nullptr};
}
// The default of a point reference is always the empty reference.
constexpr DbFieldS PointRefField(const char* pszKey) { return {pszKey, FT_PointRef, 0, 0.0, nullptr, nullptr}; }

// One value holder per text field of an accessor, so that every text getter
// returns a pointer that stays valid until the same getter runs again.
class DbTextHoldersC
{
public:
    ODM::DbVariantC& Get(const DbFieldS& oField) { return m_mapHolders[&oField]; }

private:
    std::map<const DbFieldS*, ODM::DbVariantC> m_mapHolders;
};

// One entry of a table's default list: the setter slot to call (so that the
// stubs of a derived table take effect) and the field whose default it writes.
template <class AccessorT> struct DbDefaultS
{
    std::variant<void (AccessorT::*)(double), void (AccessorT::*)(short), void (AccessorT::*)(const wchar_t*),
                 void (AccessorT::*)(const char*), void (AccessorT::*)(long), void (AccessorT::*)(unsigned long),
                 void (AccessorT::*)(bool), void (AccessorT::*)(const StringC&),
                 void (AccessorT::*)(const ODM::DbObjectC&)>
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
    static long ReadLong(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField);
    static unsigned long ReadUniqueId(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField);
    static bool ReadBool(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField);
    static void ReadString(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField, StringC& strOut);
    // The job point the field refers to; the empty reference when the field is
    // absent or empty, or when that point is no longer in the job.
    static void ReadPointRef(const ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField,
                             ODM::DbObjectC& oOut);

    // The value holder of a field from a setter's argument.
    static ODM::DbVariantC MakeDouble(const DbFieldS& oField, double dValue);
    static ODM::DbVariantC MakeShort(const DbFieldS& oField, short nValue);
    static ODM::DbVariantC MakeWText(const DbFieldS& oField, const wchar_t* pszValue);
    static ODM::DbVariantC MakeText(const DbFieldS& oField, const char* pszValue);
    static ODM::DbVariantC MakeLong(const DbFieldS& oField, long lValue);
    static ODM::DbVariantC MakeUniqueId(const DbFieldS& oField, unsigned long ulValue);
    static ODM::DbVariantC MakeBool(const DbFieldS& oField, bool bValue);
    static ODM::DbVariantC MakeString(const DbFieldS& oField, const StringC& strValue);
    // The empty reference clears the link.
    static ODM::DbVariantC MakePointRef(const DbFieldS& oField, const ODM::DbObjectC& oPoint);

    // Writes straight into the bound record (DbErrorC when unbound).
    static void Write(ODM::DbGenericResultAccessorC& oAccessor, const DbFieldS& oField, const ODM::DbVariantC& oValue);

    // Calls each entry's setter with its field's default, in the order of the
    // list.
    template <class AccessorT, size_t N>
    static void WriteDefaults(AccessorT& oAccessor, const DbDefaultS<AccessorT> (&aoDefaults)[N])
    {
        for (const DbDefaultS<AccessorT>& oDefault : aoDefaults)
        {
            const DbFieldS& oField = *oDefault.poField;
            std::visit(
                [&](auto pfnSetter)
                {
                    using ArgT = typename SetterArgT<decltype(pfnSetter)>::Type;
                    (oAccessor.*pfnSetter)(DefaultOf<ArgT>(oField));
                },
                oDefault.pfnSetter);
        }
    }

private:
    template <class SetterT> struct SetterArgT;
    template <class AccessorT, class ArgT> struct SetterArgT<void (AccessorT::*)(ArgT)>
    {
        using Type = ArgT;
    };

    template <class ArgT> static std::remove_cvref_t<ArgT> DefaultOf(const DbFieldS& oField)
    {
        if constexpr (std::is_same_v<ArgT, const StringC&>)
        {
            return StringC(oField.pszWDefault ? oField.pszWDefault : L"");
        }
        else if constexpr (std::is_same_v<ArgT, const ODM::DbObjectC&>)
        {
            return ODM::DbObjectC();
        }
        else if constexpr (std::is_same_v<ArgT, bool>)
        {
            return oField.dDefault != 0.0;
        }
        else if constexpr (std::is_same_v<ArgT, const wchar_t*>)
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
#define DBR_DOUBLE_PAIR(Class, Name, Field)                                                         \
    double Class::Get##Name() const { return ::DBR::DbFieldTableC::ReadDouble(*this, Field); }      \
    void Class::Set##Name(double dValue)                                                            \
    {                                                                                               \
        ::DBR::DbFieldTableC::Write(*this, Field, ::DBR::DbFieldTableC::MakeDouble(Field, dValue)); \
    }
#define DBR_SHORT_PAIR(Class, Name, Field)                                                         \
    short Class::Get##Name() const { return ::DBR::DbFieldTableC::ReadShort(*this, Field); }       \
    void Class::Set##Name(short nValue)                                                            \
    {                                                                                              \
        ::DBR::DbFieldTableC::Write(*this, Field, ::DBR::DbFieldTableC::MakeShort(Field, nValue)); \
    }
#define DBR_WTEXT_PAIR(Class, Name, Field)                                                                            \
    const wchar_t* Class::Get##Name() const { return ::DBR::DbFieldTableC::ReadWText(*this, Field, m_oTextHolders); } \
    void Class::Set##Name(const wchar_t* pszValue)                                                                    \
    {                                                                                                                 \
        ::DBR::DbFieldTableC::Write(*this, Field, ::DBR::DbFieldTableC::MakeWText(Field, pszValue));                  \
    }
#define DBR_TEXT_PAIR(Class, Name, Field)                                                                         \
    const char* Class::Get##Name() const { return ::DBR::DbFieldTableC::ReadText(*this, Field, m_oTextHolders); } \
    void Class::Set##Name(const char* pszValue)                                                                   \
    {                                                                                                             \
        ::DBR::DbFieldTableC::Write(*this, Field, ::DBR::DbFieldTableC::MakeText(Field, pszValue));               \
    }

// A setter of a table whose writes name themselves to the base first, as
// "<Class>::<Setter>()\n" (the class without namespaces).
#define DBR_LABELLED_SETTER(Class, Setter, ArgT, Maker, Field)                                \
    void Class::Setter(ArgT value)                                                            \
    {                                                                                         \
        Trace(#Class "::" #Setter "()\n");                                                    \
        ::DBR::DbFieldTableC::Write(*this, Field, ::DBR::DbFieldTableC::Maker(Field, value)); \
    }

// Pairs of an inherited field that a table does not keep: the getter answers 0
// (a null text), the setter writes nothing and either reports "false" at the
// given line of the table's header or stays silent.
#define DBR_DOUBLE_STUB(Class, Name, Header, Line)  \
    double Class::Get##Name() const { return 0.0; } \
    void Class::Set##Name(double) { ::UTL::ReportAssertion("false", Header, Line); }
#define DBR_SHORT_STUB(Class, Name, Header, Line) \
    short Class::Get##Name() const { return 0; }  \
    void Class::Set##Name(short) { ::UTL::ReportAssertion("false", Header, Line); }
#define DBR_DOUBLE_SILENT_STUB(Class, Name)         \
    double Class::Get##Name() const { return 0.0; } \
    void Class::Set##Name(double) {}
#define DBR_WTEXT_SILENT_STUB(Class, Name)                      \
    const wchar_t* Class::Get##Name() const { return nullptr; } \
    void Class::Set##Name(const wchar_t*) {}
} // namespace DBR

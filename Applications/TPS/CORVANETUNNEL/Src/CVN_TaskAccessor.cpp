/*
 * Keeps the tunnel task's fields as keyed entries in the road task record. A table of constants
 * gives each field's key, stored kind and fallback; Read and Write use it to convert between the
 * record's variants and a plain double, and two macros generate the typed getters and setters on
 * top of them. No value is cached here, so a getter looks in the record on each call.
 */
#include "CVN_TaskAccessor.h"

#include "ODM/DbVariantC.h"

namespace CVN
{
namespace
{
// A field of the tunnel task: its key, its kind in the record and what a record without
// it reads as.
struct FieldS
{
    const char* pszKey;
    ODM::DbVariantKindE eKind;
    double dAbsent;
};

// The key text is what finds a value in the record, so changing even its spelling makes values
// stored under the old key read as absent.
constexpr FieldS F_TaskTypeTunnel{"_TaskTypeTunnel", ODM::VT_Short, 0.0};
constexpr FieldS F_ApplyShiftTun{"_ApplyShiftTun", ODM::VT_Bool, 0.0};
constexpr FieldS F_ShiftTunMethod{"_ShiftTunMethod", ODM::VT_Short, 1.0};
constexpr FieldS F_ShiftTunnel{"_ShiftTunnel", ODM::VT_Double, 0.0};
constexpr FieldS F_ShiftEndTunnel{"_ShiftEndTunnel", ODM::VT_Double, 0.0};
constexpr FieldS F_ChBegShfTunnel{"_ChBegShfTunnel", ODM::VT_Double, 0.0};
constexpr FieldS F_ChEndShfTunnel{"_ChEndShfTunnel", ODM::VT_Double, 0.0};
constexpr FieldS F_ApplyJumboGuid{"_ApplyJumboGuid", ODM::VT_Bool, 0.0};
constexpr FieldS F_CheckJumboPos{"_CheckJumboPos", ODM::VT_Bool, 0.0};
constexpr FieldS F_JumboLength{"_JumboLength", ODM::VT_Double, 0.0};
constexpr FieldS F_JumboLenghtTol{"_JumboLenghtTol", ODM::VT_Double, 0.0};
constexpr FieldS F_JumboDriLength{"_JumboDriLength", ODM::VT_Double, 0.0};
constexpr FieldS F_ApplyReflRadius{"_ApplyReflRadius", ODM::VT_Bool, 0.0};
constexpr FieldS F_ReflRadius{"_ReflRadius", ODM::VT_Double, 0.0};
constexpr FieldS F_ScanTask{"_ScanTask", ODM::VT_Short, 0.0};
constexpr FieldS F_ScanMode{"_ScanMode", ODM::VT_Short, 1.0};
constexpr FieldS F_ScanInterval{"_ScanInterval", ODM::VT_Double, 0.5};
constexpr FieldS F_ScanHandleOn{"_ScanHandleOn", ODM::VT_Bool, 0.0};
constexpr FieldS F_ScanHandleT{"_ScanHandleT", ODM::VT_Short, 0.0};

// A double can carry every kind used here: a short fits exactly and a flag becomes 1.0 or 0.0, so
// the getters' conversions back lose nothing.
double Read(const ODM::DbGenericResultAccessorC& oAccessor, const FieldS& oField)
{
    ODM::DbVariantC oValue;
    // A failed lookup is no error and writes nothing: ScanMode simply reads as 1 until a value is
    // set.
    if (!oAccessor.GetField(oField.pszKey, oValue))
    {
        return oField.dAbsent;
    }
    switch (oField.eKind)
    {
    case ODM::VT_Bool: return oValue.GetBool() ? 1.0 : 0.0;
    case ODM::VT_Short: return oValue.GetShort();
    default: return oValue.GetDouble();
    }
}

void Write(ODM::DbGenericResultAccessorC& oAccessor, const FieldS& oField, double dValue)
{
    switch (oField.eKind)
    {
    case ODM::VT_Bool: oAccessor.SetField(oField.pszKey, ODM::DbVariantC(ODM::VT_Bool, dValue != 0.0, 0)); break;
    case ODM::VT_Short:
        // The short setters pass whole numbers, so the cast restores the same value: 3 arrives as
        // 3.0 and is stored as 3.
        oAccessor.SetField(oField.pszKey, ODM::DbVariantC(ODM::VT_Short, static_cast<short>(dValue), 0));
        break;
    default: oAccessor.SetField(oField.pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Length)); break;
    }
}
} // namespace

TaskAccessorC::TaskAccessorC(ODM::DbDatabaseC* poDatabase) : DbRoadTaskAccessorC(poDatabase) {}

void TaskAccessorC::SetTaskTypeTunnel(short nValue) { Write(*this, F_TaskTypeTunnel, nValue); }

// Name is pasted into both method names and the constant, so ScanMode yields GetScanMode and
// SetScanMode over F_ScanMode. Type has to agree with that constant's kind: a short getter over a
// VT_Double field would cut 0.5 to 0.
#define CVN_TASK_FIELD(Type, Name)                                                        \
    Type TaskAccessorC::Get##Name() const { return static_cast<Type>(Read(*this, F_##Name)); } \
    void TaskAccessorC::Set##Name(Type value) { Write(*this, F_##Name, static_cast<double>(value)); }
CVN_TASK_FIELD(short, ShiftTunMethod)
CVN_TASK_FIELD(double, ShiftTunnel)
CVN_TASK_FIELD(double, ShiftEndTunnel)
CVN_TASK_FIELD(double, ChBegShfTunnel)
CVN_TASK_FIELD(double, ChEndShfTunnel)
CVN_TASK_FIELD(double, JumboLength)
CVN_TASK_FIELD(double, JumboLenghtTol)
CVN_TASK_FIELD(double, JumboDriLength)
CVN_TASK_FIELD(double, ReflRadius)
CVN_TASK_FIELD(short, ScanTask)
CVN_TASK_FIELD(short, ScanMode)
CVN_TASK_FIELD(double, ScanInterval)
CVN_TASK_FIELD(short, ScanHandleT)
#undef CVN_TASK_FIELD

#define CVN_TASK_FLAG(Name)                                                                  \
    bool TaskAccessorC::Get##Name() const { return Read(*this, F_##Name) != 0.0; }            \
    void TaskAccessorC::Set##Name(bool bValue) { Write(*this, F_##Name, bValue ? 1.0 : 0.0); }
CVN_TASK_FLAG(ApplyShiftTun)
CVN_TASK_FLAG(ApplyJumboGuid)
CVN_TASK_FLAG(CheckJumboPos)
CVN_TASK_FLAG(ApplyReflRadius)
CVN_TASK_FLAG(ScanHandleOn)
#undef CVN_TASK_FLAG
} // namespace CVN

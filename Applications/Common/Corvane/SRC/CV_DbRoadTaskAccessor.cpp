/*
 * Maps the settings of a road task to named fields of the RoadTask table. Small helpers convert
 * between variants and plain values and decide what a missing field reads as; macros then generate
 * a getter and setter pair from one key, so both sides use the same field. Lines are addressed by
 * a selector index into a key table, and chainages are spread over two or three fields.
 * InitDefaults fills a record through the same setters, mostly with the values the getters fall
 * back on.
 */
#include "CV_DbRoadTaskAccessor.h"
#include <cmath>
#include "GMP/UndefinedValue.h"
#include "KRT/Types.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using AccessorT = ODM::DbGenericResultAccessorC;

// A manual slope of 1 vertical to 2 horizontal, as an angle from the vertical.
const double s_dDefaultManualSlope = std::atan(2.0);

// The position in this table is the line selector used by GetLine and SetLine, so selector 4 means
// _LineLftXSlope. Reordering the entries would make existing callers read and write other lines.
const char* const s_apszLineKeys[] = {"_SelectLineMid",  "_SelectLine2nd", "_LineLftSlope",
                                      "_LineRgtSlope",   "_LineLftXSlope", "_LineRgtXSlope",
                                      "_LineLftCrown",   "_LineMidCrown",  "_LineRgtCrown"};
// Derived from the table, so a key added at the end extends the range check and the loop in
// InitDefaults by itself; with nine keys the selectors run from 0 to 8.
const unsigned short s_unLineCount = sizeof(s_apszLineKeys) / sizeof(s_apszLineKeys[0]);

// False means that the field could not be read; each caller then supplies its own fallback.
bool Read(const AccessorT& oAccessor, const char* pszKey, ODM::DbVariantC& oValue)
{
    return oAccessor.GetField(pszKey, oValue);
}

// A field that cannot be read empties strText, so the caller's earlier text never survives.
void GetWText(const AccessorT& oAccessor, const char* pszKey, StringC& strText)
{
    ODM::DbVariantC oValue;
    strText = Read(oAccessor, pszKey, oValue) ? StringC(oValue.GetWText()) : StringC();
}

void SetWText(AccessorT& oAccessor, const char* pszKey, const StringC& strText)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_WText, strText.GetWStr(), -1));
}

// Common reader for enumerations, flags, ids and numbers. It returns the wide type, and narrowing
// to the field's own type is left to the caller.
long long GetInteger(const AccessorT& oAccessor, const char* pszKey, long long llAbsent)
{
    ODM::DbVariantC oValue;
    return Read(oAccessor, pszKey, oValue) ? oValue.GetLongLong() : llAbsent;
}

// nKind sets the database type of the field; the value is always handed over as a long long.
void SetInteger(AccessorT& oAccessor, const char* pszKey, int nKind, long long llValue)
{
    ODM::DbVariantC oValue;
    oValue.SetInteger(nKind, llValue);
    oAccessor.SetField(pszKey, oValue);
}

// Suits fields where missing and zero mean the same; GetOptional is for those where they differ.
double GetLength(const AccessorT& oAccessor, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return Read(oAccessor, pszKey, oValue) ? oValue.GetDouble() : 0.0;
}

void SetDouble(AccessorT& oAccessor, const char* pszKey, double dValue, int nUnit)
{
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, nUnit));
}

// Invalid values are stored as the undefined marker.
void SetOptional(AccessorT& oAccessor, const char* pszKey, const KRT::ValueC& oValue)
{
    SetDouble(oAccessor, pszKey, oValue.IsValid() ? oValue.GetDbl() : GMP::UNDEFINED_DOUBLE, ODM::UK_Length);
}

// oAbsent is returned only when the field cannot be read. A stored undefined marker goes through
// the ValueC constructor like any other number.
KRT::ValueC GetOptional(const AccessorT& oAccessor, const char* pszKey, const KRT::ValueC& oAbsent)
{
    ODM::DbVariantC oValue;
    return Read(oAccessor, pszKey, oValue) ? KRT::ValueC(oValue.GetDouble()) : oAbsent;
}

// A scope is taken only from a valid chainage; otherwise SCOPE_NONE is stored, so no old scope
// stays beside an undefined value.
unsigned short ScopeOf(const KRT::ChainageC& oChainage)
{
    return oChainage.IsChainageValid() ? oChainage.GetScopeId() : KRT::SCOPE_NONE;
}

// Stores a chainage as value and scope. Both fields are written every time, which keeps the pair
// consistent when a record is overwritten.
void SetChainageGroup(AccessorT& oAccessor, const char* pszValueKey, const char* pszScopeKey,
                      const KRT::ChainageC& oChainage)
{
    SetOptional(oAccessor, pszValueKey, oChainage.GetValue());
    SetInteger(oAccessor, pszScopeKey, ODM::VT_UShort, ScopeOf(oChainage));
}

void GetChainageGroup(const AccessorT& oAccessor, const char* pszValueKey, const char* pszScopeKey,
                      KRT::ChainageC& oChainage)
{
    // The reset comes first so that a missing value field leaves an undefined chainage instead of
    // the caller's earlier one.
    oChainage.Reset();
    ODM::DbVariantC oValue;
    if (Read(oAccessor, pszValueKey, oValue))
    {
        // The value is set without a scope at first; the scope follows only if the chainage proves
        // valid and its field can be read, so a record lacking the scope field still gives a
        // usable value.
        oChainage.Set(KRT::ValueC(oValue.GetDouble()), KRT::SCOPE_NONE);
    }
    if (oChainage.IsChainageValid() && Read(oAccessor, pszScopeKey, oValue))
    {
        oChainage.SetScopeId(oValue.GetUShort());
    }
}

// Differs from SetChainageGroup by an explicit validity field, which GetDefinedChainage consults
// before it looks at the value.
void SetDefinedChainage(AccessorT& oAccessor, const char* pszValueKey, const char* pszValidKey,
                        const char* pszScopeKey, const KRT::ChainageC& oChainage)
{
    SetOptional(oAccessor, pszValueKey, oChainage.GetValue());
    SetInteger(oAccessor, pszValidKey, ODM::VT_Bool, oChainage.IsChainageValid());
    SetInteger(oAccessor, pszScopeKey, ODM::VT_UShort, ScopeOf(oChainage));
}

// A value whose validity field is missing or false reads as undefined.
KRT::ChainageC GetDefinedChainage(const AccessorT& oAccessor, const char* pszValueKey, const char* pszValidKey,
                                  const char* pszScopeKey)
{
    KRT::ChainageC oChainage;
    ODM::DbVariantC oValue;
    // The order of the conditions matters: oValue holds the flag first and is then overwritten by
    // the value. With a flag of false and a stored value of 120.0 the value is never read and the
    // result stays undefined.
    if (Read(oAccessor, pszValidKey, oValue) && oValue.GetBool() && Read(oAccessor, pszValueKey, oValue))
    {
        oChainage.Set(KRT::ValueC(oValue.GetDouble()), KRT::SCOPE_NONE);
    }
    if (oChainage.IsChainageValid() && Read(oAccessor, pszScopeKey, oValue))
    {
        oChainage.SetScopeId(oValue.GetUShort());
    }
    return oChainage;
}

// Guards each access to the key table; a selector of 9 or more is reported and refused.
bool IsLineSelector(unsigned short unLine)
{
    if (unLine < s_unLineCount)
    {
        return true;
    }
    UTL::ReportAssertion("false", "Applications/Common/Corvane/SRC/CV_DbRoadTaskAccessor.cpp", __LINE__);
    return false;
}
} // namespace

// The macros below take the accessor's method name and the field key. The key is the name in the
// database, so changing it makes values already stored under the old name read as missing.
#define CV_TASK_WTEXT(Name, Key)                                                                   \
    void DbRoadTaskAccessorC::Get##Name(StringC& strText) const { GetWText(*this, Key, strText); } \
    void DbRoadTaskAccessorC::Set##Name(const StringC& strText) { SetWText(*this, Key, strText); }
// Stored as a short and narrowed to eight bits on reading, so only 0 to 255 come back unchanged; a
// stored 257 would read as 1. Absent is the value of a missing field and should match what
// InitDefaults writes.
#define CV_TASK_ENUM8(Name, Key, Absent)                                                                           \
    unsigned char DbRoadTaskAccessorC::Get##Name() const                                                          \
    {                                                                                                              \
        return static_cast<unsigned char>(GetInteger(*this, Key, Absent));                                         \
    }                                                                                                              \
    void DbRoadTaskAccessorC::Set##Name(unsigned char ucValue) { SetInteger(*this, Key, ODM::VT_Short, ucValue); }
// Any stored non-zero number reads as true, and a missing field as false.
#define CV_TASK_BOOL(Name, Key)                                                                        \
    bool DbRoadTaskAccessorC::Get##Name() const { return GetInteger(*this, Key, 0) != 0; }             \
    void DbRoadTaskAccessorC::Set##Name(bool bValue) { SetInteger(*this, Key, ODM::VT_Bool, bValue); }
// The unit kind is stored with the number, and a missing field reads as 0.0.
#define CV_TASK_LENGTH(Name, Key)                                                                               \
    double DbRoadTaskAccessorC::Get##Name() const { return GetLength(*this, Key); }                             \
    void DbRoadTaskAccessorC::Set##Name(double dValue) { SetDouble(*this, Key, dValue, ODM::UK_Length); }
// Narrowed to sixteen bits on reading, so a stored 65537 would read as 1; a missing field gives 0.
#define CV_TASK_U16(Name, Key)                                                                                   \
    unsigned short DbRoadTaskAccessorC::Get##Name() const                                                       \
    {                                                                                                            \
        return static_cast<unsigned short>(GetInteger(*this, Key, 0));                                          \
    }                                                                                                            \
    void DbRoadTaskAccessorC::Set##Name(unsigned short unValue) { SetInteger(*this, Key, ODM::VT_UShort, unValue); }
// The value and its scope live in separate fields, so both keys must be unique to this chainage.
// The getter fills the caller's object and resets it first.
#define CV_TASK_CHAINAGE(Name, Key, ScopeKey)                                                                    \
    void DbRoadTaskAccessorC::Get##Name(KRT::ChainageC& oChainage) const                                        \
    {                                                                                                            \
        GetChainageGroup(*this, Key, ScopeKey, oChainage);                                                       \
    }                                                                                                            \
    void DbRoadTaskAccessorC::Set##Name(const KRT::ChainageC& oChainage) { SetChainageGroup(*this, Key, ScopeKey, oChainage); }
// For lengths that may be undefined: a missing field gives an invalid value, not zero.
#define CV_TASK_OPTIONAL(Name, Key)                                                                              \
    KRT::ValueC DbRoadTaskAccessorC::Get##Name() const { return GetOptional(*this, Key, KRT::ValueC()); }       \
    void DbRoadTaskAccessorC::Set##Name(const KRT::ValueC& oValue) { SetOptional(*this, Key, oValue); }
// For slopes, which are angles and therefore stored without a length unit. A missing field reads
// as the default slope of 1 to 2, about 1.107 radians or 63.4 degrees from the vertical.
#define CV_TASK_RATIO(Name, Key)                                                                                 \
    KRT::ValueC DbRoadTaskAccessorC::Get##Name() const                                                          \
    {                                                                                                            \
        return GetOptional(*this, Key, KRT::ValueC(s_dDefaultManualSlope));                                     \
    }                                                                                                            \
    void DbRoadTaskAccessorC::Set##Name(const KRT::ValueC& oValue) { SetDouble(*this, Key, oValue.GetDbl(), ODM::UK_None); }
// For hinge lengths: a missing field reads as a valid 0.0, where CV_TASK_OPTIONAL would give an
// invalid value. The setter writes the number directly, without the undefined marker.
#define CV_TASK_HINGE(Name, Key)                                                                                 \
    KRT::ValueC DbRoadTaskAccessorC::Get##Name() const { return GetOptional(*this, Key, KRT::ValueC(0.0)); }    \
    void DbRoadTaskAccessorC::Set##Name(const KRT::ValueC& oValue) { SetDouble(*this, Key, oValue.GetDbl(), ODM::UK_Length); }

DbRoadTaskAccessorC::DbRoadTaskAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase) {}

const char* DbRoadTaskAccessorC::GetStaticTableName() { return "RoadTask"; }

// Writes the start values of a task into the record. Fields not named here, such as the
// descriptions, the creator and the default chainages, are left as the record has them; where they
// are missing, the getters' fallbacks apply.
void DbRoadTaskAccessorC::InitDefaults()
{
    SetTaskName(StringC());
    // One, not zero, is the start value of both shift kinds, and the getters fall back on the same
    // number.
    SetShiftHorz(1);
    SetShiftVert(1);
    SetProj2ndLine(false);
    SetRefHingeLine(0);
    SetExpandEndSlope(false);
    SetApplyAdvSlope(false);
    SetSlopeMethod(0);
    SetRailOvBattCut(0.0);
    SetRailOvGrndCut(0.0);
    SetRailOvBattFill(0.0);
    SetRailOvGrndFill(0.0);
    SetRefOffset(0.0);
    SetTravellerHeight(0.0);
    SetBeforeAfterHorz(0);
    SetApplyShiftHoriz(false);
    SetApplyShiftVert(false);
    // The shift range starts as chainage zero at both ends. A record that lacks these fields reads
    // differently, as undefined chainages.
    const KRT::ChainageC oZero(0.0);
    SetChainageBegHorz(oZero);
    SetChainageBegVert(oZero);
    SetChainageEndHorz(oZero);
    SetChainageEndVert(oZero);
    SetShiftBeginHorz(0.0);
    SetShiftBeginVert(0.0);
    SetShiftEndHorz(0.0);
    SetShiftEndVert(0.0);
    SetBeforeAfterVert(0);
    SetSelectedLayer(0);
    for (unsigned short unLine = 0; unLine < s_unLineCount; ++unLine)
    {
        // The id comes first and the selector second; id 0 is also what GetLine uses when the
        // field is missing.
        SetLine(0, unLine);
    }
    SetManSlpDir(0);
    // Cut and fill start with the same angle that their getters return for a missing field, so new
    // and older records agree.
    SetManSlpCutRatio(KRT::ValueC(s_dDefaultManualSlope));
    SetManSlpFillRatio(KRT::ValueC(s_dDefaultManualSlope));
    SetManSlpHngApply(false);
    SetManSlpHngType(0);
    SetManSlpHngOff(KRT::ValueC(0.0));
    SetManSlpHngHgt(KRT::ValueC(0.0));
    SetManSlpHngHgtDif(KRT::ValueC(0.0));
    SetManSlpHngDtmLay(0);
}

CV_TASK_WTEXT(TaskName, "_TaskName")
CV_TASK_WTEXT(TaskDescrip1, "_TaskDescrip1")
CV_TASK_WTEXT(TaskDescrip2, "_TaskDescrip2")
CV_TASK_WTEXT(TaskCreator, "_TaskCreator")

CV_TASK_ENUM8(ShiftHorz, "_ShiftHorz", 1)
CV_TASK_ENUM8(ShiftVert, "_ShiftVert", 1)
CV_TASK_ENUM8(RefHingeLine, "_RefHingeLine", 0)
CV_TASK_ENUM8(SlopeMethod, "_SlopeMethod", 0)
CV_TASK_ENUM8(BeforeAfterHorz, "_BeforeAfterHorz", 0)
CV_TASK_ENUM8(BeforeAfterVert, "_BeforeAfterVert", 0)
CV_TASK_ENUM8(ManSlpDir, "_ManSlpDir", 0)
CV_TASK_ENUM8(ManSlpHngType, "_ManSlpHngType", 0)

CV_TASK_BOOL(Proj2ndLine, "_Proj2ndLine")
CV_TASK_BOOL(ExpandEndSlope, "_ExpandEndSlope")
CV_TASK_BOOL(ApplyAdvSlope, "_ApplyAdvSlope")
CV_TASK_BOOL(ApplyShiftHoriz, "_ApplyShiftHoriz")
CV_TASK_BOOL(ApplyShiftVert, "_ApplyShiftVert")
CV_TASK_BOOL(ManSlpHngApply, "_ManSlpHngApply")

CV_TASK_LENGTH(RailOvBattCut, "_RailOvBattCut")
CV_TASK_LENGTH(RailOvGrndCut, "_RailOvGrndCut")
CV_TASK_LENGTH(RailOvBattFill, "_RailOvBattFill")
CV_TASK_LENGTH(RailOvGrndFill, "_RailOvGrndFill")
CV_TASK_LENGTH(RefOffset, "_RefOffset")
CV_TASK_LENGTH(TravellerHeight, "_TravellerHeight")
CV_TASK_LENGTH(ShiftBeginHorz, "_ShiftBeginHorz")
CV_TASK_LENGTH(ShiftBeginVert, "_ShiftBeginVert")
CV_TASK_LENGTH(ShiftEndHorz, "_ShiftEndHorz")
CV_TASK_LENGTH(ShiftEndVert, "_ShiftEndVert")

CV_TASK_U16(SelectedLayer, "_SelectedLayer")
CV_TASK_U16(ManSlpHngDtmLay, "_ManSlpHngDtmLay")

CV_TASK_CHAINAGE(ChainageBegHorz, "_ChainageBegHorz", "_ChngBegHzScope")
CV_TASK_CHAINAGE(ChainageBegVert, "_ChainageBegVert", "_ChngBegVtScope")
CV_TASK_CHAINAGE(ChainageEndHorz, "_ChainageEndHorz", "_ChngEndHzScope")
CV_TASK_CHAINAGE(ChainageEndVert, "_ChainageEndVert", "_ChngEndVtScope")

CV_TASK_OPTIONAL(DefStaInc, "_DefStaInc")
CV_TASK_OPTIONAL(DefHosStkRef, "_DefHosStkRef")
CV_TASK_OPTIONAL(DefVosStkRef, "_DefVosStkRef")
CV_TASK_RATIO(ManSlpCutRatio, "_ManSlpCutRatio")
CV_TASK_RATIO(ManSlpFillRatio, "_ManSlpFillRatio")
CV_TASK_HINGE(ManSlpHngOff, "_ManSlpHngOff")
CV_TASK_HINGE(ManSlpHngHgt, "_ManSlpHngHgt")
CV_TASK_HINGE(ManSlpHngHgtDif, "_ManSlpHngHgtDif")

unsigned long DbRoadTaskAccessorC::GetShiftChainClId() const
{
    // Zero stands for a missing field as well as for a stored zero.
    return static_cast<unsigned long>(GetInteger(*this, "_ShiftChainClId", 0));
}

void DbRoadTaskAccessorC::SetShiftChainClId(unsigned long ulUniqueId)
{
    SetInteger(*this, "_ShiftChainClId", ODM::VT_UniqueId, ulUniqueId);
}

// Returns the line chosen for a selector as an identity; a selector out of range gives a
// default-constructed one.
ElementIdentityC DbRoadTaskAccessorC::GetLine(unsigned short unLine) const
{
    if (!IsLineSelector(unLine))
    {
        return ElementIdentityC();
    }
    // A missing field gives id 0, which is still wrapped with the road job source below, so
    // callers have to look at the id to see that no line is chosen.
    const auto ulUniqueId = static_cast<uint32_t>(GetInteger(*this, s_apszLineKeys[unLine], 0));
    return ElementIdentityC(ulUniqueId, ElementIdentityC::SD_RoadJob);
}

// Only the id is stored. The source of the line is not, because GetLine always supplies
// SD_RoadJob. A selector out of range is reported and changes nothing.
void DbRoadTaskAccessorC::SetLine(unsigned long ulUniqueId, unsigned short unLine)
{
    if (IsLineSelector(unLine))
    {
        SetInteger(*this, s_apszLineKeys[unLine], ODM::VT_UniqueId, ulUniqueId);
    }
}

// The three keys here must stay the same as in SetDefPlotSta, since the pair is written by hand
// and not generated by a macro.
KRT::ChainageC DbRoadTaskAccessorC::GetDefPlotSta() const
{
    return GetDefinedChainage(*this, "_DefPlotSta", "_DefPlotStaValid", "_DefPlotStaSpeId");
}

void DbRoadTaskAccessorC::SetDefPlotSta(const KRT::ChainageC& oChainage)
{
    SetDefinedChainage(*this, "_DefPlotSta", "_DefPlotStaValid", "_DefPlotStaSpeId", oChainage);
}

KRT::ChainageC DbRoadTaskAccessorC::GetDefSta() const
{
    return GetDefinedChainage(*this, "_DefSta", "_DefStaValid", "_DefStaScopeId");
}

// An invalid chainage is written too, with its flag false and no scope, so it replaces an earlier
// valid one.
void DbRoadTaskAccessorC::SetDefSta(const KRT::ChainageC& oChainage)
{
    SetDefinedChainage(*this, "_DefSta", "_DefStaValid", "_DefStaScopeId", oChainage);
}
} // namespace CV

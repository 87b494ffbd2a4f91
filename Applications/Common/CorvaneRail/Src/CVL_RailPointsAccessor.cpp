/*
 * Reads and writes the rail fields of a stored point by pairing each accessor method with one row
 * of a field table. The enum gives the row numbers, the table gives name and kind, and the macros
 * below turn a row into a getter and a setter. Two text fields have hand-written methods instead,
 * because their getters replace a missing text with a default. The defaults are applied on reading
 * and are not stored by it.
 */
#include "CVL_RailPointsAccessor.h"

namespace CVL
{
namespace
{
// Row numbers of s_aFields, so both lists must keep the same order and length: F_SelectedRail is 3
// and has to meet the fourth row, "_SelectedRail". An entry inserted in one list alone would shift
// the fields after it onto their neighbours without a compile error, as long as the index stays
// inside the table.
enum FieldE
{
    F_HDiffSltdRail,
    F_HDiffRRail,
    F_HDiffLRail,
    F_SelectedRail,
    F_RailTask,
    F_OffsetLRail,
    F_OffsetRRail,
    F_OffsetSltdRail,
    F_ActCantHgtDiff,
    F_ActCantOffset,
    F_ActCant,
    F_ActCantDesign,
    F_HtDiffLowerRail,
    F_DefHgtLowerRail,
    F_DefNominalGauge,
    F_DefSuperElvBase,
    F_DefCantDesign,
    F_DefPendLength,
    F_DefPendHos,
    F_ActPendHos,
    F_DefPendAngle,
    F_ActPendAngle,
    F_ActCantDiff,
    F_DefMeasCant,
    F_ReflectHtType,
    F_ChainCLMethod,
    F_MeasGauge,
    F_MeaLftRailHosCl,
    F_MeaLftRailHgt,
    F_MeaRgtRailHosCl,
    F_MeaRgtRailHgt,
    F_DevicePoleOff,
    F_DevicePoleHgt,
};

// The names are those of the columns in the table GetTableName names, so renaming one cuts off the
// values stored under it. Each is the enum name with "F_" replaced by "_". The two pendulum angles
// carry 9 as second argument where the other double fields carry 1; a new double field has to be
// given the right one.
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_HDiffSltdRail", 1),
    DBR::DoubleField("_HDiffRRail", 1),
    DBR::DoubleField("_HDiffLRail", 1),
    DBR::WTextField("_SelectedRail"),
    DBR::WTextField("_RailTask"),
    DBR::DoubleField("_OffsetLRail", 1),
    DBR::DoubleField("_OffsetRRail", 1),
    DBR::DoubleField("_OffsetSltdRail", 1),
    DBR::DoubleField("_ActCantHgtDiff", 1),
    DBR::DoubleField("_ActCantOffset", 1),
    DBR::DoubleField("_ActCant", 1),
    DBR::DoubleField("_ActCantDesign", 1),
    DBR::DoubleField("_HtDiffLowerRail", 1),
    DBR::DoubleField("_DefHgtLowerRail", 1),
    DBR::DoubleField("_DefNominalGauge", 1),
    DBR::DoubleField("_DefSuperElvBase", 1),
    DBR::DoubleField("_DefCantDesign", 1),
    DBR::DoubleField("_DefPendLength", 1),
    DBR::DoubleField("_DefPendHos", 1),
    DBR::DoubleField("_ActPendHos", 1),
    DBR::DoubleField("_DefPendAngle", 9),
    DBR::DoubleField("_ActPendAngle", 9),
    DBR::DoubleField("_ActCantDiff", 1),
    DBR::DoubleField("_DefMeasCant", 1),
    DBR::WTextField("_ReflectHtType"),
    DBR::WTextField("_ChainCLMethod"),
    DBR::DoubleField("_MeasGauge", 1),
    DBR::DoubleField("_MeaLftRailHosCl", 1),
    DBR::DoubleField("_MeaLftRailHgt", 1),
    DBR::DoubleField("_MeaRgtRailHosCl", 1),
    DBR::DoubleField("_MeaRgtRailHgt", 1),
    DBR::DoubleField("_DevicePoleOff", 1),
    DBR::DoubleField("_DevicePoleHgt", 1),
};

// The text a missing field reads as.
const wchar_t* OrDefault(const wchar_t* pszValue, const wchar_t* pszDefault)
{
    // Null and empty count alike, so a record that really holds an empty text also reads as the
    // default. The result is one of the two pointers passed in; nothing is copied here and the
    // caller must not free it.
    return pszValue == nullptr || *pszValue == L'\0' ? pszDefault : pszValue;
}
} // namespace

RailPointsAccessorC::RailPointsAccessorC(ODM::DbDatabaseC* poDatabase) : CV::DbPointsAccessorC(poDatabase, false) {}

// The rail values share the road's cross-slope table, so a record can carry these fields beside
// those of the road.
const char* RailPointsAccessorC::GetTableName() const { return "CVXSlopePoints"; }

// Each line defines the getter and setter that the header declares for that name. The name and the
// row index are given separately, so a copied line needs both changed, or two pairs would work on
// the same field.
DBR_DOUBLE_PAIR(RailPointsAccessorC, HDiffSltdRail, s_aFields[F_HDiffSltdRail])
DBR_DOUBLE_PAIR(RailPointsAccessorC, HDiffRRail, s_aFields[F_HDiffRRail])
DBR_DOUBLE_PAIR(RailPointsAccessorC, HDiffLRail, s_aFields[F_HDiffLRail])
DBR_WTEXT_PAIR(RailPointsAccessorC, SelectedRail, s_aFields[F_SelectedRail])
DBR_WTEXT_PAIR(RailPointsAccessorC, RailTask, s_aFields[F_RailTask])
DBR_DOUBLE_PAIR(RailPointsAccessorC, OffsetLRail, s_aFields[F_OffsetLRail])
DBR_DOUBLE_PAIR(RailPointsAccessorC, OffsetRRail, s_aFields[F_OffsetRRail])
DBR_DOUBLE_PAIR(RailPointsAccessorC, OffsetSltdRail, s_aFields[F_OffsetSltdRail])
DBR_DOUBLE_PAIR(RailPointsAccessorC, ActCantHgtDiff, s_aFields[F_ActCantHgtDiff])
DBR_DOUBLE_PAIR(RailPointsAccessorC, ActCantOffset, s_aFields[F_ActCantOffset])
DBR_DOUBLE_PAIR(RailPointsAccessorC, ActCant, s_aFields[F_ActCant])
DBR_DOUBLE_PAIR(RailPointsAccessorC, ActCantDesign, s_aFields[F_ActCantDesign])
DBR_DOUBLE_PAIR(RailPointsAccessorC, HtDiffLowerRail, s_aFields[F_HtDiffLowerRail])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefHgtLowerRail, s_aFields[F_DefHgtLowerRail])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefNominalGauge, s_aFields[F_DefNominalGauge])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefSuperElvBase, s_aFields[F_DefSuperElvBase])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefCantDesign, s_aFields[F_DefCantDesign])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefPendLength, s_aFields[F_DefPendLength])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefPendHos, s_aFields[F_DefPendHos])
DBR_DOUBLE_PAIR(RailPointsAccessorC, ActPendHos, s_aFields[F_ActPendHos])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefPendAngle, s_aFields[F_DefPendAngle])
DBR_DOUBLE_PAIR(RailPointsAccessorC, ActPendAngle, s_aFields[F_ActPendAngle])
DBR_DOUBLE_PAIR(RailPointsAccessorC, ActCantDiff, s_aFields[F_ActCantDiff])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DefMeasCant, s_aFields[F_DefMeasCant])
const wchar_t* RailPointsAccessorC::GetReflectHtType() const
{
    // A stored text comes back as it is, while a missing or empty one gives "Plumbline". A caller
    // can't tell that default from a stored "Plumbline".
    return OrDefault(DBR::DbFieldTableC::ReadWText(*this, s_aFields[F_ReflectHtType], m_oTextHolders), L"Plumbline");
}

void RailPointsAccessorC::SetReflectHtType(const wchar_t* pszValue)
{
    // The same row is named twice, once as the target and once to build the value; the two must
    // agree, since the value is made for that field.
    DBR::DbFieldTableC::Write(*this, s_aFields[F_ReflectHtType], DBR::DbFieldTableC::MakeWText(s_aFields[F_ReflectHtType], pszValue));
}

const wchar_t* RailPointsAccessorC::GetChainCLMethod() const
{
    // Works like GetReflectHtType, with "Indirect" standing in for a missing or empty text.
    return OrDefault(DBR::DbFieldTableC::ReadWText(*this, s_aFields[F_ChainCLMethod], m_oTextHolders), L"Indirect");
}

void RailPointsAccessorC::SetChainCLMethod(const wchar_t* pszValue)
{
    DBR::DbFieldTableC::Write(*this, s_aFields[F_ChainCLMethod], DBR::DbFieldTableC::MakeWText(s_aFields[F_ChainCLMethod], pszValue));
}

// The macro pairs go on here after the two hand-written ones; the order of these lines has no
// effect, unlike that of the enum and the table.
DBR_DOUBLE_PAIR(RailPointsAccessorC, MeasGauge, s_aFields[F_MeasGauge])
DBR_DOUBLE_PAIR(RailPointsAccessorC, MeaLftRailHosCl, s_aFields[F_MeaLftRailHosCl])
DBR_DOUBLE_PAIR(RailPointsAccessorC, MeaLftRailHgt, s_aFields[F_MeaLftRailHgt])
DBR_DOUBLE_PAIR(RailPointsAccessorC, MeaRgtRailHosCl, s_aFields[F_MeaRgtRailHosCl])
DBR_DOUBLE_PAIR(RailPointsAccessorC, MeaRgtRailHgt, s_aFields[F_MeaRgtRailHgt])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DevicePoleOff, s_aFields[F_DevicePoleOff])
DBR_DOUBLE_PAIR(RailPointsAccessorC, DevicePoleHgt, s_aFields[F_DevicePoleHgt])
} // namespace CVL

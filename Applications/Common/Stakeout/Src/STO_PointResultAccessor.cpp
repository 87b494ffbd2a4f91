/*
 * Maps the columns of the table StakeOutPointResult to typed getters and setters. One table of
 * field descriptions drives everything: each accessor picks its entry through an enumerator and
 * leaves reading, writing and conversion to DBR::DbFieldTableC. InitDefaults runs over the same
 * entries to give most fields a starting value. No values are kept here; they pass straight
 * between the caller and the base accessor.
 */
#include "STO_PointResultAccessor.h"

namespace STO::ACS
{
namespace
{
// The enumerators are positions in s_aFields, so both lists must keep the same order:
// F_DesignPtEast is 2 and picks the third entry, "_DesignPtEast". A field inserted in only one of
// them would shift all later accessors to a wrong column without a compiler error. The prefix also
// makes valid identifiers of names that start with a digit.
enum FieldE
{
    F_DTMHgt,
    F_DesignPtID,
    F_DesignPtEast,
    F_DesignPtNorh,
    F_DesignPtOrthoHt,
    F_DesignPtEllHt,
    F_1dCoordDiff,
    F_2dCoordDiff,
    F_3dCoordDiff,
    F_StakeDiffEast,
    F_StakeDiffNorth,
    F_StakeDiffHeight,
    F_Azimuth,
    F_DiffInOut,
    F_DiffLeftRight,
    F_CutFill,
    F_HeightOffset,
    F_DesignPoint,
    F_CrsKind,
    F_HeightKind,
    F_GeodeticDatum,
};

// The differences are lengths; the design position's coordinates carry no unit kind.
const DBR::DbFieldS s_aFields[] = {
    DBR::BoolField("_DTMHgt"),
    DBR::WTextField("_DesignPtID"),
    DBR::DoubleField("_DesignPtEast", 0),
    DBR::DoubleField("_DesignPtNorh", 0),
    DBR::DoubleField("_DesignPtOrthoHt", 0),
    DBR::DoubleField("_DesignPtEllHt", 0),
    DBR::DoubleField("_1dCoordDiff", 1),
    DBR::DoubleField("_2dCoordDiff", 1),
    DBR::DoubleField("_3dCoordDiff", 1),
    DBR::DoubleField("_StakeDiffEast", 1),
    DBR::DoubleField("_StakeDiffNorth", 1),
    DBR::DoubleField("_StakeDiffHeight", 1),
    DBR::DoubleField("_Azimuth", 1),
    DBR::DoubleField("_DiffInOut", 1),
    DBR::DoubleField("_DiffLeftRight", 1),
    DBR::TextField("_CutFill"),
    DBR::DoubleField("_HeightOffset", 1),
    DBR::PointRefField("_DesignPoint"),
    DBR::LongField("_CrsKind"),
    DBR::LongField("_HeightKind"),
    DBR::LongField("_GeodeticDatum"),
};
using A = DbStakeOutPointResultAccessorC;
} // namespace

DbStakeOutPointResultAccessorC::DbStakeOutPointResultAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* DbStakeOutPointResultAccessorC::GetTableName() const { return "StakeOutPointResult"; }

// The last four fields get no default.
void DbStakeOutPointResultAccessorC::InitDefaults()
{
    // Pairs each setter with its field description, so a mismatched pair would write a default to
    // the wrong column. The table is static because its entries are the same for every accessor
    // object; WriteDefaults receives the object itself.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetDTMHgt, &s_aFields[F_DTMHgt]},
        {&A::SetDesignPtID, &s_aFields[F_DesignPtID]},
        {&A::SetDesignPtEast, &s_aFields[F_DesignPtEast]},
        {&A::SetDesignPtNorh, &s_aFields[F_DesignPtNorh]},
        {&A::SetDesignPtOrthoHt, &s_aFields[F_DesignPtOrthoHt]},
        {&A::SetDesignPtEllHt, &s_aFields[F_DesignPtEllHt]},
        {&A::Set1dCoordDiff, &s_aFields[F_1dCoordDiff]},
        {&A::Set2dCoordDiff, &s_aFields[F_2dCoordDiff]},
        {&A::Set3dCoordDiff, &s_aFields[F_3dCoordDiff]},
        {&A::SetStakeDiffEast, &s_aFields[F_StakeDiffEast]},
        {&A::SetStakeDiffNorth, &s_aFields[F_StakeDiffNorth]},
        {&A::SetStakeDiffHeight, &s_aFields[F_StakeDiffHeight]},
        {&A::SetAzimuth, &s_aFields[F_Azimuth]},
        {&A::SetDiffInOut, &s_aFields[F_DiffInOut]},
        {&A::SetDiffLeftRight, &s_aFields[F_DiffLeftRight]},
        {&A::SetCutFill, &s_aFields[F_CutFill]},
        {&A::SetHeightOffset, &s_aFields[F_HeightOffset]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

bool A::GetDTMHgt() const { return DBR::DbFieldTableC::ReadBool(*this, s_aFields[F_DTMHgt]); }
void A::SetDTMHgt(bool bValue)
{
    // The setters written out by hand share this pattern: a Make function builds the value for the
    // field's description, then Write stores it. Both calls must name the same field.
    DBR::DbFieldTableC::Write(*this, s_aFields[F_DTMHgt], DBR::DbFieldTableC::MakeBool(s_aFields[F_DTMHgt], bValue));
}
// Each macro line defines the getter and the setter of one field. The middle argument is joined to
// Get and Set, which is why 1dCoordDiff is possible here: it becomes Get1dCoordDiff and
// Set1dCoordDiff.
DBR_WTEXT_PAIR(A, DesignPtID, s_aFields[F_DesignPtID])
DBR_DOUBLE_PAIR(A, DesignPtEast, s_aFields[F_DesignPtEast])
DBR_DOUBLE_PAIR(A, DesignPtNorh, s_aFields[F_DesignPtNorh])
DBR_DOUBLE_PAIR(A, DesignPtOrthoHt, s_aFields[F_DesignPtOrthoHt])
DBR_DOUBLE_PAIR(A, DesignPtEllHt, s_aFields[F_DesignPtEllHt])
DBR_DOUBLE_PAIR(A, 1dCoordDiff, s_aFields[F_1dCoordDiff])
DBR_DOUBLE_PAIR(A, 2dCoordDiff, s_aFields[F_2dCoordDiff])
DBR_DOUBLE_PAIR(A, 3dCoordDiff, s_aFields[F_3dCoordDiff])
DBR_DOUBLE_PAIR(A, StakeDiffEast, s_aFields[F_StakeDiffEast])
DBR_DOUBLE_PAIR(A, StakeDiffNorth, s_aFields[F_StakeDiffNorth])
DBR_DOUBLE_PAIR(A, StakeDiffHeight, s_aFields[F_StakeDiffHeight])
DBR_DOUBLE_PAIR(A, Azimuth, s_aFields[F_Azimuth])
DBR_DOUBLE_PAIR(A, DiffInOut, s_aFields[F_DiffInOut])
DBR_DOUBLE_PAIR(A, DiffLeftRight, s_aFields[F_DiffLeftRight])
DBR_TEXT_PAIR(A, CutFill, s_aFields[F_CutFill])
DBR_DOUBLE_PAIR(A, HeightOffset, s_aFields[F_HeightOffset])

ODM::DbObjectC& A::GetDesignPoint(ODM::DbObjectC& oPoint) const
{
    // The reference is read into the caller's object, and that same object is returned for
    // chaining. The result is thus valid only as long as the argument is.
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_DesignPoint], oPoint);
    return oPoint;
}

void A::SetDesignPoint(const ODM::DbObjectC& oPoint)
{
    DBR::DbFieldTableC::Write(*this, s_aFields[F_DesignPoint],
                              DBR::DbFieldTableC::MakePointRef(s_aFields[F_DesignPoint], oPoint));
}

long A::GetCrsKind() const { return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_CrsKind]); }
void A::SetCrsKind(long lValue)
{
    // The kind is stored as a plain number with no range check here, as are the two below. None of
    // the three gets a value from InitDefaults, so whoever writes a result has to set them.
    DBR::DbFieldTableC::Write(*this, s_aFields[F_CrsKind], DBR::DbFieldTableC::MakeLong(s_aFields[F_CrsKind], lValue));
}
long A::GetHeightKind() const { return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_HeightKind]); }
void A::SetHeightKind(long lValue)
{
    DBR::DbFieldTableC::Write(*this, s_aFields[F_HeightKind],
                              DBR::DbFieldTableC::MakeLong(s_aFields[F_HeightKind], lValue));
}
long A::GetGeodeticDatum() const { return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_GeodeticDatum]); }
void A::SetGeodeticDatum(long lValue)
{
    DBR::DbFieldTableC::Write(*this, s_aFields[F_GeodeticDatum],
                              DBR::DbFieldTableC::MakeLong(s_aFields[F_GeodeticDatum], lValue));
}
} // namespace STO::ACS

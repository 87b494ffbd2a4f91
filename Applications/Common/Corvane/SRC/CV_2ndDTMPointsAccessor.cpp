/*
 * Stores the results for a second terrain model in "CV2ndDTMPoints", on top of the shared point
 * fields. One table holds key and default of each own field; both the default writer and the
 * generated getter and setter pairs refer to it, so a key is spelled in one place. Many shared
 * fields are replaced by stubs.
 */
#include "CV_2ndDTMPointsAccessor.h"

namespace CV
{
namespace
{
// Handed to each of the stub macros below, together with a number.
const char* const s_pszHeader = "Applications/Common/Corvane/Hdr/CV_2ndDTMPointsAccessor.h";

// The enumerators are indices into s_aFields, so both lists must keep the same order:
// F_2nd_DTM_Name is 2 and picks the third entry, "_2nd_DTM_Name".
enum FieldE
{
    F_2nd_DTM_Height,
    F_2nd_DTM_H_Diff,
    F_2nd_DTM_Name,
    F_2nd_DTM_FlDir,
    F_2nd_DTM_FlRat,
};

// Each entry joins a record key with its default; the last default, 1.0 / 2.145, is about 0.4662.
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_2nd_DTM_Height", 1, 340.0),
    DBR::DoubleField("_2nd_DTM_H_Diff", 1, 12.45),
    DBR::WTextField("_2nd_DTM_Name", L"My2ndDTM"),
    DBR::DoubleField("_2nd_DTM_FlDir", 9, 54.0),
    DBR::DoubleField("_2nd_DTM_FlRat", 0, 1.0 / 2.145),
};
} // namespace

// With false for buffering, a shared value passed to SetValue is written at once and nothing is
// left pending at destruction.
Db2ndDTMPointsAccessorC::Db2ndDTMPointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* Db2ndDTMPointsAccessorC::GetTableName() const { return "CV2ndDTMPoints"; }

// The shared defaults come first, then the own ones.
void Db2ndDTMPointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    // Each setter must stand beside the entry of its own field, or a default would end up under
    // another key. The table is static and so is built once, on the first call.
    static const DBR::DbDefaultS<Db2ndDTMPointsAccessorC> s_aoDefaults[] = {
        {&Db2ndDTMPointsAccessorC::Set2nd_DTM_Height, &s_aFields[F_2nd_DTM_Height]},
        {&Db2ndDTMPointsAccessorC::Set2nd_DTM_H_Diff, &s_aFields[F_2nd_DTM_H_Diff]},
        {&Db2ndDTMPointsAccessorC::Set2nd_DTM_Name, &s_aFields[F_2nd_DTM_Name]},
        {&Db2ndDTMPointsAccessorC::Set2nd_DTM_FlDir, &s_aFields[F_2nd_DTM_FlDir]},
        {&Db2ndDTMPointsAccessorC::Set2nd_DTM_FlRat, &s_aFields[F_2nd_DTM_FlRat]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// The macro must fit the type declared in the base: CLineType is a short, the other stubbed fields
// are doubles. Shared fields without a stub here, such as CutFill, are not affected.
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, CLineHeight, s_pszHeader, 92)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, CLineRadius, s_pszHeader, 95)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, CLineTangent, s_pszHeader, 98)
DBR_SHORT_STUB(Db2ndDTMPointsAccessorC, CLineType, s_pszHeader, 101)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, ChainageInc, s_pszHeader, 104)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, CurrentChainage, s_pszHeader, 107)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, DefinedChainage, s_pszHeader, 110)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, DeltaChainage, s_pszHeader, 113)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, DeltaHeight, s_pszHeader, 116)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, DeltaOffset, s_pszHeader, 119)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, DesignPtEasting, s_pszHeader, 122)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, DesPtNorthing, s_pszHeader, 125)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, HeightDiffCLine, s_pszHeader, 128)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, NearestTangPt, s_pszHeader, 131)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, OffsetCLine, s_pszHeader, 134)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeHeightDiff, s_pszHeader, 137)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeOffset, s_pszHeader, 140)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeDiff1D, s_pszHeader, 143)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeDiffHeight, s_pszHeader, 146)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeDiff2D, s_pszHeader, 149)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeDiff3D, s_pszHeader, 152)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeDiffEast, s_pszHeader, 155)
DBR_DOUBLE_STUB(Db2ndDTMPointsAccessorC, StakeDiffNorth, s_pszHeader, 158)

DBR_DOUBLE_PAIR(Db2ndDTMPointsAccessorC, 2nd_DTM_Height, s_aFields[F_2nd_DTM_Height])
DBR_DOUBLE_PAIR(Db2ndDTMPointsAccessorC, 2nd_DTM_H_Diff, s_aFields[F_2nd_DTM_H_Diff])
DBR_WTEXT_PAIR(Db2ndDTMPointsAccessorC, 2nd_DTM_Name, s_aFields[F_2nd_DTM_Name])
DBR_DOUBLE_PAIR(Db2ndDTMPointsAccessorC, 2nd_DTM_FlDir, s_aFields[F_2nd_DTM_FlDir])
DBR_DOUBLE_PAIR(Db2ndDTMPointsAccessorC, 2nd_DTM_FlRat, s_aFields[F_2nd_DTM_FlRat])
} // namespace CV

/*
 * Describes the columns of the table CVDTMPoints, which takes a point's height, height difference
 * and flow values against a terrain model. Each column has a row in s_aFields that its accessor
 * pair and the defaults table share. A long list of road values, such as chainage and centreline
 * offsets, has no row and is answered by stubs instead.
 */
#include "CV_DTMPointsAccessor.h"

namespace CV
{
namespace
{
// Handed to the stubs below, each time with a different number; the accessor pairs do not use it.
const char* const s_pszHeader = "Applications/Common/Corvane/Hdr/CV_DTMPointsAccessor.h";

// The enumerators index s_aFields, so F_FlowRatio, which is 5, must find the sixth row. Insert a
// new column at the same place in both.
enum FieldE
{
    F_DTMHeight,
    F_DTMHeightDiff,
    F_DTMDelHgt,
    F_DTMName,
    F_FlowDirection,
    F_FlowRatio,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_DTMHeight", 1, 340.0),
    DBR::DoubleField("_DTMHeightDiff", 1, 12.45),
    DBR::DoubleField("_DTMDelHgt", 1),
    DBR::WTextField("_DTMName", L"MyDTM"),
    DBR::DoubleField("_FlowDirection", 9, 54.0),
    DBR::DoubleField("_FlowRatio", 0, 1.0 / 2.145),
};
} // namespace

DbDTMPointsAccessorC::DbDTMPointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbDTMPointsAccessorC::GetTableName() const { return "CVDTMPoints"; }

// The base class's samples come first, then this table's own. The flow ratio sample is a plain
// quotient, 1.0 / 2.145 or about 0.466, not an angle like the ratios of the crown table.
void DbDTMPointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    // F_DTMDelHgt has no sample value in s_aFields and is left out here for that reason.
    static const DBR::DbDefaultS<DbDTMPointsAccessorC> s_aoDefaults[] = {
        {&DbDTMPointsAccessorC::SetDTMHeight, &s_aFields[F_DTMHeight]},
        {&DbDTMPointsAccessorC::SetDTMHeightDiff, &s_aFields[F_DTMHeightDiff]},
        {&DbDTMPointsAccessorC::SetDTMName, &s_aFields[F_DTMName]},
        {&DbDTMPointsAccessorC::SetFlowDirection, &s_aFields[F_FlowDirection]},
        {&DbDTMPointsAccessorC::SetFlowRatio, &s_aFields[F_FlowRatio]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// To turn one of these stubs into a real column, give it an enumerator and a row in s_aFields and
// replace the stub with a pair; keeping both would define the same accessors twice.
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, CLineHeight, s_pszHeader, 111)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, CLineRadius, s_pszHeader, 114)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, CLineTangent, s_pszHeader, 117)
DBR_SHORT_STUB(DbDTMPointsAccessorC, CLineType, s_pszHeader, 120)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, ChainageInc, s_pszHeader, 123)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, CurrentChainage, s_pszHeader, 126)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, DefinedChainage, s_pszHeader, 129)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, DeltaChainage, s_pszHeader, 132)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, DeltaHeight, s_pszHeader, 135)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, DeltaOffset, s_pszHeader, 138)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, DesignPtEasting, s_pszHeader, 141)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, DesPtNorthing, s_pszHeader, 144)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, HeightDiffCLine, s_pszHeader, 147)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, NearestTangPt, s_pszHeader, 150)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, OffsetCLine, s_pszHeader, 153)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, StakeOffset, s_pszHeader, 156)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, StakeDiff1D, s_pszHeader, 159)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, StakeDiffHeight, s_pszHeader, 162)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, StakeDiff2D, s_pszHeader, 165)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, StakeDiff3D, s_pszHeader, 168)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, StakeDiffEast, s_pszHeader, 171)
DBR_DOUBLE_STUB(DbDTMPointsAccessorC, StakeDiffNorth, s_pszHeader, 174)

DBR_DOUBLE_PAIR(DbDTMPointsAccessorC, DTMHeight, s_aFields[F_DTMHeight])
DBR_DOUBLE_PAIR(DbDTMPointsAccessorC, DTMHeightDiff, s_aFields[F_DTMHeightDiff])
DBR_DOUBLE_PAIR(DbDTMPointsAccessorC, DTMDelHgt, s_aFields[F_DTMDelHgt])
DBR_WTEXT_PAIR(DbDTMPointsAccessorC, DTMName, s_aFields[F_DTMName])
DBR_DOUBLE_PAIR(DbDTMPointsAccessorC, FlowDirection, s_aFields[F_FlowDirection])
DBR_DOUBLE_PAIR(DbDTMPointsAccessorC, FlowRatio, s_aFields[F_FlowRatio])
} // namespace CV

/*
 * Describes the columns of the table CVCrownPoints, which takes the results of one measured point
 * against the three crown lines and the two cross slopes between them. An enumerator picks a row
 * of s_aFields, and that row supplies the column name, the kind and, for all but the two delta
 * heights, a sample value. The accessor macros and the defaults table both refer to the same rows,
 * so a column is described in one place. CrownModelC::StorePointResults fills a record through the
 * setters.
 */
#include "CV_CrownPointsAccessor.h"

namespace CV
{
namespace
{
// The position is what links an enumerator to its column: F_LStrlineName is 6 and must find
// "_LStrlineName" in the seventh row. A new column goes to the same place in both lists, otherwise
// the accessors behind it use their neighbour's column.
enum FieldE
{
    F_ActXSlope,
    F_ActXSlopeRatio,
    F_HDiffLStrline,
    F_HDiffRStrline,
    F_HDiffMStrline,
    F_HeightDiffCrown,
    F_LStrlineName,
    F_RStrlineName,
    F_MStrlineName,
    F_LXSlopeHDiff,
    F_LXSlopeRatio,
    F_LXSlopeWidth,
    F_RXSlopeHDiff,
    F_RXSlopeRatio,
    F_RXSlopeWidth,
    F_OffsetLStrline,
    F_OffsetRStrline,
    F_OffsetMStrline,
    F_DeltaHeightLeft,
    F_DeltaHeightRght,
};

// The three ratios are cross slopes stored as angles from the vertical, like
// "_XSlopeRatio" of the cross-slope and layer tables, so they carry the angle kind 9: under
// the length kind a reader that shows lengths in feet would scale the angle as a length.
const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_ActXSlope", L"Left"),
    DBR::DoubleField("_ActXSlopeRatio", 9, 1.5408053219380187),
    DBR::DoubleField("_HDiffLStrline", 1, 12.45),
    DBR::DoubleField("_HDiffRStrline", 1, 12.45),
    DBR::DoubleField("_HDiffMStrline", 1, 12.45),
    DBR::DoubleField("_HeightDiffCrown", 1, 12.45),
    DBR::WTextField("_LStrlineName", L"MyLeftStringline"),
    DBR::WTextField("_RStrlineName", L"MyRightStringline"),
    DBR::WTextField("_MStrlineName", L"MyMiddleStringline"),
    DBR::DoubleField("_LXSlopeHDiff", 1, 12.45),
    DBR::DoubleField("_LXSlopeRatio", 9, 1.5408053219380187),
    DBR::DoubleField("_LXSlopeWidth", 1, 12.45),
    DBR::DoubleField("_RXSlopeHDiff", 1, 12.45),
    DBR::DoubleField("_RXSlopeRatio", 9, 1.5408053219380187),
    DBR::DoubleField("_RXSlopeWidth", 1, 12.45),
    DBR::DoubleField("_OffsetLStrline", 1, 12.45),
    DBR::DoubleField("_OffsetRStrline", 1, 12.45),
    DBR::DoubleField("_OffsetMStrline", 1, 12.45),
    DBR::DoubleField("_DeltaHeightLeft", 1),
    DBR::DoubleField("_DeltaHeightRght", 1),
};
} // namespace

DbCrownPointsAccessorC::DbCrownPointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbCrownPointsAccessorC::GetTableName() const { return "CVCrownPoints"; }

// Writes a sample record, the base class's columns first and then the crown's own. The sample of
// the three ratios is the angle from the vertical of a 3 percent slope: pi/2 less atan(0.03) is
// 1.5708 - 0.0300 = 1.5408.
void DbCrownPointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    // The delta heights have no sample value in s_aFields and therefore no row here, so this table
    // leaves them unwritten. The order of the rows is free, as the right height difference before
    // the left one shows, because each row pairs a setter with its own field.
    static const DBR::DbDefaultS<DbCrownPointsAccessorC> s_aoDefaults[] = {
        {&DbCrownPointsAccessorC::SetActXSlope, &s_aFields[F_ActXSlope]},
        {&DbCrownPointsAccessorC::SetActXSlopeRatio, &s_aFields[F_ActXSlopeRatio]},
        {&DbCrownPointsAccessorC::SetHDiffRStrline, &s_aFields[F_HDiffRStrline]},
        {&DbCrownPointsAccessorC::SetHDiffLStrline, &s_aFields[F_HDiffLStrline]},
        {&DbCrownPointsAccessorC::SetHDiffMStrline, &s_aFields[F_HDiffMStrline]},
        {&DbCrownPointsAccessorC::SetHeightDiffCrown, &s_aFields[F_HeightDiffCrown]},
        {&DbCrownPointsAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbCrownPointsAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
        {&DbCrownPointsAccessorC::SetMStrlineName, &s_aFields[F_MStrlineName]},
        {&DbCrownPointsAccessorC::SetLXSlopeHDiff, &s_aFields[F_LXSlopeHDiff]},
        {&DbCrownPointsAccessorC::SetLXSlopeRatio, &s_aFields[F_LXSlopeRatio]},
        {&DbCrownPointsAccessorC::SetLXSlopeWidth, &s_aFields[F_LXSlopeWidth]},
        {&DbCrownPointsAccessorC::SetRXSlopeHDiff, &s_aFields[F_RXSlopeHDiff]},
        {&DbCrownPointsAccessorC::SetRXSlopeRatio, &s_aFields[F_RXSlopeRatio]},
        {&DbCrownPointsAccessorC::SetRXSlopeWidth, &s_aFields[F_RXSlopeWidth]},
        {&DbCrownPointsAccessorC::SetOffsetLStrline, &s_aFields[F_OffsetLStrline]},
        {&DbCrownPointsAccessorC::SetOffsetRStrline, &s_aFields[F_OffsetRStrline]},
        {&DbCrownPointsAccessorC::SetOffsetMStrline, &s_aFields[F_OffsetMStrline]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// The macro has to suit the row: DBR_WTEXT_PAIR for a WTextField, DBR_DOUBLE_PAIR for a
// DoubleField. The enumerator alone ties an accessor to its column, so a wrong one of the same
// type would still compile and would read and write another column.
DBR_WTEXT_PAIR(DbCrownPointsAccessorC, ActXSlope, s_aFields[F_ActXSlope])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, ActXSlopeRatio, s_aFields[F_ActXSlopeRatio])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, HDiffLStrline, s_aFields[F_HDiffLStrline])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, HDiffRStrline, s_aFields[F_HDiffRStrline])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, HDiffMStrline, s_aFields[F_HDiffMStrline])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, HeightDiffCrown, s_aFields[F_HeightDiffCrown])
DBR_WTEXT_PAIR(DbCrownPointsAccessorC, LStrlineName, s_aFields[F_LStrlineName])
DBR_WTEXT_PAIR(DbCrownPointsAccessorC, RStrlineName, s_aFields[F_RStrlineName])
DBR_WTEXT_PAIR(DbCrownPointsAccessorC, MStrlineName, s_aFields[F_MStrlineName])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, LXSlopeHDiff, s_aFields[F_LXSlopeHDiff])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, LXSlopeRatio, s_aFields[F_LXSlopeRatio])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, LXSlopeWidth, s_aFields[F_LXSlopeWidth])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, RXSlopeHDiff, s_aFields[F_RXSlopeHDiff])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, RXSlopeRatio, s_aFields[F_RXSlopeRatio])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, RXSlopeWidth, s_aFields[F_RXSlopeWidth])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, OffsetLStrline, s_aFields[F_OffsetLStrline])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, OffsetRStrline, s_aFields[F_OffsetRStrline])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, OffsetMStrline, s_aFields[F_OffsetMStrline])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, DeltaHeightLeft, s_aFields[F_DeltaHeightLeft])
DBR_DOUBLE_PAIR(DbCrownPointsAccessorC, DeltaHeightRght, s_aFields[F_DeltaHeightRght])
} // namespace CV

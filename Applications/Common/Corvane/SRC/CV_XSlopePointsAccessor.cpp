/*
 * Describes the columns of the cross-slope point table, their defaults and their accessors. The
 * enum gives each column its index into the field array; the default table and the accessor macros
 * both reach a column through that index. XSlopeModelC::StorePointResults fills a record through
 * the setters, while InitDefaults writes the sample values held in the field descriptions.
 */
#include "CV_XSlopePointsAccessor.h"

namespace CV
{
namespace
{
// The order must match s_aFields, as nothing ties the two lists together but the position.
// F_XSlopeRatio is 7 and picks _XSlopeRatio; an entry added ahead of it in the array alone would
// make 7 pick _XSlopeTask, a text field.
enum FieldE
{
    F_HDiffRefStrline,
    F_HDiffRStrline,
    F_HDiffLStrline,
    F_HDiffXSlope,
    F_OffsetXSlope,
    F_RefStrlineName,
    F_XSlopeTask,
    F_XSlopeRatio,
    F_XSlopeWidth,
    F_LStrlineName,
    F_OffsetLStrline,
    F_OffsetRStrline,
    // Rf is the reference line, whichever side it is on, and Rt the right line: the model stores
    // the point's offset from the reference here.
    F_OffsetRfStrline,
    F_RtStrlineName,
    F_SquareOffset,
    F_XSlopeHgtDiff,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_HDiffRefStrline", 1, 12.45),
    DBR::DoubleField("_HDiffRStrline", 1, 12.45),
    DBR::DoubleField("_HDiffLStrline", 1, 12.45),
    DBR::DoubleField("_HDiffXSlope", 1, 12.45),
    DBR::DoubleField("_OffsetXSlope", 1, 12.45),
    DBR::WTextField("_RefStrlineName", L"MyStringline"),
    DBR::WTextField("_XSlopeTask", L"MyXSlope"),
    DBR::DoubleField("_XSlopeRatio", 9, 1.5408053219380187),
    DBR::DoubleField("_XSlopeWidth", 1, 3.5),
    DBR::WTextField("_LStrlineName", L"MyLeftStringline"),
    DBR::DoubleField("_OffsetLStrline", 1, 12.45),
    DBR::DoubleField("_OffsetRStrline", 1, 12.45),
    DBR::DoubleField("_OffsetRfStrline", 1),
    DBR::WTextField("_RtStrlineName", L"MyRightStringline"),
    DBR::DoubleField("_SquareOffset", 1, 12.45),
    DBR::DoubleField("_XSlopeHgtDiff", 1),
};
} // namespace

DbXSlopePointsAccessorC::DbXSlopePointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbXSlopePointsAccessorC::GetTableName() const { return "CVXSlopePoints"; }

// The base class writes its own defaults first, then the columns of this table follow.
void DbXSlopePointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    // Fourteen of the sixteen columns have an entry. _OffsetRfStrline and _XSlopeHgtDiff are
    // described without a default value and so are left out; a column that gains a default needs a
    // line here too. The table is built once, on the first call, and points into s_aFields, which
    // lives as long as the program.
    static const DBR::DbDefaultS<DbXSlopePointsAccessorC> s_aoDefaults[] = {
        {&DbXSlopePointsAccessorC::SetHDiffRefStrline, &s_aFields[F_HDiffRefStrline]},
        {&DbXSlopePointsAccessorC::SetHDiffRStrline, &s_aFields[F_HDiffRStrline]},
        {&DbXSlopePointsAccessorC::SetHDiffLStrline, &s_aFields[F_HDiffLStrline]},
        {&DbXSlopePointsAccessorC::SetHDiffXSlope, &s_aFields[F_HDiffXSlope]},
        {&DbXSlopePointsAccessorC::SetOffsetXSlope, &s_aFields[F_OffsetXSlope]},
        {&DbXSlopePointsAccessorC::SetRefStrlineName, &s_aFields[F_RefStrlineName]},
        {&DbXSlopePointsAccessorC::SetXSlopeTask, &s_aFields[F_XSlopeTask]},
        {&DbXSlopePointsAccessorC::SetXSlopeRatio, &s_aFields[F_XSlopeRatio]},
        {&DbXSlopePointsAccessorC::SetXSlopeWidth, &s_aFields[F_XSlopeWidth]},
        {&DbXSlopePointsAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbXSlopePointsAccessorC::SetOffsetLStrline, &s_aFields[F_OffsetLStrline]},
        {&DbXSlopePointsAccessorC::SetOffsetRStrline, &s_aFields[F_OffsetRStrline]},
        {&DbXSlopePointsAccessorC::SetRtStrlineName, &s_aFields[F_RtStrlineName]},
        {&DbXSlopePointsAccessorC::SetSquareOffset, &s_aFields[F_SquareOffset]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// The macro must suit the kind of field it names: DBR_DOUBLE_PAIR for a DoubleField,
// DBR_WTEXT_PAIR for a WTextField.
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffRefStrline, s_aFields[F_HDiffRefStrline])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffRStrline, s_aFields[F_HDiffRStrline])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffLStrline, s_aFields[F_HDiffLStrline])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffXSlope, s_aFields[F_HDiffXSlope])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetXSlope, s_aFields[F_OffsetXSlope])
DBR_WTEXT_PAIR(DbXSlopePointsAccessorC, RefStrlineName, s_aFields[F_RefStrlineName])
DBR_WTEXT_PAIR(DbXSlopePointsAccessorC, XSlopeTask, s_aFields[F_XSlopeTask])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, XSlopeRatio, s_aFields[F_XSlopeRatio])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, XSlopeWidth, s_aFields[F_XSlopeWidth])
DBR_WTEXT_PAIR(DbXSlopePointsAccessorC, LStrlineName, s_aFields[F_LStrlineName])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetLStrline, s_aFields[F_OffsetLStrline])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetRStrline, s_aFields[F_OffsetRStrline])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetRfStrline, s_aFields[F_OffsetRfStrline])
DBR_WTEXT_PAIR(DbXSlopePointsAccessorC, RtStrlineName, s_aFields[F_RtStrlineName])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, SquareOffset, s_aFields[F_SquareOffset])
DBR_DOUBLE_PAIR(DbXSlopePointsAccessorC, XSlopeHgtDiff, s_aFields[F_XSlopeHgtDiff])
} // namespace CV

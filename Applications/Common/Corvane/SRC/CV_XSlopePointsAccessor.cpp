#include "CV_XSlopePointsAccessor.h"

namespace CV
{
namespace
{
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
    F_OffsetRfStrline,
    F_RtStrlineName,
    F_SquareOffset,
    F_XSlopeHgtDiff,
};

const DbFieldS s_aFields[] = {
    DoubleField("_HDiffRefStrline", 1, 12.45),
    DoubleField("_HDiffRStrline", 1, 12.45),
    DoubleField("_HDiffLStrline", 1, 12.45),
    DoubleField("_HDiffXSlope", 1, 12.45),
    DoubleField("_OffsetXSlope", 1, 12.45),
    WTextField("_RefStrlineName", L"MyStringline"),
    WTextField("_XSlopeTask", L"MyXSlope"),
    DoubleField("_XSlopeRatio", 9, 1.5408053219380187),
    DoubleField("_XSlopeWidth", 1, 3.5),
    WTextField("_LStrlineName", L"MyLeftStringline"),
    DoubleField("_OffsetLStrline", 1, 12.45),
    DoubleField("_OffsetRStrline", 1, 12.45),
    DoubleField("_OffsetRfStrline", 1),
    WTextField("_RtStrlineName", L"MyRightStringline"),
    DoubleField("_SquareOffset", 1, 12.45),
    DoubleField("_XSlopeHgtDiff", 1),
};
} // namespace

DbXSlopePointsAccessorC::DbXSlopePointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbXSlopePointsAccessorC::GetTableName() const { return "CVXSlopePoints"; }

void DbXSlopePointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    static const DbDefaultS<DbXSlopePointsAccessorC> s_aoDefaults[] = {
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
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffRefStrline, s_aFields[F_HDiffRefStrline])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffRStrline, s_aFields[F_HDiffRStrline])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffLStrline, s_aFields[F_HDiffLStrline])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, HDiffXSlope, s_aFields[F_HDiffXSlope])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetXSlope, s_aFields[F_OffsetXSlope])
CV_DB_WTEXT_PAIR(DbXSlopePointsAccessorC, RefStrlineName, s_aFields[F_RefStrlineName])
CV_DB_WTEXT_PAIR(DbXSlopePointsAccessorC, XSlopeTask, s_aFields[F_XSlopeTask])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, XSlopeRatio, s_aFields[F_XSlopeRatio])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, XSlopeWidth, s_aFields[F_XSlopeWidth])
CV_DB_WTEXT_PAIR(DbXSlopePointsAccessorC, LStrlineName, s_aFields[F_LStrlineName])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetLStrline, s_aFields[F_OffsetLStrline])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetRStrline, s_aFields[F_OffsetRStrline])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, OffsetRfStrline, s_aFields[F_OffsetRfStrline])
CV_DB_WTEXT_PAIR(DbXSlopePointsAccessorC, RtStrlineName, s_aFields[F_RtStrlineName])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, SquareOffset, s_aFields[F_SquareOffset])
CV_DB_DOUBLE_PAIR(DbXSlopePointsAccessorC, XSlopeHgtDiff, s_aFields[F_XSlopeHgtDiff])
} // namespace CV

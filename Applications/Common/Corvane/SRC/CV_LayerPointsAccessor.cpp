#include "CV_LayerPointsAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_HDiffLStrline,
    F_HDiffRStrline,
    F_LayerHeightDiff,
    F_LStrlineName,
    F_OffsetFromLayer,
    F_OffsetLStrline,
    F_OffsetRStrline,
    F_RStrlineName,
    F_SquareOffset,
    F_XSlopeRatio,
};

const DbFieldS s_aFields[] = {
    DoubleField("_HDiffLStrline", 1, 12.45),
    DoubleField("_HDiffRStrline", 1, 12.45),
    DoubleField("_LayerHeightDiff", 1, 12.45),
    WTextField("_LStrlineName", L"MyLeftStringline"),
    DoubleField("_OffsetFromLayer", 1, 12.45),
    DoubleField("_OffsetLStrline", 1, 12.45),
    DoubleField("_OffsetRStrline", 1, 12.45),
    WTextField("_RStrlineName", L"MyRightStringline"),
    DoubleField("_SquareOffset", 1, 12.45),
    DoubleField("_XSlopeRatio", 9, 1.5408053219380187),
};
} // namespace

DbLayerPointsAccessorC::DbLayerPointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbLayerPointsAccessorC::GetTableName() const { return "CVLayerPoints"; }

void DbLayerPointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    static const DbDefaultS<DbLayerPointsAccessorC> s_aoDefaults[] = {
        {&DbLayerPointsAccessorC::SetHDiffRStrline, &s_aFields[F_HDiffRStrline]},
        {&DbLayerPointsAccessorC::SetHDiffLStrline, &s_aFields[F_HDiffLStrline]},
        {&DbLayerPointsAccessorC::SetLayerHeightDiff, &s_aFields[F_LayerHeightDiff]},
        {&DbLayerPointsAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbLayerPointsAccessorC::SetOffsetFromLayer, &s_aFields[F_OffsetFromLayer]},
        {&DbLayerPointsAccessorC::SetOffsetLStrline, &s_aFields[F_OffsetLStrline]},
        {&DbLayerPointsAccessorC::SetOffsetRStrline, &s_aFields[F_OffsetRStrline]},
        {&DbLayerPointsAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
        {&DbLayerPointsAccessorC::SetSquareOffset, &s_aFields[F_SquareOffset]},
        {&DbLayerPointsAccessorC::SetXSlopeRatio, &s_aFields[F_XSlopeRatio]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_DOUBLE_SILENT_STUB(DbLayerPointsAccessorC, ChainageInc)

CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, HDiffLStrline, s_aFields[F_HDiffLStrline])
CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, HDiffRStrline, s_aFields[F_HDiffRStrline])
CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, LayerHeightDiff, s_aFields[F_LayerHeightDiff])
CV_DB_WTEXT_PAIR(DbLayerPointsAccessorC, LStrlineName, s_aFields[F_LStrlineName])
CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, OffsetFromLayer, s_aFields[F_OffsetFromLayer])
CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, OffsetLStrline, s_aFields[F_OffsetLStrline])
CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, OffsetRStrline, s_aFields[F_OffsetRStrline])
CV_DB_WTEXT_PAIR(DbLayerPointsAccessorC, RStrlineName, s_aFields[F_RStrlineName])
CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, SquareOffset, s_aFields[F_SquareOffset])
CV_DB_DOUBLE_PAIR(DbLayerPointsAccessorC, XSlopeRatio, s_aFields[F_XSlopeRatio])
} // namespace CV

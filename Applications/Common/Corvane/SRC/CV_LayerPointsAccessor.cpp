/*
 * Maps the layer results of a stored point onto the table CVLayerPoints: offsets and height
 * differences to the two stringlines and the layer, the stringline names and the cross slope. The
 * enum, the field table, the defaults and the accessor pairs describe the same ten columns. A new
 * column needs an entry in all four.
 */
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

// Entries are found by enum value, so the order here must follow the enum: F_SquareOffset is 8 and
// picks the ninth entry. A row inserted in one place only would shift later columns onto the wrong
// field.
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_HDiffLStrline", 1, 12.45),
    DBR::DoubleField("_HDiffRStrline", 1, 12.45),
    DBR::DoubleField("_LayerHeightDiff", 1, 12.45),
    DBR::WTextField("_LStrlineName", L"MyLeftStringline"),
    DBR::DoubleField("_OffsetFromLayer", 1, 12.45),
    DBR::DoubleField("_OffsetLStrline", 1, 12.45),
    DBR::DoubleField("_OffsetRStrline", 1, 12.45),
    DBR::WTextField("_RStrlineName", L"MyRightStringline"),
    DBR::DoubleField("_SquareOffset", 1, 12.45),
    DBR::DoubleField("_XSlopeRatio", 9, 1.5408053219380187),
};
} // namespace

DbLayerPointsAccessorC::DbLayerPointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbLayerPointsAccessorC::GetTableName() const { return "CVLayerPoints"; }

void DbLayerPointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    // Each row pairs a setter with its own field, so the row order need not follow the enum; the
    // right height difference stands before the left one here.
    static const DBR::DbDefaultS<DbLayerPointsAccessorC> s_aoDefaults[] = {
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
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// ChainageInc has no entry in the field table and no default, unlike the pairs below.
DBR_DOUBLE_SILENT_STUB(DbLayerPointsAccessorC, ChainageInc)

DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, HDiffLStrline, s_aFields[F_HDiffLStrline])
DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, HDiffRStrline, s_aFields[F_HDiffRStrline])
DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, LayerHeightDiff, s_aFields[F_LayerHeightDiff])
DBR_WTEXT_PAIR(DbLayerPointsAccessorC, LStrlineName, s_aFields[F_LStrlineName])
DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, OffsetFromLayer, s_aFields[F_OffsetFromLayer])
DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, OffsetLStrline, s_aFields[F_OffsetLStrline])
DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, OffsetRStrline, s_aFields[F_OffsetRStrline])
DBR_WTEXT_PAIR(DbLayerPointsAccessorC, RStrlineName, s_aFields[F_RStrlineName])
DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, SquareOffset, s_aFields[F_SquareOffset])
DBR_DOUBLE_PAIR(DbLayerPointsAccessorC, XSlopeRatio, s_aFields[F_XSlopeRatio])
} // namespace CV

/*
 * Maps the layer columns of the task header onto the table CVLayerHeader. One field table
 * describes the columns, and both the accessor pairs and the default writer reach it through the
 * enum.
 */
#include "CV_LayerHeaderAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_LayerTask,
    F_LStrlineName,
    F_RStrlineName,
};

// The enum values index this table, so both must keep the same order: F_RStrlineName is 2 and
// picks the third entry.
const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_LayerTask", L"LayerTask"),
    DBR::WTextField("_LStrlineName", L"MyLeftStringline"),
    DBR::WTextField("_RStrlineName", L"MyRightStringline"),
};
} // namespace

DbLayerHeaderAccessorC::DbLayerHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbLayerHeaderAccessorC::GetTableName() const { return "CVLayerHeader"; }

void DbLayerHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DBR::DbDefaultS<DbLayerHeaderAccessorC> s_aoDefaults[] = {
        {&DbLayerHeaderAccessorC::SetLayerTask, &s_aFields[F_LayerTask]},
        {&DbLayerHeaderAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbLayerHeaderAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
    };
    // Runs after the base defaults, so both sets are written.
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(DbLayerHeaderAccessorC, LayerTask, s_aFields[F_LayerTask])
DBR_WTEXT_PAIR(DbLayerHeaderAccessorC, LStrlineName, s_aFields[F_LStrlineName])
DBR_WTEXT_PAIR(DbLayerHeaderAccessorC, RStrlineName, s_aFields[F_RStrlineName])
} // namespace CV

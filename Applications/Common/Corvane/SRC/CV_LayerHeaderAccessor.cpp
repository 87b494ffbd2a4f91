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

const DbFieldS s_aFields[] = {
    WTextField("_LayerTask", L"LayerTask"),
    WTextField("_LStrlineName", L"MyLeftStringline"),
    WTextField("_RStrlineName", L"MyRightStringline"),
};
} // namespace

DbLayerHeaderAccessorC::DbLayerHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbLayerHeaderAccessorC::GetTableName() const { return "CVLayerHeader"; }

void DbLayerHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DbDefaultS<DbLayerHeaderAccessorC> s_aoDefaults[] = {
        {&DbLayerHeaderAccessorC::SetLayerTask, &s_aFields[F_LayerTask]},
        {&DbLayerHeaderAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbLayerHeaderAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_WTEXT_PAIR(DbLayerHeaderAccessorC, LayerTask, s_aFields[F_LayerTask])
CV_DB_WTEXT_PAIR(DbLayerHeaderAccessorC, LStrlineName, s_aFields[F_LStrlineName])
CV_DB_WTEXT_PAIR(DbLayerHeaderAccessorC, RStrlineName, s_aFields[F_RStrlineName])
} // namespace CV

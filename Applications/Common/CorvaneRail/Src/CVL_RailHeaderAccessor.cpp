/*
 * Describes the rail task's name as one database field that the default writer and the accessor
 * pair share, so its column name and start value stand in one place.
 */
#include "CVL_RailHeaderAccessor.h"

namespace CVL
{
namespace
{
const DBR::DbFieldS s_oXRailTask = DBR::WTextField("_XRailTask", L"MyRailSlope");
} // namespace

RailHeaderAccessorC::RailHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : CV::DbHeaderAccessorC(poDatabase) {}

const char* RailHeaderAccessorC::GetTableName() const { return "CVXSlopeHeader"; }

void RailHeaderAccessorC::InitDefaults()
{
    // Base first, so the rail default comes on top of the road header's.
    CV::DbHeaderAccessorC::InitDefaults();
    static const DBR::DbDefaultS<RailHeaderAccessorC> s_aoDefaults[] = {{&RailHeaderAccessorC::SetXRailTask, &s_oXRailTask}};
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(RailHeaderAccessorC, XRailTask, s_oXRailTask)
} // namespace CVL

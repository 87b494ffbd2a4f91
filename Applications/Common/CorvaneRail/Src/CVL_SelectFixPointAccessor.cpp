/*
 * Reads and writes a fix point's reference rail as one field of the record that the caller has
 * attached.
 */
#include "CVL_SelectFixPointAccessor.h"

#include "ODM/DbVariantC.h"

namespace CVL
{
namespace
{
constexpr const char* KEY_RefRail = "_RefRailFixPoint";
} // namespace

SelectFixPointAccessorC::SelectFixPointAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase) {}

const char* SelectFixPointAccessorC::GetTableName() const
{
    return TABLE;
}

void SelectFixPointAccessorC::InitDefaults()
{
    SetRefRailFixPoint(RAIL_Default);
}

int SelectFixPointAccessorC::GetRefRailFixPoint() const
{
    ODM::DbVariantC oValue;
    return GetField(KEY_RefRail, oValue) ? oValue.GetShort() : RAIL_Default;
}

void SelectFixPointAccessorC::SetRefRailFixPoint(int nRail)
{
    Trace("SelectFixPointAccessorC::SetRefRailFixPoint()\n");
    // Stored as a short because GetRefRailFixPoint reads it back with GetShort.
    SetField(KEY_RefRail, ODM::DbVariantC(ODM::VT_Short, static_cast<short>(nRail), 0));
}
} // namespace CVL

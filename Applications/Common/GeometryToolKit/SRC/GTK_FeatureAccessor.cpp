/*
 * Keeps a feature's chainages, length, last position and area mark as named fields of a generic
 * database record. The numeric accessors share GetDouble and SetDouble, which fix the handling of
 * absent fields and the stored unit in one place. WriteDefaults goes through the same setters as
 * later edits.
 */
#include "GTK_FeatureAccessor.h"

namespace GTK
{
namespace
{
constexpr const char* TABLE = "GtkAccessor";
// Getter and setter meet only through these names, so a changed key no longer finds values stored
// under the old one.
constexpr const char* KEY_START = "_GTK_StartChain";
constexpr const char* KEY_END = "_GTK_EndChain";
constexpr const char* KEY_LENGTH = "_GTK_Length";
constexpr const char* KEY_AREA_3D = "_GTK_Area3D";
constexpr const char* KEY_LAST_CHAINAGE = "_GTK_LastChain";
constexpr const char* KEY_LAST_OFFSET = "_GTK_LastOffset";
} // namespace

GtkFeatureAccessorC::GtkFeatureAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase) {}

GtkFeatureAccessorC::~GtkFeatureAccessorC() = default;

const char* GtkFeatureAccessorC::GetTableName() const
{
    return TABLE;
}

// The last chainage and offset are not written here, so their getters answer false on a new record
// until a value is set, whereas end chainage and length are found and read 0.
void GtkFeatureAccessorC::WriteDefaults()
{
    SetStartChainage(0.0);
    SetEndChainage(0.0);
    SetLength(0.0);
    SetArea3D(false);
}

bool GtkFeatureAccessorC::GetDouble(const char* pszKey, double& dValue) const
{
    ODM::DbVariantC oValue;
    if (!GetField(pszKey, oValue))
    {
        // dValue is left untouched, so whatever the caller put in beforehand serves as its
        // default.
        return false;
    }
    dValue = oValue.GetDouble();
    return true;
}

// Every number, offsets included, is stored as a double of unit kind UK_Length; pszCaller serves
// only the trace.
void GtkFeatureAccessorC::SetDouble(const char* pszKey, double dValue, const char* pszCaller)
{
    Trace(pszCaller);
    SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Length));
}

double GtkFeatureAccessorC::GetStartChainage() const
{
    double dChainage = 0.0;
    // The result is dropped because the preset 0.0 survives a missing field; a caller cannot tell
    // that from a stored 0.
    GetDouble(KEY_START, dChainage);
    return dChainage;
}

void GtkFeatureAccessorC::SetStartChainage(double dChainage)
{
    SetDouble(KEY_START, dChainage, "GtkFeatureAccessorC::SetStartChainage()\n");
}

bool GtkFeatureAccessorC::GetEndChainage(double& dChainage) const
{
    return GetDouble(KEY_END, dChainage);
}

void GtkFeatureAccessorC::SetEndChainage(double dChainage)
{
    SetDouble(KEY_END, dChainage, "GtkFeatureAccessorC::SetEndChainage()\n");
}

bool GtkFeatureAccessorC::GetLength(double& dLength) const
{
    return GetDouble(KEY_LENGTH, dLength);
}

void GtkFeatureAccessorC::SetLength(double dLength)
{
    SetDouble(KEY_LENGTH, dLength, "GtkFeatureAccessorC::SetLength()\n");
}

bool GtkFeatureAccessorC::GetArea3D() const
{
    ODM::DbVariantC oValue;
    // The variant is read only once the field was found, so an absent mark gives false.
    return GetField(KEY_AREA_3D, oValue) && oValue.GetBool();
}

void GtkFeatureAccessorC::SetArea3D(bool bArea3D)
{
    Trace("GtkFeatureAccessorC::SetArea3D()\n");
    SetField(KEY_AREA_3D, ODM::DbVariantC(ODM::VT_Bool, bArea3D, 0));
}

bool GtkFeatureAccessorC::GetLastChainage(double& dChainage) const
{
    return GetDouble(KEY_LAST_CHAINAGE, dChainage);
}

void GtkFeatureAccessorC::SetLastChainage(double dChainage)
{
    SetDouble(KEY_LAST_CHAINAGE, dChainage, "GtkFeatureAccessorC::SetLastChainage()\n");
}

bool GtkFeatureAccessorC::GetLastOffset(double& dOffset) const
{
    return GetDouble(KEY_LAST_OFFSET, dOffset);
}

void GtkFeatureAccessorC::SetLastOffset(double dOffset)
{
    SetDouble(KEY_LAST_OFFSET, dOffset, "GtkFeatureAccessorC::SetLastOffset()\n");
}
} // namespace GTK

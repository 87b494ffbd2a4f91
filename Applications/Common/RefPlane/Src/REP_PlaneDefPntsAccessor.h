#pragma once
#include "Common/StringC.h"
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
// The label of the n-th defining point, from 1.
inline constexpr const wchar_t* DEF_POINT_FORMAT = L"Def Point %d";
// The kind of a defining point's record.
inline constexpr short DEF_POINT_STATUS = 2;

// A point that defines a stored plane task's plane: local coordinates, whether it was used,
// whether it lies beyond the limit, and its distance from the plane.
class PlaneDefPntsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit PlaneDefPntsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record that the caller holds.
    PlaneDefPntsAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    void InitDefaults() override;

    void SetXCoordinate(double value);
    void SetYCoordinate(double value);
    void SetZCoordinate(double value);
    void SetUseFlag(const StringC& value);
    void SetOutOfLimit(const StringC& value);
    void SetDeltaDFromPlane(double value);
};
} // namespace REP

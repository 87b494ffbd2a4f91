#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
// The label of a point whose offset to the plane was computed.
inline constexpr const wchar_t* COMPARE_POINT_TEXT = L"Compare point";

// A point measured to the plane, or compared with it: its distance and height difference
// from the plane and its coordinates in the plane's local system.
class MeasurePntsResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit MeasurePntsResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record that the caller holds.
    MeasurePntsResultAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    void InitDefaults() override;

    void SetDeltaDFromPlane(double value);
    void SetDeltaHtFromPlane(double value);
    void SetXCoordinate(double value);
    void SetYCoordinate(double value);
    void SetZCoordinate(double value);
};
} // namespace REP

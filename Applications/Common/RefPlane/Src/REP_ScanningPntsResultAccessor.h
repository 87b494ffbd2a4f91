#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
// One scanned point: its running number, its distance and height difference from the plane
// and its coordinates.
class ScanningPntsResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit ScanningPntsResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record that the caller holds.
    ScanningPntsResultAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    void InitDefaults() override;

    long GetCounter() const;
    void SetCounter(long value);
    double GetDeltaDFromPlane() const;
    void SetDeltaDFromPlane(double value);
    double GetDeltaHtFromPlane() const;
    void SetDeltaHtFromPlane(double value);
    double GetXCoordinate() const;
    void SetXCoordinate(double value);
    double GetYCoordinate() const;
    void SetYCoordinate(double value);
    double GetZCoordinate() const;
    void SetZCoordinate(double value);

    // What the measuring and scanning give the points they store.
    static const wchar_t* GetMeasuredText();
};
} // namespace REP

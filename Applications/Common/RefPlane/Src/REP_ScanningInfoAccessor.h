/*
 * Gives typed access to one scan record on top of DbGenericResultAccessorC, which takes the
 * database and the record. Each value has a getter and a setter that work on a column of their
 * own, so the forms of a corner and the kinds of spacing are stored side by side.
 */
#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
// One scan: its grid or angular spacing, the corners of a rectangular area (as coordinates
// or as angles) and how many points were scanned and skipped.
class ScanningInfoAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    // Explicit, so that a database pointer is not silently turned into an accessor. This form
    // attaches no record itself.
    explicit ScanningInfoAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record that the caller holds.
    ScanningInfoAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    // Covers the grid, spacing and corner values but not the two counts, which have to be set
    // separately.
    void InitDefaults() override;

    double GetGridHzX() const;
    void SetGridHzX(double value);
    double GetGridUpZ() const;
    void SetGridUpZ(double value);
    double GetSpacingDistHz() const;
    void SetSpacingDistHz(double value);
    double GetSpacingDistV() const;
    void SetSpacingDistV(double value);
    double GetSpacingDistRange() const;
    void SetSpacingDistRange(double value);
    double GetSpacingHzAngle() const;
    void SetSpacingHzAngle(double value);
    double GetSpacingVAngle() const;
    void SetSpacingVAngle(double value);
    // The counts are long values, unlike the doubles around them.
    long GetScannedPntsCount() const;
    void SetScannedPntsCount(long value);
    long GetSkippedPntsCount() const;
    void SetSkippedPntsCount(long value);
    // Each corner comes as X, Y, Z and as E, N, H; setting one form leaves the other to the
    // caller.
    double GetPerimeter1X() const;
    void SetPerimeter1X(double value);
    double GetPerimeter1Y() const;
    void SetPerimeter1Y(double value);
    double GetPerimeter1Z() const;
    void SetPerimeter1Z(double value);
    double GetPerimeter1E() const;
    void SetPerimeter1E(double value);
    double GetPerimeter1N() const;
    void SetPerimeter1N(double value);
    double GetPerimeter1H() const;
    void SetPerimeter1H(double value);
    double GetPerimeter2X() const;
    void SetPerimeter2X(double value);
    double GetPerimeter2Y() const;
    void SetPerimeter2Y(double value);
    double GetPerimeter2Z() const;
    void SetPerimeter2Z(double value);
    double GetPerimeter2E() const;
    void SetPerimeter2E(double value);
    double GetPerimeter2N() const;
    void SetPerimeter2N(double value);
    double GetPerimeter2H() const;
    void SetPerimeter2H(double value);
    // The corners as angles, one horizontal and one vertical per corner, in columns apart from the
    // coordinates.
    double GetPerimeter1HzAngle() const;
    void SetPerimeter1HzAngle(double value);
    double GetPerimeter1VAngle() const;
    void SetPerimeter1VAngle(double value);
    double GetPerimeter2HzAngle() const;
    void SetPerimeter2HzAngle(double value);
    double GetPerimeter2VAngle() const;
    void SetPerimeter2VAngle(double value);
};
} // namespace REP

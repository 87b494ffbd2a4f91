#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
// How a stored plane is set up: its positive side, its local system and origin, its offset
// and the orientation of its grid.
class PlaneSettingsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit PlaneSettingsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record that the caller holds.
    PlaneSettingsAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    void InitDefaults() override;

    ODM::DbObjectC GetPositiveSidePointRef() const;
    void SetPositiveSidePointRef(const ODM::DbObjectC& value);
    short GetCoordType() const;
    void SetCoordType(short value);
    ODM::DbObjectC GetOriginPointRef() const;
    void SetOriginPointRef(const ODM::DbObjectC& value);
    double GetOriginLocalX() const;
    void SetOriginLocalX(double value);
    double GetOriginLocalZ() const;
    void SetOriginLocalZ(double value);
    short GetOffsetDefKind() const;
    void SetOffsetDefKind(short value);
    ODM::DbObjectC GetOffsetPointRef() const;
    void SetOffsetPointRef(const ODM::DbObjectC& value);
    double GetOffsetVal() const;
    void SetOffsetVal(double value);
    short GetOrientationGridType() const;
    void SetOrientationGridType(short value);
    ODM::DbObjectC GetOrientationPointRef() const;
    void SetOrientationPointRef(const ODM::DbObjectC& value);
};
} // namespace REP

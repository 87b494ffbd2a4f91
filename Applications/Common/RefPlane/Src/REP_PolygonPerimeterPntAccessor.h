#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
// The label of a vertex of a polygonal scan area.
inline constexpr const wchar_t* POLYGON_POINT_TEXT = L"Polygon point";

// One vertex of a polygonal scan area: its place in the polygon, its coordinates and its
// angles.
class PolygonPerimeterPntAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit PolygonPerimeterPntAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record that the caller holds.
    PolygonPerimeterPntAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    void InitDefaults() override;

    long GetPerimeterPntCounter() const;
    void SetPerimeterPntCounter(long value);
    double GetPerimeterX() const;
    void SetPerimeterX(double value);
    double GetPerimeterY() const;
    void SetPerimeterY(double value);
    double GetPerimeterZ() const;
    void SetPerimeterZ(double value);
    double GetPerimeterE() const;
    void SetPerimeterE(double value);
    double GetPerimeterN() const;
    void SetPerimeterN(double value);
    double GetPerimeterH() const;
    void SetPerimeterH(double value);
    double GetPerimeterHzAngle() const;
    void SetPerimeterHzAngle(double value);
    double GetPerimeterVAngle() const;
    void SetPerimeterVAngle(double value);
};
} // namespace REP

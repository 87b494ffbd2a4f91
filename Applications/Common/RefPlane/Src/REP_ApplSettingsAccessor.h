#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
// Task names, as stored.
inline constexpr const char* TASK_MEASURE_TEXT = "Measure to Plane";
inline constexpr const char* TASK_SCAN_PLANE_TEXT = "Scan Plane";
inline constexpr const char* TASK_SCAN_SURFACE_TEXT = "Scan Surface";

// One stored reference-plane task: its name, the station, and for the plane tasks the plane
// with its limit, its fit and its origin in the local system.
class ApplSettingsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit ApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record that the caller holds.
    ApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    void InitDefaults() override;

    const char* GetTaskName() const;
    void SetTaskName(const char* value);
    double GetStationX() const;
    void SetStationX(double value);
    double GetStationY() const;
    void SetStationY(double value);
    double GetStationZ() const;
    void SetStationZ(double value);
    const wchar_t* GetPlaneId() const;
    void SetPlaneId(const wchar_t* value);
    double GetDeltaDLimit() const;
    void SetDeltaDLimit(double value);
    double GetDeltaDMax() const;
    void SetDeltaDMax(double value);
    double GetStdDev() const;
    void SetStdDev(double value);
    long GetNoOfPoints() const;
    void SetNoOfPoints(long value);
    const wchar_t* GetOriginPntId() const;
    void SetOriginPntId(const wchar_t* value);
    double GetOriginX() const;
    void SetOriginX(double value);
    double GetOriginY() const;
    void SetOriginY(double value);
    double GetOriginZ() const;
    void SetOriginZ(double value);
    ODM::DbObjectC GetOffsetPntRef() const;
    void SetOffsetPntRef(const ODM::DbObjectC& value);
    double GetOffsetValue() const;
    void SetOffsetValue(double value);

private:
    mutable DBR::DbTextHoldersC m_oTextHolders;
};
} // namespace REP

#pragma once
#include "ODM/DbGenericResultAccessorC.h"

namespace GTK
{
// The station shift of a road-job line, which the toolkit adds to the chainages it
// computes on that line.
class StationShiftAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit StationShiftAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    ~StationShiftAccessorC() override;

    const char* GetTableName() const override;
    // 0 when absent.
    double GetStationShift() const;
};
} // namespace GTK

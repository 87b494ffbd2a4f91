#pragma once
#include "ODM/DbGenericResultAccessorC.h"

namespace CVL
{
// The record of a stored fix point that names its reference rail (0 left rail, 1 track
// centreline, 2 right rail).
class SelectFixPointAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    static constexpr const char* TABLE = "CVLSelectFixPts";
    static constexpr int RAIL_Default = 1;

    explicit SelectFixPointAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    // A new record names the track centreline.
    void InitDefaults() override;
    // The track centreline when the record names none.
    virtual int GetRefRailFixPoint() const;
    virtual void SetRefRailFixPoint(int nRail);
};
} // namespace CVL

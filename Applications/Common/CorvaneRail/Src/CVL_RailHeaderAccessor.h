#pragma once
#include "CV_HeaderAccessor.h"

namespace CVL
{
// The header of a rail task in the road's cross-slope header table: the road header
// fields and the rail task's name.
class RailHeaderAccessorC : public CV::DbHeaderAccessorC
{
public:
    explicit RailHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    // The road header's defaults and the rail task "MyRailSlope".
    void InitDefaults() override;

    virtual const wchar_t* GetXRailTask() const;
    virtual void SetXRailTask(const wchar_t* pszValue);
};
} // namespace CVL

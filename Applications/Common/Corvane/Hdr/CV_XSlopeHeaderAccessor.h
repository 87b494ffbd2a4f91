#pragma once
#include "CV_HeaderAccessor.h"

namespace CV
{
// Header record of a cross-slope task.
class DbXSlopeHeaderAccessorC : public DbHeaderAccessorC
{
public:
    explicit DbXSlopeHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 20.
    virtual const wchar_t* GetLStrlineName() const;  // 20: "_LStrlineName"
    virtual void SetLStrlineName(const wchar_t* pszValue);  // 21
    virtual const wchar_t* GetRStrlineName() const;  // 22: "_RStrlineName"
    virtual void SetRStrlineName(const wchar_t* pszValue);  // 23
    virtual const wchar_t* GetXSlopeTask() const;  // 24: "_XSlopeTask"
    virtual void SetXSlopeTask(const wchar_t* pszValue);  // 25
};
} // namespace CV

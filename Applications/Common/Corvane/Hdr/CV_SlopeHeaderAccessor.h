#pragma once
#include "CV_HeaderAccessor.h"

namespace CV
{
// Header record of a slope task.
class DbSlopeHeaderAccessorC : public DbHeaderAccessorC
{
public:
    explicit DbSlopeHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 20.
    virtual const wchar_t* Get2ndLineName() const;  // 20: "_2ndLineName"
    virtual void Set2ndLineName(const wchar_t* pszValue);  // 21
    virtual const wchar_t* GetHingeName() const;  // 22: "_HingeName"
    virtual void SetHingeName(const wchar_t* pszValue);  // 23
    virtual const wchar_t* GetSlopeTask() const;  // 24: "_SlopeTask"
    virtual void SetSlopeTask(const wchar_t* pszValue);  // 25
};
} // namespace CV

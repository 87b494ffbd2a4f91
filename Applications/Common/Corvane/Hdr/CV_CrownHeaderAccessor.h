#pragma once
#include "CV_HeaderAccessor.h"

namespace CV
{
// Header record of a crown task: the three stringlines and the task name.
class DbCrownHeaderAccessorC : public DbHeaderAccessorC
{
public:
    explicit DbCrownHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 20.
    virtual const wchar_t* GetLStrlineName() const;  // 20: "_LStrlineName"
    virtual void SetLStrlineName(const wchar_t* pszValue);  // 21
    virtual const wchar_t* GetRStrlineName() const;  // 22: "_RStrlineName"
    virtual void SetRStrlineName(const wchar_t* pszValue);  // 23
    virtual const wchar_t* GetMStrlineName() const;  // 24: "_MStrlineName"
    virtual void SetMStrlineName(const wchar_t* pszValue);  // 25
    virtual const wchar_t* GetCrownTask() const;  // 26: "_CrownTask"
    virtual void SetCrownTask(const wchar_t* pszValue);  // 27
};
} // namespace CV

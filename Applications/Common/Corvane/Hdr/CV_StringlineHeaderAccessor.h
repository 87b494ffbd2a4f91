#pragma once
#include "CV_HeaderAccessor.h"

namespace CV
{
// Header record of a stringline task.
class DbStringlineHeaderAccessorC : public DbHeaderAccessorC
{
public:
    explicit DbStringlineHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 20.
    virtual const wchar_t* GetStringlineName() const;  // 20: "_StringlineName"
    virtual void SetStringlineName(const wchar_t* pszValue);  // 21
    virtual const wchar_t* GetStringlineTask() const;  // 22: "_StringlineTask"
    virtual void SetStringlineTask(const wchar_t* pszValue);  // 23
};
} // namespace CV

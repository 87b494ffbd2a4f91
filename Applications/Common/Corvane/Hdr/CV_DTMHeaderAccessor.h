#pragma once
#include "CV_HeaderAccessor.h"

namespace CV
{
// Header record of a DTM check task. Has no road job name.
class DbDTMHeaderAccessorC : public DbHeaderAccessorC
{
public:
    explicit DbDTMHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Inherited fields this table does not keep.
    const wchar_t* GetRoadJobName() const override;
    void SetRoadJobName(const wchar_t* pszValue) override;

    // Own fields from slot 20.
    virtual const wchar_t* GetDTMJobName() const;  // 20: "_DTMJobName"
    virtual void SetDTMJobName(const wchar_t* pszValue);  // 21
    virtual const wchar_t* GetDTMTask() const;  // 22: "_DTMTask"
    virtual void SetDTMTask(const wchar_t* pszValue);  // 23
};
} // namespace CV

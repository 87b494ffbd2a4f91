#pragma once
#include "CV_HeaderAccessor.h"

namespace CV
{
// Header record of a layer task.
class DbLayerHeaderAccessorC : public DbHeaderAccessorC
{
public:
    explicit DbLayerHeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 20.
    virtual const wchar_t* GetLayerTask() const;  // 20: "_LayerTask"
    virtual void SetLayerTask(const wchar_t* pszValue);  // 21
    virtual const wchar_t* GetLStrlineName() const;  // 22: "_LStrlineName"
    virtual void SetLStrlineName(const wchar_t* pszValue);  // 23
    virtual const wchar_t* GetRStrlineName() const;  // 24: "_RStrlineName"
    virtual void SetRStrlineName(const wchar_t* pszValue);  // 25
};
} // namespace CV
